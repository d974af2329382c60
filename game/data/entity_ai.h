#pragma once

#include "game/data/entity_tables.h"

namespace vm {

// Stand-state bits of an AI skill row's mask.
inline constexpr int kAiMaskStand = 1;
inline constexpr int kAiMaskWalk = 2;
inline constexpr int kAiMaskRun = 4;
inline constexpr int kAiMaskAir = 8;
inline constexpr int kAiMaskHurt = 16;
inline constexpr int kAiMaskActing = 32;

// Fills the AI settings from a preset (the type id, or 10 for allied
// characters), resets the running values and restarts the skill timers.
void re_entity_ai_init(EntityTables& e, int preset);

// Appends a skill trigger at row e_ai_skill_count, pressing the slot of the
// same index. Answers 1 when appended, 0 when all six rows are taken (nothing
// is written then). The row's timer is left as it is.
int entity_ai_skill_append(EntityTables& e, Real mask, Real distance, Real distance2, Real chance,
                           Real cooldown);

}  // namespace vm
