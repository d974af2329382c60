/*
 * Sells inventory slots in two stages. Asking shows a popup with the current price; settling, once
 * the answer is Yes, reads capacity and gold afresh and works out the price again, so the figure
 * in the popup does not decide what is paid. A negative price means there is no offer.
 */
#include "game/items/inventory_extend.h"

#include <string>

#include "game/core/save_file.h"
#include "game/core/value_store.h"
#include "game/items/inventory.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/text/text_rules.h"
#include "game/widgets/button.h"
#include "game/widgets/popup.h"

namespace vm {

eng::InstId inven_extend_ask(eng::Instance& creator) {
    const int price = inven_extend_price(sv_get(sv_inven_size));
    if (price < 0) return eng::kNoone;
    const auto& l = loc();
    const std::string cost = std::to_string(price) + l.LANG_COST[0];
    o_ui_popup_message* popup =
        ui_popup_message(creator, l.LANG_POPUP_NAME[8], x_string_pass_1(l.LANG_POPUP_DEC[51], cost),
                         2, l.LANG_YES, l.LANG_NO, "");
    return popup == nullptr ? eng::kNoone : popup->id();
}

int inven_extend_settle() {
    const int capacity = sv_get(sv_inven_size);
    const int price = inven_extend_price(capacity);
    // Gold equal to the price is enough: 2500 gold at capacity 20 leaves 0 gold and 25 slots.
    if (price < 0 || sv_get(sv_gold) < price) return 0;
    sv_set(sv_gold, sv_get(sv_gold) - price);
    sv_set(sv_inven_size, capacity + kInventoryCapacityStep);
    // Saved after both values are set, so the file holds the payment and the new slots together.
    x_save_to_file();
    return 1;
}

void x_inven_button_refresh(o_ui_button& button) {
    const bool full = sv_get(sv_inven_size) >= kInventoryCapacityMax;
    button.sprite = full ? kPanelDisabled : kPanelAction;
    button.__enabled = full ? 0 : 1;
}

}  // namespace vm
