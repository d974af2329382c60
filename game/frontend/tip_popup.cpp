/*
 * Shows one text from a list in a popup, with an arrow on either side to page through it. Init
 * creates the buttons and picks a random page; it and each page turn then raise event 5, which
 * fetches the text and sets the arrows to match `tip_page`. Drawing reads the stored text and page
 * number, so a change of page has to go through that event to become visible.
 */
#include "game/frontend/tip_popup.h"

#include <string_view>

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/frontend/lobby.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/panel.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kWidth = 560;
constexpr eng::Real kHeight = 184;
constexpr eng::Real kArrowSize = 64;
constexpr eng::Real kArrowInset = 42;
constexpr eng::Real kTextInset = 80;
constexpr eng::Colour kArrowGrey = 6710886;

o_zui_button* arrow(eng::InstId id) {
    return eng::rt().world.get<o_zui_button>(id);
}

// A disabled arrow is also greyed. An id without a button behind it is ignored.
void set_arrow(eng::InstId id, bool on) {
    if (o_zui_button* b = arrow(id)) {
        b->__enabled = on ? 1 : 0;
        b->image_blend = on ? eng::kWhite : kArrowGrey;
    }
}

}  // namespace

void m_popup_tip::tip_init() {
    event_inherited();
    __width = kWidth;
    __height = kHeight;
    caption = "TIP";
    button_close = lobby_close_button(*this, __width - 22, 22, 50)->id();
    const int art = eng::rt().assets.find_sprite("s_ui_map_arrow");
    for (int i = 0; i < 2; ++i) {
        // The left arrow sits at 42 and the right one at 560 - 42 = 518.
        const eng::Real at_x = i == 0 ? kArrowInset : __width - kArrowInset;
        auto* b = zui_create<o_zui_button>(*this, at_x, __height / 2 + 16, 0);
        b->__width = kArrowSize;
        b->__height = kArrowSize;
        b->sprite = art;
        // The frame tells the two arrows apart, and speed 0 keeps the sprite from animating away
        // from it.
        b->image_index = i;
        b->image_speed = 0;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        button[static_cast<std::size_t>(i)] = b->id();
    }
    tip_page = static_cast<int>(eng::rt().rng.irandom(loc().LANG_TIP_COUNT));
    event_user(5);
}

void m_popup_tip::page_refresh() {
    const __localize& t = loc();
    set_arrow(button[0], tip_page > 0);
    // LANG_TIP_COUNT is the index of the last tip, not how many there are. With a value of 9 the
    // pages run from 0 to 9, and the right arrow goes off at 9.
    set_arrow(button[1], tip_page < t.LANG_TIP_COUNT);
    tip_string = t.LANG_TIP[tip_page];
}

void m_popup_tip::click() {
    if (lastbutton == button_close) {
        __enabled = 0;
        opening = 0;
        return;
    }
    // The arrows are disabled at either end: the pages never wrap.
    if (lastbutton == button[0] && tip_page > 0) {
        --tip_page;
        event_user(5);
    } else if (lastbutton == button[1] && tip_page < loc().LANG_TIP_COUNT) {
        ++tip_page;
        event_user(5);
    }
}

void m_popup_tip::tip_draw() {
    o_ui_popup_draw(*this);
    eng::Gfx& g = zui_gfx();
    const eng::Real w = __width;
    const eng::Real h = __height;
    g.set_colour(eng::kWhite);
    // The panel spans 60 to 156 in the 184 high window, so its middle is 108, the same h / 2 + 16
    // at which the text is centred.
    x_ui_draw_panel(kSpritePanelDefault, 0, kTextInset, h / 2 - 32, w - 2 * kTextInset, 96);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.wrap = w - 2 * kTextInset;
    g.draw_text_ext(w / 2, h / 2 + 16, tip_string, o);
    // Both numbers get one added, turning indices into a count for the reader: page 0 with a last
    // index of 9 reads "1/10".
    g.draw_text(w / 2, h / 2 + 76,
                eng::str::cat(
                    {std::to_string(tip_page + 1), "/", std::to_string(loc().LANG_TIP_COUNT + 1)}));
    // Puts the alignment back to left and top, so that text drawn later does not come out centred.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
