/*
 * Builds the gold shortage popup from the localized strings, with LANG_COST[0] passed into its
 * message text.
 */
#include "game/items/gold_notice.h"

#include "game/text/languages.h"
#include "game/text/text_rules.h"

namespace vm {

o_ui_popup_message* ui_gold_shortfall_notice(eng::Instance& creator) {
    const __localize& t = loc();
    return ui_popup_message(creator, t.LANG_POPUP_NAME[8],
                            x_string_pass_1(t.LANG_POPUP_NAME[3], t.LANG_COST[0]), 1,
                            t.LANG_CONFIRM, "", "");
}

}  // namespace vm
