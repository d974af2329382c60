#include "game/stage_ui/hud_num_msg.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

sys_hud_num_msg* make_pop(eng::Real x, eng::Real y, int type, eng::Real shake) {
    if (!eng::has_rt() || g2().interface_view == 0) return nullptr;
    auto* pop = eng::rt().world.create<sys_hud_num_msg>(x, y);
    pop->type = type;
    pop->shake_val = shake;
    return pop;
}

}  // namespace

sys_hud_num_msg* re_hud_number_msg_create(eng::Real x, eng::Real y, int type, int content,
                                          eng::Real shake) {
    sys_hud_num_msg* pop = make_pop(x, y, type, shake);
    if (pop != nullptr) pop->msg = content;
    return pop;
}

sys_hud_num_msg* re_hud_number_msg_create(eng::Real x, eng::Real y, int type,
                                          const std::string& content, eng::Real shake) {
    sys_hud_num_msg* pop = make_pop(x, y, type, shake);
    if (pop != nullptr) pop->msg_2 = content;
    return pop;
}

}  // namespace vm
