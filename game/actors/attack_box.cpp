#include "game/actors/attack_box.h"

namespace vm {

void sys_deter::on_user(int /*n*/) {}

}  // namespace vm
