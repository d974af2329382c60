#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "engine/runtime/runtime.h"

namespace vm {

// --- tutorial flags --------------------------------------------------------------
//
// The bits of global2.game_tutorial, saved with the account and never
// cleared: each lobby tutorial is shown once per save.
inline constexpr unsigned kTutorialCharacterChosen = 1;
inline constexpr unsigned kTutorialMapShown = 2;
inline constexpr unsigned kTutorialStatShown = 4;
inline constexpr unsigned kTutorialSkillShown = 8;
inline constexpr unsigned kTutorialShopShown = 16;
inline constexpr unsigned kTutorialInvenShown = 32;
inline constexpr unsigned kTutorialAct2Shown = 64;

bool tutorial_shown(unsigned bit);
// Sets the bit and writes the save file at once.
void tutorial_flag_set(unsigned bit);
// The same, only while the bit is still clear: for the tutorials that either
// of two scripts may show first (the stat and the skill tutorials).
void tutorial_flag_set_once(unsigned bit);

// --- texts -----------------------------------------------------------------------

// The prompt of a step that asks for a press on a named control: "select X",
// with the object particle that fits X in Korean.
std::string tutorial_select_prompt(std::string_view name);

// --- controls --------------------------------------------------------------------
//
// A step names a control as a field of the screen that made it; the screen is
// the first (and only) instance of its type. None when the screen is not up.
template <class Screen>
eng::InstId tutorial_control(eng::InstId Screen::*field) {
    const Screen* s = eng::rt().world.first<Screen>();
    return s == nullptr ? eng::kNoone : s->*field;
}
template <class Screen, std::size_t N>
eng::InstId tutorial_control(std::array<eng::InstId, N> Screen::*field, std::size_t i) {
    const Screen* s = eng::rt().world.first<Screen>();
    return s == nullptr || i >= N ? eng::kNoone : (s->*field)[i];
}

// "The popup": the first button (the yes answer) of the open message popup,
// or none when no message popup is open.
eng::InstId tutorial_popup_yes();

}  // namespace vm
