#include "game/stage_ui/hud_banner.h"

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"

namespace vm {

sys_hud_game_hmsg* re_hud_game_hmsg(eng::Real y, const std::string& text, eng::Colour text_colour,
                                    eng::Colour band_colour, eng::Colour glow_colour,
                                    int glow_blend, eng::Real time) {
    if (!eng::has_rt()) return nullptr;
    auto* banner = eng::rt().world.create<sys_hud_game_hmsg>(0, 0);
    if (y > 0) banner->dy = y;
    banner->hud_string = text;
    banner->hud_string_color = text_colour;
    banner->hud_color = band_colour;
    banner->hud_glow_color = glow_colour;
    banner->hud_glow_blend = glow_blend;
    banner->time = time;
    banner->event_user(0);
    return banner;
}

void re_hud_game_hmsg_clear() {
    if (!eng::has_rt()) return;
    const eng::TypeId type = eng::type_of<sys_hud_game_hmsg>();
    if (type != eng::kNoType) eng::rt().world.destroy_type(type);
}

}  // namespace vm
