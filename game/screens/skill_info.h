#pragma once

#include <string>

#include "engine/core/types.h"

namespace vm {

// Added effects raised by equipment show in light green, the next level's
// additions in grey.
inline constexpr eng::Colour kSkillInfoLightGreen = 10092441;
inline constexpr eng::Colour kSkillInfoGrey = 10066329;

// The texts of the skill window's info pane for one skill, as its draw lays
// them out: the category and damage-type words, the account-bound mark, the
// description, the box of basic effects, the box of what the learned level
// (raised by equipment) adds, and the next level's additions in grey.
struct SkillInfoTexts {
    std::string string_stype_h;
    std::string string_stype;
    std::string string_sbound;
    std::string string_sdec;
    std::string string_seffect;
    std::string string_aeffect;
    std::string string_neffect;
    eng::Colour string_aeffect_blend = eng::kWhite;
    eng::Colour string_neffect_blend = kSkillInfoGrey;
};

// The pane's wrap widths, measured in unscaled text, and its drawing scale.
inline constexpr eng::Real kSkillInfoEffectWrap = 212.5;
inline constexpr eng::Real kSkillInfoDescriptionWrap = (624 + 18 - (300 + 32)) * 1.25;
inline constexpr eng::Real kSkillInfoTextScale = 0.75;

// A number in a pane line: whole ones without a decimal point, any other
// with exactly two decimals, rounded (3.5 -> "3.50", 25/60 -> "0.42").
std::string skill_info_number(double value);

// The pane of a skill with its learned flag, its level in the book and the
// equipment bonus (counted only while the skill is learned). An id without
// lines of its own shows the heads of both boxes alone.
SkillInfoTexts skill_info_build(int skill_id, bool learned, int level, int bonus);

}  // namespace vm
