#include "game/stage/modes.h"

#include "engine/world/object_type.h"

namespace vm {

void modes_define_types() {
    eng::define_type<sys_mode_maneger, sys_game_parent_obj>("sys_mode_maneger");
    eng::define_type<sys_mode_survival, sys_mode_maneger>("sys_mode_survival");
    eng::define_type<sys_mode_defence, sys_mode_maneger>("sys_mode_defence");
}

}  // namespace vm
