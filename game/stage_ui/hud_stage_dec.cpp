/*
 * Holds a title card on screen, fades it and then gives the screen back. The factory fills in
 * texts and colour, each step counts the hold down and then lowers a single opacity, and the GUI
 * draw multiplies that opacity into every layer. The step also keeps the message panel hidden,
 * which the destroy handler undoes. Hold and fade both run on delta_hud_current.
 */
#include "game/stage_ui/hud_stage_dec.h"

#include <string>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_game_msg.h"

namespace vm {

namespace {

// At a delta of 1 the opacity goes 0.8, 0.6, 0.4, 0.2, about 0, so the whole fade takes some six
// steps.
constexpr eng::Real kFadePerTick = 0.2;
constexpr eng::Real kLineOffset = 24;
constexpr eng::Real kTextScale = 1.2;
constexpr eng::Real kTextShadowDrop = 2;
// The shadow image makes both the dark card and the light across it; the
// line image is stretched into the rule between the two lines.
constexpr eng::Real kShadowXScale = 24, kShadowYScale = 7, kShadowAlpha = 0.8;
constexpr eng::Real kLightXScale = 20, kLightYScale = 3, kLightAlpha = 0.5;
constexpr eng::Real kRuleXScale = 48, kRuleYScale = 0.5;
constexpr eng::Real kTextShadowAlpha = 0.5;

const eng::SpriteName kShadowSprite{"sys_dec_shadow_spr"};
const eng::SpriteName kRuleSprite{"sys_text_line_spr"};

}  // namespace

void sys_hud_stagedec::on_create() {
    const global2& g = g2();
    dec_main_x = g.device_gui_w / 2;
    dec_main_y = g.device_gui_h / 2;
    image_alpha = 1;
}

void sys_hud_stagedec::on_step() {
    // Tests time before this step lowers it, so the fade starts one step after time has run out.
    if (time <= 0) image_alpha -= kFadePerTick * delta_hud_current;
    // Looked up every step, so a panel made while the card is up is hidden too.
    if (auto* panel = eng::rt().world.first<sys_hud_game_msg>()) {
        panel->visible = false;
        panel->time += delta_hud_current;
    }
    // Strictly below zero: a step that lands on exactly 0 leaves the card alive, though invisible,
    // for one more.
    if (image_alpha < 0) {
        instance_destroy();
        return;
    }
    if (time > 0) time -= delta_hud_current;
}

void sys_hud_stagedec::on_destroy() {
    if (auto* panel = eng::rt().world.first<sys_hud_game_msg>()) {
        panel->visible = true;
        panel->animate = 0;
    }
    // Set even when no panel was found; the interface's pause button and radar pointers wait for
    // this value.
    g2().interface_view = 2;
}

void sys_hud_stagedec::on_draw_gui(eng::Gfx& g) {
    const eng::Real a = image_alpha;
    const eng::Real cx = dec_main_x;
    const eng::Real cy = dec_main_y;
    const int shadow = kShadowSprite.in(eng::rt().assets);
    g.draw_sprite_ext(shadow, 0, cx, cy, kShadowXScale, kShadowYScale, 0, eng::kBlack,
                      kShadowAlpha * a);
    // Additive, so the sprite that darkened the background now brightens it; normal blending must
    // be back before the text.
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(shadow, 0, cx, cy, kLightXScale, kLightYScale, 0, light_blend,
                      kLightAlpha * a);
    g.set_blend(eng::BlendMode::normal);

    g.set_font(g2().FONT_16);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts opts;
    opts.xscale = opts.yscale = kTextScale;
    // The black copy goes first and 2 lower, so the white one lies over it.
    const auto line = [&](eng::Real ly, const std::string& text) {
        g.set_colour(eng::kBlack);
        g.set_alpha(kTextShadowAlpha * a);
        g.draw_text_ext(cx, ly + kTextShadowDrop, text, opts);
        g.set_colour(eng::kWhite);
        g.set_alpha(a);
        g.draw_text_ext(cx, ly, text, opts);
    };
    line(cy - kLineOffset, upper_dec);
    g.draw_sprite_ext(kRuleSprite.in(eng::rt().assets), 0, cx, cy, kRuleXScale, kRuleYScale, 0,
                      eng::kWhite, a);
    line(cy + kLineOffset, lower_dec);
    g.set_alpha(1);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

// The card destroys itself after its fade, so the returned pointer must not be kept beyond that.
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
