/*
 * Moves a sphere, fades it in and out, and places a hit box at it on a fixed interval. Two timers
 * run in tick: time[0] spaces the strikes and time[1] is the life, whose end sets open to 0 and
 * turns the fade round. The fade branch runs before the life check, so fading starts on the tick
 * after the life ends, and the sphere is destroyed once its alpha is below 0.
 */
#include "game/actors/projectiles/light_sphere.h"

#include <algorithm>

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/boxes.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kStrikeEvery = 30;
constexpr Real kFade = 0.1;
constexpr Real kDrawScale = 6;
constexpr int kSparkle = 99;
constexpr int kGlint = 100;

constexpr Real kAhead = 75;
constexpr Real kBaseLife = 150;
constexpr Real kLifePerLevel = 50;
constexpr Real kDamageRatio = 0.54;

}  // namespace

pro_b_sphere::pro_b_sphere() {
    image_alpha = 0;
    time = {kStrikeEvery, 300, -1};
}

void pro_b_sphere::on_create() {
    sprite_index = sprite_named("dark_hole_spr");
}

void pro_b_sphere::tick() {
    move_straight();
    if (open == 1) {
        image_alpha = std::min<Real>(1, image_alpha + kFade);
    } else {
        image_alpha -= kFade;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    }
    time[0] -= 1;
    if (time[0] == 0) {
        if (creator() != nullptr)
            projectile_box(*this, kBoxSphere, x, y, [](sys_deter& b) {
                b.d_target_max = static_cast<int>(eng::game_rng().irandom_range(2, 3));
            });
        time[0] = kStrikeEvery;
    }
    if (open == 1) {
        time[1] -= 1;
        // With <= a life that starts at zero or below ends on the first tick, where == would step
        // past it.
        if (time[1] <= 0) open = 0;
    }
}

void pro_b_sphere::on_step() {
    re_effect_particle(kSparkle, 0, 2, x, x, y, y, kRegionEllipse, kSpreadGaussian);
    re_effect_particle(kGlint, 0, -5, x, x, y, y, kRegionEllipse, kSpreadGaussian);
}

void pro_b_sphere::on_draw(eng::Gfx& g) {
    g.draw_sprite_ext(sprite_index, 0, x, y, kDrawScale, kDrawScale, 0, image_blend,
                      image_alpha / 2);
}

pro_b_sphere& create_light_sphere(const sys_entity& caster, int level) {
    const Real facing = caster.e_direction;
    auto& p = *eng::rt().world.create<pro_b_sphere>(caster.x + kAhead * facing, caster.y);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    p.damage = kDamageRatio * caster.e_status_3[0];
    // The sign carries the way: direction stays 0, and a caster facing left gives a speed of -1.
    p.speed_power = facing;
    p.direction = 0;
    p.time[1] = kBaseLife + kLifePerLevel * level;
    return p;
}

}  // namespace vm
