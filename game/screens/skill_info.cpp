/*
 * Turns one skill's id, level and equipment bonus into the finished texts of an info pane.
 * Constant tables hold, per skill id, the lines of the basic box and, for skills with levels, of a
 * level block; a line names its label by a pointer to a language field, so the words are looked up
 * when the text is built. skill_info_build reads kind, costs and top level from the skill
 * database, picks the table for that kind and has lines() render the row it finds. Rendered lines
 * end in "#", the line break of the drawn texts, so blocks are joined by plain appending.
 */
#include "game/screens/skill_info.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "game/core/global2.h"
#include "game/core/skill_record.h"
#include "game/screens/lobby_lists.h"
#include "game/text/languages.h"

namespace vm {

namespace {

using Label = std::string __localize::*;
using L = __localize;

// The suffix with_unit puts after a number; none leaves the number bare, as for a count of hits.
enum class Unit { none, percent, px, seconds };

// One line of a box: its label and either a fixed text or a number, the
// number taken times the line's level N where it grows with the level.
struct Line {
    // A member pointer rather than a string, since the tables are constant while the words depend
    // on the language; lines() resolves it against loc().
    Label label;
    // Already in the unit shown: a duration counted in ticks is written as ticks / 60, so 25.0 /
    // 60 is 25 ticks in seconds.
    double value = 0;
    Unit unit = Unit::none;
    // When set, it wins over value, unit and per_level. Just the pointer is kept, so it must point
    // to a literal or other lasting text.
    const char* text = nullptr;
    bool per_level = false;
    // A basic line written in the level lines' " : +" form.
    bool plus = false;
    // Skill 11's next duration: the total level plus one instead of N.
    bool next_by_total = false;
};

// For texts a single number cannot give, such as the range "2~3", and for amounts that do not
// grow.
constexpr Line fixed(Label label, const char* text) {
    return {label, 0, Unit::none, text};
}
constexpr Line value(Label label, double v, Unit unit = Unit::none) {
    return {label, v, unit};
}
// The nullptr fills the text field so that true lands in per_level; the braces follow the field
// order of Line, which must not be shuffled.
constexpr Line per(Label label, double v, Unit unit = Unit::none) {
    return {label, v, unit, nullptr, true};
}
// Takes a copy, sets the flag and hands the copy back, so it can wrap another helper inside a
// constant table.
constexpr Line plus(Line line) {
    line.plus = true;
    return line;
}
constexpr Line by_total(Line line) {
    line.next_by_total = true;
    return line;
}

constexpr Unit pc = Unit::percent;
constexpr Unit px = Unit::px;
constexpr Unit sec = Unit::seconds;

// Actives: the head word of the level blocks, the basic lines after the MP
// cost and the cooldown, and the lines of a level block.
struct Active {
    int id;
    Label head;
    // The spans own nothing; they view the arrays below, which live as long as the program.
    std::span<const Line> basic;
    std::span<const Line> level;
};

constexpr Line kBasic10[] = {fixed(&L::LANG_ATK_TOTAL, "150%")};
// At N = 3 this block reads +3 and +75%.
constexpr Line kLevel10[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 25, pc)};
constexpr Line kBasic11[] = {fixed(&L::LANG_HARM_REDUCATION, "40%"),
                             value(&L::LANG_DURATION, 2.14, sec), value(&L::LANG_ATK, 170, pc)};
// One level is worth 15 / 0.35 / 60 = 0.714 seconds. With book level 2 and one level from
// equipment the next block reads +18% for the reduction (N = 3) but +2.86 for the duration (total
// 3 plus 1).
constexpr Line kLevel11[] = {per(&L::LANG_HARM_REDUCATION, 6, pc),
                             by_total(per(&L::LANG_DURATION, 15 / 0.35 / 60, sec)),
                             value(&L::LANG_ATK, 0, pc)};
constexpr Line kBasic12[] = {value(&L::LANG_NUMBER_OF_HITS, 4), fixed(&L::LANG_ATK_TOTAL, "190%")};
constexpr Line kLevel12[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 32, pc)};
constexpr Line kBasic13[] = {fixed(&L::LANG_ATK_TOTAL, "210%"), fixed(&L::LANG_PULL_RANGE, "250px"),
                             fixed(&L::LANG_NUMBER_OF_TARGETS, "2")};
constexpr Line kLevel13[] = {per(&L::LANG_PULL_RANGE, 50, px), per(&L::LANG_NUMBER_OF_TARGETS, 1),
                             fixed(&L::LANG_ATK_TOTAL, "0%")};
constexpr Line kBasic14[] = {plus(value(&L::LANG_NUMBER_OF_HITS, 4)),
                             plus(fixed(&L::LANG_ATK_TOTAL, "230%"))};
constexpr Line kLevel14[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 38, pc)};
constexpr Line kBasic15[] = {value(&L::LANG_NUMBER_OF_HITS, 8), fixed(&L::LANG_ATK_TOTAL, "250%"),
                             fixed(&L::LANG_NUMBER_OF_TARGETS, "3")};
constexpr Line kLevel15[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 42, pc)};
constexpr Line kBasic16[] = {value(&L::LANG_NUMBER_OF_HITS, 2), fixed(&L::LANG_ATK_TOTAL, "270%")};
constexpr Line kLevel16[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 45, pc)};
constexpr Line kBasic17[] = {fixed(&L::LANG_ATK_TOTAL, "300%"), value(&L::LANG_NUMBER_OF_HITS, 6),
                             fixed(&L::LANG_NUMBER_OF_TARGETS, "3")};
constexpr Line kLevel17[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 50, pc)};
constexpr Line kBasic18[] = {value(&L::LANG_NUMBER_OF_HITS, 4), fixed(&L::LANG_ATK_TOTAL, "350%")};
constexpr Line kLevel18[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 58, pc)};
constexpr Line kBasic19[] = {value(&L::LANG_NUMBER_OF_HITS, 12), fixed(&L::LANG_ATK_TOTAL, "320%")};
constexpr Line kLevel19[] = {per(&L::LANG_NUMBER_OF_HITS, 2), per(&L::LANG_ATK_TOTAL, 54, pc)};
constexpr Line kBasic20[] = {value(&L::LANG_NUMBER_OF_HITS, 2), fixed(&L::LANG_ATK_TOTAL, "170%")};
// There is no hit line here: the two hits of the basic box stay two at higher levels.
constexpr Line kLevel20[] = {per(&L::LANG_ATK_TOTAL, 28, pc)};
constexpr Line kBasic21[] = {value(&L::LANG_NUMBER_OF_HITS, 3), fixed(&L::LANG_ATK_TOTAL, "150%")};
constexpr Line kLevel21[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 25, pc)};
constexpr Line kBasic22[] = {value(&L::LANG_NUMBER_OF_HITS, 5), fixed(&L::LANG_ATK_TOTAL, "210%"),
                             fixed(&L::LANG_PULL_RANGE, "200px")};
// The target line is a plain value, so it reads +3 whatever level the block is for.
constexpr Line kLevel22[] = {per(&L::LANG_PULL_RANGE, 33, px),
                             value(&L::LANG_NUMBER_OF_TARGETS, 3)};
constexpr Line kBasic23[] = {value(&L::LANG_NUMBER_OF_HITS, 4), fixed(&L::LANG_ATK_TOTAL, "230%")};
constexpr Line kLevel23[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 38, pc)};
constexpr Line kBasic24[] = {value(&L::LANG_NUMBER_OF_HITS, 3), fixed(&L::LANG_ATK_TOTAL, "250%")};
constexpr Line kLevel24[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 41, pc)};
constexpr Line kBasic25[] = {value(&L::LANG_DURATION, 2.5, sec),
                             fixed(&L::LANG_NUMBER_OF_TARGETS, "2~3"), fixed(&L::LANG_ATK, "54%")};
// 25 ticks per level: N = 2 gives 0.8333, shown as 0.83. The fixed "0%" prints as +0% because
// level lines take the plus form.
constexpr Line kLevel25[] = {per(&L::LANG_DURATION, 25.0 / 60, sec), fixed(&L::LANG_ATK, "0%")};
constexpr Line kBasic26[] = {value(&L::LANG_DURATION, 23.0 / 60, sec), fixed(&L::LANG_ATK, "36%")};
constexpr Line kLevel26[] = {per(&L::LANG_DURATION, 18.0 / 60, sec), fixed(&L::LANG_ATK, "0%")};
constexpr Line kBasic27[] = {value(&L::LANG_NUMBER_OF_HITS, 6), fixed(&L::LANG_ATK_TOTAL, "190%")};
constexpr Line kLevel27[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 31, pc)};
constexpr Line kBasic28[] = {value(&L::LANG_DURATION, 10, sec),
                             value(&L::LANG_NUMBER_OF_TARGETS, 1), fixed(&L::LANG_ATK, "48%")};
constexpr Line kLevel28[] = {per(&L::LANG_NUMBER_OF_TARGETS, 1)};
constexpr Line kBasic29[] = {value(&L::LANG_NUMBER_OF_HITS, 4), fixed(&L::LANG_ATK_TOTAL, "350%")};
constexpr Line kLevel29[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 58, pc)};
constexpr Line kBasic63[] = {value(&L::LANG_DURATION, 10, sec), fixed(&L::LANG_ATK, "30%")};
// 100 ticks per level; at N = 3 that is 300 ticks, shown as 5 without decimals.
constexpr Line kLevel63[] = {per(&L::LANG_DURATION, 100.0 / 60, sec), fixed(&L::LANG_ATK, "0%")};
constexpr Line kBasic64[] = {value(&L::LANG_NUMBER_OF_HITS, 3), fixed(&L::LANG_ATK_TOTAL, "300%")};
constexpr Line kLevel64[] = {per(&L::LANG_NUMBER_OF_HITS, 1), per(&L::LANG_ATK_TOTAL, 50, pc)};
constexpr Line kBasic65[] = {value(&L::LANG_DURATION, 2, sec), fixed(&L::LANG_ATK, "12%")};
constexpr Line kLevel65[] = {per(&L::LANG_DURATION, 30.0 / 60, sec), fixed(&L::LANG_ATK, "0%")};

// Searched by id from the front, so the order is free, but an id listed twice would use its first
// row. An active skill without a row gets no MP cost, cooldown or effect lines.
constexpr Active kActives[] = {
    {10, &L::LANG_BARRAGE, kBasic10, kLevel10},    {11, &L::LANG_PROTECTION, kBasic11, kLevel11},
    {12, &L::LANG_BARRAGE, kBasic12, kLevel12},    {13, &L::LANG_INHALATION, kBasic13, kLevel13},
    {14, &L::LANG_BARRAGE, kBasic14, kLevel14},    {15, &L::LANG_BARRAGE, kBasic15, kLevel15},
    {16, &L::LANG_BARRAGE, kBasic16, kLevel16},    {17, &L::LANG_BARRAGE, kBasic17, kLevel17},
    {18, &L::LANG_BARRAGE, kBasic18, kLevel18},    {19, &L::LANG_BARRAGE, kBasic19, kLevel19},
    {20, &L::LANG_SMASH, kBasic20, kLevel20},      {21, &L::LANG_BARRAGE, kBasic21, kLevel21},
    {22, &L::LANG_INHALATION, kBasic22, kLevel22}, {23, &L::LANG_BARRAGE, kBasic23, kLevel23},
    {24, &L::LANG_BARRAGE, kBasic24, kLevel24},    {25, &L::LANG_RETENTION, kBasic25, kLevel25},
    {26, &L::LANG_RETENTION, kBasic26, kLevel26},  {27, &L::LANG_BARRAGE, kBasic27, kLevel27},
    {28, &L::LANG_WIDE, kBasic28, kLevel28},       {29, &L::LANG_BARRAGE, kBasic29, kLevel29},
    {63, &L::LANG_RETENTION, kBasic63, kLevel63},  {64, &L::LANG_BARRAGE, kBasic64, kLevel64},
    {65, &L::LANG_RETENTION, kBasic65, kLevel65},
};

// Passives: their basic lines and the lines of a level block (no heads).
struct Passive {
    int id;
    std::span<const Line> basic;
    std::span<const Line> level;
};

// A passive's basic lines already stand for level 1, so its added block counts just the levels
// above the first.
constexpr Line kBasicRecovery[] = {value(&L::LANG_RECOVERY_EFFECT, 2, pc)};
constexpr Line kLevelRecovery[] = {per(&L::LANG_RECOVERY_EFFECT, 2, pc)};
constexpr Line kBasic52[] = {value(&L::LANG_PROBABILITY, 2, pc),
                             fixed(&L::LANG_RECOVERY_EFFECT, "25%~50%")};
constexpr Line kLevel52[] = {per(&L::LANG_PROBABILITY, 2, pc)};
constexpr Line kBasic53[] = {value(&L::LANG_PROBABILITY, 2, pc),
                             value(&L::LANG_DURATION, 0.2, sec)};
constexpr Line kLevel53[] = {per(&L::LANG_PROBABILITY, 2, pc),
                             per(&L::LANG_DURATION, 6.0 / 60, sec)};
constexpr Line kBasic54[] = {value(&L::LANG_PROBABILITY, 1.5, pc)};
// N = 1 shows 1.50%, N = 2 shows 3%.
constexpr Line kLevel54[] = {per(&L::LANG_PROBABILITY, 1.5, pc)};
constexpr Line kBasic56[] = {value(&L::LANG_PROBABILITY, 1, pc),
                             fixed(&L::LANG_HARM_REDUCATION, "40%~60%")};
constexpr Line kLevel56[] = {per(&L::LANG_PROBABILITY, 1, pc)};

// Ids 50 and 51 share one pair of arrays, so a change to the recovery lines changes both.
constexpr Passive kPassives[] = {
    {50, kBasicRecovery, kLevelRecovery},
    {51, kBasicRecovery, kLevelRecovery},
    {52, kBasic52, kLevel52},
    {53, kBasic53, kLevel53},
    {54, kBasic54, kLevel54},
    {56, kBasic56, kLevel56},
};

// Actions: basic lines only; the back steps show their cooldown instead.
struct Action {
    int id;
    std::span<const Line> basic;
    bool cooldown = false;
};

constexpr Line kHundred[] = {fixed(&L::LANG_ATK_TOTAL, "100%")};
constexpr Line kFifty[] = {fixed(&L::LANG_ATK_TOTAL, "50%")};
constexpr Line kEighty[] = {fixed(&L::LANG_ATK_TOTAL, "80%")};
constexpr Line kOneTwenty[] = {fixed(&L::LANG_ATK_TOTAL, "120%")};
// Two lines under the same label, printed in this order.
constexpr Line kBasic33[] = {fixed(&L::LANG_ATK, "100%"), fixed(&L::LANG_ATK, "50%")};
constexpr Line kBasic60[] = {fixed(&L::LANG_ATK_TOTAL, "85%")};
constexpr Line kBasic61[] = {fixed(&L::LANG_ATK_TOTAL, "240%")};

// A row with an empty span and no cooldown flag, like 6, adds no text, the same as an id with no
// row at all.
constexpr Action kActions[] = {
    {2, kHundred},  {30, kHundred}, {4, kHundred},    {5, kHundred},    {7, kHundred},
    {3, kFifty},    {31, kEighty},  {32, kOneTwenty}, {62, kOneTwenty}, {33, kBasic33},
    {60, kBasic60}, {61, kBasic61}, {57, {}, true},   {58, {}, true},   {59, {}, true},
    {6, {}},        {36, {}},       {66, {}},
};

// The array length is deduced from the argument, so one template serves the three tables. The
// result points into a constant table and stays valid; null means the id has no row.
template <class Row, std::size_t N>
const Row* find(const Row (&rows)[N], int id) {
    for (const Row& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

// The seconds word comes from the language record, unlike the fixed "%" and "px".
std::string with_unit(double v, Unit unit) {
    std::string out = skill_info_number(v);
    switch (unit) {
        case Unit::percent:
            return out + "%";
        case Unit::px:
            return out + "px";
        case Unit::seconds:
            return out + loc().LANG_TIME_SECONDS;
        case Unit::none:
            break;
    }
    return out;
}

// The closing "#" is part of the line: label X with 25% gives "X : 25%#", or "X : +25%#" in the
// plus form.
std::string basic_line(const std::string& label, const std::string& v, bool plus_form = false) {
    return label + (plus_form ? " : +" : " : ") + v + "#";
}

// The fixed text is tested first, so n has no effect on it. A per_level line of 25 percent at n =
// 5 gives 125%.
std::string line_value(const Line& line, double n) {
    if (line.text != nullptr) return line.text;
    return with_unit(line.per_level ? line.value * n : line.value, line.unit);
}

// The lines of a box in one form: basic lines (N unused) or level lines.
std::string lines(std::span<const Line> rows, bool level_form, double n, double next_by_total) {
    const __localize& t = loc();
    std::string out;
    for (const Line& line : rows) {
        // The two counts differ only in an active skill's next block while equipment adds levels;
        // elsewhere the callers pass the same number twice.
        const double nn = line.next_by_total ? next_by_total : n;
        out += basic_line(t.*line.label, line_value(line, nn), level_form || line.plus);
    }
    return out;
}

// 60.0 keeps the fraction: 150 ticks give 2.5 and read 2.50, where whole-number division would
// give 2.
std::string seconds_of(int ticks) {
    return with_unit(ticks / 60.0, Unit::seconds);
}

}  // namespace

std::string skill_info_number(double v) {
    // Products such as 100.0 / 60 * 3 can land a hair beside a whole number, so a value within
    // 1e-9 counts as whole. 2.999 does not, and reads 3.00.
    const double whole = std::round(v);
    if (std::abs(v - whole) < 1e-9) return std::to_string(static_cast<long long>(whole));
    char buf[32];
    // Rounding to hundredths first sends exact halves away from zero: 0.125 reads 0.13, where
    // printf alone would usually give 0.12.
    std::snprintf(buf, sizeof buf, "%.2f", std::round(v * 100) / 100);
    return buf;
}

SkillInfoTexts skill_info_build(int skill_id, bool learned, int level, int bonus) {
    // skill_id goes straight into LANG_SKILL_DB as an index, so it must be a valid row there; the
    // effect tables, by contrast, tolerate an unknown id.
    const __localize& t = loc();
    const DbSkill& db = g2().db_skill;
    SkillInfoTexts p;
    // An unlearned skill counts as level 0 with no bonus, so equipment can neither colour nor fill
    // its boxes.
    const int lv = learned ? level : 0;
    const int a = learned ? bonus : 0;
    const int total = lv + a;
    p.string_seffect = "[" + t.LANG_NORMAL_EFFECT + "]#";
    p.string_sdec = t.LANG_SKILL_DB[skill_id][1];
    if (a > 0) p.string_aeffect_blend = kSkillInfoLightGreen;
    if (db.num(skill_id, SkillCol::skill_account_bound) == 1)
        p.string_sbound = t.LANG_ACCOUNT_BOUND;

    // A kind outside the three cases leaves the type word and the second box empty, and the table
    // lookup at the end finds no row either.
    const int kind = db.num(skill_id, SkillCol::skill_kind);
    const int max_level = db.num(skill_id, SkillCol::skill_max_level);
    switch (kind) {
        case kSkillKindPassive:
            p.string_stype_h = t.LANG_SYS_TYPE[0];
            p.string_aeffect = "[" + t.LANG_ADD_EFFECT + "]#";
            break;
        case kSkillKindAction:
            p.string_stype_h = t.LANG_SYS_TYPE[1];
            // The second box of an action holds its command text; no later branch adds to it.
            p.string_aeffect = "[" + t.LANG_COMMAND + "]#" + t.LANG_SKILL_DB[skill_id][2];
            break;
        case kSkillKindActive:
            p.string_stype_h = t.LANG_SYS_TYPE[2];
            p.string_aeffect = "[" + t.LANG_ADD_EFFECT + "]#";
            break;
        default:
            break;
    }
    switch (db.num(skill_id, SkillCol::skill_damage_type)) {
        case 0:
            p.string_stype = t.LANG_NORMAL;
            break;
        case 1:
            p.string_stype = t.LANG_PHYSICAL;
            break;
        case 2:
            p.string_stype = t.LANG_MAGICAL;
            break;
        default:
            break;
    }

    // The kind is tested before the lookup, so a table row is used only when the database files
    // the skill under the same kind.
    if (const Active* r = kind == kSkillKindActive ? find(kActives, skill_id) : nullptr) {
        const std::string& head = t.*r->head;
        p.string_seffect += basic_line(
            t.LANG_COST_MP, skill_info_number(db.num(skill_id, SkillCol::skill_sp_cost)));
        p.string_seffect +=
            basic_line(t.LANG_COOLTIME, seconds_of(db.num(skill_id, SkillCol::skill_cooldown)));
        p.string_seffect += lines(r->basic, false, 0, 0);
        // The book level alone decides whether a next level exists: level 4 of 5 with two levels
        // from equipment still shows the block for level 5.
        if (learned && lv < max_level) {
            p.string_neffect =
                head + " " + x_ui_popup_skill_level_string(skill_id, lv + 1, 0) + "#";
            p.string_neffect += lines(r->level, true, lv + 1, total + 1);
        }
        // At total 0 there is nothing to add and the block is left out. The head gets level and
        // bonus apart, the lines their sum: level 3 with bonus 2 makes skill 10 read +5 and +125%.
        if (learned && total > 0) {
            p.string_aeffect += head + " " + x_ui_popup_skill_level_string(skill_id, lv, a) + "#";
            p.string_aeffect += lines(r->level, true, total, total);
        }
    } else if (const Passive* q = kind == kSkillKindPassive ? find(kPassives, skill_id) : nullptr) {
        p.string_seffect += lines(q->basic, false, 0, 0);
        // The next block uses total, not total + 1, because the basic lines cover level 1. Skill
        // 50 at total 3 shows 2% basic, +4% added and +6% next, which makes 8% at total 4.
        if (learned && lv < max_level) p.string_neffect = lines(q->level, true, total, total);
        // At total 1 the basic lines say it all, and a block for total - 1 would print +0%.
        if (learned && total > 1) p.string_aeffect += lines(q->level, true, total - 1, total - 1);
    } else if (const Action* c = kind == kSkillKindAction ? find(kActions, skill_id) : nullptr) {
        p.string_seffect += lines(c->basic, false, 0, 0);
        if (c->cooldown)
            p.string_seffect +=
                basic_line(t.LANG_COOLTIME, seconds_of(db.num(skill_id, SkillCol::skill_cooldown)));
    }
    return p;
}

}  // namespace vm
