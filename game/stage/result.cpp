#include "game/stage/result.h"

#include "engine/world/object_type.h"
#include "game/core/global2.h"

namespace vm {

namespace {

// In front of the stage interface (-10000001) and its HUD pieces.
constexpr eng::Real kResultDepth = -10000003;

}  // namespace

void re_sys_result_call(int exp_flag, int item_flag) {
    o_zui_main* root = zui_main();
    if (root == nullptr) return;
    auto* result = zui_create<sys_result_obj>(*root, g2().device_gui_w, 0, kResultDepth);
    if (result == nullptr) return;
    result->__anchorx = 1;
    result->__anchory = 0;
    result->exp_check = exp_flag;
    result->item_check = item_flag;
    result->event_user(6);
}

}  // namespace vm
