#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/events.h"
#include "engine/world/instance.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The in-stage developer window: god mode of the stage interface and a kill
// of every actor but the player's. Building it switches god mode off.
class m_debug_menu_ingame final : public o_ui_popup {
  public:
    eng::InstId button_close = eng::kNoone;
    eng::InstId button_god = eng::kNoone;
    eng::InstId button_kill = eng::kNoone;

    static void events(eng::EventTable<m_debug_menu_ingame>& e) {
        e.user(14, &m_debug_menu_ingame::build);
        e.user(0, &m_debug_menu_ingame::click);
    }

  private:
    void build();
    void click();
};

// The developer window: the stage unlock toggle (with a direction of its
// own, so every new window starts by resetting), the value dialog, the skill
// book reset and the shop refill.
class m_debug_menu final : public o_ui_popup {
  public:
    eng::InstId button_close = eng::kNoone;
    eng::InstId button_stage = eng::kNoone;
    eng::InstId button_value = eng::kNoone;
    eng::InstId button_swipe = eng::kNoone;
    eng::InstId button_item = eng::kNoone;
    int debug_map_toggle = 0;

    static void events(eng::EventTable<m_debug_menu>& e) {
        e.user(14, &m_debug_menu::build);
        e.user(0, &m_debug_menu::click);
    }

  private:
    void build();
    void click();
};

// A red line with a dot at each end that fades out over ten frames and then
// removes itself. Its creator sets the far end right after creating it.
class draw_line_delay final : public eng::Instance {
  public:
    eng::Real target_x = 0;
    eng::Real target_y = 0;
    eng::Real opacity = 1;

  protected:
    void on_create() override;
    void on_draw(eng::Gfx& g) override;
};

// Both windows are 420 by 304.
inline constexpr eng::Real kDebugMenuW = 420;
inline constexpr eng::Real kDebugMenuH = 304;
inline constexpr eng::Real kDebugMenuDepth = -10000;

// Opens a developer window in the middle of the widget root; null without one.
ZuiWidget* debug_menu_open(eng::TypeId type);
template <class T>
T* debug_menu_open() {
    return static_cast<T*>(debug_menu_open(eng::type_of<T>()));
}

}  // namespace vm
