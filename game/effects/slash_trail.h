#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"
#include "game/effects/sweep_effect.h"

namespace vm {

// The three-layer trail of a weapon swing: over 90 / effect_speed game ticks
// it sweeps from its start angle by up to effect_per degrees, fast at first,
// fades in and out, and passes from behind its creator to in front of it,
// drawn in a plane tilted by slash_x and slash_y. It stands still while its
// actor creator is in hit-stop.
class eff_trail_slash final : public SweepEffect {
  public:
    // The creator's depth when the trail was made: the trail passes from
    // behind it to in front of it at phase depth_scale.
    eng::Real image_depth = 0;
    // Under-layer, middle and top layer sprites; -1 hides a layer.
    int slash_index_0 = 249;
    int slash_index_1 = 251;
    int slash_index_2 = 250;
    // The bright colour of the middle and top layers, the dark one of the
    // under-layer.
    eng::Colour image_blend_0 = 16767117;
    eng::Colour image_blend_1 = 11608367;
    // 1 draws the middle or the top layer twice.
    int blend_double_1 = 0;
    int blend_double_2 = 0;
    eng::Real depth_scale = 45;

  protected:
    void on_step() override;
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The colours of a slash colour id (1-6 the elements, 7 and 8 two white
// variants, any other id the plain trail) and which layers of a trail it
// shows. The upward streak takes the same colours.
struct SlashColours {
    eng::Colour bright = 0;
    eng::Colour dark = 0;
    bool top_doubled = true;
    bool under_layer = true;
    bool top_layer = true;
};
SlashColours slash_colours(int slash_colour_id);

// A new trail at (x, y) for the creator (its depth is the trail's depth
// reference), in the colours of the slash colour id, the given horizontal
// scale negated; it keeps its offset from `follow` when that exists. Never
// refused inside a run; nullptr outside one.
eff_trail_slash* re_effect_slash_call(const eng::Instance& creator, int slash_colour_id,
                                      eng::Real x, eng::Real y, eng::Real tilt_x, eng::Real tilt_y,
                                      eng::Real start_angle, eng::Real xscale, eng::Real yscale,
                                      eng::Real phase_speed, eng::Real sweep, eng::Real direction,
                                      eng::InstId follow);

}  // namespace vm
