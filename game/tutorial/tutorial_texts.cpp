/*
 * Tests and sets the bits of one saved integer, and answers two small questions for tutorial
 * steps: the wording of a press prompt and the id of the open popup's first button.
 */
#include "game/tutorial/tutorial_texts.h"

#include "game/core/global2.h"
#include "game/core/save_file.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/text/text_rules.h"
#include "game/widgets/popup.h"

namespace vm {

bool tutorial_shown(unsigned bit) {
    return (g2().game_tutorial & bit) != 0;
}

void tutorial_flag_set(unsigned bit) {
    g2().game_tutorial |= bit;
    x_save_to_file();
}

void tutorial_flag_set_once(unsigned bit) {
    // The test spares a repeated save: tutorial_flag_set writes the file even when the bit is
    // already set.
    if (!tutorial_shown(bit)) tutorial_flag_set(bit);
}

std::string tutorial_select_prompt(std::string_view name) {
    const __localize& t = loc();
    return x_string_pass_1(t.LANG_TUTORIAL_MSGSELECT,
                           x_korean_name_filter(name, t.LANG_LOCAL[0], t.LANG_LOCAL[1]));
}

eng::InstId tutorial_popup_yes() {
    const auto* popup = eng::rt().world.first<o_ui_popup_message>();
    return popup == nullptr ? eng::kNoone : popup->button_select[0];
}

}  // namespace vm
