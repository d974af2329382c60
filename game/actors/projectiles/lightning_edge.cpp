/*
 * Drives a wave that slows under friction and is thrown back to full speed by each strike. tick
 * runs in a fixed order: note a new hold, fade if the strikes are spent, throw sparks, move, count
 * the strike timer, count the life, and last, if a hold is on, undo the timer step and stop the
 * wave. Strikes go on during the fade, since the strike timer does not look at hit_count.
 */
#include "game/actors/projectiles/lightning_edge.h"

#include <cmath>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/boxes.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/dust_puff.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSound = 10017;
constexpr Real kScale = 2;
constexpr Real kFade = 0.1;
constexpr Real kShrink = 0.05;
constexpr Real kStrikeShake = 8;
constexpr int kSparkEvery = 10;
// Sparks at its point (each at a chance of 1 in 2) and over its box.
constexpr int kPointSparks[] = {64, 65};
constexpr int kBoxSparks[] = {62, 63};
constexpr int kDustEvery = 60;
constexpr Real kDustReach = 100;
constexpr Real kDustBelow = 30;

constexpr Real kAhead = 32;
constexpr Real kBelow = 62;
constexpr Real kSurge = 16;
constexpr Real kDamageRatio = 0.5;
constexpr int kFirstStrikes = 6;

}  // namespace

pro_lightning_edge::pro_lightning_edge() {
    sspeed_friction = friction_orig;
    image_xscale = kScale;
    image_yscale = kScale;
    image_speed = 0;
    // The 1 makes the first strike fall on the first tick; later ones wait hit_speed ticks.
    time = {1, 300, -1};
    hit_count = 10;
}

void pro_lightning_edge::on_create() {
    sprite_index = sprite_named("pro_lightning_edge_spr");
    re_sound_control(this, kSound, 1, 1);
}

void pro_lightning_edge::sparks() {
    const eng::BBox b = bbox();
    // anim_frame starts at 0, so sparks and dust both come on the first call. It advances only
    // here, and tick skips this call during a hold, which freezes the animation too.
    if (anim_frame % kSparkEvery == 0) {
        for (const int type : kPointSparks)
            re_effect_particle(type, 0, -2, x, x, y, y, kRegionEllipse, kSpreadGaussian);
        for (const int type : kBoxSparks)
            re_effect_particle(type, 0, 1, b.left, b.right, b.top, b.bottom, kRegionEllipse,
                               kSpreadGaussian);
    }
    if (anim_frame % kDustEvery == 0) {
        eng::Rng& rng = eng::game_rng();
        const Real way = sspeed < 0 ? -1 : 1;
        const Real ahead = rng.random(kDustReach);
        re_effect_dust_call(*this, 0, x + way * ahead, b.bottom + kDustBelow, 0, 0, 1,
                            rng.random_range(0.8, 1.2), 4, rng.random_range(40, 60),
                            rng.random_range(0.5, 1), rng.random_range(0.5, 1.2), std::nullopt, way,
                            1, -1);
    }
    anim_frame += 1;
}

void pro_lightning_edge::strike() {
    if (creator() != nullptr) {
        const sys_deter& box = projectile_box(*this, kBoxEdge, x, y, [this](sys_deter& b) {
            // Read before the surge below resets sspeed: a wave slowed to 14 adds 7 to the box's
            // own knock.
            b.d_target_x_knock = kBoxEdge.x_knock + std::abs(sspeed) / 2;
            b.d_target_x_knock_dir = sspeed;
            b.d_id_caster = id();
        });
        deter_id = box.id();
    }
    g2().shakescreen_y = kStrikeShake;
    sspeed = move_value;
    time[0] = hit_speed;
    hit_count -= 1;
}

void pro_lightning_edge::tick() {
    if (hold_on_hit(time[2])) sspeed_orig = sspeed;
    if (hit_count <= 0) {
        image_alpha -= kFade;
        // Works on the size without its sign, since a wave facing left has a negative scale: -2
        // becomes -1.95, where a plain subtraction would grow it to -2.05.
        image_xscale = eng::sign(image_xscale) * (std::abs(image_xscale) - kShrink);
        image_yscale -= kShrink;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    }
    if (time[2] <= 0) sparks();
    move_friction();
    time[0] -= 1;
    if (time[0] == 0) strike();
    time[1] -= 1;
    if (time[1] == 0) {
        instance_destroy();
        return;
    }
    // A hold keeps the strike timer where it is and the wave still.
    if (time[2] > 0) {
        time[2] -= 1;
        // Cancels this tick's decrement: a timer at 3 went to 2 above and returns to 3. The life
        // in time[1] is not given back.
        time[0] += 1;
        sspeed_friction = 0;
        sspeed = 0;
        if (time[2] <= 0) {
            sspeed_friction = friction_orig;
            sspeed = sspeed_orig;
        }
    }
}

void pro_lightning_edge::on_draw(eng::Gfx& g) {
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(sprite_index, anim_frame, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

pro_lightning_edge& create_lightning_edge(const sys_entity& caster, int level) {
    const Real facing = caster.e_direction;
    auto& p =
        *eng::rt().world.create<pro_lightning_edge>(caster.x + kAhead * facing, caster.y + kBelow);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    p.damage = kDamageRatio * caster.e_status_3[0];
    p.sspeed = kSurge * facing;
    // strike copies this into sspeed, so left at its default 0 it would stop the wave at the first
    // strike.
    p.move_value = p.sspeed;
    p.image_xscale = kScale * facing;
    p.hit_count = kFirstStrikes + level;
    return p;
}

}  // namespace vm
