#pragma once

#include "engine/world/instance.h"
#include "game/widgets/popup.h"

namespace vm {

// The lobby's answer to a price the gold does not cover: a one-button
// message popup ("Re-confirm", "Gold Needed", Confirm) whose closing changes
// nothing. Its answer reaches the creator's user event 10 like any popup's.
// Null without a widget root.
o_ui_popup_message* ui_gold_shortfall_notice(eng::Instance& creator);

}  // namespace vm
