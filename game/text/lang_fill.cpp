/*
 * Finds the entries a language table still lacks and can fill them with the English texts. One
 * walk over the schema, the skill cells and the tips lists the gaps, leaving out entries that are
 * derived or set elsewhere. The public functions either return the names of those gaps or copy the
 * English text to the same places. The remaining functions are small writers that the language
 * fills share.
 */
#include "game/text/lang_fill.h"

namespace vm {

namespace {

// Entries the language object sets itself after the fill, in every table.
bool set_by_object(std::string_view single) {
    return single == "LANG_POPUP_SERVICE" || single == "LANG_WAVE";
}

// Array entries built from the table's own stats, and element 0 (no name).
bool derived(std::string_view array, int i) {
    if (array == "LANG_ITEM_OPTION") return i >= 3 && i <= 15;
    if (array == "LANG_EASY_STRING") return i == 0 || i == 2;
    if (array == "LANG_ELEMENT") return i == 0;
    return false;
}

// Skill cells copied from other cells: the category word of the actives,
// the name again for the passives and skill 35, and the rows of 30, 58, 59.
bool derived_skill_cell(int skill, int column) {
    // These rows are copied whole, so all three columns are left out; for the other skills only
    // column 2 can be. Skill 12 is thus still checked for its name and description.
    if (skill == 30 || skill == 58 || skill == 59) return true;
    if (column != 2) return false;
    const bool active = (skill >= 10 && skill <= 29) || (skill >= 63 && skill <= 65);
    const bool passive = skill >= 50 && skill <= 56;
    return active || passive || skill == 35;
}

// One entry a fill left unwritten, with where it lives so it can be copied.
struct Unwritten final {
    std::string name;
    // At most one of the two member pointers is set. With both null the entry is a skill cell,
    // index is the skill and column is 0 to 2.
    std::string __localize::*single = nullptr;
    LangArray __localize::*array = nullptr;
    int index = 0;
    int column = -1;
};

std::string indexed(std::string_view name, int i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

std::vector<Unwritten> unwritten(const __localize& t, int highest_tip) {
    std::vector<Unwritten> out;
    for (const auto& e : lang_single_entries()) {
        if (set_by_object(e.name) || !(t.*e.field).empty()) continue;
        out.push_back({e.name, e.field, nullptr, 0, -1});
    }
    for (const auto& e : lang_array_entries()) {
        const LangArray& array = t.*e.field;
        for (const auto& r : e.indices) {
            for (int i = r.first; i <= r.last; ++i) {
                // A set but empty array entry counts as written, unlike single texts and skill
                // cells, which are tested for being empty.
                if (derived(e.name, i) || array.has(i)) continue;
                out.push_back({indexed(e.name, i), nullptr, e.field, i, -1});
            }
        }
    }
    for (const auto& r : lang_skill_ids()) {
        for (int s = r.first; s <= r.last; ++s) {
            for (int c = 0; c < 3; ++c) {
                if (derived_skill_cell(s, c)) continue;
                if (!t.LANG_SKILL_DB[s][static_cast<std::size_t>(c)].empty()) continue;
                out.push_back(
                    {"LANG_SKILL_DB[" + std::to_string(s) + ", " + std::to_string(c) + "]", nullptr,
                     nullptr, s, c});
            }
        }
    }
    // The bound is inclusive: 17 checks eighteen tips, and a negative value checks none.
    for (int i = 0; i <= highest_tip; ++i) {
        if (!t.LANG_TIP.has(i))
            out.push_back({indexed("LANG_TIP", i), nullptr, &__localize::LANG_TIP, i, -1});
    }
    return out;
}

}  // namespace

void lang_tip_13(__localize& t, std::string_view lead_in, std::string_view closing) {
    t.LANG_TIP[13] = std::string(lead_in) + std::to_string(kTipLevelCap) + std::string(closing);
}

void lang_write_skill_rows(__localize& t, std::span<const SkillText> rows) {
    for (const SkillText& s : rows) {
        auto& row = t.LANG_SKILL_DB[s.skill];
        row[0] = s.name;
        row[1] = s.description;
        // An empty third text leaves the cell untouched. The pointer is read without a test, so a
        // row has to pass "" and never null.
        if (*s.third != '\0') row[2] = s.third;
    }
}

void lang_no_particles(__localize& t) {
    // Assigning "" still sets the index, which keeps the particles from being reported as
    // unwritten.
    for (int i = 0; i < 8; ++i) t.LANG_LOCAL[i] = "";
}

std::vector<std::string> lang_unwritten_entries(const __localize& t, int highest_tip) {
    std::vector<std::string> names;
    for (auto& u : unwritten(t, highest_tip)) names.push_back(std::move(u.name));
    return names;
}

void lang_fill_missing_from_english(__localize& t, int highest_tip) {
    const std::vector<Unwritten> missing = unwritten(t, highest_tip);
    // A complete table returns here, before a whole English table is built.
    if (missing.empty()) return;
    __localize english;
    lang_fill_en(english);
    for (const auto& m : missing) {
        if (m.single != nullptr) {
            t.*m.single = english.*m.single;
        } else if (m.array != nullptr) {
            (t.*m.array)[m.index] = (english.*m.array)[m.index];
        } else {
            const auto c = static_cast<std::size_t>(m.column);
            t.LANG_SKILL_DB[m.index][c] = english.LANG_SKILL_DB[m.index][c];
        }
    }
}

}  // namespace vm
