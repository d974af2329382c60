#include "game/effects/dust_puff.h"

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr int kLowestQuality = 0;

eng::Real dust_depth(eng::Real code) {
    if (code == -1) return -4;
    if (code == 1) return 4;
    return code;
}

}  // namespace

void eff_dust_00_obj::on_create() {
    auto& rng = eng::game_rng();
    effect_per = rng.random_range(40, 60);
    effect_per3 = rng.random_range(0.5, 1.2);
    image_alpha_ratio = rng.random_range(0.5, 1);
    start_x = x;
    start_y = y;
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
    if (follow != -1) {
        if (const eng::Instance* f = world.get(follow)) {
            d->follow_check = follow;
            d->x_offset = x - f->x;
            d->y_offset = y - f->y;
        }
    }
    return d;
}

}  // namespace vm
