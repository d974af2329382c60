/*
 * Opens, holds and closes full-width message bands. The opening function fills in a new banner and
 * then has it measured, as the height depends on the text. From there the step turns an angle into
 * a factor from 0 to 1, and drawing multiplies the band's height, the text scales and the opacity
 * by it. The end of the hold time only flips the direction; the banner destroys itself once the
 * angle has run back below 0.
 */
#include "game/stage_ui/hud_banner.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Real kTextMargin = 32;
constexpr eng::Real kBandPadding = 24;
constexpr eng::Real kTallTextShrink = 0.85;
constexpr eng::Real kFullyOpen = 90;
constexpr eng::Real kBandAlpha = 0.75;
// The glow strips stand this far outside the band's edges.
constexpr eng::Real kGlowOffset = 10;

}  // namespace

void sys_hud_game_hmsg::on_create() {
    dx = eng::rt().rooms.view().port_w / 2.0;
}

void sys_hud_game_hmsg::on_step() {
    const eng::Real d = delta_hud_current;
    if (opening == 1) {
        // At 12 degrees a tick the band is open after 8 ticks; the cap keeps the sine at 1 instead
        // of letting it fall again past 90.
        animate = std::min(animate + animate_speed * d, kFullyOpen);
    } else {
        animate -= animate_speed * d;
        // Leaves before the factor is computed, so a negative angle never reaches the drawing.
        if (animate < 0) {
            instance_destroy();
            return;
        }
    }
    __scale = eng::dsin(animate);
    // A banner created with a time of 0 or less never enters this branch and stays open until
    // something else removes it.
    if (time > 0) {
        time -= d;
        if (time <= 0) opening = 0;
    }
}

// Whoever hid the others (a boss intro) stood alone only while it lasted.
void sys_hud_game_hmsg::on_destroy() {
    eng::rt().world.for_each<sys_hud_game_hmsg>([](sys_hud_game_hmsg& b) { b.visible = true; });
}

void sys_hud_game_hmsg::on_draw_gui(eng::Gfx& g) {
    const eng::Real s = __scale;
    const eng::Real port_w = eng::rt().rooms.view().port_w;
    // Both edges grow from dy: with dy 120, height 48 and factor 0.5 the band spans 108 to 132.
    // Rounding keeps the edges on whole pixels.
    const eng::Real top = eng::round_nearest(dy - w_height * s / 2);
    const eng::Real bottom = eng::round_nearest(dy + w_height * s / 2);

    static const eng::SpriteName kGlow{"i_border_g_spr"};
    const int glow = kGlow.in(eng::rt().assets);
    if (const eng::SpriteInfo* strip = eng::rt().assets.sprite(glow)) {
        // A strip 64 wide on a port of 1280 is stretched 20 times; the floor of 1 keeps a zero
        // width from dividing.
        const eng::Real stretch = port_w / std::max(1, strip->width);
        g.set_blend(hud_glow_blend == 1 ? eng::BlendMode::add : eng::BlendMode::normal);
        g.draw_sprite_ext(glow, 0, 0, top - kGlowOffset, stretch, 1, 0, hud_glow_color, s);
        // The negative vertical scale mirrors the strip for the lower edge.
        g.draw_sprite_ext(glow, 0, 0, bottom + kGlowOffset, stretch, -1, 0, hud_glow_color, s);
        g.set_blend(eng::BlendMode::normal);
    }

    // The band is filled without a shader; the one in force is put back before the text is drawn.
    const int shader = g.state().shader;
    g.reset_shader();
    g.set_colour(hud_color);
    g.set_alpha(kBandAlpha * s);
    g.draw_rectangle(0, top, port_w, bottom, false);
    g.set_shader(shader);

    g.set_font(g2().FONT_16);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    g.set_colour(hud_string_color);
    g.set_alpha(s);
    eng::TextOpts opts;
    // The same wrap width as in measure(), left unscaled while the band opens, so the lines break
    // where the height was measured.
    opts.wrap = port_w - kTextMargin;
    opts.xscale = s * string_xscale;
    opts.yscale = s * string_yscale;
    g.draw_text_ext(dx, dy, hud_string, opts);
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

void sys_hud_game_hmsg::measure() {
    eng::Gfx& g = eng::rt().gfx;
    // Measuring needs the banner's font but may run between other drawing, so the current font is
    // put back afterwards.
    const int font = g.font();
    g.set_font(g2().FONT_16);
    eng::TextOpts wrapped;
    wrapped.wrap = eng::rt().rooms.view().port_w - kTextMargin;
    const eng::Real text_h = g.measure_text(hud_string, wrapped).h * string_yscale;
    g.set_font(font);
    // The height is taken before the shrink. A text 40 high at scale 1.1 needs 44 + 24 = 68, so
    // the band becomes 68 and the scales drop from 1.2 and 1.1 to 1.02 and 0.935.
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
    // Has to follow the text assignment; measuring earlier would size the band for an empty
    // string.
    banner->event_user(0);
    return banner;
}

void re_hud_game_hmsg_clear() {
    if (!eng::has_rt()) return;
    const eng::TypeId type = eng::type_of<sys_hud_game_hmsg>();
    if (type != eng::kNoType) eng::rt().world.destroy_type(type);
}

}  // namespace vm
