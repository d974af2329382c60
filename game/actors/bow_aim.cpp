/*
 * Picks a target by queueing each eligible actor under its distance ahead of the shooter, then
 * turns the direction to it into a limited heading. The queue is shared, so it is cleared after
 * the pop to keep leftover actors out of the next search.
 */
#include "game/actors/bow_aim.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kReachX = 600;
constexpr Real kReachY = 100;
constexpr Real kBowAhead = 35;
constexpr Real kBowRise = 20;
// The entry that stands for no target: it loses to every actor in reach.
constexpr Real kNoTargetPriority = 100000000;

}  // namespace

Real bow_aim(const sys_entity& shooter, Real half_width) {
    const Real facing = shooter.e_direction == -1 ? -1 : 1;
    eng::PriorityQueue<eng::InstId>& queue = g2().priority;
    queue.add(eng::kNoone, kNoTargetPriority);
    eng::rt().world.for_each<sys_entity>([&](const sys_entity& o) {
        const Real ahead = (o.x - shooter.x) * facing;
        if (o.t_id != shooter.t_id && o.e_status_1[1] > 0 && std::abs(o.y - shooter.y) < kReachY &&
            ahead >= 0 && ahead < kReachX)
            queue.add(o.id(), ahead);
    });
    const eng::InstId target = queue.pop_min().value_or(eng::kNoone);
    queue.clear();

    const sys_entity* t = target > 0 ? eng::rt().world.get<sys_entity>(target) : nullptr;
    if (t == nullptr) return facing == -1 ? 180 : 0;
    const Real dir =
        eng::point_direction(shooter.x + kBowAhead * facing, shooter.y - kBowRise, t->x, t->y);
    if (facing == -1) return eng::clamp(dir, 180 - half_width, 180 + half_width);
    // Directions just above level are small numbers, so they are lifted by a full turn to lie next
    // to 360. With a half width of 30, 10 becomes 370 and is kept; unlifted it would clamp to 330,
    // a downward shot.
    return eng::clamp(dir < 180 ? dir + 360 : dir, 360 - half_width, 360 + half_width);
}

}  // namespace vm
