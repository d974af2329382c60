/*
 * Adds gold to the stored total and mirrors the gain in the HUD counter and the run's score. The
 * stored total changes on every call, while the other two depend on interface_view and record.
 */
#include "game/items/gold_booking.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/stage_ui/hud_num_coin.h"

namespace vm {

void re_get_coin(const eng::Instance* self, int amount) {
    global2& g = g2();
    if (g.interface_view >= 1) {
        eng::World& world = eng::rt().world;
        auto* counter = world.first<sys_hud_num_coin>();
        if (counter == nullptr) {
            counter = self != nullptr ? world.create<sys_hud_num_coin>(self->x, self->y)
                                      : world.create<sys_hud_num_coin>(0, 0);
        }
        // The old target becomes the starting point before the amount is added; user event 0 runs
        // once both are set.
        counter->past_gold = counter->current_gold;
        counter->current_gold += amount;
        counter->event_user(0);
    }
    // Summed in long long so that a large amount cannot overflow before the cap applies.
    sv_set(sv_gold, static_cast<int>(std::min<long long>(
                        static_cast<long long>(sv_get(sv_gold)) + amount, kGoldCap)));
    if (g.record == 1) {
        g.stage_score[4][1] += amount;
        g.stage_score[4][0] += 1;
    }
}

}  // namespace vm
