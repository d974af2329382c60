/*
 * Creates an attack box stamped with its owner, team and target filter, and leaves the arming to
 * the caller.
 */
#include "game/actors/strikes/strike_box.h"

#include "engine/runtime/runtime.h"

namespace vm {

sys_deter& new_strike_box(eng::InstId owner, int team, eng::Real x, eng::Real y) {
    auto& box = *eng::rt().world.create<sys_deter>(x, y);
    box.d_id_creater = owner;
    box.d_tid_creater = team;
    box.d_type_team = kTeamOthers;
    return box;
}

}  // namespace vm
