#include "game/stage/bounty_crate.h"

#include <cmath>

#include "engine/core/rng.h"

namespace vm {

void npc_bounty_crate_obj::on_create() {
    gold_count = static_cast<int>(eng::game_rng().irandom_range(2, 4));
    gold_amount = std::ceil(50.0 / gold_count);
}

}  // namespace vm
