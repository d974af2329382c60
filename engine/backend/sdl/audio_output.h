#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"

namespace eng::sdl {

struct Mixer;

// Sound through SDL2_mixer, following the engine's mixer model: the model
// decides what plays (channels, priorities, groups, lengths); this output only
// starts, stops, pauses and resumes mixer channels for it. A sound's file is
// "<name>.wav" or "<name>.ogg" in the asset folder's sounds/ folder (or the
// asset folder itself); a sound without one stays silent while the model
// still reads it as playing for its catalogue length.
//
// Pitch: SDL_mixer has no per-channel pitch. A pitch set on an instance is
// made by resampling the sound's samples (cached per sound and pitch in steps
// of 1/100) and starting the channel again from the top on them: the game
// sets a pitch right after it starts a sound, so nothing audible is lost. Tone
// and speed change together, as with a sample played faster; the model's
// length of a one-shot (length / pitch) matches the resampled sound.
class SdlAudioOutput final : public AudioOutput {
  public:
    SdlAudioOutput(const Assets& assets, std::filesystem::path asset_dir, int channels);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the audio device; false with one line in *error (the game then
    // runs silent).
    bool open(std::string* error);
    bool is_open() const { return open_; }

    void start(SoundHandle h, SoundId sound, bool loop) override;
    void stop(SoundHandle h) override;
    void pause(SoundHandle h) override;
    void resume(SoundHandle h) override;
    void set_pitch(SoundHandle h, Real pitch) override;

    // What the mixer does for an instance: its channel, -1 when silent.
    int channel_of(SoundHandle h) const;
    bool channel_playing(SoundHandle h) const;
    bool channel_paused(SoundHandle h) const;

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    struct Instance {
        SoundId sound = -1;
        int channel = -1;
        bool loop = false;
        Uint32 started_ms = 0;
        Real pitch = 1;
    };
    Mix_Chunk* chunk(SoundId sound, int pitch_percent);

    const Mixer* mix_ = nullptr;  // the library's calls, once open

    const Assets& assets_;
    std::filesystem::path asset_dir_;
    int channels_ = kDefaultChannels;
    bool open_ = false;
    std::map<std::pair<SoundId, int>, ChunkPtr> chunks_;  // null: no file
    std::map<std::pair<SoundId, int>, std::unique_ptr<Uint8[]>> resampled_;
    std::map<SoundHandle, Instance> playing_;
    int frequency_ = 0, sample_bytes_ = 4;
};

}  // namespace eng::sdl
