#include "game/effects/screen_flash.h"

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"

namespace vm {

sys_screen_flash::sys_screen_flash() {
    image_blend = eng::kWhite;
}

void sys_screen_flash_define_type() {
    eng::define_type<sys_screen_flash>("sys_screen_flash");
}

sys_screen_flash* re_effect_flash(int type, eng::Colour colour, eng::Real power, eng::Real speed,
                                  eng::Real x, eng::Real y) {
    if (!eng::has_rt()) return nullptr;
    sys_screen_flash_define_type();
    auto* flash = eng::rt().world.create<sys_screen_flash>(x, y);
    flash->type = type;
    flash->image_blend = colour;
    flash->screen_power = power;
    flash->effect_speed = speed;
    return flash;
}

}  // namespace vm
