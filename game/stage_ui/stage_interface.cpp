#include "game/stage_ui/stage_interface.h"

namespace vm {

void sys_interface::on_user(int /*n*/) {}

}  // namespace vm
