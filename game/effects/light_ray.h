#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// A light ray: over 90 / effect_speed game ticks it grows in length while it
// thins, turns away from its base angle and flashes through its three
// colours. Its maker sets the colours, the phase it starts at, the largest
// width and length, the speed and where it draws; the rest is random.
class eff_light_line final : public eng::Instance {
  public:
    eff_light_line();

    // The turn away from the base angle at full phase, and its sense.
    eng::Real angle_max = 5;
    eng::Real image_rotaion = 1;
    eng::Real angle_val = 0;
    eng::Real alpha_max = 1;
    // The colour curve's amplitude.
    eng::Real blend_max = 1;
    eng::Real effect_index = 0;
    eng::Real effect_speed = 3;
    eng::Colour blend_start = 65280;
    eng::Colour blend_mid = eng::kWhite;
    eng::Colour blend_end = 32768;
    eng::Real xscale_max = 0.2;
    eng::Real yscale_max = 0.5;
    // 1 draws it twice.
    int blend_double = 0;
    eng::InstId follow_id = eng::kNoone;
    eng::Real offset_x = 0;
    eng::Real offset_y = 0;
    // Drawn in the world, in the GUI layer.
    int draw_side = 1;
    int draw_gui_side = 0;

  protected:
    // The random angles, opacity peak, speed and sizes.
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void draw_ray(eng::Gfx& g) const;
};

// A light column as tall as the room, which a room may place: a wide strip
// in its colour and a narrow white one. It is not made at the lowest
// quality preset.
class eff_map_stickcircle_b final : public eng::Instance {
  public:
    eff_map_stickcircle_b();

    eng::Real wide_xscale = 1.5;
    eng::Real narrow_xscale = 0.5;

    static void events(eng::EventTable<eff_map_stickcircle_b>& e) {
        e.user(0, &eff_map_stickcircle_b::randomise);
    }
    // The strips' widths from its scale, an opacity and its place far
    // behind everything.
    void randomise();

  protected:
    void on_create() override;
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
