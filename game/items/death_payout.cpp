#include "game/items/death_payout.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_heal.h"
#include "game/core/global2.h"
#include "game/data/equip_bonus.h"
#include "game/items/progression.h"

namespace vm {

namespace {

constexpr int kBonusExperience = 21;
constexpr eng::Real kFuryBase = 35;

bool pays(int type) {
    return (type >= 1000 && type <= 1017) || (type >= 1020 && type <= 1027) ||
           (type >= 1030 && type <= 1037);
}

bool any_slot_above_zero(const sys_entity& e, int column) {
    return std::any_of(e.e_status_item.begin(), e.e_status_item.end(),
                       [column](const auto& slot) { return slot[column] > 0; });
}

}  // namespace

void re_entity_drop(sys_entity& self, int type) {
    if (!pays(type)) return;
    eng::World& world = eng::rt().world;
    auto* killer = world.get<sys_entity>(self.log_attacker);

    if (killer != nullptr) {
        const eng::Real b = kFuryBase * self.e_status_etc[2][5];
        const eng::Real fury =
            std::max<eng::Real>(0, std::min(self.e_status_1[5], b + killer->e_status_0[1][1] * b));
        re_entity_heal(killer->id(), "fury", fury, 0);
    }

    global2& g = g2();
    const auto* player = world.get<sys_entity>(g.player_id);
    if (player != nullptr && player->t_id != self.t_id && g.record == 1) g.stage_score[3][0] += 1;

    const eng::Real column = self.e_drop[0][1];
    if (column <= 0 || killer == nullptr) return;
    eng::Real xp = column;
    if (any_slot_above_zero(*killer, kBonusExperience))
        xp = std::floor(xp * (1 + equip_bonus_sum(killer->e_status_item, kBonusExperience)));
    const auto* summoner = world.get<sys_entity>(killer->summoner_id);
    if (summoner != nullptr && summoner != killer && summoner->t_id == killer->t_id)
        re_stat_get_exp(summoner->id(), xp);
    re_stat_get_exp(killer->id(), xp);
}

}  // namespace vm
