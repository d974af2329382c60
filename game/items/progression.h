#pragma once

#include <span>
#include <vector>

#include "engine/core/types.h"

namespace vm {

// Experience needed to go from level L to L + 1.
int re_get_next_exp(int level);

// In-stage experience on the player's actor (global2.player_id); anything
// else, or an amount of 0 or less, does nothing. One award raises the level
// by one at most, counted from the stored level, and what it brings beyond
// the need is dropped.
void re_stat_get_exp(eng::InstId actor, eng::Real amount);

// Lobby experience for the current character's block; an amount of 0 or
// less does nothing. A level-up writes the save file.
void re_pc_give_exp(int amount);

// Copies the player's actor's level and experience into the current
// character's block and grants two stat points per level gained since the
// stored level. Nothing without the actor.
void x_player_entity_update();

// Gold price of one of character 2's special stats at an upgrade level, for
// a base (125 for damage and defence, 100 for element power).
int re_pc_get_spstat_price(int level, int base);

// Bonus of one of character 2's special stats at an upgrade level, for a
// base (10 for damage and defence, 5 for element power). Levels below 0
// count as 0.
int re_pc_get_spstat_value(int level, int base);

// Mode 0: 1 when the upgrade level is allowed at the character level, 0 when
// it needs a higher character level, -1 from 72 up (71 is the last one that
// can be bought). Any other mode: the highest upgrade level the character
// level allows.
int re_pc_get_spstat_cap(int level, int char_level, int mode);

// Cells of a grid of stage flag values that carry flag 16, each row counted
// to its own end.
int re_pc_get_stage_statspoint(std::span<const std::vector<int>> grid);

}  // namespace vm
