#pragma once

#include "game/widgets/popup.h"

namespace vm {

// A window popup of the tab bar that is only its frame, its title and its
// close button so far; the options and the tips fill theirs in.
class lobby_frame_popup : public o_ui_popup {
  public:
    eng::InstId button_close = eng::kNoone;

    // 14 init (after the popup base's), 0 a click, 9 and 15 the base's.
    static void events(eng::EventTable<lobby_frame_popup>& e) {
        e.user(14, &lobby_frame_popup::frame_init);
        e.user(0, &lobby_frame_popup::click);
    }

  protected:
    void frame_init();
    void click();
    // The popup's size and title, set by the init.
    virtual void popup_size() = 0;
};

// The options popup of the tab bar.
class m_popup_setting final : public lobby_frame_popup {
  protected:
    void popup_size() override;
};

// The tip popup of the tab bar.
class m_popup_tip final : public lobby_frame_popup {
  protected:
    void popup_size() override;
};

}  // namespace vm
