#include "game/effects/boss_marker.h"

#include "engine/runtime/runtime.h"

namespace vm {

void eff_boss::on_end_step() {
    const eng::Instance* actor = eng::rt().world.get(follow_id);
    if (actor == nullptr) {
        instance_destroy();
        return;
    }
    x = actor->x + offset_x;
    y = actor->y + offset_y;
}

}  // namespace vm
