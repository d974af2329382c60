#include "game/moves/monsters/monster_moves.h"

#include "engine/core/rng.h"
#include "engine/world/instance.h"
#include "game/actors/actor.h"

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

void aim_near(sys_entity& e, const eng::Instance& target) {
    constexpr eng::Real kSpread = 45;
    auto& rng = eng::game_rng();
    const eng::Real x = target.x + rng.random_range(-kSpread, kSpread);
    const eng::Real y = target.y + rng.random_range(-kSpread, kSpread);
    e.temp = {x, y};
}

}  // namespace vm
