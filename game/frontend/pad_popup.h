#pragma once

#include <string>

#include "engine/core/types.h"
#include "game/widgets/popup.h"

namespace vm {

// The gamepad help: the pad's picture and what each of its buttons does.
// The options popup opens it, just above itself, when the pad is switched on.
class m_popup_pad final : public o_ui_popup {
  public:
    // The help lines joined by "#".
    std::string pad_string;
    eng::InstId button_close = eng::kNoone;

    // 14 init, 15 draw, 0 a click.
    static void events(eng::EventTable<m_popup_pad>& e) {
        e.user(14, &m_popup_pad::pad_init);
        e.user(15, &m_popup_pad::pad_draw);
        e.user(0, &m_popup_pad::click);
    }

  private:
    void pad_init();
    void pad_draw();
    void click();
};

// Depth of the gamepad help and its dim layer: in front of the options.
inline constexpr eng::Real kPadPopupDepth = -1001;

}  // namespace vm
