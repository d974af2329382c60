/*
 * Flies a monster's fireball and draws it as a spinning, flickering glow. enemy_shot supplies the
 * movement, collisions and explosion; tick() adds two kinds of trail spark before fly(), and
 * on_draw() uses the mask to find the centre.
 */
#include "game/actors/projectiles/enemy_fireball.h"

#include <cmath>

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kMaskXScale = 2;
constexpr Real kMaskYScale = 3;
constexpr Real kSpin = 10;
constexpr eng::Colour kOrange = 4235519;

constexpr Real kAhead = 50;
constexpr Real kSpeed = 6;
constexpr Real kRange = 350;

}  // namespace

// These scales shape the collision mask; on_draw() passes its own scales of 2 and 1 to the glow.
pro_enemy_fireball::pro_enemy_fireball() {
    image_xscale = kMaskXScale;
    image_yscale = kMaskYScale;
}

void pro_enemy_fireball::on_create() {
    sprite_index = sprite_named("pro_enemy_fireball_spr");
    glow_sprite = sprite_named("eff_light_00_spr");
    fire_burst();
}

void pro_enemy_fireball::tick() {
    trail(57, 2);
    trail(58, 4);
    fly();
    if (!alive()) return;
    sprite_angle += kSpin;
}

void pro_enemy_fireball::on_destroy() {
    explode(true);
}

// The glow sits on the middle of its mask.
void pro_enemy_fireball::on_draw(eng::Gfx& g) {
    const eng::BBox b = bbox();
    const Real cx = (b.left + b.right) / 2;
    const Real cy = (b.top + b.bottom) / 2;
    // Additive for both layers, then back to normal so that later drawing is not blended the same
    // way.
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(glow_sprite, 0, cx, cy, 2, 2, sprite_angle, kOrange,
                      g.rng().random_range(0.5, 1));
    g.draw_sprite_ext(glow_sprite, 0, cx, cy, 1, 1, sprite_angle, kOrange, 0.5);
    g.set_blend(eng::BlendMode::normal);
}

// A range of 350 at 6 a tick lasts 59 ticks: 2 is left after 58, and the next step takes it below
// 0.
pro_enemy_fireball& create_enemy_fireball(const sys_entity& monster) {
    const Real facing = monster.e_direction;
    auto& p = *eng::rt().world.create<pro_enemy_fireball>(
        monster.x + kAhead * std::abs(monster.image_xscale) * facing, monster.y);
    p.speed_power = kSpeed * facing;
    p.hp = kRange;
    p.creater_id = monster.id();
    p.t_id = monster.t_id;
    p.damage = monster.e_status_3[0];
    return p;
}

}  // namespace vm
