/*
 * Runs a thrown rock from its creation to its burst. The factory writes the owner, team, damage
 * and sideways speed, the tick moves the rock and decides when it ends, and the destroy handler
 * makes the burst, so that each way of ending shares it.
 */
#include "game/actors/projectiles/boulder_rock.h"

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/boxes.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kScale = 1.5;
constexpr Real kFall = 16;
constexpr Real kRange = 500;
constexpr int kThrowSoundCall = 116;
constexpr int kEndSoundCall = 107;
constexpr Real kEndShake = 10;
constexpr int kChips = 64;
constexpr int kDust = 65;
constexpr int kTrail = 83;

constexpr Real kAcross = 8;

void burst_over(const eng::Instance& i, int type, int count) {
    const eng::BBox b = i.bbox();
    re_effect_particle(type, 0, count, b.left, b.right, b.top, b.bottom, kRegionEllipse,
                       kSpreadGaussian);
}

}  // namespace

pro_boulder_rock::pro_boulder_rock() {
    image_xscale = kScale;
    image_yscale = kScale;
    y_power = kFall;
    hp = kRange;
}

void pro_boulder_rock::on_create() {
    sprite_index = sprite_named("pro_boulder_rock_spr");
    image_angle = eng::game_rng().random(360);
    re_effect_particle(kChips, 0, 5, x, x, y, y, kRegionEllipse, kSpreadGaussian);
    re_effect_particle(kDust, 0, 1, x, x, y, y, kRegionEllipse, kSpreadGaussian);
    re_sound_call(this, kThrowSoundCall);
}

void pro_boulder_rock::tick() {
    burst_over(*this, kTrail, 1);
    x += x_power;
    y += y_power;
    // Only the fall is spent, not the way across: 500 at 16 a tick leaves 4 after 31 ticks and
    // runs out on the 32nd, 512 px down.
    hp -= y_power;
    if (hp <= 0 || in_solid() || touches_other_team()) instance_destroy();
}

void pro_boulder_rock::on_destroy() {
    burst_over(*this, kChips, 10);
    burst_over(*this, kDust, 2);
    re_sound_call(this, kEndSoundCall);
    g2().shakescreen_y = kEndShake;
    // The chips, sound and shake come even when the caster is gone; only the box needs it.
    if (creator() != nullptr) projectile_box(*this, kBoxBoulder, x, y);
}

void pro_boulder_rock::on_outside_room() {
    instance_destroy();
}

pro_boulder_rock& create_boulder_rock(const sys_entity& caster) {
    auto& p = *eng::rt().world.create<pro_boulder_rock>(caster.x, caster.y);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    // Copied at the throw, so a later change of the caster's attack does not reach this rock.
    p.damage = caster.e_status_3[0];
    p.x_power = kAcross * caster.e_direction;
    return p;
}

}  // namespace vm
