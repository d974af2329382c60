/*
 * Tests the way from a sound code or call number to what the mixer is asked to play. Codes go
 * through sound_of_code to a catalogue number; re_sound_control plays or stops one code,
 * re_sound_call starts a set of them and may set a pitch, and re_music_control runs one looped
 * track whose handle is kept in g2().music_id. The options in g2() and the loaded groups decide
 * whether a request reaches the mixer. The Sound fixture loads everything first, and the cases
 * then read the mixer's playing state and its list of calls.
 */
#include "game/core/sound.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/assets/sounds.h"
#include "game/core/global2.h"

namespace vm {
namespace {

// Adds nothing to Instance: the tests need a source only for its position.
class sd_source final : public eng::Instance {};

// Sets up the globals, the object type, the catalogue and the loaded groups, in that order, before
// a source is created.
class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        eng::define_type<sd_source>("sd_source");
        register_sounds(run);
        re_sound_load_all();
        re_music_load_all();
        here = run.world.create<sd_source>(400, 240);
        // Comes last, so the calls made while loading don't show up in a test's list.
        run.audio.clear_calls();
    }
    const std::vector<std::string>& calls() const { return run.audio.calls(); }

    eng::Runtime run;
    sd_source* here = nullptr;
};

TEST(SoundCatalogue, EveryNumberOnceWithEffectsInGroups1To5AndMusicApart) {
    const auto list = sound_catalogue();
    // An assert, because the lines below index the list and a shorter one would be read past its
    // end.
    ASSERT_EQ(list.size(), 164u);
    // Screens find these two by name: the fever loop is code 12's sound.
    EXPECT_EQ(list[static_cast<std::size_t>(sound_of_code(12))].name, "se_eff_fever_2");
    EXPECT_EQ(list[23].name, "se_sys_logo");
    std::set<std::string_view> names;
    for (std::size_t n = 0; n < list.size(); ++n) {
        EXPECT_EQ(list[n].number, static_cast<int>(n));
        // insert gives false for a name already in the set, which is how a duplicate is caught.
        EXPECT_TRUE(names.insert(list[n].name).second) << list[n].name;
        EXPECT_GT(list[n].seconds, 0);
        // Numbers 0 to 157 are effects and 158 to 163 are music.
        if (n >= 158) {
            EXPECT_EQ(list[n].group, kMusicGroup);
        } else {
            EXPECT_GE(list[n].group, kFirstSoundGroup);
            EXPECT_LE(list[n].group, kLastSoundGroup);
        }
    }
}

// Sound 0 is a real sound, the one for code 205, and also the answer for codes without one, so a
// result of 0 doesn't tell the two apart.
TEST(SoundCodes, EachCodeItsSoundAndTheSilentOnesSoundZero) {
    const std::pair<int, int> cases[] = {{1, 96},
                                         {12, 70},
                                         {50, 12},
                                         {104, 27},
                                         {205, 0},
                                         {206, 1},
                                         {216, 11},
                                         {502, 74},
                                         {1010, 112},
                                         {1212, 138},
                                         {5004, 145},
                                         {5005, 145},
                                         {10019, 50},
                                         {10021, 50},
                                         {10033, 64},
                                         {20007, 82},
                                         // no sound of their own, or not in the table
                                         {14, 0},
                                         {110, 0},
                                         {111, 0},
                                         {114, 0},
                                         {115, 0},
                                         {116, 0},
                                         {10013, 0},
                                         {10020, 0},
                                         {10022, 0},
                                         {10023, 0},
                                         {3, 0},
                                         {-1, 0},
                                         {99999, 0}};
    for (const auto& [code, sound] : cases) EXPECT_EQ(sound_of_code(code), sound) << code;
    // Apart from the two shared pairs and sound 0, no two codes share a sound.
    std::map<int, int> users;
    // Counts how many codes lead to each sound. Sound 0 is left out, since all the silent codes
    // would land on it.
    for (int code = 0; code <= 20010; ++code)
        if (sound_of_code(code) != 0) ++users[sound_of_code(code)];
    // Codes 5004 and 5005 share sound 145, and 10019 and 10021 share 50.
    for (const auto& [sound, n] : users) EXPECT_EQ(n, sound == 145 || sound == 50 ? 2 : 1) << sound;
    // That makes 152: the 164 entries less six music tracks, five more sounds that no code in this
    // range reaches, and sound 0, which the loop skips.
    EXPECT_EQ(users.size(), 164u - 6 - 5 - 1);
}

TEST_F(Sound, ControlPlaysOnceLoopedOrStopsOnlyWithTheOptionOn) {
    // The arguments are the source, the code, whether to check that the source is near, and the
    // mode: 1 plays once, 2 loops, 0 stops. Another mode, such as 3 below, does nothing. The
    // source may be null while the near check is off.
    const eng::SoundHandle once = re_sound_control(here, 1, 0, 1);
    EXPECT_GT(once, 0);
    EXPECT_EQ(calls().back(), "play 96 priority 0 once -> " + std::to_string(once));
    // The fever loop starts and ends.
    const eng::SoundHandle loop = re_sound_control(nullptr, 12, 0, 2);
    EXPECT_TRUE(run.audio.is_playing_instance(loop));
    // Stopping goes by the code, not by the handle, and gives no handle back.
    EXPECT_EQ(re_sound_control(nullptr, 12, 0, 0), eng::kNoSoundHandle);
    EXPECT_FALSE(run.audio.is_playing_sound(70));
    EXPECT_EQ(re_sound_control(here, 1, 0, 3), eng::kNoSoundHandle);
    // An unknown code plays sound 0.
    EXPECT_GT(re_sound_control(here, 4, 0, 1), 0);
    EXPECT_TRUE(run.audio.is_playing_sound(0));

    g2().sound_option = 0;
    run.audio.clear_calls();
    EXPECT_EQ(re_sound_control(here, 12, 0, 2), eng::kNoSoundHandle);
    re_sound_call(here, 9);
    EXPECT_TRUE(calls().empty());
    // Switching it on later does not replay the dropped request.
    g2().sound_option = 1;
    EXPECT_FALSE(run.audio.is_playing_sound(70));
}

TEST_F(Sound, NearCheckNeedsTheSourceStrictlyInsideTheViewGrownBy128) {
    auto& view = run.rooms.view();
    // The limits are 1000 - 128 = 872 and 1000 + 800 + 128 = 1928 across, 200 - 128 = 72 and 200 +
    // 480 + 128 = 808 down. A source exactly on a limit is outside, so the two lists differ by one
    // unit.
    view.x = 1000, view.y = 200, view.w = 800, view.h = 480;
    const std::pair<eng::Real, eng::Real> inside[] = {
        {873, 300}, {1927, 300}, {1500, 73}, {1500, 807}};
    const std::pair<eng::Real, eng::Real> outside[] = {
        {872, 300}, {1928, 300}, {1500, 72}, {1500, 808}};
    for (const auto& [x, y] : inside) {
        here->x = x, here->y = y;
        EXPECT_GT(re_sound_control(here, 1, 1, 1), 0) << x << "," << y;
    }
    run.audio.clear_calls();
    for (const auto& [x, y] : outside) {
        here->x = x, here->y = y;
        EXPECT_EQ(re_sound_control(here, 1, 1, 1), eng::kNoSoundHandle) << x << "," << y;
        // a far monster's hit call plays nothing and sets no pitch
        re_sound_call(here, 100);
    }
    // With the near check on, a null source has no position to test and nothing plays.
    EXPECT_EQ(re_sound_control(nullptr, 1, 1, 1), eng::kNoSoundHandle);
    EXPECT_TRUE(calls().empty());
}

// Call numbers are a numbering of their own: code 12 is sound 70, while call 12 starts sound 15.
TEST_F(Sound, CallsStopPickOneOfTwoAndSetAPitchInTheirRange) {
    struct Case {
        int call;
        std::set<int> sounds;  // what it may start
        double lo, hi;         // pitch range; 1 and 1 for none
    };
    const Case cases[] = {
        {9, {12}, 0.8, 1.2},       {11, {13, 14}, 0.8, 1.2}, {12, {15}, 1, 1},
        {100, {28, 29}, 0.8, 1.2}, {101, {30}, 0.9, 1.1},    {102, {27, 24}, 0.95, 1.05},
        {105, {21, 22}, 0.9, 1.1}, {110, {0, 1}, 1, 1},      {120, {10, 11}, 1, 1},
        {1001, {102, 104}, 1, 1},  {1004, {110}, 1, 1},      {1202, {135, 136}, 1, 1},
        {5003, {145}, 1, 1},       {5014, {156}, 1, 1},      {20002, {47, 58}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        std::set<int> seen;
        // If both sounds of a pair are equally likely, 40 tries miss one of them about once in 550
        // billion runs. stop_all keeps an earlier try's sound from being counted again.
        for (int k = 0; k < 40; ++k) {
            run.audio.stop_all();
            re_sound_call(here, c.call);
            for (int s = 0; s < kSoundCount; ++s)
                if (run.audio.is_playing_sound(s)) seen.insert(s);
        }
        // The sets must be equal, so a sound outside the case fails as surely as one that didn't
        // turn up.
        EXPECT_EQ(seen, c.sounds);
        for (int k = 0; k < 10; ++k) {
            run.audio.stop_all();
            run.audio.clear_calls();
            re_sound_call(here, c.call);
            const std::string& last = calls().back();
            eng::Real pitch = 1;
            // The pitch is the number after the last space of a line that starts with "pitch ". A
            // last line of another kind leaves 1, the value that cases without a pitch expect.
            if (last.rfind("pitch ", 0) == 0) pitch = std::stod(last.substr(last.rfind(' ') + 1));
            EXPECT_GE(pitch, c.lo);
            EXPECT_LE(pitch, c.hi);
        }
    }
}

TEST_F(Sound, CallsStopTheirCodesFirstAndOddCallsDoWhatTheTableSays) {
    // Call 102 first ends a playing 104 or 105.
    const eng::SoundHandle old = re_sound_control(here, 105, 0, 2);
    re_sound_call(here, 102);
    EXPECT_FALSE(run.audio.is_playing_instance(old));
    // 20001 plays 205 and then 117 or 118 as well.
    run.audio.stop_all();
    re_sound_call(here, 20001);
    EXPECT_TRUE(run.audio.is_playing_sound(0));
    // Unequal flags mean that exactly one of the two is playing.
    EXPECT_TRUE(run.audio.is_playing_sound(19) != run.audio.is_playing_sound(20));
    // 104, 106 and calls outside the table do nothing.
    run.audio.clear_calls();
    for (int call : {104, 106, 0, 13, 999, 20004}) re_sound_call(here, call);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Sound, MusicPlaysOneTrackAtATimeAndNeverRestartsAPlayingOne) {
    EXPECT_EQ(g2().music_id, 0);
    // The first play stops nothing real.
    re_music_control(1, "play");
    // Track 1 is sound 158, track 2 is 159 and track 3 is 160.
    const eng::InstId first = g2().music_id;
    EXPECT_TRUE(run.audio.is_playing_instance(first));
    EXPECT_EQ(calls(),
              (std::vector<std::string>{
                  "stop_instance 0", "play 158 priority 15 looped -> " + std::to_string(first)}));
    re_music_control(1, "play");
    EXPECT_EQ(g2().music_id, first);
    // Still two calls: asking for the track that is playing neither stops nor starts it.
    EXPECT_EQ(calls().size(), 2u);
    // Another track takes the place of the playing one, so the old sound has ended and music_id
    // belongs to the new one.
    re_music_control(3, "play");
    EXPECT_FALSE(run.audio.is_playing_sound(158));
    EXPECT_TRUE(run.audio.is_playing_instance(g2().music_id));
    EXPECT_TRUE(run.audio.is_playing_sound(160));
    re_music_control(3, "stop");
    EXPECT_FALSE(run.audio.is_playing_sound(160));
    // Tracks outside 1-6 and other commands do nothing; nor does anything
    // with the music option off.
    run.audio.clear_calls();
    re_music_control(7, "play");
    re_music_control(0, "play");
    re_music_control(2, "pause");
    g2().music_option = 0;
    re_music_control(2, "play");
    EXPECT_TRUE(calls().empty());
}

TEST_F(Sound, UnloadedGroupsPlayNothingAndALaterLoadReplaysNothing) {
    re_music_control(6, "play");
    re_sound_control(here, 12, 0, 2);
    re_sound_unload_all();
    re_music_unload_all();
    // Unloading also ends what is playing, loops included.
    EXPECT_EQ(run.audio.playing_count(), 0u);
    EXPECT_EQ(re_sound_control(here, 1, 0, 1), eng::kNoSoundHandle);
    re_sound_call(here, 100);
    re_music_control(2, "play");
    // A request made while the group is unloaded leaves no handle behind.
    EXPECT_EQ(g2().music_id, 0);
    // Unloading twice asks nothing more of the mixer.
    run.audio.clear_calls();
    re_sound_unload_all();
    re_music_unload_all();
    EXPECT_TRUE(calls().empty());
    re_sound_load_all();
    re_music_load_all();
    // Loading alone starts nothing; the fresh requests below play again.
    EXPECT_EQ(run.audio.playing_count(), 0u);
    EXPECT_GT(re_sound_control(here, 1, 0, 1), 0);
    re_music_control(2, "play");
    EXPECT_TRUE(run.audio.is_playing_sound(159));
}

}  // namespace
}  // namespace vm
