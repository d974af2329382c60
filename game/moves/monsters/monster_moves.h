#pragma once

namespace eng {
class Instance;
}

namespace vm {

class MoveBook;
class sys_entity;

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

// The aim point of the dash attack and the bow, kept in temp[0] and temp[1]:
// the target's position moved by a random -45..45 on each axis (x drawn
// first).
void aim_near(sys_entity& e, const eng::Instance& target);

}  // namespace vm
