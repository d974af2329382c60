#include "game/actors/actor_tick.h"

#include "game/actors/actor.h"
#include "game/actors/actor_ai.h"
#include "game/actors/actor_control.h"
#include "game/actors/buff_tick.h"
#include "game/core/global2.h"
#include "game/data/entity_flags.h"

namespace vm {

namespace {

constexpr Real kCharacterScheme = 1;
constexpr Real kMonsterScheme = 2;

}  // namespace

// One fixed step of the actor, its blocks always in this order. Blocks that
// can remove the actor (the exit portal, death) end the tick when they do:
// nothing that follows has an actor left to work on. Death lets go of the
// platform itself; an ally leaving through the portal must not leave one
// solid behind.
void sys_entity::logic_tick() {
    entity_ground_test(*this);
    entity_exit_portal(*this);
    if (!alive()) {
        entity_platform_release(*this);
        return;
    }
    if (!in_hit_stop()) {
        if (e_status_1[1] > 0) re_entity_ai(*this);
        entity_vertical_physics(*this);
        entity_horizontal_step(*this);
        apply_rates(delta_current);
    } else {
        entity_hit_stop_hold(*this);
    }
    entity_platform_release(*this);
    const Real scheme = entity_flag(*this, kFlagScheme);
    if (scheme == kCharacterScheme) re_entity_control_character(*this);
    if (scheme == kMonsterScheme) re_entity_control_monster(*this);
    re_entity_potion_use(*this);
    re_entity_buff_tick(*this);
    entity_cooldowns(*this);
    entity_death(*this);
    if (!alive()) return;
    entity_countdowns(*this);
    re_entity_ai_clock(*this);
    re_entity_run_window(*this);
    re_entity_ai_timer(*this);
    re_entity_status_decay(*this);
}

}  // namespace vm
