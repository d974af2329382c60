#pragma once

#include <string_view>

#include "engine/core/types.h"

namespace eng {
class Instance;
}

namespace vm {

class sys_entity;

// What the actors run of the subsystems above them. Their owners install the
// hooks when they register; an empty hook is skipped, so the actors run on
// their own in tests.
struct ActorHooks final {
    // Stage flow: asks the camera to zoom on the actor by the factor, reaching
    // it over `in` ticks, holding it `hold` ticks and returning over `out`;
    // `held` 1 is a held zoom, `only_on_screen` 1 ignores an actor off screen.
    void (*re_camera_zoom)(eng::InstId actor, eng::Real hold, eng::Real zoom, eng::Real in,
                           eng::Real out, int held, int only_on_screen) = nullptr;
    // Items: the death payout of the dying actor (run on it, with its type
    // id): experience, fury and the kill for its last attacker, and the drops.
    void (*re_entity_drop)(sys_entity& self, int type) = nullptr;
    // Items: the player's actor's level and experience back into the current
    // character's block.
    void (*x_player_entity_update)() = nullptr;
    // Items: the player's actor drinks a potion of the kind (0 HP, 1 SP);
    // answers 1 when one was drunk. Without the items nothing is drunk.
    int (*re_item_use)(sys_entity& self, int kind) = nullptr;
    // Items: re_item_create, pick-ups of a kind and value thrown from the
    // instance's position (a hit's SP orbs from its box).
    void (*re_item_create)(const eng::Instance& at, std::string_view kind,
                           eng::Real value) = nullptr;
    // Stage flow: the Monster Summon epic effect's spawn, at once, at the
    // bearer's position: monster 1024 of the player's team at the level,
    // summoned by the bearer, chasing, placed there, dropping nothing.
    void (*re_epic_summon)(const sys_entity& bearer, int level) = nullptr;
};

ActorHooks& actor_hooks();

}  // namespace vm
