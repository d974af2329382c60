#include "game/stage/camera.h"

namespace vm {

void sys_camera::on_user(int /*n*/) {}

}  // namespace vm
