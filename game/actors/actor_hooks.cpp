/*
 * Holds the one hook table that installers and actors share.
 */
#include "game/actors/actor_hooks.h"

namespace vm {

ActorHooks& actor_hooks() {
    static ActorHooks hooks;
    return hooks;
}

}  // namespace vm
