/*
 * Fills the struct's function pointers by expanding the shared name list into one SDL lookup per
 * entry; the first null result ends the load, leaving later pointers untouched.
 */
#include "engine/backend/sdl/gl.h"

#include <SDL.h>

namespace eng::sdl {

bool Gl::load(const char** missing) {
#define VESMIRE_GL_LOAD(name)                                              \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress(#name)); \
    if (name == nullptr) {                                                 \
        if (missing != nullptr) *missing = #name;                          \
        return false;                                                      \
    }
    VESMIRE_GL_FUNCTIONS(VESMIRE_GL_LOAD)
#undef VESMIRE_GL_LOAD
    return true;
}

}  // namespace eng::sdl
