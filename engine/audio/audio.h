#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace eng {

using SoundId = std::int32_t;
// A playing instance. Handles count up from 1 and are never reused; 0 and
// below mean "no instance", so a field that starts at 0 names none.
using SoundHandle = std::int64_t;
inline constexpr SoundHandle kNoSoundHandle = 0;
inline constexpr int kDefaultChannels = 18;
// Group 0 is always loaded; every other group starts unloaded.
inline constexpr int kAlwaysLoadedGroup = 0;

// Where sound really comes out. The model below decides what plays; an
// output only follows it. Headless runs have none.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void start(SoundHandle h, SoundId sound, bool loop) = 0;
    virtual void stop(SoundHandle h) = 0;
    virtual void pause(SoundHandle h) = 0;
    virtual void resume(SoundHandle h) = 0;
    virtual void set_pitch(SoundHandle h, Real pitch) = 0;
};

// The mixer model: which instances play, on how many channels, in which
// groups. Time moves only through advance(), which the frame loop calls with
// each frame's seconds, so a sound's end is reproducible headless.
//
// Rules:
//   - A sound plays only when it is defined and its group is loaded; else
//     play() answers kNoSoundHandle. Loading a group later replays nothing.
//     Unloading a group stops its playing instances.
//   - Every instance, paused ones too, holds a channel. When none is free, the
//     new sound takes the channel of the lowest-priority instance (the oldest
//     among equals) only if that priority is strictly below its own; else it
//     does not play. Equal priorities never cut each other off, so a burst of
//     hits cannot silence a loop of the same priority.
//   - A sound without a file is silent but reads as playing for its length.
//   - A one-shot instance ends once it has played its length (seconds times
//     pitch); a looped one plays until stopped.
//   - A paused instance counts as playing (is_playing_* say true) and stands
//     still in time; is_paused() tells it apart.
// Every call is recorded as one line in calls() for tests.
class Audio final {
  public:
    explicit Audio(AudioOutput* output = nullptr) : output_(output) {}
    // The window backend attaches its output once at start; null detaches it.
    // An output attached while sounds play starts each of them (from its top),
    // at its pitch and as paused as it is; the model still ends them.
    void set_output(AudioOutput* output);

    // The catalogue: each sound's group and length in seconds.
    void define_sound(SoundId id, int group, Real length_seconds, bool has_file = true);

    void set_channels(int n);
    int channels() const { return channels_; }

    void load_group(int group);
    void unload_group(int group);
    bool group_loaded(int group) const;

    SoundHandle play(SoundId id, int priority, bool loop);
    void stop_sound(SoundId id);
    void stop_instance(SoundHandle h);
    void stop_all();
    void pause(SoundHandle h);
    void resume(SoundHandle h);
    bool is_paused(SoundHandle h) const;
    // Every playing instance of the sound, as pause and resume of each.
    void pause_sound(SoundId id);
    void resume_sound(SoundId id);
    // Pitch 1 is normal; a pitch of 0 or below is refused (answers false).
    bool set_pitch(SoundHandle h, Real pitch);
    Real pitch(SoundHandle h) const;

    bool is_playing_sound(SoundId id) const;
    bool is_playing_instance(SoundHandle h) const { return playing_.count(h) != 0; }
    std::size_t playing_count() const { return playing_.size(); }

    void advance(Real seconds);

    // The calls as lines, for the tests to read. A program that runs for
    // hours switches the record off: it would grow without end.
    const std::vector<std::string>& calls() const { return calls_; }
    void clear_calls() { calls_.clear(); }
    void set_recording(bool on) {
        recording_ = on;
        if (!on) calls_.clear();
    }

  private:
    struct Sound {
        int group = kAlwaysLoadedGroup;
        Real length = 0;
        bool has_file = true;
    };
    struct Playing {
        SoundId sound = 0;
        int priority = 0;
        bool loop = false;
        bool paused = false;
        Real pitch = 1;
        Real position = 0;  // seconds into the sound
    };
    void end(SoundHandle h);
    // The instance that gives way first: least priority, then oldest.
    SoundHandle weakest() const;
    void record(std::string line) {
        if (recording_) calls_.push_back(std::move(line));
    }

    AudioOutput* output_ = nullptr;
    std::map<SoundId, Sound> sounds_;
    std::set<int> loaded_ = {kAlwaysLoadedGroup};
    std::map<SoundHandle, Playing> playing_;  // ordered by handle: oldest first
    SoundHandle next_handle_ = 1;
    int channels_ = kDefaultChannels;
    std::vector<std::string> calls_;
    bool recording_ = true;
};

}  // namespace eng
