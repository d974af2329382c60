/*
 * Makes and animates dust puffs. re_effect_dust_call() creates one and fills in its settings; from
 * then on each step derives position, opacity and scale from one phase that grows by effect_speed.
 * The end step keeps it with a followed instance, and drawing adds the side and the tilt.
 */
#include "game/effects/dust_puff.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"
#include "game/effects/sprite_draw.h"

namespace vm {

namespace {

constexpr int kLowestQuality = 0;

eng::Real dust_depth(eng::Real code) {
    if (code == -1) return -4;
    if (code == 1) return 4;
    return code;
}

}  // namespace

eff_dust_00_obj::eff_dust_00_obj() {
    if (eng::has_rt()) sprite_index = eng::rt().assets.find_sprite("eff_dust_00_spr");
}

void eff_dust_00_obj::on_create() {
    auto& rng = effect_rng();
    effect_per = rng.random_range(40, 60);
    effect_per3 = rng.random_range(0.5, 1.2);
    image_alpha_ratio = rng.random_range(0.5, 1);
    // The drift is measured from this point, so the puff has to be created at its final place.
    start_x = x;
    start_y = y;
}

void eff_dust_00_obj::on_step() {
    effect_phase(*this, effect_power, effect_speed);
    const eng::Real drift = curve_s(effect_per, effect_power);
    // Computed from the start instead of added up, so the distance drifted depends on the phase
    // alone. With a reach of 40 the puff ends 40 pixels from start_x.
    x = move_check < 0 ? start_x - drift : start_x + drift;
    image_alpha = 1 - curve_s(effect_per2, effect_power);
    image_yscale = curve_s(effect_per3, effect_power);
    // Without a width curve image_xscale is left alone and the caller's width lasts for the whole
    // life. The height has no such choice: the line above replaces the given yscale at the first
    // step.
    if (effect_per4) image_xscale = curve_s(*effect_per4, effect_power);
}

// Done in the end step, when the followed instance has already taken its own step for this frame.
void eff_dust_00_obj::on_end_step() {
    effect_follow(*this, follow_check, x_offset, y_offset);
}

void eff_dust_00_obj::on_draw(eng::Gfx& g) {
    // The sprite is drawn at twice its scale, and a side of -1 mirrors it. The tilt below is
    // multiplied by the side as well, so that it leans the matching way.
    const eng::Real sx = image_xscale * move_check * 2, sy = image_yscale * 2;
    const eng::Real alpha = image_alpha * image_alpha_ratio;
    if (dust_x != 0 || dust_y != 0)
        re_draw_sprite_ext_3d(g, sprite_index, image_index, x, y, sx, sy, image_angle, image_blend,
                              alpha, dust_x * move_check, dust_y, 0);
    else
        g.draw_sprite_ext(sprite_index, image_index, x, y, sx, sy, image_angle, image_blend, alpha);
}

eff_dust_00_obj* re_effect_dust_call(const eng::Instance& creator, int kind, eng::Real x,
                                     eng::Real y, eng::Real tilt_x, eng::Real tilt_y,
                                     eng::Real xscale, eng::Real yscale, eng::Real phase_speed,
                                     eng::Real reach, eng::Real alpha_ratio,
                                     eng::Real yscale_amplitude,
                                     std::optional<eng::Real> xscale_amplitude, eng::Real side,
                                     eng::Real depth_code, eng::InstId follow) {
    if (!eng::has_rt() || g2().low_mode == kLowestQuality) return nullptr;
    eng::World& world = eng::rt().world;
    auto* d = world.create_depth<eff_dust_00_obj>(x, y, dust_depth(depth_code));
    // Creation has already run on_create() with its random reach, height and opacity, so these
    // assignments must come after it to take effect.
    d->creater_id = creator.id();
    d->dust_kind = kind;
    d->dust_x = tilt_x;
    d->dust_y = tilt_y;
    d->image_xscale = xscale;
    d->image_yscale = yscale;
    d->effect_speed = phase_speed;
    d->effect_per = reach;
    d->image_alpha_ratio = alpha_ratio;
    d->effect_per3 = yscale_amplitude;
    d->effect_per4 = xscale_amplitude;
    d->move_check = side;
    // The offset is taken once, from the place where the puff is made.
    if (follow != -1) {
        d->follow_check = follow;
        const FollowLink link = follow_link(follow, x, y);
        d->x_offset = link.x_offset;
        d->y_offset = link.y_offset;
    }
    return d;
}

}  // namespace vm
