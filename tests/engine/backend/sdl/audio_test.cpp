// The mixer model driving SDL_mixer on SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/audio_output.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

namespace fs = std::filesystem;

// A sine tone as a 16-bit stereo WAV file.
void write_wav(const fs::path& file, double seconds) {
    const std::uint32_t rate = 44100, frames = static_cast<std::uint32_t>(rate * seconds);
    // One frame is two channels of 16 bits, 4 bytes, so a 1 s tone holds 44100 frames and 176400
    // bytes.
    const std::uint32_t data = frames * 4;
    std::ofstream o(file, std::ios::binary);
    // The integers go out as they lie in memory, and WAV is little-endian, so the files are only
    // valid when written on a little-endian host.
    auto u32 = [&](std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    // The field order is fixed by the format. The RIFF size counts what follows its own first 8
    // bytes, hence 36 header bytes plus the data; format 1 is plain PCM.
    o.write("RIFF", 4), u32(36 + data), o.write("WAVEfmt ", 8), u32(16), u16(1), u16(2), u32(rate),
        u32(rate * 4), u16(4), u16(16), o.write("data", 4), u32(data);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate));
        u16(static_cast<std::uint16_t>(s)), u16(static_cast<std::uint16_t>(s));
    }
}

// Each test gets its own runtime, sound folder and SDL output. Calls go to run.audio, the model,
// and the checks then ask the output and SDL_mixer whether the channels followed.
class SdlAudio : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // SDL chooses its audio driver when the subsystem starts, so the hint has to come before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    void SetUp() override {
        // Tests run in parallel processes: each writes its own files.
        dir = fs::temp_directory_path() /
              ("vesmire_audio_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(SDL_GetTicks64()) + "_" + std::to_string(::getpid()));
        fs::create_directories(dir / "sounds");
        write_wav(dir / "sounds" / "se_hit.wav", 1.0);
        write_wav(dir / "sounds" / "bgm_field.wav", 2.0);
        sound(0, "se_hit", 0, 1.0);
        sound(1, "bgm_field", 0, 2.0);
        sound(2, "se_grouped", 2, 1.0);
        write_wav(dir / "sounds" / "se_grouped.wav", 1.0);
        // No WAV is written for this one: it is the sound whose file is missing.
        sound(3, "se_no_file", 0, 0.5);
        out = std::make_unique<eng::sdl::SdlAudioOutput>(run.assets, dir, eng::kDefaultChannels);
        std::string error;
        ASSERT_TRUE(out->open(&error)) << error;
        // Attached only after open() succeeded, so the model never drives an unopened device.
        run.audio.set_output(out.get());
    }
    void TearDown() override {
        // The order matters: stopping while the output is attached lets the stops reach its
        // channels, and detaching before the reset keeps the model from holding a pointer to a
        // destroyed output.
        run.audio.stop_all();
        run.audio.set_output(nullptr);
        out.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Defines through the runtime rather than the assets alone, so that the mixer model learns of
    // the sound too.
    void sound(int n, const char* name, int group, double seconds) {
        eng::SoundInfo s;
        s.number = n, s.name = name, s.group = group, s.seconds = seconds;
        ASSERT_TRUE(run.define_sound(s));
    }
    // Declared before the output, which is built on run.assets, so the runtime is destroyed after
    // it.
    eng::Runtime run;
    std::unique_ptr<eng::sdl::SdlAudioOutput> out;
    fs::path dir;
};

TEST_F(SdlAudio, AHigherPriorityTakesTheChannelOfTheLowestAndEqualsWait) {
    std::vector<eng::SoundHandle> low;
    // Loops fill every channel and do not end by themselves. Only the fourth has priority 1, so
    // the lowest group is the others, with low[0] the oldest.
    for (int i = 0; i < eng::kDefaultChannels; ++i)
        low.push_back(run.audio.play(0, i == 3 ? 1 : 0, true));
    for (auto h : low) ASSERT_TRUE(out->channel_playing(h)) << h;
    EXPECT_EQ(run.audio.play(0, 0, false), eng::kNoSoundHandle)
        << "an equal priority does not cut in";
    const eng::SoundHandle music = run.audio.play(1, 15, true);
    ASSERT_NE(music, eng::kNoSoundHandle);
    EXPECT_TRUE(out->channel_playing(music));
    EXPECT_FALSE(run.audio.is_playing_instance(low[0])) << "the oldest of the lowest gave way";
    EXPECT_FALSE(out->channel_playing(low[0]));
    EXPECT_EQ(out->channel_of(low[0]), -1);
    EXPECT_TRUE(out->channel_playing(low[1]));
    // -1 asks for all channels: the count is still full, so the music replaced a sound instead of
    // adding a channel.
    EXPECT_EQ(Mix_Playing(-1), eng::kDefaultChannels);
}

TEST_F(SdlAudio, PauseAndResumeFollowTheModel) {
    const eng::SoundHandle h = run.audio.play(1, 15, true);
    run.audio.pause(h);
    EXPECT_TRUE(run.audio.is_paused(h));
    EXPECT_TRUE(run.audio.is_playing_instance(h));
    EXPECT_TRUE(out->channel_paused(h));
    run.audio.resume(h);
    EXPECT_FALSE(out->channel_paused(h));
    EXPECT_TRUE(out->channel_playing(h));
    // Stopping by sound number must also free the channel that was found by handle.
    run.audio.stop_sound(1);
    EXPECT_FALSE(out->channel_playing(h));
}

TEST_F(SdlAudio, UnloadingAGroupStopsItsSoundsAndPlaysNothingAfter) {
    EXPECT_EQ(run.audio.play(2, 0, false), eng::kNoSoundHandle) << "group 2 starts unloaded";
    run.audio.load_group(2);
    const eng::SoundHandle h = run.audio.play(2, 0, true);
    ASSERT_TRUE(out->channel_playing(h));
    // Sound 0 is in group 0, which plays without being loaded, and serves to show that unloading
    // group 2 leaves other groups alone.
    const eng::SoundHandle other = run.audio.play(0, 0, true);
    run.audio.unload_group(2);
    EXPECT_FALSE(out->channel_playing(h));
    EXPECT_TRUE(out->channel_playing(other)) << "group 0 stays";
    EXPECT_EQ(run.audio.play(2, 0, false), eng::kNoSoundHandle);
}

TEST_F(SdlAudio, ASoundWithoutAFileIsSilentButPlaysForItsLength) {
    eng::clear_log();
    // The first play is stopped at once, so the second is a fresh instance. Two plays with one log
    // line show that the notice belongs to the sound, not to the instance.
    run.audio.stop_instance(run.audio.play(3, 0, false));
    const eng::SoundHandle h = run.audio.play(3, 0, false);
    EXPECT_EQ(std::count(eng::log_lines().begin(), eng::log_lines().end(),
                         "sound se_no_file: no file, plays silent"),
              1)
        << "said once, however often it plays";
    ASSERT_NE(h, eng::kNoSoundHandle);
    EXPECT_EQ(out->channel_of(h), -1) << "silent";
    EXPECT_TRUE(run.audio.is_playing_sound(3));
    // Time moves by hand: two steps of 0.25 s add up to the 0.5 s given in the definition, the
    // only length there is without a file.
    run.audio.advance(0.25);
    EXPECT_TRUE(run.audio.is_playing_instance(h));
    run.audio.advance(0.25);
    EXPECT_FALSE(run.audio.is_playing_instance(h));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudio, PitchPlaysResampledSamples) {
    const eng::SoundHandle h = run.audio.play(0, 0, false);
    // alen is the chunk's length in bytes, so comparing it before and after shows how much the
    // samples were stretched or shortened.
    const Uint32 base = Mix_GetChunk(out->channel_of(h))->alen;
    ASSERT_TRUE(run.audio.set_pitch(h, 2.0));
    ASSERT_TRUE(out->channel_playing(h));
    EXPECT_NEAR(Mix_GetChunk(out->channel_of(h))->alen, base / 2.0, 8)
        << "twice as fast, half as long";
    // The new pitch applies to the original samples, not to those already resampled: 0.5 after 2.0
    // gives twice the base length, where compounding would give the base again.
    ASSERT_TRUE(run.audio.set_pitch(h, 0.5));
    EXPECT_NEAR(Mix_GetChunk(out->channel_of(h))->alen, base * 2.0, 8);
    // Each pitch change swaps the chunk, and the old one must not keep sounding on a second
    // channel.
    EXPECT_EQ(Mix_Playing(-1), 1) << "one channel for the instance";
}

}  // namespace
