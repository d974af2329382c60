#include "game/stage_ui/hud_game_msg.h"

#include <utility>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/text/languages.h"

namespace vm {

namespace {

// An entry with nothing behind it stays half as long again.
constexpr eng::Real kLastEntryStretch = 1.5;

}  // namespace

void sys_hud_game_msg::on_create() {
    hud_get_msg = " " + loc().LANG_GET;
    dx = eng::rt().rooms.view().port_w / 2.0;
    image_alpha = 0;
}

void sys_hud_game_msg::queue(HudMessageRow row) {
    a.push_back(std::move(row));
    count = static_cast<int>(a.size());
}

void sys_hud_game_msg::show_next() {
    if (a.empty()) return;
    HudMessageRow row = std::move(a.front());
    a.erase(a.begin());
    count = static_cast<int>(a.size());
    hud_type = row.type;
    hud_string = std::move(row.text);
    hud_color = row.colour;
    hud_icon = row.icon;

    eng::Runtime& r = eng::rt();
    eng::Gfx& g = r.gfx;
    const int font = g.font();
    g.set_font(g2().FONT_12);
    const eng::SpriteInfo* icon = r.assets.sprite(hud_icon);
    c_length[0] = (icon != nullptr ? icon->width : 0) * icon_scale;
    c_length[1] = g.string_width(hud_string);
    c_length[2] = g.string_width(hud_get_msg);
    g.set_font(font);

    opening = 1;
    time = a.empty() ? view_delay * kLastEntryStretch : view_delay;
}

void re_hud_game_msg(int type, const std::string& text, eng::Colour colour, int icon) {
    if (!eng::has_rt()) return;
    eng::World& w = eng::rt().world;
    HudMessageRow row{type, text, colour, icon};
    if (auto* panel = w.first<sys_hud_game_msg>()) {
        panel->queue(std::move(row));
        return;
    }
    auto* panel = w.create<sys_hud_game_msg>(0, 0);
    panel->queue(std::move(row));
    panel->event_user(1);
}

}  // namespace vm
