#include <string>

#include "game/core/value_store.h"
#include "game/text/lang_fill.h"

namespace vm {

namespace {

// Entries whose English wording is settled; every other entry holds a
// stand-in naming it until its text is written.
void set_settled_english(__localize& t) {
    t.LANG_OPTION_GRADE_1 = "☆";
    t.LANG_OPTION_GRADE_2 = "★";
    t.LANG_PET_TYPE[0] = "Attack";
    t.LANG_PET_TYPE[1] = "Defense";
    t.LANG_PET_TYPE[2] = "Support";
    t.LANG_EPIC_EFFECT[0] = "Lightning";
    t.LANG_EPIC_EFFECT[3] = "Time Wave";
    t.LANG_ELEMENT[7] = "???";
    t.LANG_POPUP_DEC[41] = "Please Wait…";
    t.LANG_TOUCHSCREEN = "Touch the Screen";
    t.LANG_POPUP_DEC[46] = "days left";
    t.LANG_POPUP_DEC[47] = "hours left";
    t.LANG_POPUP_DEC[48] = "mins left";
    t.LANG_POPUP_DEC[49] = "Expired";
    t.LANG_ACT1 = "Act 1";
    t.LANG_ACT2 = "Act 2";
    t.LANG_ACT3 = "Act 3";
    t.LANG_ACT4 = "Act 4";
    t.LANG_ACT5 = "Act 5";
    t.LANG_LV = "Lv.";
}

std::string indexed(const char* name, int i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

}  // namespace

void lang_tip_13(__localize& t, std::string_view lead_in, std::string_view closing) {
    t.LANG_TIP[13] = std::string(lead_in) + std::to_string(kLevelCap) + std::string(closing);
}

void lang_fill_english(__localize& t, int highest_tip) {
    for (const auto& e : lang_single_entries()) t.*e.field = e.name;
    for (const auto& e : lang_array_entries()) {
        LangArray& array = t.*e.field;
        for (const auto& r : e.indices) {
            for (int i = r.first; i <= r.last; ++i) array[i] = indexed(e.name, i);
        }
    }
    for (const auto& r : lang_skill_ids()) {
        for (int s = r.first; s <= r.last; ++s) {
            for (int c = 0; c < 3; ++c) {
                t.LANG_SKILL_DB[s][static_cast<std::size_t>(c)] =
                    "LANG_SKILL_DB[" + std::to_string(s) + ", " + std::to_string(c) + "]";
            }
        }
    }
    for (int i = 0; i <= highest_tip; ++i) t.LANG_TIP[i] = indexed("LANG_TIP", i);
    if (highest_tip >= 13) lang_tip_13(t, "LANG_TIP[13] ", "");
    for (int i = 0; i < 8; ++i) t.LANG_LOCAL[i] = "";
    set_settled_english(t);
}

void lang_fill_en(__localize& t) {
    lang_fill_english(t, 17);
}

}  // namespace vm
