/*
 * Completes a text table once its written entries are in place. finish_table adds the tutorial
 * tips and closing values, and calls set_derived_entries for texts that repeat others. Font slots
 * leave through a writer that is installed separately.
 */
#include "game/text/localize.h"

#include <initializer_list>

namespace vm {

namespace {

// Column 2 of the active skills: their category word.
struct SkillCategory final {
    // A pointer to member, so one static list serves whichever table is being built.
    std::string __localize::*word;
    std::initializer_list<int> skills;
};

const SkillCategory kSkillCategories[] = {
    {&__localize::LANG_BARRAGE, {10, 12, 14, 16, 18, 21, 24, 29, 64}},
    {&__localize::LANG_PROTECTION, {11}},
    {&__localize::LANG_INHALATION, {13, 22}},
    {&__localize::LANG_RETENTION, {15, 17, 19, 23, 25, 26, 27, 63, 65}},
    {&__localize::LANG_SMASH, {20}},
    {&__localize::LANG_WIDE, {28}},
};

// LANG_ITEM_OPTION[3..13] repeat these stats so an option and its stat read alike.
constexpr int kOptionStats[] = {4, 5, 6, 7, 0, 1, 2, 3, 10, 11, 12};

LangFontSlotsWriter& font_slots_writer() {
    static LangFontSlotsWriter writer = nullptr;
    return writer;
}

}  // namespace

void lang_set_font_slots_writer(LangFontSlotsWriter writer) {
    font_slots_writer() = writer;
}

// With no writer installed the call does nothing.
void lang_write_font_slots(const LangFontSlots& fonts) {
    if (font_slots_writer() != nullptr) font_slots_writer()(fonts);
}

void __localize::on_create() {
    LANG_TYPE = "ko";
    lang_write_font_slots({10, 11, 6, 7, 8, 9});
    LANG_TIP[0] = "";
    set_derived_entries();
    LANG_TIP_COUNT = static_cast<int>(LANG_TIP.size()) - 1;
}

// Overwrites its targets, so the stats, category words and skill names must be final before it
// runs.
void __localize::set_derived_entries() {
    int option = 3;
    // The list order decides the target: stat 4 goes to option 3, stat 0 to option 7, stat 12 to
    // option 13.
    for (const int stat : kOptionStats) LANG_ITEM_OPTION[option++] = LANG_STAT[stat];
    LANG_ITEM_OPTION[14] = "%%1 " + LANG_STAT[4];
    LANG_ITEM_OPTION[15] = "%%1 " + LANG_STAT[5];
    LANG_EASY_STRING[0] = LANG_STAT[4];
    LANG_EASY_STRING[2] = LANG_STAT[5];

    for (const auto& category : kSkillCategories) {
        for (const int skill : category.skills) LANG_SKILL_DB[skill][2] = this->*category.word;
    }
    for (const int skill : {35, 50, 51, 52, 53, 54, 55, 56}) {
        LANG_SKILL_DB[skill][2] = LANG_SKILL_DB[skill][0];
    }
    // Whole rows are copied, all columns included.
    LANG_SKILL_DB[30] = LANG_SKILL_DB[2];
    LANG_SKILL_DB[58] = LANG_SKILL_DB[57];
    LANG_SKILL_DB[59] = LANG_SKILL_DB[57];
}

// Run it once per table, since += would append the tips again.
void __localize::finish_table(bool tips_in_tutorial, const char* late_lv) {
    if (tips_in_tutorial) {
        LANG_TUTORIAL_M_7 += "#" + LANG_TIP[0];
        LANG_TUTORIAL_M_9 += "#" + LANG_TIP[10];
    }
    LANG_ELEMENT[0] = "";
    set_derived_entries();
    LANG_POPUP_SERVICE = "";
    // Comes after the fills so that this value wins.
    if (late_lv != nullptr) LANG_LV = late_lv;
    LANG_WAVE = "Wave";
    // The highest tip index, not the number of tips: 18 entries give 17.
    LANG_TIP_COUNT = static_cast<int>(LANG_TIP.size()) - 1;
}

}  // namespace vm
