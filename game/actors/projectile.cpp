#include "game/actors/projectile.h"

#include "engine/world/object_type.h"

namespace vm {

void sys_projectile_parent_obj_define_type() {
    eng::define_type<sys_projectile_parent_obj>("sys_projectile_parent_obj");
}

}  // namespace vm
