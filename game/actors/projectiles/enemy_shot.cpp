/*
 * Gives monster shots their flight, sparks and ending. A subclass calls fly() from its tick;
 * there, whatever ends the shot brings hp to 0 or below, a single instance_destroy() follows, and
 * the subclass's on_destroy() calls explode(). attack_hit tells explode() that the shot was shot
 * down.
 */
#include "game/actors/projectiles/enemy_shot.h"

#include <cmath>

#include "game/actors/projectiles/boxes.h"
#include "game/core/global2.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

constexpr int kShotDownSpark = 32;
constexpr int kEndSparks[] = {59, 60, 61};
constexpr int kEndSparkCount = 2;
constexpr eng::Real kEndShake = 6;
constexpr int kFireBurst[][2] = {{51, 3}, {52, 6}, {53, 3}};
constexpr eng::Real kBurstWidth = 30;
constexpr eng::Real kBurstHeight = 15;
constexpr eng::Real kTrailReach = 15;

}  // namespace

enemy_shot::enemy_shot() {
    speed_power = 5;
    hp = 180;
}

void enemy_shot::fly() {
    x += speed_power;
    // The sign of the speed gives the direction and its size is spent as range: -8 moves 8 px left
    // and takes 8 from hp.
    hp -= std::abs(speed_power);
    if (in_solid()) hp = 0;
    if (under_box_of_other_team()) {
        hp = 0;
        // Set before the destroy below, since explode() reads it to leave out the box.
        attack_hit = 1;
        re_effect_particle(kShotDownSpark, 0, 1, x, x, y, y, kRegionEllipse, kSpreadGaussian);
    }
    if (touches_other_team()) hp = 0;
    if (hp <= 0) instance_destroy();
}

void enemy_shot::explode(bool sparks) {
    if (sparks)
        for (const int type : kEndSparks)
            re_effect_particle(type, 0, kEndSparkCount, x, x, y, y, kRegionEllipse,
                               kSpreadGaussian);
    g2().shakescreen_y = kEndShake;
    // Made even without its owner: such a box ends at its first candidate.
    if (attack_hit != 1) projectile_box(*this, kBoxExplosion, x, y);
}

void enemy_shot::fire_burst() {
    for (const auto& [type, count] : kFireBurst)
        re_effect_particle(type, 0, count, x - kBurstWidth, x + kBurstWidth, y - kBurstHeight,
                           y + kBurstHeight, kRegionEllipse, kSpreadGaussian);
}

void enemy_shot::trail(int type, int chance) {
    // A negative count is a chance: 4 is passed as -4, for one spark in about four calls.
    re_effect_particle(type, 0, -chance, x - kTrailReach, x + kTrailReach, y - kTrailReach,
                       y + kTrailReach, kRegionEllipse, kSpreadGaussian);
}

void enemy_shot::on_outside_room() {
    instance_destroy();
}

}  // namespace vm
