/*
 * Sets the defaults for spawn points made by code, and uses one to summon a minion for an actor.
 */
#include "game/stage/entity_dummy.h"

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"

namespace vm {

void entity_dummy::on_create() {
    // The base runs first so that the two values below stand.
    parent_entity_creater::on_create();
    spawn_id = 1000;
    team_id = 1;
}

void re_epic_summon(const sys_entity& bearer, int level) {
    constexpr int kSummoned = 1024;
    constexpr int kPlayerTeam = 0;
    auto* point = eng::rt().world.create<entity_dummy>(bearer.x, bearer.y);
    point->spawn_id = kSummoned;
    point->summoner_id = bearer.id();
    point->is_chaser = 1;
    point->pos_fix = 1;
    point->lv_fix = level;
    point->is_not_drop = kNoDropAll;
    point->team_id = kPlayerTeam;
    // Spawns at once, so the whole record must be filled by now.
    point->event_user(0);
}

}  // namespace vm
