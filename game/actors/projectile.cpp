#include "game/actors/projectile.h"

namespace vm {

void sys_projectile_parent_obj::on_user(int /*n*/) {}

}  // namespace vm
