#include "game/actors/attack_box.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_deter_define_type() {
    eng::define_type<sys_deter>("sys_deter");
}

}  // namespace vm
