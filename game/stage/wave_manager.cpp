#include "game/stage/wave_manager.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_wave_maneger_define_type() {
    eng::define_type<sys_wave_maneger>("sys_wave_maneger");
}

}  // namespace vm
