/*
 * Flies a lance with an attack box on it, pausing on hits and ending in a burst of flame and an
 * afterimage. create_flame_lance copies the owner and scales the damage from the circle; tick()
 * then handles the hold, the move, the range and the box, in that order. The box is looked up
 * through deter_id and made anew when that id no longer finds one.
 */
#include "game/actors/projectiles/flame_lance.h"

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/attack_box.h"
#include "game/actors/projectiles/boxes.h"
#include "game/actors/projectiles/flame_control.h"
#include "game/core/sound.h"
#include "game/effects/afterimage.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSound = 10006;
constexpr int kFlames[] = {51, 52, 53};
constexpr int kFlameFrames = 3;
constexpr int kSquashWave = 3;
constexpr int kAdditive = 1;
constexpr Real kBoxLife = 2;

constexpr Real kAhead = 60;
constexpr Real kScatterX = 12;
constexpr Real kScatterY = 64;
constexpr Real kRange = 600;
constexpr Real kDamageRatio = 0.31;

// Spreads `count` sparks of each of the three types over the instance's bounding box: 6 in all
// when the lance is made with 2, 15 at its end with 5.
void flames_over(const eng::Instance& i, int count) {
    const eng::BBox b = i.bbox();
    for (const int type : kFlames)
        re_effect_particle(type, 0, count, b.left, b.right, b.top, b.bottom, kRegionEllipse,
                           kSpreadGaussian);
}

}  // namespace

pro_flame_lance::pro_flame_lance() {
    hp = kRange;
}

void pro_flame_lance::on_create() {
    eng::Rng& rng = eng::game_rng();
    sprite_index = sprite_named("pro_flame_lance_spr");
    hit_scale = rng.random_range(1.5, 2);
    image_index = static_cast<Real>(rng.irandom(kFlameFrames - 1));
    image_speed = 0;
    image_xscale = hit_scale;
    image_yscale = hit_scale;
    re_sound_control(this, kSound, 1, 0);
    re_sound_control(this, kSound, 1, 1);
    flames_over(*this, 2);
}

void pro_flame_lance::tick() {
    // A hit's hold is counted in time[0], and the lance stays put until it is back at 0.
    hold_on_hit(time[0]);
    if (time[0] > 0)
        time[0] -= 1;
    else
        move_straight();
    // Tested before the box step, so a spent lance does not make a new box.
    if (hp <= 0) {
        instance_destroy();
        return;
    }
    auto* box = eng::rt().world.get<sys_deter>(deter_id);
    // Set back to 2 on each tick that finds both box and caster; once the caster is gone the count
    // is no longer topped up.
    if (box != nullptr && creator() != nullptr) box->effect_count = kBoxLife;
    if (box != nullptr) {
        if (box->target_count >= box->d_target_max) instance_destroy();
        return;
    }
    // Made even with its caster gone: such a box ends at its first candidate.
    deter_id = projectile_box(*this, kBoxLance, x, y, [this](sys_deter& b) {
                   // A hit_scale of 2 gives the box the full kBoxLance scale, 1.5 three quarters
                   // of it.
                   b.d_trans_x_scale = kBoxLance.x_scale * hit_scale / 2;
                   b.d_trans_y_scale = kBoxLance.y_scale * hit_scale / 2;
                   b.d_coord_follow = id();
                   b.d_id_caster = id();
                   b.d_target_x_knock_dir = e_direction;
               }).id();
}

void pro_flame_lance::on_destroy() {
    flames_over(*this, 5);
    re_effect_afterimage_call(*this, x, y, kSquashWave, 1, image_xscale, image_yscale, 0.1,
                              image_angle, eng::kWhite, kAdditive, depth, eng::kNoone, 0);
}

void pro_flame_lance::on_draw(eng::Gfx& g) {
    if (in_view()) g.draw_self(*this);
}

pro_flame_lance& create_flame_lance(const pro_flame_control& control) {
    eng::Rng& rng = eng::game_rng();
    const Real facing = control.e_direction;
    const auto dx = static_cast<Real>(rng.irandom_range(-kScatterX, kScatterX));
    const auto dy = static_cast<Real>(rng.irandom_range(-kScatterY, kScatterY));
    auto& p =
        *eng::rt().world.create<pro_flame_lance>(control.x + kAhead * facing + dx, control.y + dy);
    // This is the caster's id, not the circle's, so creator() in tick() looks for the caster.
    p.creater_id = control.creater_id;
    p.t_id = control.t_id;
    // The circle holds the caster's attack: 100 there makes 31 per lance.
    p.damage = kDamageRatio * control.damage;
    p.speed_power = static_cast<Real>(rng.irandom_range(24, 32));
    p.direction = facing > 0 ? 0 : 180;
    p.e_direction = facing;
    p.image_xscale = p.hit_scale * facing;
    return p;
}

}  // namespace vm
