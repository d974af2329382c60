/*
 * Turns the model's calls into SDL_mixer channel operations. chunk() loads or resamples a sound
 * once and keeps the result, start() and set_pitch() play it on a free channel, and playing_ maps
 * each handle to that channel. Nothing is heard until open() succeeds; before that, instances are
 * stored with channel -1 and the other calls leave the mixer alone.
 */
#include "engine/backend/sdl/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl/mixer.h"
#include "engine/core/log.h"

namespace eng::sdl {

// The catalogue is kept by reference and must outlive this object.
SdlAudioOutput::SdlAudioOutput(const Assets& assets, std::filesystem::path asset_dir, int channels)
    : assets_(assets), asset_dir_(std::move(asset_dir)), channels_(channels) {}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    // Channels are halted before their samples go. Chunks are freed while the library is still
    // open, and before resampled_, because a pitched chunk points into a buffer there.
    mix_->halt_channel(-1);
    playing_.clear();
    chunks_.clear();
    resampled_.clear();
    mix_->close_audio();
    mix_->quit();
}

void SdlAudioOutput::ChunkFree::operator()(Mix_Chunk* c) const {
    std::string unused;
    mixer(&unused)->free_chunk(c);  // a chunk exists only once the library does
}

bool SdlAudioOutput::open(std::string* error) {
    std::string why;
    mix_ = mixer(&why);
    if (mix_ == nullptr) {
        *error = "no sound: " + why;
        return false;
    }
    mix_->init(MIX_INIT_OGG);
    if (mix_->open_audio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        *error = std::string("no sound: ") + Mix_GetError();
        return false;
    }
    Uint16 format = 0;
    int ch = 0;
    mix_->query_spec(&frequency_, &format, &ch);
    // Bytes in one frame across all channels: 16-bit stereo gives 2 * 2 = 4. The device may have
    // settled on another layout than the one asked for, hence the query.
    sample_bytes_ = (SDL_AUDIO_BITSIZE(format) / 8) * ch;
    mix_->allocate_channels(channels_);
    open_ = true;
    return true;
}

Mix_Chunk* SdlAudioOutput::chunk(SoundId sound, int pitch_percent) {
    const auto key = std::make_pair(sound, pitch_percent);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    if (pitch_percent != 100) {
        // Linear resampling of the decoded sound, whole frames at a time.
        Mix_Chunk* base = chunk(sound, 100);
        // The resampler reads a frame as two 16-bit samples, so other frame sizes get no pitched
        // chunk. The null is cached, and set_pitch() then leaves the channel as it is.
        if (base == nullptr || sample_bytes_ != 4) return chunks_[key].get();
        const std::size_t in_frames = base->alen / 4;
        const auto out_frames =
            static_cast<std::size_t>(std::ceil(in_frames * 100.0 / pitch_percent));
        auto buf = std::make_unique<Uint8[]>(std::max<std::size_t>(out_frames, 1) * 4);
        const auto* in = reinterpret_cast<const Sint16*>(base->abuf);
        auto* out = reinterpret_cast<Sint16*>(buf.get());
        for (std::size_t i = 0; i < out_frames; ++i) {
            // At 150 percent, 1000 input frames make 667. Output frame 3 reads position 4.5,
            // halfway between frames 4 and 5; the last, 666, reads 999, where b is clamped to 999
            // instead of running past the end.
            const double at = i * pitch_percent / 100.0;
            const std::size_t a = std::min(static_cast<std::size_t>(at), in_frames - 1);
            const std::size_t b = std::min(a + 1, in_frames - 1);
            const double t = at - a;
            for (std::size_t c = 0; c < 2; ++c)
                out[i * 2 + c] = static_cast<Sint16>(in[a * 2 + c] * (1 - t) + in[b * 2 + c] * t);
        }
        // quick_load_raw does not copy the samples, so resampled_ must hold the buffer as long as
        // the chunk lives. Moving the unique_ptr leaves its address unchanged.
        Mix_Chunk* made = mix_->quick_load_raw(buf.get(), static_cast<Uint32>(out_frames * 4));
        resampled_[key] = std::move(buf);
        chunks_[key].reset(made);
        return made;
    }
    const SoundInfo* info = assets_.sound(sound);
    Mix_Chunk* c = nullptr;
    if (info != nullptr && !info->name.empty()) {
        bool found = false;
        for (const auto& dir : {asset_dir_ / "sounds", asset_dir_})
            for (const char* ext : {".wav", ".ogg"}) {
                const auto p = dir / (info->name + ext);
                std::error_code ec;
                // The first file that loads wins, sounds/ before the asset folder and .wav before
                // .ogg. An unreadable one is logged and the next is tried.
                if (c != nullptr || !std::filesystem::exists(p, ec)) continue;
                found = true;
                c = mix_->load_wav(p.string().c_str());
                if (c == nullptr)
                    log_debug("sound " + info->name + ": cannot read " + p.string() + ": " +
                              Mix_GetError());
            }
        // Said once: the answer is kept, silent or not.
        if (!found) log_debug("sound " + info->name + ": no file, plays silent");
    }
    chunks_[key].reset(c);
    return c;
}

void SdlAudioOutput::start(SoundHandle h, SoundId sound, bool loop) {
    Instance inst;
    inst.sound = sound;
    inst.loop = loop;
    inst.started_ms = SDL_GetTicks();
    if (open_) {
        if (Mix_Chunk* c = chunk(sound, 100))
            inst.channel = mix_->play_channel(-1, c, loop ? -1 : 0);
    }
    playing_[h] = inst;
}

void SdlAudioOutput::stop(SoundHandle h) {
    const auto it = playing_.find(h);
    if (it == playing_.end()) return;
    if (it->second.channel >= 0) mix_->halt_channel(it->second.channel);
    playing_.erase(it);
}

void SdlAudioOutput::pause(SoundHandle h) {
    const auto it = playing_.find(h);
    if (it != playing_.end() && it->second.channel >= 0) mix_->pause(it->second.channel);
}

void SdlAudioOutput::resume(SoundHandle h) {
    const auto it = playing_.find(h);
    if (it != playing_.end() && it->second.channel >= 0) mix_->resume(it->second.channel);
}

void SdlAudioOutput::set_pitch(SoundHandle h, Real pitch) {
    const auto it = playing_.find(h);
    if (it == playing_.end() || !open_) return;
    Instance& inst = it->second;
    const int percent = std::clamp(static_cast<int>(std::lround(pitch * 100)), 1, 1000);
    // Pitches are compared in whole percents: 1.004 rounds to 100, the pitch an instance starts
    // with, so the channel is not restarted.
    if (percent == static_cast<int>(std::lround(inst.pitch * 100))) return;
    Mix_Chunk* c = chunk(inst.sound, percent);
    if (c == nullptr) return;
    // The game sets a pitch right after it starts a sound, so the channel
    // starts again from the top on the resampled samples.
    const bool paused = inst.channel >= 0 && mix_->paused(inst.channel);
    // Halting first frees a channel for play_channel(-1) even when all were busy. The pause was
    // read beforehand because new playback starts unpaused; it is put back below.
    if (inst.channel >= 0) mix_->halt_channel(inst.channel);
    inst.channel = mix_->play_channel(-1, c, inst.loop ? -1 : 0);
    inst.pitch = percent / 100.0;
    inst.started_ms = SDL_GetTicks();
    if (inst.channel >= 0 && paused) mix_->pause(inst.channel);
}

int SdlAudioOutput::channel_of(SoundHandle h) const {
    const auto it = playing_.find(h);
    return it == playing_.end() ? -1 : it->second.channel;
}

bool SdlAudioOutput::channel_playing(SoundHandle h) const {
    const int c = channel_of(h);
    // SDL_mixer counts a paused channel as playing, as the model does.
    return c >= 0 && mix_->playing(c) != 0;
}

bool SdlAudioOutput::channel_paused(SoundHandle h) const {
    const int c = channel_of(h);
    return c >= 0 && mix_->paused(c) != 0;
}

}  // namespace eng::sdl
