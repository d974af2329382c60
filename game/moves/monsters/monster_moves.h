#pragma once

namespace eng {
class Instance;
}

namespace vm {

class MoveBook;
class sys_entity;
class entity_dummy;

// The move timelines of the monsters, champions, bosses and allied goblins.
void monster_moves(MoveBook& book);

// The families, one file each: the melee strikes of monster_melee_attacks
// (melee_attacks.cpp), the heavy strikes (heavy_strikes.cpp), the leaping
// body hits and the dash attack (body_leaps.cpp), the ranged attacks
// (ranged_attacks.cpp), the swarm moves (swarm_moves.cpp), the hurt poses
// (hurt_poses.cpp), the jump start that the hoppers also attack with
// (air_start.cpp), the specials of the strong monsters (warning_strikes.cpp), the
// summons (summons.cpp) and the champion abilities with type 1027's heal
// (champion_abilities.cpp).
void monster_melee_attacks(MoveBook& book);
void monster_heavy_strikes(MoveBook& book);
void monster_body_leaps(MoveBook& book);
void monster_ranged_attacks(MoveBook& book);
void monster_swarm_moves(MoveBook& book);
void monster_hurt_poses(MoveBook& book);
void monster_air_start(MoveBook& book);
void monster_specials(MoveBook& book);
void monster_summons(MoveBook& book);
void monster_champion_abilities(MoveBook& book);

// The aim point of the dash attack and the bow, kept in temp[0] and temp[1]:
// the target's position moved by a random -45..45 on each axis (x drawn
// first).
void aim_near(sys_entity& e, const eng::Instance& target);

// The end of a monster ability or summon: one cast during the hurt reaction
// (e_stand_previous 4) goes back to the hurt motion with the hurt time it
// had left; any other settles.
void ability_end(sys_entity& e);

// The caster's summons: the actors whose summoner_id names it, counted no
// further than the cap. Every summon move and the champion copies share this
// one pool.
int count_summons(const sys_entity& caster, int cap);

// A spawn point made in code at a random whole x along the caster's box, at
// the caster's height; its creator fills it.
entity_dummy& summon_point(const sys_entity& caster);

// Two white copies of the actor's frame riding on it, one depth in front,
// added over it and fading at 0.075 a tick.
void white_burst(sys_entity& e);

}  // namespace vm
