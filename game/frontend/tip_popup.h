#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "game/widgets/popup.h"

namespace vm {

// The tip popup of the tab bar: one tip at a time, opened on a random one,
// paged with two arrows that stop at either end.
class m_popup_tip final : public o_ui_popup {
  public:
    // 0 to LANG_TIP_COUNT.
    int tip_page = 0;
    std::string tip_string;
    eng::InstId button_close = eng::kNoone;
    // 0 the previous tip (left), 1 the next (right).
    std::array<eng::InstId, 2> button{eng::kNoone, eng::kNoone};

    // 14 init, 15 draw, 0 a click, 5 page refresh.
    static void events(eng::EventTable<m_popup_tip>& e) {
        e.user(14, &m_popup_tip::tip_init);
        e.user(15, &m_popup_tip::tip_draw);
        e.user(0, &m_popup_tip::click);
        e.user(5, &m_popup_tip::page_refresh);
    }

  private:
    void tip_init();
    void tip_draw();
    void click();
    void page_refresh();
};

}  // namespace vm
