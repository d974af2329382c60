#include "game/moves/monsters/monster_moves.h"

namespace vm {

// Each family of the monsters' moves adds its line here.
void monster_moves(MoveBook& book) {
    monster_melee_attacks(book);
    monster_heavy_strikes(book);
    monster_body_leaps(book);
    monster_ranged_attacks(book);
    monster_swarm_moves(book);
    monster_hurt_poses(book);
    monster_air_start(book);
}

}  // namespace vm
