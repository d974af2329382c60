#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/localize.h"

namespace vm {

// The written entries of each language, one file family per language
// (lang_en*.cpp, lang_de.cpp, ...). A fill writes every text of the schema
// that is not derived, and the tips 0 to the language's highest tip; the
// language object sets the code, the fonts, the derived entries, element 0,
// LANG_POPUP_SERVICE, LANG_WAVE and the tip count. French, Traditional
// Chinese, Japanese and Thai show the English fill.
void lang_fill_en(__localize& t);
void lang_fill_de(__localize& t);
void lang_fill_es(__localize& t);
void lang_fill_ru(__localize& t);
void lang_fill_pt(__localize& t);
void lang_fill_tr(__localize& t);
void lang_fill_ko(__localize& t);
void lang_fill_zh(__localize& t);

// The level cap that tip 13 names; the value store's cap is the same number.
inline constexpr int kTipLevelCap = 80;

// Tip 13 is built, not written: the table's lead-in, the level cap 80 as a
// plain number, then its closing text (empty but in Korean).
void lang_tip_13(__localize& t, std::string_view lead_in, std::string_view closing);

// The eight particle entries as empty texts: every table but the Korean one.
void lang_no_particles(__localize& t);

// One written row of the skill texts: name, description, and the command
// notation or key line where the row writes its third column (empty where
// the language object copies it).
struct SkillText final {
    int skill;
    const char* name;
    const char* description;
    const char* third;
};
// Writes the rows into LANG_SKILL_DB.
void lang_write_skill_rows(__localize& t, std::span<const SkillText> rows);

// The entries a fill must write that t does not hold yet, by name
// ("LANG_YES", "LANG_ITEM[5]", "LANG_SKILL_DB[2, 1]", "LANG_TIP[3]"), in
// schema order. A single text counts as written when it is not empty, an
// array entry when its index is set (the particles may be set empty).
std::vector<std::string> lang_unwritten_entries(const __localize& t, int highest_tip);

// Fills every entry that t does not hold yet with its English text, so a
// table whose own words are not all written yet shows nothing empty.
void lang_fill_missing_from_english(__localize& t, int highest_tip);

}  // namespace vm
