/*
 * Walks the localised texts in a fixed order and gathers the code points they use. The second
 * function runs on the first, so both cover the same texts.
 */
#include "game/text/lang_walk.h"

#include <set>

#include "engine/core/str.h"

namespace vm {

void lang_for_each_text(
    const __localize& t,
    const std::function<void(std::string_view name, const std::string& text)>& visit) {
    for (const auto& e : lang_single_entries()) visit(e.name, t.*e.field);
    for (const auto& e : lang_array_entries()) {
        for (const auto& [i, text] : (t.*e.field).entries()) {
            // The name is a temporary string here, so a visitor that keeps it must copy it before
            // returning.
            visit(std::string(e.name) + "[" + std::to_string(i) + "]", text);
        }
    }
    for (const auto& r : lang_skill_ids()) {
        // The last id is inclusive: a range from 4 to 4 still visits skill 4.
        for (int s = r.first; s <= r.last; ++s) {
            for (int c = 0; c < 3; ++c) {
                visit("LANG_SKILL_DB[" + std::to_string(s) + ", " + std::to_string(c) + "]",
                      t.LANG_SKILL_DB[s][static_cast<std::size_t>(c)]);
            }
        }
    }
    for (const auto& [i, text] : t.LANG_TIP.entries()) {
        visit("LANG_TIP[" + std::to_string(i) + "]", text);
    }
}

std::vector<char32_t> lang_code_points(const __localize& t) {
    std::set<char32_t> seen;
    lang_for_each_text(t, [&](std::string_view, const std::string& text) {
        for (const char32_t c : eng::str::to_u32(text)) {
            if (c != U'#') seen.insert(c);
        }
    });
    // The set has already sorted and deduplicated the code points.
    return {seen.begin(), seen.end()};
}

}  // namespace vm
