/*
 * Builds and draws a square popup: a picture at the top and a block of help text in a sunken panel
 * below it. The init handler assembles the text once, so drawing only prints the stored string. A
 * click on the close button merely clears two flags, which starts the closing.
 */
#include "game/frontend/pad_popup.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/frontend/lobby.h"
#include "game/text/languages.h"
#include "game/widgets/panel.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kSize = 400;
constexpr int kPadInfoLines = 9;
constexpr eng::Real kPanelTop = 160;
constexpr eng::Real kTextInset = 15;

}  // namespace

void m_popup_pad::pad_init() {
    event_inherited();
    __width = kSize;
    __height = kSize;
    caption.clear();
    button_close = lobby_close_button(*this, __width - 22, 22, 50)->id();
    const __localize& t = loc();
    pad_string.clear();
    for (int i = 0; i < kPadInfoLines; ++i) pad_string += t.LANG_PAD_INFO[i] + "#";
    // The last entry gets no "#", so no separator trails the text.
    pad_string += t.LANG_PAD_BACKSTEP + "#" + t.LANG_PAD_BURST;
}

void m_popup_pad::click() {
    if (lastbutton != button_close) return;
    __enabled = 0;
    opening = 0;
}

void m_popup_pad::pad_draw() {
    eng::Gfx& g = zui_gfx();
    const eng::Real w = __width;
    const eng::Real h = __height;
    g.set_colour(eng::kWhite);
    // The inherited drawing is not called here, so the window frame has to come first, beneath the
    // panel and the picture.
    x_ui_draw_window(kSpriteWindowFrame, 0, 0, 0, w, h);
    x_ui_draw_panel(eng::rt().assets.find_sprite("s_ui_panel_sunken"), 0, 0, kPanelTop, w,
                    h - kPanelTop);
    g.draw_sprite_ext(eng::rt().assets.find_sprite("s_ui_pad"), 0, w / 2, 100, 0.9, 0.9, 0,
                      eng::kWhite, 1);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    g.draw_text(kTextInset, kPanelTop + kTextInset, pad_string);
}

}  // namespace vm
