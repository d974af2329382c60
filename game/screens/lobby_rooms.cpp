#include "game/screens/lobby_rooms.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/room.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/text/languages.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/widgets/panel.h"
#include "game/widgets/popup.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kWindowWidth = 624;
constexpr eng::Real kWindowHeight = 328;
constexpr eng::Real kWindowDepth = -10;

}  // namespace

// --- windows -------------------------------------------------------------------------

void lobby_plain_window::window_init() {
    __width = kWindowWidth;
    __height = kWindowHeight;
    image_speed = 0;
    caption = window_caption();
    button_close = lobby_close_button(*this, kWindowWidth - 20, 20, 32)->id();
}

void lobby_plain_window::click() {
    if (lastbutton == button_close) lobby_press_tab(0);
}

void lobby_plain_window::window_draw() {
    eng::Gfx& g = zui_gfx();
    g.set_colour(eng::kWhite);
    x_ui_draw_window(kSpriteWindowFrame, 0, 0, 0, __width, __height);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    g.draw_text(__width / 2, 26, caption);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

std::string m_stat_window::window_caption() const {
    return loc().LANG_CHARACTER;
}

// --- roots ---------------------------------------------------------------------------

void lobby_window_root::on_step() {
    lobby_slide();
}

void lobby_window_root::on_room_end() {
    if (auto* w = eng::rt().world.get<parent_lobby_window>(window)) w->leave_room();
    parent_lobby::on_room_end();
}

void lobby_window_root::root_build() {
    frame_build();
    popup_exit = eng::kNoone;
    const eng::View& v = eng::rt().rooms.view();
    __width = v.w;
    __height = v.h;
    if (ZuiWidget* w = zui_create(*this, v.w / 2, v.h / 2 - 14, window_type(), kWindowDepth)) {
        window = w->id();
        window_y_orig = w->__y;
    }
    // Placed for the first frame of the slide: above the view.
    slide_windows(lobby_slide_offset(animate));
    if ((g2().game_tutorial & tutorial_bit()) == 0) tutorial_start(tutorial_script());
}

unsigned m_stat::tutorial_bit() const {
    return 4;
}
int m_stat::tutorial_script() const {
    return kTutorialScriptStatM;
}
unsigned m_skill::tutorial_bit() const {
    return 8;
}
int m_skill::tutorial_script() const {
    return kTutorialScriptSkillM;
}
unsigned m_inven::tutorial_bit() const {
    return 32;
}
int m_inven::tutorial_script() const {
    return kTutorialScriptInven;
}
unsigned m_shop::tutorial_bit() const {
    return 16;
}
int m_shop::tutorial_script() const {
    return kTutorialScriptShop;
}

}  // namespace vm
