#include "game/stage_ui/hud_game_msg.h"

#include "engine/runtime/runtime.h"
#include "game/text/languages.h"

namespace vm {

namespace {

// The last notice of the queue stays half as long again.
constexpr eng::Real kLastNoticeFactor = 1.5;

}  // namespace

void sys_hud_game_msg::on_create() {
    hud_get_msg = " " + loc().LANG_GET;
}

void sys_hud_game_msg::show_next() {
    if (a.empty()) return;
    const HudMessage next = a.front();
    a.erase(a.begin());
    count = static_cast<int>(a.size());
    hud_type = next.type;
    hud_string = next.text;
    hud_color = next.colour;
    hud_icon = next.icon;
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
    if (made) panel->event_user(1);
}

}  // namespace vm
