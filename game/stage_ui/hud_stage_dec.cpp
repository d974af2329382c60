#include "game/stage_ui/hud_stage_dec.h"

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"

namespace vm {

sys_hud_stagedec* re_hud_stage_dec(int kind, const std::string& upper, const std::string& lower,
                                   eng::Colour light) {
    auto* card = eng::rt().world.create<sys_hud_stagedec>(0, 0);
    card->type = kind;
    card->upper_dec = upper;
    card->lower_dec = lower;
    card->light_blend = light;
    return card;
}

}  // namespace vm
