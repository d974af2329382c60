#include "game/stage_ui/hud_refresh.h"

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

namespace {

sys_interface* the_interface() {
    if (!eng::has_rt() || eng::type_of<sys_interface>() == eng::kNoType) return nullptr;
    return eng::rt().world.first<sys_interface>();
}

}  // namespace

void re_hud_set_target(eng::InstId actor) {
    sys_interface* hud = the_interface();
    if (hud == nullptr) return;
    hud->target_id = actor;
    hud->exp_ = 0;
    re_hud_refresh_exp();
}

void re_hud_refresh_exp() {
    sys_interface* hud = the_interface();
    if (hud == nullptr) return;
    const auto* actor = eng::rt().world.get<sys_entity>(hud->target_id);
    if (actor == nullptr) return;
    const eng::Real need = actor->e_status_0[2][0];
    // An actor at its cap needs -1: the bar stays as it is.
    if (need <= 0) return;
    hud->exp_ = actor->e_status_0[2][1] / need * hud->exp_bar_max;
}

}  // namespace vm
