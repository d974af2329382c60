#include "game/effects/effect_holder.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_effect_define_type() {
    eng::define_type<sys_effect>("sys_effect");
}

}  // namespace vm
