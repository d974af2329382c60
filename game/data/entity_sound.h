#pragma once

#include "game/data/entity_tables.h"

namespace vm {

// Cells of e_sound that are ever played.
inline constexpr int kSoundAttack = 5;
inline constexpr int kSoundHurt = 7;
inline constexpr int kSoundDeath = 8;

// Sound calls by type: every cell -1, then the attack, hurt and death voices.
void re_entity_sound_init(EntityTables& e, int type);
// The element grid: all zero for every type.
void re_entity_element_init(EntityTables& e, int type);

}  // namespace vm
