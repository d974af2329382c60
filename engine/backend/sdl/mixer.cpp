/*
 * Opens SDL_mixer at run time and looks up its functions by name, so a missing library becomes an
 * error text the caller can handle. The work is done on the first call, and its outcome, table or
 * failure, is kept in statics for later calls.
 */
#include "engine/backend/sdl/mixer.h"

#include <SDL.h>

namespace eng::sdl {
namespace {

// The library's name as the system installs it (its soname).
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class F>
void bind(void* library, const char* name, F* out, std::string* missing) {
    *out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    // Only the first missing name is kept; the remaining lookups still run.
    if (*out == nullptr && missing->empty()) *missing = name;
}

}  // namespace

// On failure returns null and writes the reason to *error, which must therefore point to a string;
// on success *error is untouched.
const Mixer* mixer(std::string* error) {
    static Mixer m;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failed load isn't retried.
        tried = true;
        // Kept open for the rest of the run: the device and its chunks live in it.
        void* lib = SDL_LoadObject(kLibrary);
        if (lib == nullptr) {
            failure = std::string("cannot open ") + kLibrary + ": " + SDL_GetError();
        } else {
            std::string missing;
            bind(lib, "Mix_Init", &m.init, &missing);
            bind(lib, "Mix_Quit", &m.quit, &missing);
            bind(lib, "Mix_OpenAudio", &m.open_audio, &missing);
            bind(lib, "Mix_CloseAudio", &m.close_audio, &missing);
            bind(lib, "Mix_QuerySpec", &m.query_spec, &missing);
            bind(lib, "Mix_AllocateChannels", &m.allocate_channels, &missing);
            bind(lib, "Mix_LoadWAV", &m.load_wav, &missing);
            bind(lib, "Mix_QuickLoad_RAW", &m.quick_load_raw, &missing);
            bind(lib, "Mix_FreeChunk", &m.free_chunk, &missing);
            bind(lib, "Mix_PlayChannel", &m.play_channel, &missing);
            bind(lib, "Mix_HaltChannel", &m.halt_channel, &missing);
            bind(lib, "Mix_Pause", &m.pause, &missing);
            bind(lib, "Mix_Resume", &m.resume, &missing);
            bind(lib, "Mix_Paused", &m.paused, &missing);
            bind(lib, "Mix_Playing", &m.playing, &missing);
            // One missing function fails the whole table, so a returned Mixer has each pointer
            // bound above set.
            if (!missing.empty()) failure = std::string(kLibrary) + " has no " + missing;
        }
    }
    if (!failure.empty()) {
        *error = failure;
        return nullptr;
    }
    return &m;
}

}  // namespace eng::sdl
