#include "game/effects/screen_flash.h"

#include "engine/runtime/runtime.h"

namespace vm {

sys_screen_flash::sys_screen_flash() {
    image_blend = eng::kWhite;
}

sys_screen_flash* re_effect_flash(int type, eng::Colour colour, eng::Real power, eng::Real speed,
                                  eng::Real x, eng::Real y) {
    if (!eng::has_rt()) return nullptr;
    auto* flash = eng::rt().world.create<sys_screen_flash>(x, y);
    flash->type = type;
    flash->image_blend = colour;
    flash->screen_power = power;
    flash->effect_speed = speed;
    return flash;
}

}  // namespace vm
