#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// The upward slash streak: it shoots along shot_dir, faster every game
// tick, while it shrinks and fades; it stands still while its actor creator
// is in hit-stop. Its maker sets the creator, what it follows, its scale,
// rates, offsets, direction and acceleration, then either ele_id and user
// event 0 or the two colours.
class slash_upper_effect_obj final : public eng::Instance {
  public:
    slash_upper_effect_obj();

    // Added to the travel speed per game tick; the travel speed, pixels per
    // frame (negative: forward along shot_dir).
    eng::Real move_speed = -4;
    eng::Real modify_speed = 0;
    // The direction of travel and of the drawing.
    eng::Real shot_dir = 90;
    // Shrink and fade per game tick.
    eng::Real image_xscale_speed = 0.075;
    eng::Real image_yscale_speed = 0.09;
    eng::Real image_alpha_speed = 0.12;
    // The dark and the bright colour.
    eng::Colour image_blend_1 = eng::kWhite;
    eng::Colour image_blend_2 = eng::kWhite;
    // 1 draws the bright copy a second time.
    int blend_double_2 = 1;
    // The slash colour id user event 0 colours it by.
    int ele_id = 0;
    eng::InstId creater_id = eng::kNoone;
    eng::InstId follow_check = eng::kNoone;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;

    static void events(eng::EventTable<slash_upper_effect_obj>& e) {
        e.user(0, &slash_upper_effect_obj::colour_by_element);
    }
    // The colours and the doubling of ele_id's slash colours.
    void colour_by_element();

  protected:
    void on_step() override;
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
