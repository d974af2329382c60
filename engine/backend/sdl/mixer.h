#pragma once

#include <SDL_mixer.h>

#include <string>

namespace eng::sdl {

// The SDL2_mixer calls the sound output makes. The library is opened with the
// sound device, after the window's first frame, instead of being bound when
// the program starts: it brings some twenty libraries of its own (the MIDI,
// module, FLAC and MP3 decoders and what they need) that the loader would map
// and relocate before main. A program that links the library as well (the
// tests) gets the same copy.
struct Mixer {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) open_audio = nullptr;
    decltype(&Mix_CloseAudio) close_audio = nullptr;
    decltype(&Mix_QuerySpec) query_spec = nullptr;
    decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
    decltype(&Mix_LoadWAV) load_wav = nullptr;
    decltype(&Mix_QuickLoad_RAW) quick_load_raw = nullptr;
    decltype(&Mix_FreeChunk) free_chunk = nullptr;
    decltype(&Mix_PlayChannel) play_channel = nullptr;
    decltype(&Mix_HaltChannel) halt_channel = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Paused) paused = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
};

// The library's calls, found on the first call and kept; null with one line
// in *error when the library or one of them is missing (the game runs silent).
const Mixer* mixer(std::string* error);

}  // namespace eng::sdl
