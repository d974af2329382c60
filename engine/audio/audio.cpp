/*
 * Keeps the playing sounds as a map from handle to instance and mirrors changes to the output when
 * one is attached. play() admits an instance, advance() moves its position, and end() is the one
 * place that removes it, so the output hears of a stop just when an instance goes. The stop,
 * pause, resume and pitch calls write their record line before they look for the instance, so
 * calls() also shows those that had no effect.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/str.h"

namespace eng {

void Audio::define_sound(SoundId id, int group, Real length_seconds, bool has_file) {
    // Replaces an earlier definition whole; instances already playing use the new length from the
    // next advance(). A negative or NaN length becomes 0.
    sounds_[id] = Sound{group, length_seconds > 0 ? length_seconds : 0, has_file};
}

void Audio::set_channels(int n) {
    // At least one channel remains, so a full model in play() has an instance for weakest() to
    // return.
    channels_ = n < 1 ? 1 : n;
    record("channels " + std::to_string(channels_));
    while (playing_.size() > static_cast<std::size_t>(channels_)) end(weakest());
}

void Audio::load_group(int group) {
    record("load_group " + std::to_string(group));
    loaded_.insert(group);
}

void Audio::unload_group(int group) {
    record("unload_group " + std::to_string(group));
    if (group == kAlwaysLoadedGroup) return;
    loaded_.erase(group);
    // Handles are gathered first because end() erases from playing_, which would invalidate the
    // loop's iterator. at() finds every sound here: play() admits defined sounds only, and
    // definitions are not removed.
    std::vector<SoundHandle> doomed;
    for (const auto& [h, p] : playing_)
        if (sounds_.at(p.sound).group == group) doomed.push_back(h);
    for (SoundHandle h : doomed) end(h);
}

bool Audio::group_loaded(int group) const {
    return loaded_.count(group) != 0;
}

SoundHandle Audio::play(SoundId id, int priority, bool loop) {
    std::string line = "play " + std::to_string(id) + " priority " + std::to_string(priority) +
                       (loop ? " looped" : " once");
    const auto s = sounds_.find(id);
    if (s == sounds_.end()) {
        record(line + " -> unknown sound");
        return kNoSoundHandle;
    }
    if (!group_loaded(s->second.group)) {
        record(line + " -> group " + std::to_string(s->second.group) + " not loaded");
        return kNoSoundHandle;
    }
    if (playing_.size() >= static_cast<std::size_t>(channels_)) {
        const SoundHandle victim = weakest();
        // With three channels busy at priorities 5, 3 and 3, a new 3 is turned away, while a 4
        // ends the older of the two 3s.
        if (playing_.at(victim).priority >= priority) {
            record(line + " -> no free channel");
            return kNoSoundHandle;
        }
        end(victim);
    }
    const SoundHandle h = next_handle_++;
    playing_[h] = Playing{id, priority, loop, false, 1, 0};
    // A sound without a file is not started on the output, yet later stop, pause and pitch calls
    // still pass its handle on, so an output must accept handles it does not know.
    if (output_ && s->second.has_file) output_->start(h, id, loop);
    record(line + " -> " + std::to_string(h));
    return h;
}

void Audio::set_output(AudioOutput* output) {
    output_ = output;
    if (output_ == nullptr) return;
    for (const auto& [h, p] : playing_) {
        const auto s = sounds_.find(p.sound);
        if (s == sounds_.end() || !s->second.has_file) continue;
        // The start comes first, since the output must know the handle before it can set its pitch
        // or pause it.
        output_->start(h, p.sound, p.loop);
        if (p.pitch != 1) output_->set_pitch(h, p.pitch);
        if (p.paused) output_->pause(h);
    }
}

SoundHandle Audio::weakest() const {
    SoundHandle best = kNoSoundHandle;
    int best_priority = 0;
    for (const auto& [h, p] : playing_) {
        if (best == kNoSoundHandle || p.priority < best_priority) {
            best = h;
            best_priority = p.priority;
        }
    }
    return best;
}

void Audio::end(SoundHandle h) {
    if (playing_.erase(h) && output_) output_->stop(h);
}

void Audio::stop_sound(SoundId id) {
    record("stop_sound " + std::to_string(id));
    std::vector<SoundHandle> doomed;
    for (const auto& [h, p] : playing_)
        if (p.sound == id) doomed.push_back(h);
    for (SoundHandle h : doomed) end(h);
}

void Audio::stop_instance(SoundHandle h) {
    record("stop_instance " + std::to_string(h));
    end(h);
}

void Audio::stop_all() {
    record("stop_all");
    while (!playing_.empty()) end(playing_.begin()->first);
}

void Audio::pause(SoundHandle h) {
    record("pause " + std::to_string(h));
    const auto it = playing_.find(h);
    if (it == playing_.end() || it->second.paused) return;
    it->second.paused = true;
    if (output_) output_->pause(h);
}

void Audio::resume(SoundHandle h) {
    record("resume " + std::to_string(h));
    const auto it = playing_.find(h);
    if (it == playing_.end() || !it->second.paused) return;
    it->second.paused = false;
    if (output_) output_->resume(h);
}

void Audio::pause_sound(SoundId id) {
    record("pause_sound " + std::to_string(id));
    for (auto& [h, p] : playing_) {
        if (p.sound != id || p.paused) continue;
        p.paused = true;
        if (output_) output_->pause(h);
    }
}

void Audio::resume_sound(SoundId id) {
    record("resume_sound " + std::to_string(id));
    for (auto& [h, p] : playing_) {
        if (p.sound != id || !p.paused) continue;
        p.paused = false;
        if (output_) output_->resume(h);
    }
}

bool Audio::is_paused(SoundHandle h) const {
    const auto it = playing_.find(h);
    return it != playing_.end() && it->second.paused;
}

bool Audio::set_pitch(SoundHandle h, Real pitch) {
    record("pitch " + std::to_string(h) + " " + str::from_real(pitch));
    const auto it = playing_.find(h);
    // Written as !(pitch > 0) so that NaN is refused too; infinity passes that test and is caught
    // by isfinite.
    if (it == playing_.end() || !(pitch > 0) || !std::isfinite(pitch)) return false;
    it->second.pitch = pitch;
    if (output_) output_->set_pitch(h, pitch);
    return true;
}

Real Audio::pitch(SoundHandle h) const {
    const auto it = playing_.find(h);
    return it == playing_.end() ? 1 : it->second.pitch;
}

bool Audio::is_playing_sound(SoundId id) const {
    for (const auto& [h, p] : playing_)
        if (p.sound == id) return true;
    return false;
}

void Audio::advance(Real seconds) {
    if (!(seconds > 0)) return;
    std::vector<SoundHandle> done;
    for (auto& [h, p] : playing_) {
        if (p.paused) continue;
        const Real length = sounds_.at(p.sound).length;
        // Position counts sound seconds, not clock seconds: at pitch 2, steps of 0.1 give 0.2,
        // 0.4, 0.6, so a half-second one-shot ends on the third step and a loop wraps to about
        // 0.1.
        p.position += seconds * p.pitch;
        // Frame times like 1/60 do not add up exactly; without the slack a
        // half-second sound would outlast its 30th frame.
        if (p.position < length - 1e-9) continue;
        // A loop of length 0 enters neither branch: fmod by 0 would give NaN, so it is left to run
        // until stopped.
        if (p.loop && length > 0) {
            p.position = std::max(0.0, std::fmod(p.position, length));
        } else if (!p.loop) {
            done.push_back(h);
        }
    }
    for (SoundHandle h : done) end(h);
}

}  // namespace eng
