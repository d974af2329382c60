/*
 * Holds three lobby tutorials as constant tables of steps: the map, act 2 with the challenge
 * modes, and the level-up. A step names its kind, caption place and text, and where needed the
 * control to press, a spot to point at or an extra action. tutorial_play receives a table and a
 * step number, and lobby_tutorials_install ties each script id to its function. The scripts leave
 * lasting effects outside the tables: shown flags, and gold added to the value store.
 */
#include "game/frontend/lobby_tutorials.h"

#include <array>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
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

// The steps hold captureless lambdas instead of strings, so the tables can be constexpr and each
// text is looked up in the current language when it is asked for.
const __localize& t() {
    return loc();
}

// --- the map tutorial ----------------------------------------------------------------

// The stage info window rests right of the map, where the tip ticker rests.
TutorialSpot stage_info_spot() {
    // Either object may be absent. Without the lobby x falls back to 0, and without the info
    // window the size keeps the TutorialSpot defaults.
    const auto* lobby = eng::rt().world.first<m_lobby>();
    const auto* info = eng::rt().world.first<m_lobby_mapinfo>();
    TutorialSpot s;
    s.x = lobby == nullptr ? 0 : lobby->window_x_orig2;
    s.y = 238;
    if (info != nullptr) {
        // The spot is sized from the live window, so it follows a change of its width: 200 gives
        // 260.
        s.w = 1.3 * info->__width;
        s.h = kTutorialCornerScale * info->__height;
    }
    s.handon = 0;
    return s;
}

// The third stage boost's price at Start when none is held, so the player
// pays the boost the tutorial ticks with this and keeps the gold held before.
void grant_boost_price() {
    // At character level 3 this adds 20 + 150 = 170 gold. The formula has to stay equal to the
    // price compute_prices gives the third boost, or the player ends with more or less gold than
    // before.
    sv_add(sv_gold, 20 + 50 * sv_get(g2().sv_char_offset + cb_level));
}

// The text index is the step's position minus one, because the opening wait has no text. The two
// presses that use tutorial_select_prompt build their text from a name, so entries 2 and 7 of
// LANG_TUTORIAL_MAP are not read here. The shown flag goes with the first tap, not with the wait
// before it. The order matters: a stage is pressed before its difficulty, and the boost before
// Start.
constexpr std::array kMap{
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{.kind = K::tap,
                 .caption = C::full,
                 .text = [] { return t().LANG_TUTORIAL_MAP[0]; },
                 .also = [] { tutorial_flag_set(kTutorialMapShown); }},
    TutorialStep{
        .kind = K::tap,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_MAP[1], t().LANG_ADVENTURE); }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return tutorial_select_prompt(t().LANG_STAGE); },
                 .target = [] { return tutorial_control(&m_lobby_map::sbutton, 0); }},
    TutorialStep{.kind = K::tap,
                 .caption = C::bottom,
                 .text = [] { return t().LANG_TUTORIAL_MAP[3]; },
                 .spot = stage_info_spot},
    TutorialStep{
        .kind = K::press,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_MAP[4], t().LANG_POPUP_DEC[42]); },
        .target = [] { return tutorial_control(&m_lobby_mapinfo::button_diff, 0); }},
    TutorialStep{
        .kind = K::tap, .caption = C::bottom, .text = [] { return t().LANG_TUTORIAL_MAP[5]; }},
    TutorialStep{
        .kind = K::tap, .caption = C::bottom, .text = [] { return t().LANG_TUTORIAL_MAP[6]; }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text =
                     [] {
                         // The boost's name exists only in the live window, so it is fetched when
                         // the prompt is built, and is empty if the window is gone. Index 2 here,
                         // in the button_buff target below and in the price granted at Start must
                         // all mean the same boost.
                         const auto* info = eng::rt().world.first<m_lobby_mapinfo>();
                         return tutorial_select_prompt(info == nullptr ? std::string()
                                                                       : info->potion_name[2]);
                     },
                 .target = [] { return tutorial_control(&m_lobby_mapinfo::button_buff, 2); }},
    TutorialStep{
        .kind = K::tap, .caption = C::bottom, .text = [] { return t().LANG_TUTORIAL_MAP[8]; }},
    TutorialStep{
        .kind = K::press,
        .caption = C::bottom,
        .text = [] { return x_string_pass_1(t().LANG_TUTORIAL_MAP[9], t().LANG_ADVENTURE); },
        .target = [] { return tutorial_control(&m_lobby_mapinfo::button_start); },
        .also = grant_boost_price},
    TutorialStep{.kind = K::end},
};

// --- the act 2 and challenge-mode tutorial ------------------------------------------

constexpr std::array kAct2nMode{
    TutorialStep{.kind = K::tap,
                 .caption = C::full,
                 .text = [] { return t().LANG_TUTORIAL_ACTNMODE[0]; },
                 .also = [] { tutorial_flag_set(kTutorialAct2Shown); }},
    TutorialStep{
        .kind = K::tap, .caption = C::bottom, .text = [] { return t().LANG_TUTORIAL_ACTNMODE[1]; }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return tutorial_select_prompt(t().LANG_ACT2); },
                 .target = [] { return tutorial_control(&m_lobby_map::abutton, 1); }},
    TutorialStep{
        .kind = K::tap, .caption = C::bottom, .text = [] { return t().LANG_TUTORIAL_ACTNMODE[3]; }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return t().LANG_TUTORIAL_ACTNMODE[4]; },
                 .target = [] { return tutorial_control(&m_lobby_map::button, 1); }},
    TutorialStep{
        .kind = K::tap, .caption = C::bottom, .text = [] { return t().LANG_TUTORIAL_ACTNMODE[5]; }},
    TutorialStep{.kind = K::press,
                 .caption = C::bottom,
                 .text = [] { return tutorial_select_prompt(t().LANG_MODE[0]); },
                 .target = [] { return tutorial_control(&m_lobby_map::abutton, 0); }},
    TutorialStep{
        .kind = K::tap, .caption = C::bottom, .text = [] { return t().LANG_TUTORIAL_ACTNMODE[7]; }},
    TutorialStep{
        .kind = K::tap, .caption = C::bottom, .text = [] { return t().LANG_TUTORIAL_ACTNMODE[8]; }},
    TutorialStep{.kind = K::end},
};

// --- the level-up tutorial -------------------------------------------------------

// Its flag is set before the Character tab is pressed, so the stat room's own
// starter stays quiet; the runner outlives the room change and its last step
// starts the stat window tutorial there.
constexpr std::array kStat{
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{.kind = K::tap,
                 .caption = C::bottom,
                 .text = [] { return t().LANG_TUTORIAL_STAT[0]; },
                 .also = [] { tutorial_flag_set_once(kTutorialStatShown); }},
    TutorialStep{.kind = K::press,
                 .caption = C::top,
                 .text = [] { return tutorial_select_prompt(t().LANG_CHARACTER); },
                 .target = [] { return tutorial_control(&m_bottom_panel::button, 1); }},
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{.kind = K::end, .also = [] { tutorial_start(kTutorialScriptStatM); }},
};

}  // namespace

eng::InstId tutorial_script_map(int step) {
    return tutorial_play(kMap, step);
}

// This script has no opening wait, so its text indexes equal the step positions. It aims at
// abutton twice, at index 1 for act 2 and at index 0 for the first mode, with a press on button 1
// in between; swapping those steps would pair a prompt with the wrong list.
eng::InstId tutorial_script_act2nmode(int step) {
    return tutorial_play(kAct2nMode, step);
}

// The press step aims at entry 1 of the tab bar's buttons, which is the Character tab only as long
// as kTabs keeps its order. The second wait of 45 falls after that press, before the stat window
// script is started.
eng::InstId tutorial_script_stat(int step) {
    return tutorial_play(kStat, step);
}

// Has to run before any of these three scripts is started by its id. The kTutorialScriptStatM
// script that the level-up tutorial starts at its end is not among them and needs its own
// registration.
void lobby_tutorials_install() {
    tutorial_script_set(kTutorialScriptMap, tutorial_script_map);
    tutorial_script_set(kTutorialScriptAct2nMode, tutorial_script_act2nmode);
    tutorial_script_set(kTutorialScriptStat, tutorial_script_stat);
}

}  // namespace vm
