#include "game/stage_ui/hud_banner.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Real kTextMargin = 32;
constexpr eng::Real kBandPadding = 24;
constexpr eng::Real kTallTextShrink = 0.85;

}  // namespace

void sys_hud_game_hmsg::on_create() {
    dx = eng::rt().rooms.view().port_w / 2.0;
}

void sys_hud_game_hmsg::measure() {
    eng::Gfx& g = eng::rt().gfx;
    const int font = g.font();
    g.set_font(g2().FONT_16);
    eng::TextOpts wrapped;
    wrapped.wrap = eng::rt().rooms.view().port_w - kTextMargin;
    const eng::Real text_h = g.measure_text(hud_string, wrapped).h * string_yscale;
    g.set_font(font);
    if (text_h + kBandPadding > w_height_min) {
        w_height = text_h + kBandPadding;
        string_xscale *= kTallTextShrink;
        string_yscale *= kTallTextShrink;
    } else {
        w_height = w_height_min;
    }
}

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
