#include "game/stage/camera.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_camera_define_type() {
    eng::define_type<sys_camera>("sys_camera");
}

void re_camera_zoom(eng::InstId /*actor*/, eng::Real /*hold*/, eng::Real /*factor*/,
                    eng::Real /*in_ticks*/, eng::Real /*return_ticks*/, int /*held*/,
                    int /*on_screen_only*/) {}

}  // namespace vm
