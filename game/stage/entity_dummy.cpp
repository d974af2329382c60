#include "game/stage/entity_dummy.h"

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"

namespace vm {

void entity_dummy::spawn() {
    spawned = re_entity_create(x, y, spawn_id, team_id, 0, depth_fix);
    if (auto* actor = eng::rt().world.get<sys_entity>(spawned)) {
        if (dir_fix == 1) actor->e_direction = 1;
    }
    instance_destroy();
}

}  // namespace vm
