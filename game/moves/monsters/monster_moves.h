#pragma once

namespace vm {

class MoveBook;

// The move timelines of the monsters, champions, bosses and allied goblins.
void monster_moves(MoveBook& book);

// The families, one file each: the melee strikes of monster_melee_attacks
// (melee_attacks.cpp), the hurt poses (hurt_poses.cpp) and the jump start
// that the hoppers also attack with (air_start.cpp).
void monster_melee_attacks(MoveBook& book);
void monster_hurt_poses(MoveBook& book);
void monster_air_start(MoveBook& book);

}  // namespace vm
