#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// A copy of an instance's sprite frame that fades away at its decrease per
// game tick, growing (type 1), jittering as a double (type 2) or wobbling
// in a squash wave (type 3) meanwhile.
class eff_afterimage_obj final : public eng::Instance {
  public:
    eff_afterimage_obj();

    // The source, whose sprite and frame were copied.
    eng::InstId creater_id = eng::kNoone;
    // 0 plain, 1 growing, 2 jittering double, 3 squash wave.
    int type = 0;
    // Growth per game tick of type 1.
    eng::Real type_value_power = 0;
    eng::Real image_alpha_decrease = 0;
    // 0 normal, 1 additive, 2 subtractive, 3 the colour-blend shader.
    int blend_check = 0;
    // -1 none: otherwise it takes that instance's position.
    eng::InstId follow_check = -1;
    // 1: copies its source's sprite, frame and facing all its life.
    int frame_sync = 0;
    // The squash wave's swing and its angle.
    eng::Real wavepow = 2;
    eng::Real waveang = 0;
    // 1: drawn in the GUI layer instead of the world.
    int draw_gui = 0;

  protected:
    void on_step() override;
    // Following and the frame sync: done once a frame, before drawing, so
    // a frame that is not drawn changes nothing.
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void draw_image(eng::Gfx& g) const;
};

// An afterimage of the source's current sprite frame at (x, y); null when
// the source has no sprite. A depth code of -1 or 1 means depth -3 or 3, any
// other value is the depth itself.
eff_afterimage_obj* re_effect_afterimage_call(const eng::Instance& source, eng::Real x, eng::Real y,
                                              int type, eng::Real type_power, eng::Real xscale,
                                              eng::Real yscale, eng::Real alpha_decrease,
                                              eng::Real angle, eng::Colour colour, int blend,
                                              eng::Real depth_code, eng::InstId follow,
                                              int frame_sync);

}  // namespace vm
