#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// What the slash trail and the casting circle share: over 90 / effect_speed
// game ticks they turn from a start angle by up to effect_per degrees, fast
// at first and easing out, fade in to effect_per2 at phase 45 and out again,
// in a plane tilted by slash_x and slash_y and mirrored by angle_check, and
// pass from behind to in front at their depth threshold.
class SweepEffect : public eng::Instance {
  public:
    eng::InstId creater_id = -1;
    eng::Real effect_power = 0;
    // Phase degrees per game tick.
    eng::Real effect_speed = 4;
    eng::Real image_angle_val = 90;
    // The sweep in degrees and the opacity peak.
    eng::Real effect_per = 360;
    eng::Real effect_per2 = 1;
    // Tilts about the horizontal and the vertical screen axis, degrees.
    eng::Real slash_x = 0;
    eng::Real slash_y = 0;
    // +1 or -1: mirrors the angles, tilt x and the sprites.
    eng::Real angle_check = 0;
    eng::InstId follow_check = -1;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;

    // What both requests store: the creator, tilts, start angle, the
    // horizontal scale negated, the vertical scale, speed, sweep and mirror.
    void set_sweep(const eng::Instance& creator, eng::Real tilt_x, eng::Real tilt_y,
                   eng::Real start_angle, eng::Real xscale, eng::Real yscale, eng::Real phase_speed,
                   eng::Real sweep, eng::Real direction);

  protected:
    SweepEffect();

    // One step of the phase (removal past 90), the angle and the opacity.
    void sweep_step();
    // Whether it is behind its reference: up to the threshold phase while
    // upright, after it while upside down.
    bool sweep_behind(eng::Real threshold) const;
};

}  // namespace vm
