/*
 * Gives overlapping actors a sideways push; it assigns sspeed_fix rather than adding to it, so
 * with two tiles the last one to collide wins.
 */
#include "game/stage/conveyor_tile.h"

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/assets/sprites_stage.h"

namespace vm {

b_trap_mtile::b_trap_mtile() {
    visible = false;
    sprite_index = kConveyorSprite;
}

void b_trap_mtile::on_collision(eng::Instance& other) {
    auto* actor = eng::rt().world.get<sys_entity>(other.id());
    if (actor == nullptr || (m_type == 0 && actor->is_ground == 0)) return;
    actor->sspeed_fix = m_power * m_direction;
}

}  // namespace vm
