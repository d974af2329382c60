/*
 * Turns a phase counter into the angle and opacity of a sweeping sprite. set_sweep stores one
 * request, sweep_step advances the phase and derives both values from it, and sweep_behind
 * compares that same phase with a threshold, so its answer is current only after the step.
 */
#include "game/effects/sweep_effect.h"

#include "game/effects/effect_common.h"

namespace vm {

SweepEffect::SweepEffect() {
    image_xscale = -1;
    image_speed = 0;
}

void SweepEffect::set_sweep(const eng::Instance& creator, eng::Real tilt_x, eng::Real tilt_y,
                            eng::Real start_angle, eng::Real xscale, eng::Real yscale,
                            eng::Real phase_speed, eng::Real sweep, eng::Real direction) {
    creater_id = creator.id();
    slash_x = tilt_x;
    slash_y = tilt_y;
    image_angle_val = start_angle;
    image_xscale = -xscale;
    image_yscale = yscale;
    effect_speed = phase_speed;
    effect_per = sweep;
    angle_check = direction;
}

void SweepEffect::sweep_step() {
    effect_phase(*this, effect_power, effect_speed);
    image_angle = image_angle_val + curve_s(effect_per, effect_power);
    // At phase 90 the doubled argument is 180, so the opacity rises and falls once while the angle
    // only rises.
    image_alpha = curve_s(effect_per2, 2 * effect_power);
}

bool SweepEffect::sweep_behind(eng::Real threshold) const {
    const bool first_half = effect_power <= threshold;
    return image_yscale > 0 ? first_half : !first_half;
}

}  // namespace vm
