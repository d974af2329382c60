#include "game/stage_ui/hud_num_exp.h"

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Real kRiseSpeed = -4;
constexpr eng::Real kRiseFriction = 0.2;

}  // namespace

void sys_hud_num_exp::on_create() {
    image_alpha = 0;
}

sys_hud_num_exp* re_hud_exp_create(eng::Real x, eng::Real y, eng::Real value, eng::InstId target) {
    if (!eng::has_rt() || g2().interface_view == 0) return nullptr;
    eng::Runtime& r = eng::rt();
    auto* label = r.world.create<sys_hud_num_exp>(x, y);
    label->value = eng::str::from_real(value);
    label->target_id = target;
    label->y_offset = 0;
    if (target == eng::kNoone) {
        label->vspeed = kRiseSpeed;
        label->friction = kRiseFriction;
    }
    const eng::SpriteInfo* icon = r.assets.sprite(r.assets.find_sprite("i_info_getexp_spr"));
    label->getexp_size = icon != nullptr ? icon->width : 0;
    eng::Gfx& g = r.gfx;
    const int font = g.font();
    g.set_font(g2().exp_number_fnt);
    label->c_length = (g.string_width(label->value) + label->getexp_size) / 2;
    g.set_font(font);
    return label;
}

}  // namespace vm
