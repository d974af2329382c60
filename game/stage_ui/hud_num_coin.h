#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The gold picked up while it lives, rolling up above the controlled actor
// one step every 3 HUD ticks. At most one; the coin booking makes it and
// bumps it (game/items). Once the total shows it waits 60 ticks and fades;
// it goes at once with the controlled actor.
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
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void bump();
    void measure();
    // To the GUI place above the controlled actor; false without one.
    bool follow_actor();

    // The gold icon, looked up once.
    int icon_sprite_ = -1;
};

}  // namespace vm
