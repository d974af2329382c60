#pragma once

#include <span>
#include <string_view>

namespace eng {
class Runtime;
}

namespace vm {

// The program's sound list: effects 0-157 in audio groups 1-5, the six music
// tracks 158-163 in a group of their own.
inline constexpr int kSoundCount = 164;
inline constexpr int kFirstSoundGroup = 1;
inline constexpr int kLastSoundGroup = 5;
inline constexpr int kMusicGroup = 6;

struct SoundEntry {
    int number = -1;
    std::string_view name;
    int group = 0;
    double seconds = 0;
};

std::span<const SoundEntry> sound_catalogue();
// Defines every sound of the list in the run's catalogue and mixer.
void register_sounds(eng::Runtime& run);

}  // namespace vm
