/*
 * Walks the player through the stat window with one fixed table of steps: raise a point, take it
 * back, raise another and confirm it, then reset. Captions and targets are functions in the table,
 * so both are looked up when they are called and not when the table is built. The installer
 * registers the entry function, which passes the table and the step number to the tutorial runner.
 */
#include "game/screens/stat_tutorial.h"

#include <array>

#include "game/core/value_store.h"
#include "game/screens/stat_window.h"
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
constexpr eng::Real kAbove = kTutorialDepthAbovePopups;

// Fetched on every call, because the constexpr table below cannot hold localized text itself.
const __localize& t() {
    return loc();
}

// The Reset press asks for the reset price; the tutorial grants it first, so
// the reset costs the player nothing.
void grant_reset_price() {
    // The price comes from the stored points and is the same sum the window charges on Yes, so no
    // stored point may change between this grant and that answer.
    sv_add(sv_gold, stat_reset_price());
}

// The order follows the window's own button states. Revert and Confirm are enabled only after a
// plus press, so each comes after one, and Reset needs a stored point, which the confirmed press
// on stat 3 supplies. Each popup answer has a wait before and after it.
constexpr std::array kStatM{
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_STATM[0], t().LANG_CHARACTER); },
        .also = [] { tutorial_flag_set_once(kTutorialStatShown); }},
    TutorialStep{
        .kind = K::press,
        .caption = C::top,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_STATM[1], t().LANG_STAT[0]); },
        .target = [] { return tutorial_control(&m_stat_window::button_stats, 0); }},
    TutorialStep{.kind = K::wait, .depth = kAbove, .delay = 5},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return t().LANG_TUTORIAL_STATM[2]; },
                 .target = [] { return tutorial_control(&m_stat_window::button_restore); }},
    TutorialStep{
        .kind = K::press,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_STATM[3], t().LANG_STAT[3]); },
        .target = [] { return tutorial_control(&m_stat_window::button_stats, 3); }},
    TutorialStep{
        .kind = K::press,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_STATM[4], t().LANG_STAT_CONFIRM); },
        .target = [] { return tutorial_control(&m_stat_window::button_confirm); }},
    TutorialStep{.kind = K::wait, .depth = kAbove, .delay = 15},
    TutorialStep{.kind = K::press, .depth = kAbove, .target = tutorial_popup_yes},
    TutorialStep{.kind = K::wait, .depth = kAbove, .delay = 20},
    TutorialStep{
        .kind = K::press,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_STATM[5], t().LANG_POPUP_NAME[12]); },
        .target = [] { return tutorial_control(&m_stat_window::button_reset); },
        .also = grant_reset_price},
    TutorialStep{.kind = K::wait, .depth = kAbove, .delay = 15},
    TutorialStep{.kind = K::press, .depth = kAbove, .target = tutorial_popup_yes},
    TutorialStep{.kind = K::wait, .depth = kAbove, .delay = 20},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_STATM[6], t().LANG_CHARACTER); }},
    TutorialStep{.kind = K::end},
};

}  // namespace

eng::InstId tutorial_script_statm(int step) {
    return tutorial_play(kStatM, step);
}

void stat_tutorial_install() {
    tutorial_script_set(kTutorialScriptStatM, tutorial_script_statm);
}

}  // namespace vm
