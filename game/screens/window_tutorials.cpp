/*
 * Holds the guided tours of the skill, inventory and shop windows as three constant step tables
 * and plays them by step number. window_tutorials_install registers one small function per table;
 * each call of such a function hands its table and the step to tutorial_play. Captions, targets
 * and spotlights are lambdas rather than stored values, so they read the language texts and the
 * window when they are run. The skill tour also acts on the game: between its first tab press and
 * the learn press it moves the window's selection and adds gold. The steps of the other two tours
 * change nothing themselves but their own shown flag.
 */
#include "game/screens/window_tutorials.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/skill_record.h"
#include "game/core/value_store.h"
#include "game/screens/inven_window.h"
#include "game/screens/shop_window.h"
#include "game/screens/skill_window.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/text/text_rules.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/tutorial/tutorial_texts.h"

namespace vm {

namespace {

using K = TutorialStepKind;
using C = TutorialCaption;
// Used in the skill tour by the yes press on the learn question and by each wait after the opening
// one. The caption steps leave the depth at its default.
constexpr eng::Real kAbove = kTutorialDepthAbovePopups;

// Fetched anew on each call and not cached, so a caption is built from the texts in force when its
// step runs.
const __localize& t() {
    return loc();
}

// The word for a tab called X.
std::string tab_name(std::string_view word) {
    return x_string_pass_1(t().LANG_TUTORIAL_MSGTAB, word);
}

// A spotlight without an arrow on a control as last drawn, through its
// corners.
TutorialSpot spot_on(eng::InstId control) {
    // Takes any control as a plain widget, so the inventory's and the shop's buttons share this
    // helper. A control that is gone gives a default spot instead of a read through null.
    const ZuiWidget* w = zui_get(control);
    if (w == nullptr) return {};
    // Width and height take the same corner scale, so the spot keeps the control's proportions.
    return {w->__dx, w->__dy, w->__width * kTutorialCornerScale, w->__height * kTutorialCornerScale,
            0};
}

// --- skill window ----------------------------------------------------------------

// The skill window's tabs, left to right: active, action and passive skills.
constexpr std::size_t kActiveTab = 0;
// The tab order is not the order of the type words: tabs 0, 1 and 2 are named by LANG_SYS_TYPE 2,
// 1 and 0. A step must therefore pair the two by hand, as kPassiveTab with word 0.
constexpr std::size_t kActionTab = 1;
constexpr std::size_t kPassiveTab = 2;

// The first action skill of characters 0 and 1; -1 for the others.
int first_action_skill() {
    // The -1 also steers the tour: the wait after the action tab press has an ends check that
    // stops the script when this result is below 0, so the learn steps run for characters 0 and 1
    // alone.
    switch (sv_get(sv_char)) {
        case 0:
            return 2;
        case 1:
            return 30;
        default:
            return -1;
    }
}

// Looked up again on each call, because an id or pointer kept from an earlier step could outlive
// the window. The result is null when no such window exists, and both callers check for that.
m_skill_window* skill_window() {
    return eng::rt().world.first<m_skill_window>();
}

// The skill of the window's selected row; -1 without one.
int the_skill() {
    const m_skill_window* w = skill_window();
    return w != nullptr ? w->selected_skill() : -1;
}
// The empty name without a selection keeps -1 from being used as an index into LANG_SKILL_DB.
// Captions ask for the name each time they are built, so they follow the window's current row.
std::string the_skill_name() {
    const int skill = the_skill();
    return skill >= 0 ? t().LANG_SKILL_DB[skill][0] : std::string();
}

// Selects the character's first action skill where the list holds it (else
// the selection stays) and grants the selected skill's price, which the learn
// press then asks for.
void pick_and_grant() {
    // Without the window there is nothing to select and no price to look up, so no gold is given
    // either.
    m_skill_window* w = skill_window();
    if (w == nullptr) return;
    // For character 0 this looks for the row of skill 2, for character 1 that of skill 30. The row
    // is a place in the window's list, not a skill number.
    const int row = w->position_of(first_action_skill());
    if (row >= 0) {
        // The new row and the cleared equipindex are written before the two events, so that both
        // events already run on the new selection.
        w->selected = row;
        w->equipindex = -1;
        w->event_user(2);
        w->event_user(3);
    }
    // Asks the window again instead of reusing first_action_skill, because the price must belong
    // to the skill that is really selected. If the list lacks skill 2 and another row stays
    // selected, that row's price is granted.
    const int skill = w->selected_skill();
    // The price is added on top of the gold the player has, so each run of this step pays once
    // more. It must run exactly once per tour.
    if (skill >= 0) sv_add(sv_gold, g2().db_skill.num(skill, SkillCol::skill_price));
}

// The index counts the window's tabs, so pass one of the tab constants and not a type word number.
eng::InstId skill_tab(std::size_t i) {
    return tutorial_control(&m_skill_window::button_category, i);
}

// The order carries the lesson: the action tab is pressed, pick_and_grant selects and pays, then
// come the learn press, the yes of its question and the captions about the learned skill. The
// grant has to stay before the learn press, which asks for the price. The captions read entries 0,
// 2, 3, 4, 6, 8 and 9 of LANG_TUTORIAL_SKILLM; the skipped 1, 5 and 7 fall on the three tab
// presses, which use the common select prompt. The flag is set with the first caption, not at the
// end.
constexpr std::array kSkillM{
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_SKILLM[0], t().LANG_SKILL); },
        .also = [] { tutorial_flag_set_once(kTutorialSkillShown); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return tutorial_select_prompt(t().LANG_SYS_TYPE[1]); },
                 .target = [] { return skill_tab(kActionTab); }},
    TutorialStep{.kind = K::wait,
                 .depth = kAbove,
                 .delay = 2,
                 .also = pick_and_grant,
                 .ends = [] { return first_action_skill() < 0; }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text =
                     [] {
                         // Built after the pick, so the name is that of the skill just paid for,
                         // as long as the selection has not moved since.
                         return x_string_pass_2(t().LANG_TUTORIAL_SKILLM[2], the_skill_name(),
                                                t().LANG_LEARN);
                     },
                 .target = [] { return tutorial_control(&m_skill_window::skill_purchase); }},
    TutorialStep{.kind = K::wait, .depth = kAbove, .delay = 15},
    TutorialStep{.kind = K::press, .depth = kAbove, .target = tutorial_popup_yes},
    TutorialStep{.kind = K::wait, .depth = kAbove, .delay = 15},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_SKILLM[3], the_skill_name()); }},
    TutorialStep{.kind = K::tap,
                 .caption = C::bottom,
                 .text =
                     [] {
                         // The order of the two values matters: the skill's name first, then the
                         // word for action skills, the type of the skill just learned.
                         return x_string_pass_2(t().LANG_TUTORIAL_SKILLM[4], the_skill_name(),
                                                t().LANG_SYS_TYPE[1]);
                     }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return tutorial_select_prompt(t().LANG_SYS_TYPE[0]); },
                 .target = [] { return skill_tab(kPassiveTab); }},
    TutorialStep{.kind = K::tap,
                 .caption = C::bottom,
                 .text =
                     [] {
                         // Word 0 is the passive type, matching the tab pressed one step earlier.
                         return x_string_pass_2(t().LANG_TUTORIAL_SKILLM[6], t().LANG_SYS_TYPE[0],
                                                t().LANG_ACCOUNT_BOUND);
                     }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return tutorial_select_prompt(t().LANG_SYS_TYPE[2]); },
                 .target = [] { return skill_tab(kActiveTab); }},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_SKILLM[8], t().LANG_SYS_TYPE[2]); }},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_SKILLM[9], t().LANG_SKILL); }},
    TutorialStep{.kind = K::wait, .depth = kAbove, .delay = 5},
    TutorialStep{.kind = K::end},
};

// --- inventory -------------------------------------------------------------------

eng::InstId inven_tab(std::size_t i) {
    // Here tab and item word share one number, unlike in the shop, so inven_tab(3) and
    // LANG_SYS_ITEM[3] belong together.
    return tutorial_control(&m_inven_window::button_category, i);
}
// The select prompt of item tab i, named by its tab name.
std::string inven_tab_prompt(std::size_t i) {
    // Two texts are nested: the item word is first put into the tab pattern, and the result is
    // then put into the select prompt.
    return tutorial_select_prompt(tab_name(t().LANG_SYS_ITEM[i]));
}
// Caption n of the inventory tutorial with "%%1" = the tab name of item tab i.
std::string inven_tab_text(std::size_t n, std::size_t i) {
    // The table calls this with n = 2 * i + 2, so tab 0 reads caption 2 and tab 3 reads caption 8.
    // A new tab in between would shift both numbers.
    return x_string_pass_1(t().LANG_TUTORIAL_INVEN[n], tab_name(t().LANG_SYS_ITEM[i]));
}

// Each tab takes a pair of steps, a press on it and then a tap caption about it, so the caption
// shows after its tab was chosen. The extension button is only lit during a tap step and is no
// press target, so the tour does not ask for an extension.
constexpr std::array kInven{
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_INVEN[0], t().LANG_INVENTORY); },
        .also = [] { tutorial_flag_set(kTutorialInvenShown); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return inven_tab_prompt(0); },
                 .target = [] { return inven_tab(0); }},
    TutorialStep{.kind = K::tap, .caption = C::bottom, .text = [] { return inven_tab_text(2, 0); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return inven_tab_prompt(1); },
                 .target = [] { return inven_tab(1); }},
    TutorialStep{.kind = K::tap, .caption = C::bottom, .text = [] { return inven_tab_text(4, 1); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return inven_tab_prompt(2); },
                 .target = [] { return inven_tab(2); }},
    TutorialStep{.kind = K::tap, .caption = C::bottom, .text = [] { return inven_tab_text(6, 2); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return inven_tab_prompt(3); },
                 .target = [] { return inven_tab(3); }},
    TutorialStep{.kind = K::tap, .caption = C::bottom, .text = [] { return inven_tab_text(8, 3); }},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text =
            [] { return x_string_pass_1(t().LANG_TUTORIAL_INVEN[9], t().LANG_INVENTORY_EXPAND); },
        .spot = [] { return spot_on(tutorial_control(&m_inven_window::button_inven_extend)); }},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_INVEN[10], t().LANG_INVENTORY); }},
    TutorialStep{.kind = K::end},
};

// --- shop ------------------------------------------------------------------------

eng::InstId shop_tab(std::size_t i) {
    // The index is the tab's place in the shop, which differs from its item word from the third
    // tab on.
    return tutorial_control(&m_shop_window::button_category, i);
}
// The select prompt of a shop tab, named by the tab name of item word w.
std::string shop_tab_prompt(std::size_t w) {
    // Since the shop has no tab for word 2, word 3 goes with shop_tab(2) and word 4 with
    // shop_tab(3). Change the prompt and the target of a step together.
    return tutorial_select_prompt(tab_name(t().LANG_SYS_ITEM[w]));
}
// Caption n of the shop tutorial with "%%1" = item word w, bare.
std::string shop_text(std::size_t n, std::size_t w) {
    // The tab captions are entries 3, 5, 7 and 9. Entry 10, on the reload button, is shown out of
    // turn, between the second and the third tab.
    return x_string_pass_1(t().LANG_TUTORIAL_SHOP[n], t().LANG_SYS_ITEM[w]);
}

// The shop's tabs hold weapons, armour, consumables and scrolls: item words
// 0, 1, 3 and 4.
constexpr std::array kShop{
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{.kind = K::tap,
                 .caption = C::bottom,
                 .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_SHOP[0], t().LANG_SHOP); },
                 .also = [] { tutorial_flag_set(kTutorialShopShown); }},
    TutorialStep{.kind = K::tap,
                 .caption = C::bottom,
                 .text =
                     [] {
                         // The shop's name goes in first and the reload word second; the same
                         // reload word returns in the caption that lights the button.
                         return x_string_pass_2(t().LANG_TUTORIAL_SHOP[1], t().LANG_SHOP,
                                                t().LANG_ITEM_RELOCATION);
                     }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return shop_tab_prompt(0); },
                 .target = [] { return shop_tab(0); }},
    TutorialStep{.kind = K::tap, .caption = C::bottom, .text = [] { return shop_text(3, 0); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return shop_tab_prompt(1); },
                 .target = [] { return shop_tab(1); }},
    TutorialStep{.kind = K::tap, .caption = C::bottom, .text = [] { return shop_text(5, 1); }},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text =
            [] { return x_string_pass_1(t().LANG_TUTORIAL_SHOP[10], t().LANG_ITEM_RELOCATION); },
        .spot = [] { return spot_on(tutorial_control(&m_shop_window::button_reload_list)); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return shop_tab_prompt(3); },
                 .target = [] { return shop_tab(2); }},
    TutorialStep{.kind = K::tap, .caption = C::bottom, .text = [] { return shop_text(7, 3); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return shop_tab_prompt(4); },
                 .target = [] { return shop_tab(3); }},
    TutorialStep{.kind = K::tap, .caption = C::bottom, .text = [] { return shop_text(9, 4); }},
    TutorialStep{.kind = K::tap,
                 .caption = C::bottom,
                 .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_SHOP[12], t().LANG_SHOP); }},
    TutorialStep{.kind = K::end},
};

}  // namespace

// No progress is kept here: the step number alone picks the entry, so inserting or removing an
// entry renumbers all the steps after it.
eng::InstId tutorial_script_skillm(int step) {
    return tutorial_play(kSkillM, step);
}

eng::InstId tutorial_script_inven(int step) {
    return tutorial_play(kInven, step);
}

eng::InstId tutorial_script_shop(int step) {
    return tutorial_play(kShop, step);
}

// Has to run before a room starts one of these tours by its script number.
void window_tutorials_install() {
    tutorial_script_set(kTutorialScriptSkillM, tutorial_script_skillm);
    tutorial_script_set(kTutorialScriptInven, tutorial_script_inven);
    tutorial_script_set(kTutorialScriptShop, tutorial_script_shop);
}

}  // namespace vm
