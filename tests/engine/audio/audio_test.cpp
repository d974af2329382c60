/*
 * Exercises the mixer model with no sound device: a test builds it from a small catalogue, loads
 * groups, plays sounds and steers them by handle, and moves time by hand with advance(). Results
 * are read through the queries on handles and sounds, the text log in calls(), and Rec, an output
 * that writes down what the model passes on. A play that is refused answers kNoSoundHandle, and
 * later expectations build on which handles still hold a channel.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

using eng::Audio;
using eng::kNoSoundHandle;

namespace {
// These ids appear as plain numbers in the expected log texts, such as "play 96" or "resume_sound
// 28", so changing one means changing those strings too.
constexpr eng::SoundId kClick = 96, kFeverLoop = 70, kHit = 28, kTrack1 = 158, kSilent = 0;
constexpr int kMusicGroup = 6;

// Each entry gives id, group and length in seconds. The timing tests rely on the lengths: 0.5 s
// for kClick, 1 s for kSilent. No group is loaded here, so each test picks its own.
Audio catalogue() {
    Audio a;
    a.define_sound(kClick, 1, 0.5);
    a.define_sound(kFeverLoop, 1, 2.0);
    a.define_sound(kHit, 2, 0.25);
    a.define_sound(kTrack1, kMusicGroup, 90.0);
    a.define_sound(kSilent, 1, 1.0, /*has_file=*/false);
    return a;
}
}  // namespace

TEST(Audio, UnloadedGroupPlaysNothingAndALaterLoadReplaysNothing) {
    Audio a = catalogue();
    EXPECT_FALSE(a.group_loaded(1));
    // The refused play is not queued: after load_group(1) the click is still not playing and has
    // to be asked for again.
    EXPECT_EQ(a.play(kClick, 0, false), kNoSoundHandle);
    a.load_group(1);
    EXPECT_FALSE(a.is_playing_sound(kClick));
    const auto h = a.play(kClick, 0, false);
    EXPECT_GT(h, kNoSoundHandle);
    a.load_group(kMusicGroup);
    const auto m = a.play(kTrack1, 15, true);
    a.unload_group(1);  // stops the group's sounds, not the music
    EXPECT_FALSE(a.is_playing_instance(h));
    EXPECT_TRUE(a.is_playing_instance(m));
    EXPECT_EQ(a.play(999, 0, false), kNoSoundHandle);  // not in the catalogue
    // The refused play is logged with its reason, and it is the first entry because the five
    // definitions in catalogue() leave none.
    EXPECT_EQ(a.calls().front(), "play 96 priority 0 once -> group 1 not loaded");
}

TEST(Audio, LowerPriorityGivesWayWhenChannelsRunOut) {
    Audio a = catalogue();
    a.load_group(1);
    a.load_group(2);
    a.load_group(kMusicGroup);
    // The loop and the two hits fill all three channels at priority 0, so the next play must
    // either displace one of them or be refused.
    a.set_channels(3);
    const auto loop = a.play(kFeverLoop, 0, true);
    const auto h1 = a.play(kHit, 0, false);
    const auto h2 = a.play(kHit, 0, false);
    EXPECT_EQ(a.play(kClick, 0, false), kNoSoundHandle);  // equal priority cuts nothing off
    const auto music = a.play(kTrack1, 15, true);
    EXPECT_GT(music, kNoSoundHandle);
    EXPECT_FALSE(a.is_playing_instance(loop));  // the oldest of the least priority
    EXPECT_TRUE(a.is_playing_instance(h1) && a.is_playing_instance(h2));
    // The channels now hold h1 and h2 at 0 and music at 15. Priority 10 beats the hits, and h1 is
    // the older of them.
    const auto mid = a.play(kTrack1, 10, false);
    EXPECT_FALSE(a.is_playing_instance(h1));
    EXPECT_TRUE(a.is_playing_instance(mid));
    // h2 still plays at priority 0, so the click only ties with the weakest sound and is refused.
    EXPECT_EQ(a.play(kClick, 0, false), kNoSoundHandle);
    EXPECT_EQ(a.playing_count(), 3u);
    // Left are h2 at 0, mid at 10 and music at 15. Going from three channels to one drops the
    // first two.
    a.set_channels(1);  // shrinking stops the weakest first
    EXPECT_TRUE(a.is_playing_instance(music));
    EXPECT_EQ(a.playing_count(), 1u);
}

TEST(Audio, PausedCountsAsPlayingAndStandsStill) {
    Audio a = catalogue();
    a.load_group(kMusicGroup);
    const auto m = a.play(kTrack1, 15, true);
    a.pause(m);
    // Pausing twice needs only one resume: pause is a state, not a count.
    a.pause(m);
    EXPECT_TRUE(a.is_paused(m));
    EXPECT_TRUE(a.is_playing_sound(kTrack1));  // "play" must not restart a paused track
    EXPECT_TRUE(a.is_playing_instance(m));
    a.resume(m);
    EXPECT_FALSE(a.is_paused(m));
    a.stop_instance(eng::kNoSoundHandle);  // a music field that starts at 0 names nothing
    EXPECT_TRUE(a.is_playing_instance(m));

    a.load_group(1);
    const auto once = a.play(kClick, 0, false);
    a.pause(once);
    // Ten seconds is far beyond the click's 0.5 s, but paused time does not count. After the
    // resume its full length is still to run, so advance(0.5) ends it.
    a.advance(10);
    EXPECT_TRUE(a.is_playing_instance(once));
    a.resume(once);
    a.advance(0.5);
    EXPECT_FALSE(a.is_playing_instance(once));
}

TEST(Audio, PauseAndResumeBySoundTakeEveryInstanceOfItOnly) {
    Audio a = catalogue();
    a.load_group(1);
    const auto x = a.play(kFeverLoop, 0, true);
    const auto y = a.play(kFeverLoop, 0, true);
    const auto c = a.play(kClick, 0, false);
    // y is paused by its handle first, yet resume_sound wakes it as well: the model does not keep
    // apart how an instance was paused.
    a.pause(y);
    a.pause_sound(kFeverLoop);
    EXPECT_TRUE(a.is_paused(x) && a.is_paused(y));
    EXPECT_FALSE(a.is_paused(c));
    a.resume_sound(kFeverLoop);
    EXPECT_FALSE(a.is_paused(x) || a.is_paused(y));
    a.resume_sound(kHit);  // nothing of it plays
    EXPECT_EQ(a.calls().back(), "resume_sound 28");
}

TEST(Audio, SoundsEndAfterTheirLengthAtTheirPitch) {
    Audio a = catalogue();
    a.load_group(1);
    const auto silent = a.play(kSilent, 0, false);  // no file: silent, yet 1 s long
    const auto fast = a.play(kClick, 0, false);
    EXPECT_TRUE(a.set_pitch(fast, 2.0));
    // A pitch of zero or below is refused and leaves the earlier 2.0 in force.
    EXPECT_FALSE(a.set_pitch(fast, 0));
    EXPECT_FALSE(a.set_pitch(fast, -1));
    EXPECT_EQ(a.pitch(fast), 2.0);
    const auto loop = a.play(kFeverLoop, 0, true);
    // At pitch 2 these 15 steps use up 15/60 * 2 = 0.5 s of sound, the click's whole length, while
    // the silent sound has played 0.25 s of its 1 s.
    for (int f = 0; f < 15; ++f) a.advance(1.0 / 60);  // a quarter second
    EXPECT_FALSE(a.is_playing_instance(fast));
    EXPECT_TRUE(a.is_playing_instance(silent));
    for (int f = 0; f < 45; ++f) a.advance(1.0 / 60);
    EXPECT_FALSE(a.is_playing_sound(kSilent));
    a.advance(100);
    EXPECT_TRUE(a.is_playing_instance(loop));
}

TEST(Audio, StopBySoundStopsEveryInstanceAndCallsAreRecorded) {
    Audio a = catalogue();
    a.load_group(1);
    const auto x = a.play(kFeverLoop, 0, true);
    const auto y = a.play(kFeverLoop, 0, true);
    const auto c = a.play(kClick, 0, false);
    a.stop_sound(kFeverLoop);
    EXPECT_FALSE(a.is_playing_instance(x) || a.is_playing_instance(y));
    EXPECT_TRUE(a.is_playing_instance(c));
    a.set_pitch(c, 1.1);
    a.stop_all();
    EXPECT_EQ(a.playing_count(), 0u);
    const auto y2 = a.play(kFeverLoop, 0, true);
    EXPECT_GT(y2, c);  // handles are never reused
    // The whole log is compared, so order and format count: stop_sound is one entry though it
    // stops two instances, and the pitch is printed with two decimals.
    EXPECT_EQ(a.calls(),
              (std::vector<std::string>{
                  "load_group 1", "play 70 priority 0 looped -> 1",
                  "play 70 priority 0 looped -> 2", "play 96 priority 0 once -> 3", "stop_sound 70",
                  "pitch 3 1.10", "stop_all", "play 70 priority 0 looped -> 4"}));
}

namespace {
// Keeps the order of calls and the handles, but drops the loop flag and the pitch value, so tests
// using it cannot check those two.
struct Rec final : eng::AudioOutput {
    std::vector<std::string> log;
    void start(eng::SoundHandle h, eng::SoundId s, bool) override {
        log.push_back("start " + std::to_string(h) + " " + std::to_string(s));
    }
    void stop(eng::SoundHandle h) override { log.push_back("stop " + std::to_string(h)); }
    void pause(eng::SoundHandle h) override { log.push_back("pause " + std::to_string(h)); }
    void resume(eng::SoundHandle h) override { log.push_back("resume " + std::to_string(h)); }
    void set_pitch(eng::SoundHandle h, eng::Real) override {
        log.push_back("pitch " + std::to_string(h));
    }
};
}  // namespace

TEST(Audio, OutputFollowsTheModel) {
    Rec out;
    Audio a(&out);
    a.define_sound(1, 0, 1.0);
    a.define_sound(2, 0, 1.0, false);
    // Group 0 is never loaded here, yet its sounds play.
    const auto h = a.play(1, 0, false);
    a.play(2, 0, false);  // a sound without a file never reaches the output
    a.pause(h);
    a.resume(h);
    a.advance(1.0);
    // Both sounds last 1 s, so advance(1.0) ends both. Handle 2 gets a stop without ever having
    // had a start, which an output must be able to take.
    EXPECT_EQ(out.log,
              (std::vector<std::string>{"start 1 1", "pause 1", "resume 1", "stop 1", "stop 2"}));
}

// The window opens its sound device after the first frame is shown: what the
// game started before then sounds from there, and what ended or has no file does not.
TEST(Audio, AnOutputAttachedLateStartsWhatIsPlaying) {
    Audio a = catalogue();
    a.load_group(1);
    a.load_group(kMusicGroup);
    const auto music = a.play(kTrack1, 15, true);
    const auto click = a.play(kClick, 0, false);
    const auto loop = a.play(kFeverLoop, 0, true);
    a.play(kSilent, 0, false);
    const auto gone = a.play(kClick, 0, false);
    a.stop_instance(gone);
    a.set_pitch(click, 1.5);
    a.pause(loop);
    Rec out;
    // Attaching replays the current state in the order the sounds were started. A changed pitch or
    // a pause follows its own start as a separate call; the music, at its default pitch, gets the
    // start alone.
    a.set_output(&out);
    const auto n = [](eng::SoundHandle h) { return std::to_string(h); };
    EXPECT_EQ(out.log, (std::vector<std::string>{"start " + n(music) + " 158",
                                                 "start " + n(click) + " 96", "pitch " + n(click),
                                                 "start " + n(loop) + " 70", "pause " + n(loop)}));
    out.log.clear();
    // 0.5 s at pitch 1.5 covers 0.75 s of a 0.5 s sound. The silent sound is only halfway through
    // and the loop is paused, so one stop is sent.
    a.advance(0.5);  // the click's length at its pitch: the model ends it
    EXPECT_EQ(out.log, (std::vector<std::string>{"stop " + n(click)}));
    a.set_output(nullptr);
    a.stop_all();  // nothing reaches a detached output
    EXPECT_EQ(out.log.size(), 1u);
}
