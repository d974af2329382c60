#include "game/stage_ui/hud_number.h"

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"

namespace vm {

namespace {

int number_font(int style) {
    const global2& g = g2();
    switch (style) {
        case kNumberHeal:
            return g.heal_number_fnt;
        case kNumberSpHeal:
            return g.mpheal_number_fnt;
        case kNumberDamageTaken:
            return g.damage_number_fnt;
        case kNumberSkill:
            return g.skill_number_fnt;
        default:
            return g.normal_number_fnt;
    }
}

}  // namespace

void re_hud_number_create(eng::Real x, eng::Real y, int style, int flow, eng::Real scale_factor,
                          eng::Real size, eng::Real value) {
    if (!eng::has_rt() || g2().interface_view == 0) return;
    auto* n = eng::rt().world.create<sys_hud_num>(x, y);
    n->value = eng::str::from_real(value);
    n->font = number_font(style);
    n->flow_type = flow;
    n->image_scale_facter = scale_factor;
    n->image_xscale = n->image_yscale = 1.5 * size;
}

}  // namespace vm
