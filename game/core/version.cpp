/*
 * Returns a string literal, so callers never free the pointer.
 */
#include "game/core/version.h"

namespace vm {
const char* game_version() {
    return "0.1";
}
}  // namespace vm
