#include "game/stage_ui/stage_interface.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_interface_define_type() {
    eng::define_type<sys_interface>("sys_interface");
}

}  // namespace vm
