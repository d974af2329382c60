#include "game/stage/game_over.h"

#include "engine/world/object_type.h"

namespace vm {

void game_over_define_types() {
    eng::define_type<sys_gameover_obj>("sys_gameover_obj");
    eng::define_type<sys_revive_obj>("sys_revive_obj");
}

}  // namespace vm
