#include "game/stage_ui/hud_stage_dec.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Real kFadePerTick = 0.2;

}  // namespace

void sys_hud_stagedec::on_create() {
    const global2& g = g2();
    dec_main_x = g.device_gui_w / 2;
    dec_main_y = g.device_gui_h / 2;
    image_alpha = 1;
}

void sys_hud_stagedec::on_step() {
    if (time <= 0) image_alpha -= kFadePerTick * delta_hud_current;
    if (image_alpha < 0) {
        instance_destroy();
        return;
    }
    if (time > 0) time -= delta_hud_current;
}

void sys_hud_stagedec::on_destroy() {
    g2().interface_view = 2;
}

sys_hud_stagedec* re_hud_stage_dec(int kind, const std::string& upper, const std::string& lower,
                                   eng::Colour light) {
    if (!eng::has_rt()) return nullptr;
    auto* card = eng::rt().world.create<sys_hud_stagedec>(0, 0);
    card->type = kind;
    card->upper_dec = upper;
    card->lower_dec = lower;
    card->light_blend = light;
    return card;
}

}  // namespace vm
