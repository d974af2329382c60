#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// An actor's HP bar, overhead or fixed on the screen, one per actor (held in
// its g_id). A drop leaves a lag bar that drains half a pixel per HUD tick;
// the bar fades once its visible time is over and goes at once with its
// actor.
class sys_hud_hpbar final : public eng::Instance {
  public:
    eng::InstId target_id = eng::kNoone;
    // The actor itself (overhead) or the camera (fixed on the screen).
    eng::InstId follow_id = eng::kNoone;
    // 0 overhead, 1 fixed.
    int type = 0;
    eng::Real val = 0;
    eng::Real max_val = 1;
    eng::Real width = 64;
    eng::Real height = 1;
    // Applied to height at every value update.
    eng::Real height_ratio = 1;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;
    eng::Real width_half = 32;
    eng::Real gage_start_x = 35;
    // Fill and lag widths in pixels, 0 to width + 6; the lag keeps the width
    // before the last drop.
    eng::Real output_val = 0;
    eng::Real output_val_p = 0;
    eng::Colour val_image_blend = eng::kWhite;
    // Fill frame: 1 during the splash after a change.
    int hp_splash = 0;
    // [0] HUD ticks it stays fully visible, [1] splash ticks left (-1 off).
    std::array<eng::Real, 2> time{0, -1};

    // 0 the value update, 1 the geometry update.
    static void events(eng::EventTable<sys_hud_hpbar>& e) {
        e.user(0, &sys_hud_hpbar::value_update);
        e.user(1, &sys_hud_hpbar::geometry_update);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void value_update();
    void geometry_update();

    // The bar's art, looked up once.
    int bar_sprite_ = -1;
    int lag_sprite_ = -1;
};

// The actor's HP bar showing value over max, placed by the offsets from the
// follow instance, fully visible for `time` HUD ticks: the bar `g_id` names
// (the actor's own g_id), else a new one at x, y, which `g_id` then names.
// Made whether the HUD shows or not; nothing (null) outside a run.
sys_hud_hpbar* re_hud_gage(eng::InstId actor, eng::InstId& g_id, int type, eng::Real time,
                           eng::Real value, eng::Real max, eng::Real x, eng::Real y,
                           eng::Real x_offset, eng::Real y_offset, eng::Real width,
                           eng::Real height, eng::Real depth, eng::InstId follow);

}  // namespace vm
