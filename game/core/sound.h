#pragma once

#include <string_view>

#include "engine/audio/audio.h"

namespace eng {
class Instance;
}

namespace vm {

// Sound effects lie in audio groups 1-5, the music tracks in group 6.
inline constexpr int kFirstSoundGroup = 1;
inline constexpr int kLastSoundGroup = 5;
inline constexpr int kMusicGroup = 6;

// The sound number behind a sound code; codes without a sound of their own
// and codes outside the table play sound 0.
int sound_of_code(int code);
// The sound of a music track 1-6, -1 for any other number.
int sound_of_track(int track);

// One sound by its code: mode 1 plays it once, 2 looped (priority 0), 0 stops
// every playing instance of it. With near check 1 nothing happens unless
// `self` stands strictly inside the view grown by screen_dist (no instance:
// nothing happens). Nothing at all while the sound option is off. Answers
// the started instance, else none.
eng::SoundHandle re_sound_control(const eng::Instance* self, int code, int near_check, int mode);
// A sound call: stops some codes, plays one (or one of two) and may give it a
// random pitch; every code goes through re_sound_control with near check 1.
void re_sound_call(const eng::Instance* self, int call);
// Command "play" or "stop" of a looping music track 1-6.
void re_music_control(int track, std::string_view command);

void re_sound_load_all();
void re_sound_unload_all();
void re_music_load_all();
void re_music_unload_all();

}  // namespace vm
