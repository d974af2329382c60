/*
 * Pulses damage from a fixed spot and surrounds it with frost particles. create_frozen_orb puts
 * the number of pulses in hit_count; tick() emits the frost, counts time[0] down and calls pulse()
 * when it reaches 0. If no pulses are left by then, it plays the end sound and destroys the orb
 * instead.
 */
#include "game/actors/projectiles/frozen_orb.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/projectiles/boxes.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kSound = 10004;
constexpr int kEndSound = 10028;
constexpr int kMist[] = {121, 122};
constexpr int kFlake = 123;
constexpr Real kFlakeReach = 120;
constexpr Real kPulseShake = 5;
constexpr Real kLastPulseShake = 10;

constexpr int kFirstPulses = 4;

}  // namespace

pro_frozenorb::pro_frozenorb() {
    image_alpha = 0;
    time[0] = 1;
}

void pro_frozenorb::on_create() {
    re_sound_control(this, kSound, 1, 1);
}

void pro_frozenorb::pulse() {
    const bool last = hit_count <= 1;
    if (creator() != nullptr) {
        projectile_box(*this, last ? kBoxOrbLastPulse : kBoxOrbPulse, x, y);
        Real& shake = g2().shakescreen_y;
        // Takes the larger value so that a stronger shake already set is not cut down.
        shake = std::max(shake, last ? kLastPulseShake : kPulseShake);
    }
    // Counted even with the caster gone, when no box is made, so the orb still ends on time.
    hit_count -= 1;
}

void pro_frozenorb::tick() {
    for (const int type : kMist)
        re_effect_particle(type, 0, -3, x, x, y, y, kRegionEllipse, kSpreadGaussian);
    re_effect_particle(kFlake, 0, 1, x - kFlakeReach, x + kFlakeReach, y - kFlakeReach,
                       y + kFlakeReach, kRegionEllipse, kSpreadGaussian);
    // The timer starts at 1, so level 1 gives 5 pulses at ticks 1, 16, 31, 46 and 61, and the end
    // at 76.
    time[0] -= 1;
    if (time[0] != 0) return;
    if (hit_count <= 0) {
        re_sound_control(this, kEndSound, 1, 1);
        instance_destroy();
        return;
    }
    pulse();
    time[0] = damage_delay;
}

pro_frozenorb& create_frozen_orb(const sys_entity& caster, int level) {
    auto& p = *eng::rt().world.create<pro_frozenorb>(caster.x, caster.y);
    p.creater_id = caster.id();
    p.t_id = caster.t_id;
    p.damage = caster.e_status_3[0];
    p.hit_count = kFirstPulses + level;
    return p;
}

}  // namespace vm
