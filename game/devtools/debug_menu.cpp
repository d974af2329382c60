/*
 * Builds the two developer windows, handles their buttons, and draws a short-lived fading line.
 * Each window's build makes a close button and a centred column of panel buttons and keeps their
 * ids; the buttons report to the window, whose click compares lastbutton with those ids. The
 * in-stage window switches god mode on the current stage interface, if there is one, while the
 * other window hands its choices to the developer operations.
 */
#include "game/devtools/debug_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/devtools/dev_ops.h"
#include "game/frontend/lobby.h"
#include "game/stage_ui/stage_interface.h"
#include "game/widgets/button.h"

namespace vm {

namespace {

constexpr eng::Real kCloseInset = 22;
constexpr eng::Real kCloseSize = 50;
constexpr eng::Real kButtonW = 156;
constexpr eng::Real kButtonH = 50;
constexpr eng::Real kButtonGap = 6;
// The column's middle, under the title.
constexpr eng::Real kColumnMiddle = 172;
constexpr eng::Real kLineRadius = 16;
constexpr eng::Real kFadeStep = 0.1;

eng::InstId close_button(o_ui_popup& w) {
    return lobby_close_button(w, w.__width - kCloseInset, kCloseInset, kCloseSize)->id();
}

// Panel buttons of one column, centred on the window, in the given order.
template <std::size_t N>
std::array<eng::InstId, N> column(o_ui_popup& w, const std::array<std::string_view, N>& captions) {
    std::array<eng::InstId, N> ids{};
    // The first button's middle lies half the column above the centre and half a button down
    // again. Four buttons take 4 x 50 + 3 x 6 = 218, so they stand at y 88, 144, 200 and 256; two
    // take 106 and stand at 144 and 200.
    const eng::Real height = N * kButtonH + (N - 1) * kButtonGap;
    eng::Real y = kColumnMiddle - height / 2 + kButtonH / 2;
    for (std::size_t i = 0; i < N; ++i) {
        auto* b = zui_create<o_ui_button>(w, w.__width / 2, y, 0);
        b->__width = kButtonW;
        b->__height = kButtonH;
        b->image_speed = 0;
        b->caption = std::string(captions[i]);
        zui_button_set_callback(*b, ui_button_callback_object, w.id());
        ids[i] = b->id();
        y += kButtonH + kButtonGap;
    }
    return ids;
}

void close(o_ui_popup& w) {
    w.__enabled = 0;
    w.opening = 0;
}

// Looked up on every use and null when there is no stage interface, so callers check it first.
sys_interface* stage_ui_target() {
    return eng::rt().world.get<sys_interface>(g2().sys_interface_id);
}

}  // namespace

void m_debug_menu_ingame::build() {
    event_inherited();
    __width = kDebugMenuW;
    __height = kDebugMenuH;
    caption = "!DEBUG MODE INGAME!";
    button_close = close_button(*this);
    const auto ids = column<2>(*this, {"GODMODE ONOFF", "MOB ALLKILL"});
    button_god = ids[0];
    button_kill = ids[1];
    if (sys_interface* hud = stage_ui_target()) hud->debug_god_toggle = 0;
}

void m_debug_menu_ingame::click() {
    if (lastbutton == button_close) {
        close(*this);
    } else if (lastbutton == button_god) {
        if (sys_interface* hud = stage_ui_target())
            hud->debug_god_toggle = hud->debug_god_toggle == 1 ? 0 : 1;
    } else if (lastbutton == button_kill) {
        dev_kill_actors(false);
    }
}

void m_debug_menu::build() {
    event_inherited();
    __width = kDebugMenuW;
    __height = kDebugMenuH;
    caption = "!DEBUG MODE!";
    debug_map_toggle = 0;
    button_close = close_button(*this);
    const auto ids = column<4>(*this, {"STAGE ONOFF", "FIX VALUE", "ALL SKILL RESET", "EPIC ITEM"});
    button_stage = ids[0];
    button_value = ids[1];
    button_swipe = ids[2];
    button_item = ids[3];
}

void m_debug_menu::click() {
    if (lastbutton == button_close)
        close(*this);
    else if (lastbutton == button_stage)
        dev_stage_unlock_toggle(debug_map_toggle);
    else if (lastbutton == button_value)
        dev_value_dialog(kWindowValuePrompts);
    else if (lastbutton == button_swipe)
        dev_skill_book_reset();
    else if (lastbutton == button_item)
        dev_shop_refill();
}

void draw_line_delay::on_create() {
    // Until its creator sets a far end the line has no length, rather than running to (0, 0).
    target_x = x;
    target_y = y;
}

void draw_line_delay::on_draw(eng::Gfx& g) {
    // Opacity falls before drawing, so the first frame shows 0.9 and the tenth 0. The eleventh
    // stores -0.1 but still draws at alpha 0 through the max below, and the twelfth finds it
    // negative here and removes the line.
    if (opacity < 0) {
        instance_destroy();
        return;
    }
    // Tenths kept exact, so the tenth step lands on 0 and not a hair above.
    opacity = std::round((opacity - kFadeStep) * 10) / 10;
    g.set_colour(255);
    g.set_alpha(std::max<eng::Real>(0, opacity));
    g.draw_circle(x, y, kLineRadius, false);
    g.draw_line(x, y, target_x, target_y);
    g.draw_circle(target_x, target_y, kLineRadius, false);
    // Alpha stays set on the Gfx object, so it goes back to full for whatever draws next.
    g.set_alpha(1);
}

ZuiWidget* debug_menu_open(eng::TypeId type) {
    o_zui_main* root = zui_main();
    if (root == nullptr) return nullptr;
    return zui_create(*root, root->__width / 2, root->__height / 2, type, kDebugMenuDepth);
}

}  // namespace vm
