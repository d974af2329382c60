/*
 * Streams dark particles at a fixed spot for ten ticks, then hands over to a closing burst.
 * Creation builds the particle system and the rings, tick() feeds and steps that system while
 * time[0] runs down, and destruction frees it before creating dark_end_obj.
 */
#include "game/actors/projectiles/dark_hole_core.h"

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"

namespace vm {

namespace {

constexpr eng::Real kShake = 15;
constexpr eng::Real kTicks = 10;
// Its system lies this much in front of it.
constexpr eng::Real kSystemInFront = 5;

}  // namespace

void eff_dark_hole_obj::on_create() {
    dark.make(depth - kSystemInFront, false);
    g2().shakescreen_y = kShake;
    eng::World& w = eng::rt().world;
    w.create<dark_ring_obj>(x, y);
    w.create<dark_in2_obj>(x, y);
    time[0] = kTicks;
}

void eff_dark_hole_obj::tick() {
    eng::Particles& p = eng::rt().particles;
    dark.aim(x, y);
    // Per step: one fleck in 3, two swirls, one spark, one cloud in 5.
    p.emitter_stream(dark.emitter4, dark.particle14, -3);
    p.emitter_stream(dark.emitter1, dark.particle15, 2);
    p.emitter_stream(dark.emitter2, dark.particle16, 1);
    p.emitter_stream(dark.emitter3, dark.particle17, -5);
    p.system_update(dark.Sname, 1);
    if (time[0] > 0) time[0] -= 1;
    // Counting from 10, the tenth tick still emits and steps before it ends the instance;
    // on_destroy() then frees the system.
    if (time[0] <= 0) instance_destroy();
}

void eff_dark_hole_obj::teardown() {
    dark.free();
}

void eff_dark_hole_obj::on_destroy() {
    teardown();
    eng::rt().world.create<dark_end_obj>(x, y);
}

void eff_dark_hole_obj::on_room_end() {
    if (!texture_clean_running()) teardown();
}

}  // namespace vm
