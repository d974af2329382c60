#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The gold picked up while it lives, rolling up above the player. At most
// one; the coin booking makes it and bumps it (game/items). So far its
// fields and the bump; the roll-up, the fade and the drawing come with the
// rest of the HUD's counters.
class sys_hud_num_coin final : public eng::Instance {
  public:
    sys_hud_num_coin();

    eng::Real current_gold = 0;
    // The amount shown, counting up toward current_gold.
    eng::Real past_gold = 0;
    // 0 showing, 1 total reached and waiting, 2 closing.
    int close_check = 0;
    // [0] count-step timer, [1] wait timer (-1 off), in HUD ticks.
    std::array<eng::Real, 2> time{1, -1};
    eng::Real gold_spr_size = 0;
    eng::Real c_length = 0;

    // 0 bump: full size and opacity again, showing.
    static void events(eng::EventTable<sys_hud_num_coin>& e) { e.user(0, &sys_hud_num_coin::bump); }

  protected:
    void on_create() override;

  private:
    void bump();
};

}  // namespace vm
