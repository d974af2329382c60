// The generated sounds against the catalogue: every sound the game registers
// has a file that SDL_mixer decodes, at the catalogue's length, with no sample
// at full scale, and the window backend finds and plays each one by name.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/audio_output.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sounds.h"
#include "tests/support/game_run.h"

namespace {

namespace fs = std::filesystem;

// The path comes from a macro set at build time, so these tests read the folder that the build
// filled.
const fs::path kSounds = VESMIRE_SOUND_DIR;

class GeneratedSounds : public ::testing::Test {
  protected:
    // The driver hint must be set before the audio subsystem starts, as SDL chooses its driver
    // then. With the dummy driver the tests need no sound device.
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    void SetUp() override {
        // The marker file is checked first, so a folder that was never filled fails with that
        // reason and not as a list of missing sounds.
        ASSERT_TRUE(fs::exists(kSounds / ".generated")) << "no sounds were made into " << kSounds;
        run = &game.start();
        out = std::make_unique<eng::sdl::SdlAudioOutput>(run->assets, kSounds.parent_path(),
                                                         eng::kDefaultChannels);
        std::string error;
        ASSERT_TRUE(out->open(&error)) << error;
    }
    // The backend was given the game's assets, so it goes first, while the game and the audio
    // subsystem are still there.
    void TearDown() override { out.reset(); }

    vm::test::GameRun game;
    eng::Runtime* run = nullptr;
    std::unique_ptr<eng::sdl::SdlAudioOutput> out;
};

struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

TEST_F(GeneratedSounds, EverySoundDecodesAtItsLengthBelowFullScale) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_LoadWAV converts each file to the format of the open device, so the device's rate and
    // channel count, not the file's, turn samples into seconds.
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    // The cast to Sint16 and the division by 2 below hold just for 16-bit samples in native byte
    // order.
    ASSERT_EQ(format, AUDIO_S16SYS);
    for (const vm::SoundEntry& s : vm::sound_catalogue()) {
        // The music is encoded to stay small; the effects are plain samples.
        const bool music = s.group == vm::kMusicGroup;
        const fs::path file = kSounds / (std::string(s.name) + (music ? ".ogg" : ".wav"));
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk(Mix_LoadWAV(file.string().c_str()));
        ASSERT_NE(chunk, nullptr) << s.name << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen is in bytes and the count spans all channels. At 44100 Hz in stereo, one second is
        // 176400 bytes, so 88200 samples, and 88200 / 2 / 44100 gives 1.
        const std::size_t count = chunk->alen / 2;
        const double seconds = static_cast<double>(count) / channels / frequency;
        EXPECT_NEAR(seconds, s.seconds, 0.005) << s.name;
        int peak = 0;
        // Widening to int before abs lets -32768 become 32768, which a Sint16 can't hold, so a
        // negative full-scale sample fails the check too.
        for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
        EXPECT_LT(peak, 32767) << s.name << " reaches full scale";
        EXPECT_GT(peak, 3000) << s.name << " is all but silent";
    }
}

TEST_F(GeneratedSounds, TheWindowBackendFindsAndPlaysEachByName) {
    eng::SoundHandle h = 1;
    for (const vm::SoundEntry& s : vm::sound_catalogue()) {
        ASSERT_EQ(run->assets.find_sound(s.name), s.number) << s.name;
        out->start(h, s.number, s.group == vm::kMusicGroup);
        EXPECT_GE(out->channel_of(h), 0) << s.name << " plays silent";
        // Stopping each sound before the next starts keeps a long catalogue from running out of
        // channels, which would look like a silent sound.
        out->stop(h++);
    }
}

TEST_F(GeneratedSounds, TheFolderHoldsOnlySoundsOfTheCatalogue) {
    for (const auto& entry : fs::directory_iterator(kSounds)) {
        const std::string ext = entry.path().extension().string();
        // The marker file is passed over here: a name that merely begins with a dot has an empty
        // extension.
        if (ext != ".wav" && ext != ".ogg") continue;
        EXPECT_GE(run->assets.find_sound(entry.path().stem().string()), 0)
            << entry.path().filename() << " is no sound of the catalogue";
    }
}

}  // namespace
