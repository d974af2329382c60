/*
 * Flies an arrow along a path solved once in advance, then fades it where it stopped. The factory
 * writes target, speed and gravity and only then has the path solved, since the solver reads all
 * three. Each tick either flies or fades, chosen by hit, and the flight checks floor, range, enemy
 * boxes and enemy actors in that order.
 */
#include "game/actors/projectiles/bow_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/blocks.h"
#include "game/actors/projectiles/boxes.h"
#include "game/core/sound.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSound = 121;
constexpr int kShotDownSound = 122;
constexpr int kShotDownSpark = 32;
constexpr Real kFade = 0.1;
constexpr Real kSpeed = 5;
constexpr Real kGravity = 0.1;

}  // namespace

void eff_arrow_obj::on_create() {
    sprite_index = sprite_named("eff_arrow_obj_spr");
    re_sound_control(this, kSound, 1, 1);
    // Solves with the default target and speed for now; create_bow_arrow solves again once the
    // real ones are written.
    solve_path();
}

// n ticks to reach the target across, at least one: a target nearer than a
// tick's flight, or straight above or below, is reached in one tick instead
// of dividing by nothing. Gravity is added before each move, so after a whole
// n ticks the arrow stands on the target.
void eff_arrow_obj::solve_path() {
    const Real n = std::max<Real>(1, std::abs(x - target_x) / angle_power);
    sspeed = (target_x - x) / n;
    const Real m = std::floor(n);
    const Real fall = wspeed_gravity * (m * (m + 1) / 2);
    // For a level target 100 px away at speed 5 and gravity 0.1, n is 20, the fall is 21 and the
    // starting speed is -1.05: twenty ticks of it rise 21 px, which the fall cancels.
    wspeed = -(fall + (y - target_y)) / n;
}

void eff_arrow_obj::stop() {
    sspeed = 0;
    wspeed = 0;
    wspeed_gravity = 0;
    sspeed_friction = 0;
    hit = 1;
}

void eff_arrow_obj::fly() {
    const eng::Collision& col = eng::rt().collision;
    const eng::BBox b = bbox();
    // The line lies where the lower edge will be after this tick's speed, one pixel further when
    // not rising, so the floor is found before the arrow enters it.
    const Real probe = b.bottom + wspeed + (wspeed >= 0 ? 1 : 0);
    // A platform it meets from above is floor for this tick.
    eng::Instance* platform =
        col.collision_line(b.left, probe, b.right, probe, eng::type_of<block_jt_0>(), true, this);
    // A platform whose top is above the arrow's lower edge is passed through. One that counts is
    // made solid just long enough for in_solid below to see it.
    if (platform != nullptr && platform->bbox_top() >= b.bottom)
        platform->solid = true;
    else
        platform = nullptr;
    const bool lands = platform != nullptr ||
                       col.collision_line(b.left, probe, b.right, probe,
                                          eng::type_of<block_parent>(), true, this) != nullptr;
    if (lands) {
        stop();
    } else {
        wspeed += wspeed_gravity;
        y += wspeed;
        move_friction();
    }
    if (in_solid()) hit = 1;
    if (platform != nullptr) platform->solid = false;

    // An arrow shot straight up or down has no sideways speed and so no range limit; the floor, a
    // hit or the room's edge ends it.
    if ((sspeed > 0 && x > targetx + max_range_dist) ||
        (sspeed < 0 && x < targetx - max_range_dist)) {
        instance_destroy();
        return;
    }
    // Tested before the strike, so an arrow that meets an enemy box and an enemy actor in the same
    // tick is shot down without making its own box.
    if (under_box_of_other_team()) {
        re_sound_control(this, kShotDownSound, 1, 1);
        re_effect_particle(kShotDownSpark, 0, 2, x, x, y, y, kRegionEllipse, kSpreadGaussian);
        instance_destroy();
        return;
    }
    if (touches_other_team()) {
        if (creator() != nullptr) projectile_box(*this, kBoxBowArrow, x, y);
        stop();
    }
}

void eff_arrow_obj::tick() {
    if (hit == 0) {
        fly();
        return;
    }
    image_alpha -= kFade;
    if (image_alpha < 0) instance_destroy();
}

void eff_arrow_obj::on_end_step() {
    // A frame without movement keeps the last angle, as a zero step has no direction to draw.
    if (hit == 0 && (x != xprevious || y != yprevious))
        draw_angle = eng::point_direction(xprevious, yprevious, x, y);
}

void eff_arrow_obj::on_outside_room() {
    instance_destroy();
}

void eff_arrow_obj::on_draw(eng::Gfx& g) {
    g.draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, draw_angle, image_blend,
                      image_alpha);
}

eff_arrow_obj& create_bow_arrow(const sys_entity& archer, Real target_x, Real target_y) {
    auto& a = *eng::rt().world.create<eff_arrow_obj>(archer.x, archer.y);
    a.target_x = target_x;
    a.target_y = target_y;
    a.targetx = target_x;
    a.targety = target_y;
    a.angle_power = kSpeed;
    a.wspeed_gravity = kGravity;
    a.creater_id = archer.id();
    a.t_id = archer.t_id;
    a.damage = archer.e_status_3[0];
    a.event_user(0);
    return a;
}

}  // namespace vm
