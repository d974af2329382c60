/*
 * Spawns minions on a timer at random places in its own box until its life alarm ends it. cycle
 * restarts only its own alarm, so the life runs on unaffected. Each minion comes from an
 * entity_dummy that carries this object's id as summoner, by which on_destroy finds the minions
 * again.
 */
#include "game/stage/dispenser.h"

#include <string>

#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/assets/sprites_stage.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/vanish.h"

namespace vm {

sys_entity_dispenser::sys_entity_dispenser() {
    visible = false;
    sprite_index = kDispenserSprite;
}

void sys_entity_dispenser::on_create() {
    arm();
}

// Creation arms with the defaults, so a maker that changes life or delay afterwards must run user
// event 0 for them to count from the start.
void sys_entity_dispenser::arm() {
    alarm[kLifeAlarm] = static_cast<int>(life);
    alarm[kCycleAlarm] = static_cast<int>(delay);
}

void sys_entity_dispenser::cycle() {
    eng::Rng& rng = eng::game_rng();
    // With amount 3, max_count 4 and 2 alive, only 2 are made.
    for (int i = 0; i < amount && spawn_count < max_count; ++i) {
        const eng::BBox box = bbox();
        auto* point = eng::rt().world.create<entity_dummy>(rng.random_range(box.left, box.right),
                                                           rng.random_range(box.top, box.bottom));
        point->spawn_id = spawn_id[static_cast<std::size_t>(
            rng.irandom_range(0, static_cast<eng::Real>(kDispenserIds - 1)))];
        point->summoner_id = id();
        point->is_chaser = is_chaser;
        point->pos_fix = pos_fix;
        point->is_not_drop = is_not_drop;
        point->event_user(0);
        ++spawn_count;
    }
    // Restarted even when nothing was made, so a freed place is filled on a later cycle.
    alarm[kCycleAlarm] = static_cast<int>(delay);
}

void sys_entity_dispenser::end() {
    instance_destroy();
}

void sys_entity_dispenser::on_destroy() {
    if (spawn_death != 1) return;
    const eng::InstId self = id();
    eng::rt().world.for_each<sys_entity>([self](sys_entity& minion) {
        if (minion.summoner_id != self) return;
        vanish_with_afterimage(minion);
    });
}

void sys_entity_dispenser::on_draw(eng::Gfx& g) {
    g.draw_self(*this);
    g.draw_text(x, y,
                eng::str::cat({"life : ", std::to_string(alarm[kLifeAlarm]),
                               "#spawn count : ", std::to_string(spawn_count)}));
}

}  // namespace vm
