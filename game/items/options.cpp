/*
 * Reads, edits and rolls option strings, which are entries joined by bars with fields joined by
 * colons, the option id first. re_item_option_generate makes a new item's string: it finds the
 * item's template, draws how many random options the grade allows, has re_item_option_create pick
 * and roll them, and writes the grade into entry 2. Each draw goes through the one game generator,
 * so adding, removing or reordering a draw changes the ones after it. The lookup and fix functions
 * work on finished strings by splitting them and, for a fix, joining them again.
 */
#include "game/items/options.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "game/items/item_table.h"
#include "game/items/item_texts.h"
#include "game/items/skill_pool.h"

namespace vm {
namespace {

// Fields of a text cut at a separator, as the game's field splitter sees them:
// no field at all when the separator does not occur.
std::vector<std::string> split_fields(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    if (text.find(sep) == std::string_view::npos) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

std::string remove_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops just the pair; a lone carriage return or line feed stays in the text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string whole_text(Real v) {
    return std::to_string(eng::to_int64(v));
}

eng::Rng& rng() {
    return eng::game_rng();
}

std::string roll_text() {
    return whole_text(static_cast<Real>(rng().irandom_range(90, 110)));
}

// How many random options a new item of a grade gets: one draw over these
// weights for 0..5 options; grades without a row get none.
struct GradeOptionCount final {
    int grade;
    std::array<Real, 6> weights;
};
// The position in a row is the number of options. The sums need not be 100: grade 1 totals 95, so
// one option has a chance of 50 in 95. Grade 1 gives 1-3 options, grade 2 gives 2-4, and grades 3
// and 4 give 2-5.
constexpr std::array<GradeOptionCount, 4> kOptionCountByGrade = {{
    {1, {0, 50, 35, 10, 0, 0}},
    {2, {0, 0, 50, 35, 10, 0}},
    {3, {0, 0, 20, 55, 15, 10}},
    {4, {0, 0, 20, 55, 15, 10}},
}};

}  // namespace

// A string with no bar yields no entries, even if it holds one option. An entry with no colon is
// kept but has no fields, which is why callers test for empty entries.
std::vector<OptionEntry> option_entries(std::string_view option_string) {
    std::vector<OptionEntry> entries;
    for (const std::string& text : split_fields(option_string, "|")) {
        // A blank entry ends the list, so whatever follows a double bar is ignored.
        if (text.empty()) break;
        entries.push_back(split_fields(text, ":"));
    }
    return entries;
}

std::string option_string_join(std::span<const OptionEntry> entries) {
    std::string out;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (e > 0) out += '|';
        for (std::size_t f = 0; f < entries[e].size(); ++f) {
            if (f > 0) out += ':';
            out += entries[e][f];
        }
    }
    return out;
}

Real option_number(std::string_view field) {
    return eng::str::to_real(field);
}

// Answers from the first entry with the id, and field 0 is the id itself. An unknown id, a
// negative index and one past the entry's end all give an empty text.
std::string re_item_option_get_orig(std::string_view option_string, std::string_view option_id,
                                    int field_index) {
    if (field_index < 0) return "";
    for (const OptionEntry& entry : option_entries(option_string)) {
        if (entry.empty() || entry[0] != option_id) continue;
        const auto f = static_cast<std::size_t>(field_index);
        return f < entry.size() ? entry[f] : std::string{};
    }
    return "";
}

// Changes each entry with the id, not just the first, and does not lengthen an entry that lacks
// the field. The value is not escaped, so a bar or colon in it would shift the fields on the next
// read.
std::string re_item_option_fix(std::string_view option_string, std::string_view option_id,
                               int field_index, std::string_view value) {
    std::vector<OptionEntry> entries = option_entries(option_string);
    if (field_index >= 0) {
        const auto f = static_cast<std::size_t>(field_index);
        for (OptionEntry& entry : entries) {
            if (!entry.empty() && entry[0] == option_id && f < entry.size()) entry[f] = value;
        }
    }
    return option_string_join(entries);
}

std::string re_item_option_fix(std::string_view option_string, std::string_view option_id,
                               int field_index, Real value) {
    return re_item_option_fix(option_string, option_id, field_index,
                              std::string_view{whole_text(value)});
}

std::string re_item_option_get_grade(Real roll) {
    if (roll >= kPerfectRoll) return text_option_grade_2();
    if (roll >= kGoodRoll) return text_option_grade_1();
    return "";
}

// Finds the weight whose running sum first exceeds r. With {0, 50, 35, 10, 0, 0}, r = 49 gives 1
// and r = 50 gives 2. An r at or past the total gives the last positive weight, and without a
// positive weight the last index is returned.
int weighted_index(std::span<const Real> weights, Real r) {
    if (weights.empty()) return -1;
    Real sum = 0;
    int last_positive = -1;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        sum += weights[k];
        if (weights[k] > 0) {
            last_positive = static_cast<int>(k);
            if (r < sum) return last_positive;
        }
    }
    return last_positive >= 0 ? last_positive : static_cast<int>(weights.size()) - 1;
}

int re_get_option_per(Real w0, Real w1, Real w2, Real w3, Real w4, Real w5) {
    const std::array<Real, 6> w = {w0, w1, w2, w3, w4, w5};
    return weighted_index(w, rng().random(w0 + w1 + w2 + w3 + w4 + w5));
}

// Reseeds the shared generator, so draws made elsewhere afterwards are affected too;
// re_get_option_per leaves the seed alone.
int re_get_grade_per(Real common, Real magic, Real rare, Real unique) {
    rng().reseed();
    const std::array<Real, 4> w = {common, magic, rare, unique};
    return weighted_index(w, rng().random(common + magic + rare + unique));
}

// Walks the pool taking each passed weight off r. Unlike weighted_index, an r equal to a weight
// stays on it: with 35, 35 and 25, r = 35 picks the first and r = 40 the second. Entries already
// used up have weight 0 and are skipped, and -1 means that nothing is left.
int option_pool_pick(std::span<const OptionPoolEntry> pool, Real r) {
    int last = -1;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i].weight > 0) last = static_cast<int>(i);
    }
    for (int i = 0; i <= last; ++i) {
        const Real w = pool[static_cast<std::size_t>(i)].weight;
        if (w <= 0) continue;
        if (i == last || !(r > w)) return i;
        r -= w;
    }
    return -1;
}

std::vector<int> skill_option_pool(int character, Real item_level) {
    std::vector<int> pool;
    for (int id = 0; id <= 98; ++id) {
        const SkillPoolFields s = skill_pool_fields(id);
        if (s.owner != character && s.owner != -1) continue;
        if (s.kind == 1 || s.learn_level > item_level) continue;
        pool.push_back(id);
        // A skill of kind 2 is listed twice, which doubles its chance in the even draw over the
        // pool.
        if (s.kind == 2) pool.push_back(id);
    }
    return pool;
}

int re_get_skill_option(int character, Real item_level) {
    // Character 2 draws from the pool of character 0 or 1, chosen at random first.
    if (character == 2) character = static_cast<int>(rng().irandom(1));
    const std::vector<int> pool = skill_option_pool(character, item_level);
    // An empty pool (an item level below every learn level) names no skill.
    if (pool.empty()) return 0;
    return pool[static_cast<std::size_t>(rng().irandom(static_cast<Real>(pool.size() - 1)))];
}

// Returns the fields that follow the id, so their order has to match what the readers expect:
// roll, then element, skill or pet type, then the pet's element.
std::string re_item_option_rand(int option_id, int character, Real character_level,
                                Real item_level) {
    static_cast<void>(character_level);  // passed along to every roll; none depends on it
    if (option_id == 14 || option_id == 15) {
        // The roll is kept in a variable because C++ does not fix the order in which the operands
        // of + are evaluated; this way it is drawn before the element.
        const std::string roll = roll_text();
        return roll + ":" + whole_text(static_cast<Real>(rng().irandom_range(1, 6)));
    }
    if (option_id >= 30 && option_id <= 41) {
        const std::string roll = roll_text();
        const Real u1 = rng().random(1);
        const Real u2 = rng().random(1);
        const Real u3 = rng().random(1);
        // Multiplying three draws makes high numbers rare within 20-200: draws of 0.5, 0.5 and 0.4
        // give 20 + 18 = 38.
        return roll + ":" + whole_text(20 + eng::round_nearest(u1 * u2 * u3 * 180));
    }
    if (option_id == 42) {
        const std::string roll = roll_text();
        return roll + ":" + whole_text(re_get_skill_option(character, item_level));
    }
    if (option_id == 43) return roll_text() + ":10";
    if (option_id == 44) {
        const std::string roll = roll_text();
        const std::string pet_type = whole_text(static_cast<Real>(rng().irandom_range(1, 3)));
        return roll + ":" + pet_type + ":" +
               whole_text(static_cast<Real>(rng().irandom_range(0, 6)));
    }
    // Comes after the special cases, whose ids also lie between 3 and 45. Ids 1 and 2 fall through
    // to "0", so a new item starts at refine 0 and grade 0.
    if (option_id >= 3 && option_id <= 45) return roll_text();
    return "0";
}

std::string re_item_option_create(std::string_view option_template, int random_options,
                                  int character, Real character_level, Real item_level) {
    const std::size_t comma = option_template.find(',');
    const std::string table = remove_crlf(option_template.substr(0, comma));
    const std::string fix_list = comma == std::string_view::npos
                                     ? std::string{}
                                     : remove_crlf(option_template.substr(comma + 1));

    std::vector<int> fixed;
    std::vector<OptionPoolEntry> pool;
    for (const OptionEntry& entry : option_entries(table)) {
        const auto field = [&entry](std::size_t i) {
            return i < entry.size() ? option_number(entry[i]) : Real{0};
        };
        const auto id = eng::to_int(field(0));
        const Real weight = field(1);
        // A negative weight marks a fixed option and a positive one a random option; an entry of
        // weight 0 is left out.
        if (weight > 0) {
            pool.push_back({id, weight, eng::to_int(field(2))});
        } else if (weight < 0) {
            fixed.push_back(id);
        }
    }

    std::vector<int> drawn;
    for (int n = 0; n < random_options; ++n) {
        Real total = 0;
        for (const OptionPoolEntry& e : pool) total += e.weight;
        // Asking for more options than the pool can supply gives fewer, without an error.
        if (!(total > 0)) break;
        const int pick = option_pool_pick(pool, rng().random(total));
        if (pick < 0) break;
        OptionPoolEntry& chosen = pool[static_cast<std::size_t>(pick)];
        drawn.push_back(chosen.id);
        // Clearing the weight prevents a second draw of the same option, and a layer clears its
        // whole group. Drawing 19 from the weapon template lowers the total from 364 to 352.
        chosen.weight = 0;
        if (chosen.layer > 0) {
            for (OptionPoolEntry& e : pool) {
                if (e.layer == chosen.layer) e.weight = 0;
            }
        }
    }

    std::string out;
    const auto append = [&](int id) {
        if (!out.empty()) out += '|';
        out +=
            whole_text(id) + ":" + re_item_option_rand(id, character, character_level, item_level);
    };
    // Fixed options come first in template order, so an epic option appended to the template still
    // stands before the drawn ones.
    for (int id : fixed) append(id);
    for (int id : drawn) append(id);

    const std::vector<std::string> fix = split_fields(fix_list, ":");
    // Field 0 names the option and the others line up with its fields; "n" keeps what was rolled.
    // The list 44:n:1:0 keeps the roll but sets pet type 1 and element 0.
    for (std::size_t j = 1; j < fix.size() && !fix[j].empty(); ++j) {
        if (fix[j] != "n")
            out = re_item_option_fix(out, fix[0], static_cast<int>(j), std::string_view{fix[j]});
    }
    return out;
}

std::string re_item_option_generate(int item_id, int grade, int character, Real character_level,
                                    Real item_level) {
    rng().reseed();
    const __database& db = database();
    const int row = db.item_row_or_first(item_id);
    const std::string& option_template = db.item_stats(static_cast<std::size_t>(row));

    // Stays 0 for a grade without a row in the table, which leaves the item with its fixed
    // options.
    int random_options = 0;
    for (const GradeOptionCount& g : kOptionCountByGrade) {
        if (g.grade != grade) continue;
        const auto& w = g.weights;
        random_options = re_get_option_per(w[0], w[1], w[2], w[3], w[4], w[5]);
    }
    const std::string made = re_item_option_create(option_template, random_options, character,
                                                   character_level, item_level);
    // The equipment templates list option 2 as fixed, so the string holds "2:0" by now, and grade
    // 3 turns that into "2:3".
    return re_item_option_fix(made, "2", 1, static_cast<Real>(grade));
}

}  // namespace vm
