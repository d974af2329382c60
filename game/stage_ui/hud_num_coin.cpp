#include "game/stage_ui/hud_num_coin.h"

namespace vm {

namespace {

constexpr eng::Real kBumpScale = 1.5;
// Above 1 it draws opaque, so it holds a while before it visibly fades.
constexpr eng::Real kBumpAlpha = 2;

}  // namespace

sys_hud_num_coin::sys_hud_num_coin() {
    image_alpha = kBumpAlpha;
}

void sys_hud_num_coin::on_create() {
    bump();
}

void sys_hud_num_coin::bump() {
    image_xscale = kBumpScale;
    image_yscale = kBumpScale;
    image_alpha = kBumpAlpha;
    close_check = 0;
    time[1] = -1;
    visible = true;
}

}  // namespace vm
