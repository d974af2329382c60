#pragma once

namespace vm {

class MoveBook;

// The move timelines of the monsters, champions, bosses and allied goblins.
void monster_moves(MoveBook& book);

// The families, one file each: the melee strikes of monster_melee_attacks
// (melee_attacks.cpp), the heavy strikes (heavy_strikes.cpp), the leaping
// body hits and the dash attack (body_leaps.cpp), the ranged attacks
// (ranged_attacks.cpp), the swarm moves (swarm_moves.cpp), the hurt poses
// (hurt_poses.cpp) and the jump start that the hoppers also attack with
// (air_start.cpp).
void monster_melee_attacks(MoveBook& book);
void monster_heavy_strikes(MoveBook& book);
void monster_body_leaps(MoveBook& book);
void monster_ranged_attacks(MoveBook& book);
void monster_swarm_moves(MoveBook& book);
void monster_hurt_poses(MoveBook& book);
void monster_air_start(MoveBook& book);

}  // namespace vm
