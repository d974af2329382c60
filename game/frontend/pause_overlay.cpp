#include "game/frontend/pause_overlay.h"

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"

namespace vm {

void o_ui_pause::on_create() {
    eng::rt().world.deactivate_all_except({id()});
    pause_core_set_activate();
}

void o_ui_pause::on_begin_step() {
    if (eng::rt().input.key_pressed(eng::kKeyBack)) re_sys_pause_call(0);
}

void o_ui_pause::on_step() {
    if (opening != 0) return;
    eng::World& w = eng::rt().world;
    w.activate_type(eng::kAll);
    if (!w.exists_type(eng::type_of<sys_pause_after_obj>())) w.create<sys_pause_after_obj>(0, 0);
    zui_destroy(*this);
}

}  // namespace vm
