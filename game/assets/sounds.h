#pragma once

#include <span>
#include <string_view>

#include "game/core/sound.h"

namespace eng {
class Runtime;
}

namespace vm {

// The program's sound list: effects 0-157 in the sound groups, the six music
// tracks 158-163 in the music group (game/core/sound.h).
inline constexpr int kSoundCount = 164;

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
