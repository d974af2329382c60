/*
 * Plays queued notices one at a time on a single shared panel. re_hud_game_msg appends to the
 * queue `a` and raises user event 1 just for a panel it has made itself; a panel already there
 * moves on when on_step finishes a closing. show_next copies the front notice into the hud_ fields
 * and measures it, on_step turns `animate` into height and alpha, and on_draw_gui lays the row out
 * from those results.
 */
#include "game/stage_ui/hud_game_msg.h"

#include <algorithm>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_banner.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/panel.h"

namespace vm {

namespace {

// The last notice of the queue stays half as long again.
constexpr eng::Real kLastNoticeFactor = 1.5;
// At one tick a frame a notice opens in about 5 frames and closes in about 10.
constexpr eng::Real kOpenPerTick = 0.2;
constexpr eng::Real kClosePerTick = 0.1;

}  // namespace

void sys_hud_game_msg::on_create() {
    hud_get_msg = " " + loc().LANG_GET;
    dx = eng::rt().rooms.view().port_w / 2.0;
    image_alpha = 0;
}

bool sys_hud_game_msg::held() {
    return g2().interface_view == 0 || eng::rt().world.first<sys_hud_game_hmsg>() != nullptr;
}

void sys_hud_game_msg::on_step() {
    if (held()) {
        // Per frame, not per tick: a notice held back comes out with a
        // little more time than it went in with, never less.
        if (time > 0) time += 1;
        return;
    }
    const eng::Real d = delta_hud_current;
    if (opening == 1) {
        animate = std::min(animate + kOpenPerTick * d, 1.0);
    } else {
        animate -= kClosePerTick * d;
        // The return skips the placement below, so a negative progress never reaches it in this
        // frame: at -0.1 shut would be 1.21 and the alpha -0.21.
        if (animate < 0) {
            if (a.empty())
                instance_destroy();
            else
                event_user(1);
            return;
        }
    }
    // Squaring makes the motion slow down as it arrives. With animate at 0.2 shut is 0.64, so the
    // panel is 12.8 of its 20 pixels above rest and its alpha is 0.36.
    const eng::Real shut = (1 - animate) * (1 - animate);
    dy = dy_orig - shut * dy_move;
    image_alpha = 1 - shut;
    // The time also runs during the opening. Once it is used up this block stays idle until
    // show_next sets it again.
    if (time > 0) {
        time -= d;
        if (time <= 0) opening = 0;
    }
}

void sys_hud_game_msg::on_draw_gui(eng::Gfx& g) {
    if (held()) return;
    const eng::Real alpha = image_alpha;
    const eng::Real panel_w = std::max(w_min_width, w_width + c_length[1]);
    g.set_colour(eng::kWhite);
    g.set_alpha(alpha);
    x_ui_draw_panel(kSpritePanelDefault, 0, dx - panel_w / 2, dy - w_height / 2, panel_w, w_height);

    g.set_font(g2().FONT_12);
    g.set_valign(eng::VAlign::middle);
    if (hud_type == 0) {
        g.set_halign(eng::HAlign::centre);
        g.set_colour(hud_color);
        g.draw_text(dx, dy, hud_string);
    } else {
        // With widths 16, 100 and 40 a type 1 row is 156 wide: the icon starts at dx - 78, the
        // text at dx - 62 and the last part at dx + 38.
        const eng::Real row_w = c_length[0] + c_length[1] + (hud_type == 1 ? c_length[2] : 0);
        const eng::Real left = dx - row_w / 2;
        // Centred on its share of the row whatever the icon's origin.
        if (const eng::SpriteInfo* icon = eng::rt().assets.sprite(hud_icon)) {
            const eng::Real ix = left + icon->xorigin * icon_scale;
            const eng::Real iy = dy + (icon->yorigin - icon->height / 2.0) * icon_scale;
            g.draw_sprite_ext(hud_icon, 0, ix, iy, icon_scale, icon_scale, 0, eng::kWhite, alpha);
        }
        g.set_halign(eng::HAlign::left);
        g.set_colour(hud_color);
        g.draw_text(left + c_length[0], dy, hud_string);
        if (hud_type == 1) {
            g.set_colour(eng::kWhite);
            g.draw_text(left + c_length[0] + c_length[1], dy, hud_get_msg);
        }
    }
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

void sys_hud_game_msg::show_next() {
    if (a.empty()) return;
    // A copy, because the erase below would leave a reference dangling.
    const HudMessage next = a.front();
    a.erase(a.begin());
    count = static_cast<int>(a.size());
    hud_type = next.type;
    hud_string = next.text;
    hud_color = next.colour;
    hud_icon = next.icon;
    eng::Gfx& g = eng::rt().gfx;
    // The font is shared drawing state, so the one in use is put back after measuring.
    const int font = g.font();
    g.set_font(g2().FONT_12);
    const eng::SpriteInfo* icon = eng::rt().assets.sprite(hud_icon);
    c_length = {icon != nullptr ? icon->width * icon_scale : 0, g.string_width(hud_string),
                g.string_width(hud_get_msg)};
    g.set_font(font);
    // count already leaves this notice out, so 0 means nothing waits behind it: 135 ticks instead
    // of 90. A notice queued later does not shorten it.
    time = count > 0 ? view_delay : view_delay * kLastNoticeFactor;
    // It opens from wherever the last closing left it.
    opening = 1;
}

void re_hud_game_msg(int type, std::string_view text, eng::Colour colour, int icon) {
    if (!eng::has_rt()) return;
    eng::World& world = eng::rt().world;
    auto* panel = world.first<sys_hud_game_msg>();
    const bool made = panel == nullptr;
    if (made) panel = world.create<sys_hud_game_msg>(0, 0);
    panel->a.push_back(HudMessage{type, std::string(text), colour, icon});
    panel->count = static_cast<int>(panel->a.size());
    // Raised after the push, since show_next does nothing on an empty queue. Raising it for an
    // existing panel would cut off the notice on show.
    if (made) panel->event_user(1);
}

}  // namespace vm
