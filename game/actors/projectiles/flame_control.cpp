/*
 * Opens a circle of flame, fires a fixed number of lances from it on a timer and closes it.
 * create_flame_control puts the number in hit_count; tick() spends one per shot, and clears
 * opening when the timer next runs out with none left.
 */
#include "game/actors/projectiles/flame_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/flame_lance.h"
#include "game/core/sound.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSound = 10006;
constexpr Real kFirstShot = 30;
constexpr Real kAlphaStep = 0.125;
constexpr Real kAngleStep = 15;
constexpr Real kOpenAngle = 90;
constexpr Real kDrawScale = -2;

constexpr Real kAhead = 125;
constexpr int kFirstLances = 6;

}  // namespace

pro_flame_control::pro_flame_control() {
    image_alpha = 0;
    time[0] = kFirstShot;
}

void pro_flame_control::on_create() {
    sprite_index = sprite_named("pro_flame_control_spr");
    re_sound_control(this, kSound, 1, 1);
}

void pro_flame_control::tick() {
    if (opening == 0) {
        image_alpha -= kAlphaStep;
        scale_angle = std::max<Real>(0, scale_angle - kAngleStep);
        if (image_alpha <= 0) instance_destroy();
        return;
    }
    image_alpha += kAlphaStep;
    scale_angle = std::min(kOpenAngle, scale_angle + kAngleStep);
    // At level 2 there are 8 lances, at ticks 30, 45 and so on to 135; tick 150 finds none left
    // and starts the closing.
    time[0] -= 1;
    // Tests for exactly 0, so shot_delay must be a whole number of at least 1.
    if (time[0] != 0) return;
    if (hit_count <= 0) {
        opening = 0;
        return;
    }
    if (creator() != nullptr) create_flame_lance(*this);
    hit_count -= 1;
    time[0] = shot_delay;
}

void pro_flame_control::on_draw(eng::Gfx& g) {
    // An angle of 0 gives no size, 30 gives -1 and 90 the full -2, which six steps of 15 degrees
    // reach.
    const Real s = kDrawScale * eng::dsin(scale_angle);
    g.draw_sprite_ext(sprite_index, 0, x, y, s * e_direction, s, 0, image_blend, image_alpha);
}

pro_flame_control& create_flame_control(const sys_entity& caster, int level) {
    const Real facing = caster.e_direction;
    auto& p = *eng::rt().world.create<pro_flame_control>(caster.x + kAhead * facing, caster.y);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    p.damage = caster.e_status_3[0];
    p.e_direction = facing;
    p.hit_count = kFirstLances + level;
    return p;
}

}  // namespace vm
