#include "game/stage/camera.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_camera_define_type() {
    eng::define_type<sys_camera>("sys_camera");
}

}  // namespace vm
