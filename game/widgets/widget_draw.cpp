/*
 * Gives the widget types shared helpers for colours, alignment codes, sprite sizes and text
 * measuring. They reach the draw interface and the assets through the current runtime, so apart
 * from the colour and alignment conversions they need one to exist.
 */
#include "game/widgets/widget_draw.h"

#include <cmath>

#include "engine/runtime/runtime.h"

namespace vm {

eng::Colour zui_darken(eng::Colour c, eng::Real amount) {
    // With the amount 0.3125 a channel of 255 becomes 255 * 0.6875 = 175.3, rounded to 175.
    auto dim = [amount](int v) { return static_cast<int>(std::lround(v * (1 - amount))); };
    return eng::make_colour(dim(eng::colour_red(c)), dim(eng::colour_green(c)),
                            dim(eng::colour_blue(c)));
}

eng::HAlign zui_halign(int code) {
    // Codes below 0 count as left, and those above 2 as right.
    return code <= 0 ? eng::HAlign::left : code == 1 ? eng::HAlign::centre : eng::HAlign::right;
}

eng::VAlign zui_valign(int code) {
    return code <= 0 ? eng::VAlign::top : code == 1 ? eng::VAlign::middle : eng::VAlign::bottom;
}

eng::Gfx& zui_gfx() {
    return eng::rt().gfx;
}

int zui_sprite_width(int sprite) {
    const eng::SpriteInfo* s = eng::rt().assets.sprite(sprite);
    return s != nullptr ? s->width : 0;
}

int zui_sprite_height(int sprite) {
    const eng::SpriteInfo* s = eng::rt().assets.sprite(sprite);
    return s != nullptr ? s->height : 0;
}

eng::TextSize zui_measure(int font, std::string_view text, eng::Real scale) {
    eng::Gfx& g = zui_gfx();
    // The caller's font is put back after measuring, so a draw handler can measure halfway through
    // its drawing.
    const int was = g.font();
    g.set_font(font);
    eng::TextOpts o;
    o.xscale = scale;
    o.yscale = scale;
    const eng::TextSize s = g.measure_text(text, o);
    g.set_font(was);
    return s;
}

}  // namespace vm
