#pragma once

#include <span>

#include "game/assets/sprites_actors.h"
#include "game/data/motion_table.h"

namespace vm {

inline constexpr int kTypePc0 = 0;
inline constexpr int kTypePc1 = 1;
inline constexpr int kTypePc2 = 2;
inline constexpr int kTypeDarkDouble = 1040;

struct MotionRowDef {
    int motion = 0;
    MotionRow row;
};

// The written rows of character 0 (and the double), 1 and 2; every other
// row keeps the blank default. Empty for any other character.
std::span<const MotionRowDef> pc_motion_rows(int character);

// Character 0's mask, layer requests (front only) and rows; the double 1040
// is written by the same code.
void re_pc_0_entity_sprite_db(ActorSprites& self);
void re_pc_1_entity_sprite_db(ActorSprites& self);
// Character 2 asks for no layer object.
void re_pc_2_entity_sprite_db(ActorSprites& self);

// Characters 0 and 1 get their rows and the starting weapon's layers; the
// double 1040 only the layers (its rows come from the npc builder); any other
// type is left alone.
void re_entity_pc_sprite_init(int entity_type, ActorSprites& self, const SpriteLookup& art);

}  // namespace vm
