/*
 * Launches a turret's drill and limits its sparks and drawing to the screen. Movement, collisions
 * and the explosion come from enemy_shot: tick() adds a trail and calls fly(), and on_destroy()
 * sets off the explosion.
 */
#include "game/actors/projectiles/enemy_drill.h"

#include <cmath>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kAhead = 75;
constexpr Real kAbove = 20;
constexpr Real kSpeed = 8;
constexpr Real kRange = 1000;

}  // namespace

void pro_enemy_drill::on_create() {
    sprite_index = sprite_named("pro_enemy_drill_spr");
    if (!in_view()) return;
    fire_burst();
}

void pro_enemy_drill::tick() {
    if (in_view()) trail(57, 2);
    fly();
}

void pro_enemy_drill::on_destroy() {
    explode(in_view());
}

void pro_enemy_drill::on_draw(eng::Gfx& g) {
    if (in_view()) g.draw_self(*this);
}

// With both scales 2 and facing -1, it starts 150 px left and 40 px up, flies at -8 and spends its
// 1000 range in 125 ticks.
pro_enemy_drill& create_enemy_drill(const sys_entity& monster) {
    const Real facing = monster.e_direction;
    auto& p = *eng::rt().world.create<pro_enemy_drill>(
        monster.x + kAhead * std::abs(monster.image_xscale) * facing,
        monster.y - kAbove * std::abs(monster.image_yscale));
    p.speed_power = kSpeed * facing;
    p.image_xscale = facing;
    p.hp = kRange;
    p.creater_id = monster.id();
    p.t_id = monster.t_id;
    p.damage = monster.e_status_3[0];
    return p;
}

}  // namespace vm
