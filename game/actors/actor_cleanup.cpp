/*
 * Undoes an actor's ties to the rest of the game when it goes away. The cleanup drops its tooltip,
 * pets, global links and layer objects, then reports the loss to the wave managers and to the
 * dispenser that summoned it. For the player it also starts the stage's game-over timers, but only
 * if HP has run out. The room check feeds this path by destroying actors that fall below the room.
 */
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/actor_tick.h"
#include "game/actors/pet.h"
#include "game/actors/stage_links.h"
#include "game/core/global2.h"
#include "game/widgets/tooltip.h"

namespace vm {

namespace {

constexpr eng::Real kGameOverBanner = 120;
constexpr eng::Real kAfterDeath = 390;

// Clears a link only while it still names this actor, so one already handed to another actor
// survives.
void forget(eng::InstId& link, eng::InstId id) {
    if (link == id) link = eng::kNoone;
}

void player_leaves(const sys_entity& e) {
    auto& world = eng::rt().world;
    re_pet_delete(0);
    if (auto* update = actor_hooks().x_player_entity_update) update();
    const eng::TypeId waves = kWaveManager.id();
    const eng::TypeId stage = kStageController.id();
    if (waves == eng::kNoType || stage == eng::kNoType || !world.exists_type(waves)) return;
    // HP left means the player goes without dying, so the timers stay untouched.
    if (e.e_status_1[1] > 0) return;
    world.for_each(stage, [](eng::Instance& s) {
        stage_field_set(s, "time[11]", kGameOverBanner);
        stage_field_set(s, "time[8]", kAfterDeath);
    });
}

}  // namespace

void entity_cleanup(sys_entity& self) {
    auto& world = eng::rt().world;
    global2& g = g2();
    const eng::InstId id = self.id();
    re_ui_tooltip_clear(id);
    re_pet_delete(id);
    forget(g.interface_id, id);
    forget(g.camera_id, id);
    forget(g.camera_id_orig, id);
    if (id == g.player_id) player_leaves(self);
    for (eng::InstId& layer : self.e_layer_id) {
        if (layer > 0) world.destroy(layer);
        layer = eng::kNoone;
    }
    // Every loss sets the wave managers' alarm, but an actor with a summoner adds no kill.
    const bool counted = self.summoner_id == 0;
    if (const eng::TypeId waves = kWaveManager.id(); waves != eng::kNoType) {
        world.for_each(waves, [counted](eng::Instance& w) {
            w.alarm[0] = 1;
            if (counted) stage_field_set(w, "kill_count", stage_field(w, "kill_count") + 1);
        });
    }
    if (const eng::TypeId dispenser = kDispenser.id(); dispenser != eng::kNoType) {
        // The summoner may be gone or be no dispenser; neither case changes a count.
        if (eng::Instance* d = world.get(self.summoner_id); d != nullptr && d->is_a(dispenser))
            stage_field_set(*d, "spawn_count", stage_field(*d, "spawn_count") - 1);
    }
}

// Only the bottom edge counts, and y equal to the room height is still inside.
void entity_outside_room(sys_entity& self) {
    if (self.y <= static_cast<eng::Real>(eng::rt().rooms.state().height)) return;
    // Falling out of the world ends the player as a death does, or the stage
    // would wait for a game over that never comes.
    if (self.id() == g2().player_id && self.e_status_1[1] > 0) self.e_status_1[1] = 0;
    self.instance_destroy();
}

}  // namespace vm
