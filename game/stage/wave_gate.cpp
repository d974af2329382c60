/*
 * Takes a wave gate from open to gone. An open gate tests for the player each step, and the first
 * to find them switches its whole wave to passing; a passing gate then fades until it destroys
 * itself. Clearing the veils and waking the wave manager is left to the destroy handler, so a gate
 * removed in another way does it too.
 */
#include "game/stage/wave_gate.h"

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/assets/sprites_stage.h"
#include "game/core/global2.h"
#include "game/stage/stage_door.h"
#include "game/stage/wave_manager.h"
#include "game/stage/wave_veil.h"

namespace vm {

namespace {

constexpr eng::Real kFadePerTick = 0.1;

}  // namespace

parent_wave_gate::parent_wave_gate() {
    solid = true;
    sprite_index = kGateSprite;
}

stg_gate_left::stg_gate_left() {
    gate_view_hold_dir = 96;
    // Starting from half, it fades out in about half the ticks of a gate that starts at 1.
    image_alpha = 0.5;
}

void parent_wave_gate::on_step() {
    if (gate_state == 1) {
        if (!player_arrived()) return;
        const int w = wave;
        eng::rt().world.for_each<parent_wave_gate>([w](parent_wave_gate& gate) {
            if (gate.wave == w) gate.gate_state = 2;
        });
    } else if (gate_state == 2) {
        pass(delta_current);
    }
}

// The player's box grown by the ranges overlaps the gate's box; boxes that
// only touch do not count.
bool parent_wave_gate::player_arrived() const {
    const auto* player = eng::rt().world.get<sys_entity>(g2().player_id);
    // Without a player the gate stays open and goes on waiting.
    if (player == nullptr) return false;
    const eng::BBox p = player->bbox();
    const eng::BBox b = bbox();
    // With a range of 64, a gate whose left edge is at 500 needs the player's right edge beyond
    // 436.
    return p.left - x_range < b.right && p.right + x_range > b.left && p.top - y_range < b.bottom &&
           p.bottom + y_range > b.top;
}

void parent_wave_gate::pass(eng::Real d) {
    eng::World& world = eng::rt().world;
    const int w = wave;
    world.for_each<parent_wave_veil>([w, d](parent_wave_veil& veil) {
        if (veil.wave != w) return;
        veil.image_alpha -= kFadePerTick * d;
        if (veil.image_alpha < 0) veil.instance_destroy();
    });
    solid = false;
    image_alpha -= kFadePerTick * d;
    if (eng::Instance* door =
            eng::rt().collision.instance_place(*this, x, y, eng::type_of<eff_stage_door_obj>()))
        static_cast<eff_stage_door_obj&>(*door).door_open = 1;
    if (image_alpha < 0) instance_destroy();
}

void parent_wave_gate::on_destroy() {
    eng::World& world = eng::rt().world;
    const int w = wave;
    world.for_each<parent_wave_veil>([w](parent_wave_veil& veil) {
        if (veil.wave == w) veil.instance_destroy();
    });
    world.for_each<sys_wave_maneger>([](sys_wave_maneger& manager) { manager.alarm[0] = 1; });
}

}  // namespace vm
