/*
 * Makes a brief double ring that holds nearby targets without hurting them. create_time_wave
 * writes the creator's id and fires user event 0, while make_box uses that id to build a box with
 * no damage but a stiffness of 40. The step and draw methods only animate the rings and end the
 * instance, independently of the box.
 */
#include "game/actors/strikes/time_wave.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/strikes/strike_box.h"
#include "game/core/global2.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kPhaseSpeed = 3;
constexpr Real kFade = 0.05;
constexpr Real kOuterRing = 1.2;
constexpr Real kOuterTurn = 30;
constexpr Real kHold = 40;

}  // namespace

pro_item_shock::pro_item_shock() {
    image_speed = 0;
}

void pro_item_shock::on_create() {
    sprite_index = eng::rt().assets.find_sprite("eff_ring_spr");
}

void pro_item_shock::make_box() {
    const auto* creator = eng::rt().world.get<sys_entity>(creater_id);
    // With the creator gone no box is made and no random number is used, but the rings still play.
    if (creator == nullptr) return;
    sys_deter& box = new_strike_box(creator->id(), creator->t_id, x, y);
    box.d_trans_shape = 1;
    box.d_trans_x_scale = 150;
    box.d_trans_y_scale = 150;
    box.d_type_effect = -1;
    box.d_type_sound = -1;
    box.d_hud_shake_y = 16;
    box.d_hud_number = 0;
    box.d_target_damage = 0;
    box.d_time = 1;
    // irandom includes its upper bound, so the box takes 1 to 3 targets.
    box.d_target_max = 1 + static_cast<int>(eng::game_rng().irandom(2));
    box.d_type_priority = 0;
    box.d_target_stiff = kHold;
    box.event_user(0);
}

void pro_item_shock::on_step() {
    effect_power += kPhaseSpeed * delta_current;
    ring_angle += kOuterTurn * delta_current;
    // An alpha of 1 lasts about 20 frames at delta_current 1, in which effect_power advances by 60
    // degrees.
    image_alpha -= kFade * delta_current;
    if (image_alpha < 0) instance_destroy();
}

void pro_item_shock::on_draw(eng::Gfx& g) {
    // The cosine shrinks the rings from circle_size at 0 degrees to half of it at 60; the absolute
    // value keeps the scale from going negative past 90.
    const Real scale = std::abs(circle_size * eng::dcos(effect_power));
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(sprite_index, 0, x, y, scale, scale, 0, image_blend, image_alpha);
    g.draw_sprite_ext(eng::rt().assets.find_sprite("eff_magic_ring_w_spr"), 0, x, y,
                      kOuterRing * scale, kOuterRing * scale, ring_angle, image_blend, image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

pro_item_shock& create_time_wave(const sys_entity& creator, Real x, Real y) {
    auto& p = *eng::rt().world.create<pro_item_shock>(x, y);
    p.creater_id = creator.id();
    // Must follow the creater_id line, since make_box returns without a box when it can't find the
    // creator.
    p.event_user(0);
    return p;
}

}  // namespace vm
