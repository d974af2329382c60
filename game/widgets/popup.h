#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The base of the modal popups (never made by itself): the springy opening
// and closing, the enabling, the visibility by the popup stack, the dim
// overlay's alpha and the removal, all in its HUD tick (user event 9).
//
// Window popups derive from it: their user event 14 runs this one's first
// (which pushes them on the popup stack), their user event 9 runs this one's,
// and they close by setting opening to 0.
class o_ui_popup : public ZuiWidget {
  public:
    // 0 closed to 1 fully open, moved by 0.1 per HUD tick.
    eng::Real animate = 0;
    // 1 while opening or open, 0 once closing has begun.
    int opening = 1;
    // Its dim overlay (o_ui_black); the creator sets it.
    eng::InstId black = eng::kNoone;
    // 1 while on the popup stack (window popups).
    int __pushed = 0;
    // The title drawn at the top of the frame.
    std::string caption;

    static void events(eng::EventTable<o_ui_popup>& e) {
        e.user(14, &o_ui_popup::popup_init);
        e.user(15, &o_ui_popup::popup_draw);
        e.user(9, &o_ui_popup::popup_tick);
    }

  protected:
    void popup_init();
    void popup_draw();
    void popup_tick();
    // The base's HUD tick (algorithm of the animation); false once the popup
    // removed itself.
    bool popup_animate();
};

// A question, warning or confirmation: title, text and one to three buttons,
// in front of everything. One is shown at a time, the others wait; the
// answer goes to the creator's user event 10 with the popup in lastpopup and
// the button's index in button.
class o_ui_popup_message final : public o_ui_popup {
  public:
    // The creator, which receives user event 10.
    eng::InstId cbinstance = eng::kNoone;
    std::array<eng::InstId, 3> button_select = {eng::kNoone, eng::kNoone, eng::kNoone};
    // The index of the button that closed it; -1 until then.
    int button = -1;
    // 1 once it became the one active message popup.
    int activate = 0;
    int callbacked = 0;
    eng::InstId message_label = eng::kNoone;
    // The notice popup's image widget and spinner.
    eng::InstId notice_image = eng::kNoone;
    eng::InstId notice_loading = eng::kNoone;
    // The loaded image, freed when the popup is answered; -1 none.
    int cleanup_sprite = -1;
    // The notice popup's image request; -1 none.
    std::int64_t notice_request = -1;
    // Values a creator keeps on the popup (an index, a price, an item) and
    // reads back through lastpopup when it is called back.
    std::map<std::string, eng::Real> creator_values;

    // 14 init, 0 one of its buttons fired, 9 HUD tick; it draws as a popup.
    static void events(eng::EventTable<o_ui_popup_message>& e) {
        e.user(14, &o_ui_popup_message::message_init);
        e.user(0, &o_ui_popup_message::button_fired);
        e.user(9, &o_ui_popup_message::message_tick);
    }

  protected:
    void on_async(const eng::AsyncEvent& e) override;

  private:
    void message_init();
    void button_fired();
    void message_tick();
};

// Asks a question as `creator`: count (1-3) buttons labelled label0..label2
// (labels past count unused). Null when there is no widget root.
o_ui_popup_message* ui_popup_message(eng::Instance& creator, std::string_view title,
                                     std::string_view text, int count, std::string_view label0,
                                     std::string_view label1, std::string_view label2);
// The same, for the price questions.
o_ui_popup_message* ui_popup_message_cash(eng::Instance& creator, std::string_view title,
                                          std::string_view text, int count, std::string_view label0,
                                          std::string_view label1, std::string_view label2);
// A notice with one Confirm button and, for an address longer than 8
// characters, an image asked of the engine. Nothing in the game calls it.
o_ui_popup_message* ui_popup_message_notice(eng::Instance& creator, std::string_view text,
                                            std::string_view image_address);

// The base init every popup type runs first in its user event 14.
void ui_popup_initialize(o_ui_popup& popup);
// The base draw: the window frame and the title with its wings.
void o_ui_popup_draw(o_ui_popup& popup);

// The popup stack of global2 (__popup, __popups): window popups only.
void ui_popup_stack_push(eng::InstId popup);
void ui_popup_stack_pop();
// The top window, none (-4) for an empty stack.
eng::InstId ui_popup_stack_top();
void ui_popup_stack_reset();
// Drops entries whose window no longer exists, keeping the order of the
// others: windows of a room that was left go without their destroy handlers.
void ui_popup_stack_drop_gone();

// Depth of every message popup and its overlay: in front of every window.
inline constexpr eng::Real kMessagePopupDepth = -50000000;
// The window frame image.
inline constexpr int kSpriteWindowFrame = 1327;

}  // namespace vm
