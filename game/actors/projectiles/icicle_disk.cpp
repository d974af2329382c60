/*
 * Runs a thrown disk through two phases, chosen in tick by hit_count. While that is above 0,
 * time[0] calls pulse every 10 ticks and pulse takes one off; at 0 the disk shrinks and fades
 * until its alpha drops below 0 and it destroys itself, which leaves on_destroy to place the final
 * box. The factory fills in owner, team, damage, speed and pulse count after creation, so the
 * constructor sets only what does not depend on the caster.
 */
#include "game/actors/projectiles/icicle_disk.h"

#include <algorithm>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/boxes.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/slash_trail.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kThrowSound = 10004;
constexpr int kPulseSound = 10003;
constexpr int kLastPulseSound = 10028;
constexpr int kEndSoundCall = 112;
constexpr int kFrostEffect = 1015;
constexpr Real kFriction = 0.6;
constexpr Real kSpin = 35;
constexpr Real kScale = 4;
constexpr Real kFadeIn = 0.3;
constexpr Real kFade = 0.1;
constexpr Real kShrink = 0.2;
constexpr Real kPulseEvery = 10;
constexpr Real kTrailEvery = 5;
constexpr int kWaterSlash = 2;
constexpr int kTrailTopLayer = 252;

constexpr Real kThrow = 20;
constexpr Real kDamageRatio = 0.42;
constexpr int kFirstPulses = 3;

}  // namespace

pro_icicle_disk::pro_icicle_disk() {
    sspeed_friction = kFriction;
    image_alpha = 0;
    image_xscale = kScale;
    image_yscale = kScale;
    time = {kPulseEvery, kTrailEvery, -1};
}

void pro_icicle_disk::on_create() {
    sprite_index = sprite_named("pro_icicle_disk_spr");
    re_sound_control(this, kThrowSound, 1, 1);
}

void pro_icicle_disk::pulse() {
    // Without its caster the disk places no boxes, but it still counts the pulse down, so it ends
    // on schedule.
    if (creator() != nullptr) {
        projectile_box(*this, kBoxDiskPulse, x, y);
        projectile_box(*this, kBoxDiskPull, x, y);
    }
    re_effect_call(this, kFrostEffect, 0.1, x - 300, x + 200, y - 96, y + 96);
    const bool last = hit_count <= 1;
    re_sound_control(this, last ? kLastPulseSound : kPulseSound, 1, 1);
    // The trail falls due on the same tick as this pulse, and tick checks time[1] after time[0],
    // so -1 here stops it at once and for good.
    if (last) time[1] = -1;
    image_alpha = 1;
    hit_count -= 1;
}

void pro_icicle_disk::trail() {
    eff_trail_slash* t = re_effect_slash_call(*this, kWaterSlash, x, y, 70, 0, 30, 1.6, 1.6, 7, 420,
                                              angle_check, id());
    if (t != nullptr) t->slash_index_2 = kTrailTopLayer;
}

void pro_icicle_disk::tick() {
    move_friction();
    image_angle_val += kSpin;
    if (hit_count > 0) {
        image_alpha = std::min<Real>(1, image_alpha + kFadeIn);
        time[0] -= 1;
        if (time[0] == 0) {
            pulse();
            time[0] = kPulseEvery;
        }
    } else {
        // From alpha 1 the fade lasts about 11 ticks, by which time the scale has gone from 4 to
        // about 1.8, so it does not reach zero or flip.
        image_alpha -= kFade;
        image_xscale -= kShrink;
        image_yscale -= kShrink;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    }
    if (time[1] > 0) {
        time[1] -= 1;
        if (time[1] == 0) {
            trail();
            time[1] = kTrailEvery;
        }
    }
}

void pro_icicle_disk::on_destroy() {
    re_sound_call(this, kEndSoundCall);
    re_effect_call(this, kFrostEffect, 3, x - 100, x + 100, y - 96, y + 96);
    if (creator() != nullptr) projectile_box(*this, kBoxDiskBurst, x, y);
}

void pro_icicle_disk::on_draw(eng::Gfx& g) {
    g.draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale,
                      image_angle_val * angle_check, image_blend, image_alpha);
}

pro_icicle_disk& create_icicle_disk(const sys_entity& caster, int level) {
    const Real facing = caster.e_direction;
    auto& p = *eng::rt().world.create<pro_icicle_disk>(caster.x, caster.y);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    p.damage = kDamageRatio * caster.e_status_3[0];
    p.sspeed = kThrow * facing;
    p.angle_check = -facing;
    // At level 2 this gives 5 pulses, on ticks 10, 20, 30, 40 and 50.
    p.hit_count = kFirstPulses + level;
    return p;
}

}  // namespace vm
