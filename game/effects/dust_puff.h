#pragma once

#include <optional>

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// A puff of dust that drifts sideways from the feet up to its reach, grows
// to its height and fades out over 90 / effect_speed game ticks.
class eff_dust_00_obj final : public eng::Instance {
  public:
    eff_dust_00_obj();

    eng::InstId creater_id = -1;
    int dust_kind = 0;
    eng::Real dust_x = 0;
    eng::Real dust_y = 0;
    eng::Real effect_power = 0;
    // Phase degrees per game tick; the puff lives 90 / effect_speed ticks.
    eng::Real effect_speed = 4;
    // Pixels drifted at full phase.
    eng::Real effect_per = 40;
    eng::Real effect_per2 = 1;
    // Height curve and width curve; no width curve keeps the given width.
    eng::Real effect_per3 = 0.5;
    std::optional<eng::Real> effect_per4;
    eng::Real image_alpha_ratio = 1;
    // -1 drifts left, +1 right; also mirrors the drawing.
    eng::Real move_check = 1;
    eng::Real start_x = 0;
    eng::Real start_y = 0;
    eng::InstId follow_check = -1;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;

  protected:
    // The defaults a puff made without the request would have.
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
};

// A new puff at (x, y), unless the quality preset is the lowest (then
// nothing, nullptr). The depth code -1 gives depth -4, 1 depth 4, any other
// value that depth; a `follow` other than -1 is kept and followed at its
// offset while it exists.
// `xscale_amplitude` empty is the "none" of the callers: the width stays.
eff_dust_00_obj* re_effect_dust_call(const eng::Instance& creator, int kind, eng::Real x,
                                     eng::Real y, eng::Real tilt_x, eng::Real tilt_y,
                                     eng::Real xscale, eng::Real yscale, eng::Real phase_speed,
                                     eng::Real reach, eng::Real alpha_ratio,
                                     eng::Real yscale_amplitude,
                                     std::optional<eng::Real> xscale_amplitude, eng::Real side,
                                     eng::Real depth_code, eng::InstId follow);

}  // namespace vm
