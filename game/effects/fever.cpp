#include "game/effects/fever.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_fever_obj_define_type() {
    eng::define_type<sys_fever_obj>("sys_fever_obj");
}

}  // namespace vm
