/*
 * Turns an item's option string into the values, texts and price derived from it. A rule table
 * gives each option id a value formula, a text form and the extra fields it carries. One walk,
 * extract, applies the rules and gathers everything at once; the public functions each run that
 * walk and pick out their part. Entries 1 and 2 hold the refine level and the grade, which scale
 * the main option and, for the grade, the price. The remaining functions map elements, grades and
 * epic numbers to names, colours and sizes.
 */
#include "game/items/option_summary.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "game/core/utilities.h"
#include "game/items/item_texts.h"
#include "game/items/options.h"
#include "game/text/text_rules.h"

namespace vm {
namespace {

// How an option's roll r becomes its value v at item level L.
enum class Value {
    none,
    power,       // round(r x 0.01 x L x 10)
    health,      // 10 + round(r x 0.01 x L x 12)
    stat,        // round(((r - 100) x 0.02 + 1) x L)
    speed,       // max(0.01, 0.01 + round(L x 0.2) / 100 + (r - 110) x 0.002)
    half_power,  // round(r x 0.01 x L x 10 x 0.5)
    rate,        // max(0.01, 0.01 + round(L x 0.2) / 100 + (r - 100) x 0.002)
    bonus,       // (r - 85) x 0.002
    magnet,      // (r - 85) x 0.008
    one,         // 1
};

// How an option's text is made from its value.
enum class Text {
    none,
    plus,             // name " +" v
    percent,          // name " +" v x 100 with one decimal "%"
    element_plus,     // name(%%1 = element) " +" v
    cost_reduce,      // name(%%1 = "-" v x 100 with one decimal "%")
    plain_percent,    // name " " v x 100 plain "%"
    epic_attack,      // [22](%%1 = v x 100 whole "%", %%2 = epic effect id - 22)
    epic_attacked,    // [23](..., epic effect id - 26)
    status_attack,    // [22](..., state id - 29)
    status_attacked,  // [23](..., state id - 35)
    trait,            // name(%%1 = skill, %%2 = "1")
    engraved,         // name(%%1 = skill)
    pet,              // name(%%1 = element of field 3, %%2 = pet type) " +" v
    hit_recovery,     // name(%%1 = v x 100 plain "%")
};

// The further fields an option carries into its table row.
enum class Extra { none, second, second_and_third };

struct OptionRule final {
    Value value = Value::none;
    Text text = Text::none;
    Extra extra = Extra::none;
};

// Ids left out, among them 0, 1 and 2, keep Value::none, which rule_of treats as no option. The
// table is built at compile time, so kOptionTableRows below 46 would fail to compile instead of
// writing out of range.
constexpr std::array<OptionRule, kOptionTableRows> make_rules() {
    std::array<OptionRule, kOptionTableRows> t{};
    const auto set = [&t](int lo, int hi, OptionRule r) {
        for (int id = lo; id <= hi; ++id) t[static_cast<std::size_t>(id)] = r;
    };
    set(3, 4, {Value::power, Text::plus, Extra::none});
    set(5, 6, {Value::health, Text::plus, Extra::none});
    set(7, 10, {Value::stat, Text::plus, Extra::none});
    set(11, 13, {Value::speed, Text::percent, Extra::none});
    set(14, 15, {Value::half_power, Text::element_plus, Extra::second});
    set(16, 16, {Value::rate, Text::cost_reduce, Extra::none});
    set(17, 20, {Value::bonus, Text::plain_percent, Extra::none});
    set(21, 21, {Value::magnet, Text::plain_percent, Extra::none});
    set(22, 25, {Value::bonus, Text::epic_attack, Extra::none});
    set(26, 29, {Value::bonus, Text::epic_attacked, Extra::none});
    set(30, 35, {Value::rate, Text::status_attack, Extra::none});
    set(36, 41, {Value::rate, Text::status_attacked, Extra::none});
    set(42, 42, {Value::one, Text::trait, Extra::second});
    set(43, 43, {Value::one, Text::engraved, Extra::second});
    set(44, 44, {Value::half_power, Text::pet, Extra::second_and_third});
    set(45, 45, {Value::bonus, Text::hit_recovery, Extra::none});
    return t;
}
constexpr std::array<OptionRule, kOptionTableRows> kRules = make_rules();

// Returns null for a negative, too large or fractional id and for one without a rule, so the index
// below is in range. This also keeps the refine and grade entries from being counted as options.
const OptionRule* rule_of(Real id) {
    if (id < 0 || id >= kOptionTableRows || id != static_cast<Real>(eng::to_int(id))) {
        return nullptr;
    }
    const OptionRule& r = kRules[static_cast<std::size_t>(id)];
    return r.value == Value::none ? nullptr : &r;
}

Real value_of(Value kind, Real r, Real L) {
    using eng::round_nearest;
    switch (kind) {
        case Value::none:
            return 0;
        case Value::power:
            // At roll 100 and level 10 this is 100; the half_power case gives 50 for the same
            // input.
            return round_nearest(r * 0.01 * L * 10);
        case Value::health:
            return 10 + round_nearest(r * 0.01 * L * 12);
        case Value::stat:
            // The roll moves the value by 2% a point around the level: at level 10, roll 90 gives
            // 8 and roll 110 gives 12.
            return round_nearest(((r - 100) * 0.02 + 1) * L);
        case Value::speed:
            // At level 10 a roll of 110 gives 0.01 + 0.02 = 0.03. A roll of 90 would give -0.01,
            // so the floor of 0.01 keeps a low roll from turning into a penalty.
            return std::max(0.01, 0.01 + round_nearest(L * 0.2) / 100 + (r - 110) * 0.002);
        case Value::half_power:
            return round_nearest(r * 0.01 * L * 10 * 0.5);
        case Value::rate:
            return std::max(0.01, 0.01 + round_nearest(L * 0.2) / 100 + (r - 100) * 0.002);
        case Value::bonus:
            // Independent of the item level: roll 90 gives 0.01 and roll 110 gives 0.05.
            return (r - 85) * 0.002;
        case Value::magnet:
            return (r - 85) * 0.008;
        case Value::one:
            return 1;
    }
    return 0;
}

// Just 3, 4 and 44 can be main options, and then only the one that the item's slot names. Another
// of them in the same string keeps its plain value.
bool is_main_option(int id, Real main_option) {
    return (id == 3 || id == 4 || id == 44) && static_cast<Real>(id) == main_option;
}

std::string whole(Real v) {
    return std::to_string(eng::to_int64(eng::round_nearest(v)));
}

std::string one_decimal(Real v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string fill1(std::string_view text, std::string_view first) {
    return x_string_pass_1(text, first);
}
std::string fill2(std::string_view text, std::string_view first, std::string_view second) {
    return x_string_pass_2(text, first, second);
}

// Field values count from 1 while the text table counts from 0. A value outside 1-3 is shown as it
// stands.
std::string pet_type_name(const std::string& field) {
    if (field == "1") return text_pet_type(0);
    if (field == "2") return text_pet_type(1);
    if (field == "3") return text_pet_type(2);
    return field;
}

// Lets a short entry read as blank fields instead of indexing past its end.
std::string field_or_empty(const OptionEntry& e, std::size_t i) {
    return i < e.size() ? e[i] : std::string{};
}

// Values are fractions for the percentage forms, hence pct: a v of 0.03 shows as "+3.0%" under
// Text::percent. The fields of e supply what the value cannot, such as element, skill or pet type.
std::string option_text(Text kind, int id, Real v, const OptionEntry& e) {
    const std::string name = text_item_option(id);
    const Real pct = v * 100;
    switch (kind) {
        case Text::none:
            return "";
        case Text::plus:
            return name + " +" + whole(v);
        case Text::percent:
            return name + " +" + one_decimal(pct) + "%";
        case Text::element_plus: {
            const auto element = eng::to_int(option_number(field_or_empty(e, 2)));
            return fill1(name, re_get_element_name(element)) + " +" + whole(v);
        }
        case Text::cost_reduce:
            return fill1(name, "-" + one_decimal(pct) + "%");
        case Text::plain_percent:
            return name + " " + eng::str::from_real(pct) + "%";
        case Text::epic_attack:
            // Options 22-25 and 30-35 share sentence 22, and 26-29 and 36-41 share sentence 23, so
            // these forms leave name unused. The subtraction picks the effect: 22 and 26 both give
            // effect 0.
            return fill2(text_item_option(22), whole(pct) + "%", text_epic_effect(id - 22));
        case Text::epic_attacked:
            return fill2(text_item_option(23), whole(pct) + "%", text_epic_effect(id - 26));
        case Text::status_attack:
            // States count from 1 here: option 31 gives state 2, as option 37 does in the case
            // below.
            return fill2(text_item_option(22), whole(pct) + "%", text_state(id - 29));
        case Text::status_attacked:
            return fill2(text_item_option(23), whole(pct) + "%", text_state(id - 35));
        case Text::trait: {
            const auto skill = eng::to_int(option_number(field_or_empty(e, 2)));
            return fill2(name, text_skill_name(skill), "1");
        }
        case Text::engraved: {
            const auto skill = eng::to_int(option_number(field_or_empty(e, 2)));
            return fill1(name, text_skill_name(skill));
        }
        case Text::pet: {
            const auto element = eng::to_int(option_number(field_or_empty(e, 3)));
            return fill2(name, re_get_element_name(element), pet_type_name(field_or_empty(e, 2))) +
                   " +" + whole(v);
        }
        case Text::hit_recovery:
            return fill1(name, eng::str::from_real(pct) + "%");
    }
    return "";
}

// Everything one walk over the entries yields; each mode answers a part of it.
struct Extraction final {
    OptionTable table{};
    Real refine = 0;
    Real grade = 0;
    int option_count = 0;
    int perfect_count = 0;
    int good_count = 0;
    std::string texts;
};

Extraction extract(std::string_view option_string, Real L, std::string_view main_option) {
    Extraction x;
    const std::vector<OptionEntry> entries = option_entries(option_string);
    // Refine and grade are read in a pass of their own because the main option's value needs both,
    // wherever their entries stand. If an id is repeated, the last one counts.
    for (const OptionEntry& e : entries) {
        const std::string id = field_or_empty(e, 0);
        if (id == "1") x.refine = option_number(field_or_empty(e, 1));
        if (id == "2") x.grade = option_number(field_or_empty(e, 1));
    }
    const Real R = x.refine;
    // An unrefined item of grade 2 has a ratio of 1. Refine 2 with grade 3 gives 1.1 x 1.1 = 1.21.
    const Real ratio = (1 + 0.05 * R) * (0.8 + 0.1 * x.grade);
    const Real main = option_number(main_option);

    for (const OptionEntry& e : entries) {
        const Real id_number = option_number(field_or_empty(e, 0));
        const OptionRule* rule = rule_of(id_number);
        if (rule == nullptr) continue;
        const auto id = eng::to_int(id_number);
        const Real r = option_number(field_or_empty(e, 1));

        Real v = value_of(rule->value, r, L);
        // The refine level is added after the scaling and rounding: a value of 100 at ratio 1.21
        // and refine 2 becomes 121 + 2 = 123.
        if (is_main_option(id, main)) v = eng::round_nearest(v * ratio) + R;

        auto& row = x.table[static_cast<std::size_t>(id)];
        // A repeated option id overwrites its row, so the table keeps the last one, while the
        // counts and texts below take in both.
        row = {v, 0, 0};
        if (rule->extra != Extra::none) row[1] = option_number(field_or_empty(e, 2));
        if (rule->extra == Extra::second_and_third) row[2] = option_number(field_or_empty(e, 3));

        ++x.option_count;
        // Option 42 counts as perfect whatever it rolled, and 43 counts as neither perfect nor
        // good. The mark put before the text still follows the roll alone.
        if (id == 42 || (id != 43 && r >= kPerfectRoll)) ++x.perfect_count;
        if (id != 42 && id != 43 && r >= kGoodRoll && r < kPerfectRoll) ++x.good_count;

        if (!x.texts.empty()) x.texts += ", ";
        x.texts += re_item_option_get_grade(r) + option_text(rule->text, id, v, e);
    }
    return x;
}

}  // namespace

OptionTable item_option_table(std::string_view option_string, Real item_level,
                              std::string_view main_option) {
    return extract(option_string, item_level, main_option).table;
}

// The brace separates the three numbers from the texts, which have commas of their own. Refine 2,
// grade 3 and five options start the summary with "2,3,5}".
std::string item_option_summary(std::string_view option_string, Real item_level,
                                std::string_view main_option) {
    const Extraction x = extract(option_string, item_level, main_option);
    return whole(x.refine) + "," + whole(x.grade) + "," + std::to_string(x.option_count) + "}" +
           x.texts;
}

Real item_option_price(std::string_view option_string, Real item_level,
                       std::string_view main_option) {
    const Extraction x = extract(option_string, item_level, main_option);
    // Every factor is whole but the grade's tenth: keep the tenth out of the
    // product so a price that ends in .5 is exactly .5 when it is rounded.
    const Real per_option = 20 + 10 * Real(x.perfect_count) + 5 * Real(x.good_count);
    // The first option adds nothing to the price. The max keeps a string without options from
    // lowering it.
    const Real further = std::max(0, x.option_count - 1);
    // With level 10, grade 3 and three options, one perfect and one good, per_option is 35, so
    // this is 10 x 170 x 13 = 22100 and the price is 2210. The perfect and good counts raise the
    // share of each further option, not just of the one that rolled well.
    const Real tenths = item_level * (100 + further * per_option) * (10 + x.grade);
    return static_cast<Real>(round2(tenths / 10));
}

OptionExtractResult re_item_option_extract(std::string_view option_string, Real item_level,
                                           std::string_view main_option, int mode) {
    switch (mode) {
        case kExtractTable:
            return item_option_table(option_string, item_level, main_option);
        case kExtractSummary:
            return item_option_summary(option_string, item_level, main_option);
        case kExtractPrice:
            return item_option_price(option_string, item_level, main_option);
        default:
            // This is the same variant alternative as a price, so a caller cannot tell an unknown
            // mode from a price of 0.
            return Real{0};
    }
}

// Element 0, which a pet can roll, and numbers above 7 have no name and give an empty text.
std::string re_get_element_name(int element) {
    return element >= 1 && element <= 7 ? text_element(element) : std::string{};
}

// Grades from 4 up share the default colour, except 101. Grade 100 is among them, although
// re_get_grade_size puts it with 101.
Colour re_get_grade_color(int grade) {
    if (grade < 0) return 11184810;
    switch (grade) {
        case 0:
            return 16777215;
        case 1:
            return 16761949;
        case 2:
            return 16732306;
        case 3:
            return 13519871;
        case 101:
            return 2490364;
        default:
            return 2987519;
    }
}

// Negative grades and grades 0 and 1 give 0. Grades 4-99 and those above 101 fall to the default
// of 3.
int re_get_grade_size(int grade) {
    if (grade <= 1) return 0;
    switch (grade) {
        case 2:
            return 1;
        case 3:
            return 2;
        case 100:
        case 101:
            return 4;
        default:
            return 3;
    }
}

// Takes a number counted from 1, so 1-9 read option texts 0-8.
std::string re_get_item_epicname(int n) {
    return n >= 1 && n <= 9 ? text_item_option(n - 1) : std::string{};
}

}  // namespace vm
