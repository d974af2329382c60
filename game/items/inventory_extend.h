#pragma once

#include "engine/world/instance.h"

namespace vm {

class o_ui_button;

// Panel looks of the extension button.
inline constexpr int kPanelAction = 1313;
inline constexpr int kPanelDisabled = 1312;

// Asks, as `creator`, whether to buy the next +5 slots at today's price; its
// answer reaches the creator's popup-answer event. kNoone, and no question,
// at capacity 40 or more or without a widget root.
eng::InstId inven_extend_ask(eng::Instance& creator);

// Offers the extension from a window; the question goes into its popup_extend.
// At capacity 40 or more nothing happens.
template <class Caller>
void x_inven_extend_call(Caller& self) {
    const eng::InstId popup = inven_extend_ask(self);
    if (popup != eng::kNoone) self.popup_extend = popup;
}

// The window's Yes: with gold for the price at the capacity of this moment,
// takes it, adds 5 slots, writes the save file and answers 1; else changes
// nothing and answers 0 (the window shows the gold shortfall notice).
int inven_extend_settle();

// Capacity 40 or more: the disabled look and disabled; else the action look
// and enabled.
void x_inven_button_refresh(o_ui_button& button);

}  // namespace vm
