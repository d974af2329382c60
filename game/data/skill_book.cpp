/*
 * Keeps the book of learned skills and the skill slots, and applies the rules for learning,
 * raising, pricing and equipping. Purchases and starting grants both pass through
 * re_shop_skill_buy, which adds a book row or raises its level. Slots are edited in the working
 * set p_e_skill and then copied to the current character's row of skill_table, so each edit must
 * end with x_skill_to_table or the next x_table_to_skill discards it. The skill database has to be
 * built before prices, kinds or owners are read.
 */
#include "game/data/skill_book.h"

#include <cstdint>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/skill_links.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

int current_character() {
    return sv_get(sv_char);
}
int& shop_notice() {
    return g2().shop_notice;
}
int& skill_learn_hold() {
    return g2().skill_learn_hold;
}

constexpr int kCol1Skill = 1;
constexpr int kCol2Level = 2;
constexpr int kCol3Second = 3;

SkillBookRow* find_row(SkillBook& book, int skill_id) {
    // A free row holds -1, so a negative id would "find" one.
    if (skill_id < 0) return nullptr;
    for (SkillBookRow& row : book)
        if (row[kCol1Skill] == skill_id) return &row;
    return nullptr;
}

int kind_of(int skill_id) {
    return skill_fields().db_skill.num(skill_id, SkillCol::skill_kind);
}

// The owner must match exactly here, so a skill open to anyone does not pass, although
// re_pc_get_learn_lv does count those.
bool is_current_characters_active(int skill_id, int character) {
    const DbSkill& t = skill_fields().db_skill;
    return t.num(skill_id, SkillCol::skill_kind) == kSkillKindActive &&
           t.num(skill_id, SkillCol::skill_owner) == character &&
           re_pc_learn_skill_check(skill_id, 0) == 1;
}

// Player skills that no list of the skill window offers; the monster and
// champion rows (100 and up) are never offered either.
constexpr int kNeverOffered[] = {8, 34, 35, 55};

bool offered(int skill_id) {
    if (skill_id >= 100) return false;
    for (int id : kNeverOffered)
        if (id == skill_id) return false;
    return true;
}

bool valid_character(int c) {
    return c >= 0 && c < kPlayerCharacters;
}

// Grants a starting skill that is not learned yet; true when it was granted.
bool grant(int skill_id) {
    if (re_pc_learn_skill_check(skill_id, 0) == 1) return false;
    re_shop_skill_buy(skill_id);
    return true;
}

}  // namespace

void re_db_skill_init() {
    global2& f = skill_fields();
    f.max_db_skill_id = kMaxDbSkillId;
    const LangSkillDb& texts = loc().LANG_SKILL_DB;
    db_skill_build(f.db_skill, [&texts](int id, int entry) {
        return texts[id][static_cast<std::size_t>(entry)];
    });
    f.db_skill_value_ratio = kDbSkillValueRatio;
}

void re_pc_skill_init() {
    skill_fields().p_learn_skill = empty_skill_book();
}

// Resets the working slots and the stored rows together; resetting only one would let the next
// copy between them bring old slots back.
void re_pc_equip_skill_init() {
    global2& f = skill_fields();
    f.p_e_skill = kDefaultSkillSlots;
    for (SkillSlots& row : f.skill_table) row = kDefaultSkillSlots;
}

// An unlearned skill answers 0 to every question, and a learned active skill can also be at level
// 0, so only question 0 tells whether it is learned.
int re_pc_learn_skill_check(int skill_id, int what) {
    const SkillBookRow* row = find_row(skill_fields().p_learn_skill, skill_id);
    if (row == nullptr) return 0;
    switch (what) {
        case 0:
            return 1;
        case 1:
            return (*row)[kCol2Level];
        case 2:
            return (*row)[kCol3Second];
        default:
            return 0;
    }
}

// Field 1 is the level and field 2 the second value. With add at 1 the value is added, otherwise
// it replaces the cell. The answer is the value passed in, not the resulting cell: adding 1 to
// level 4 stores 5 and returns 1.
int re_pc_learn_skill_fix(int skill_id, int field, int add, int value) {
    SkillBookRow* row = find_row(skill_fields().p_learn_skill, skill_id);
    if (row == nullptr || (field != 1 && field != 2)) return 0;
    int& cell = (*row)[field == 1 ? kCol2Level : kCol3Second];
    cell = add == 1 ? cell + value : value;
    return value;
}

// Takes the first free row and answers 0 on success, 1 when the book is full. It does not look for
// duplicates, so callers check that the skill is unlearned first; lookups would only ever reach
// the first copy.
int re_pc_skill_add(int skill_id, int level, int second) {
    SkillBook& book = skill_fields().p_learn_skill;
    for (std::size_t i = 0; i < book.size(); ++i) {
        if (book[i][kCol1Skill] < 0) {
            book[i] = {static_cast<int>(i), skill_id, level, second};
            return 0;
        }
    }
    return 1;
}

void re_pc_skill_default_call() {
    global2& f = skill_fields();
    const int c = current_character();
    if (c == 0 || c == 1) {
        const int first = c == 0 ? 10 : 21;
        // Slot 0 is filled only when the skill is newly granted, so a later call leaves the
        // player's own choice in place.
        if (grant(first)) {
            f.p_e_skill[0] = first;
            f.skill_table[static_cast<std::size_t>(c)][0] = first;
            shop_notice() = 0;
        }
        grant(c == 0 ? 57 : 58);
        skill_learn_hold() = 0;
    } else if (c == 2) {
        // This character's first three slots are rewritten on every call, and the hold set below
        // makes equip and unequip refuse, which keeps the set fixed.
        for (int id : {66, 59, 60, 61, 62, 63, 64, 65}) grant(id);
        f.p_e_skill[0] = 63;
        f.p_e_skill[1] = 64;
        f.p_e_skill[2] = 65;
        skill_learn_hold() = 1;
    }
    x_skill_to_table();
}

// Echoes the level if at least one offered, still unlearned skill of this character or of anyone
// has exactly that learn level, else 0. A skill from a lower level does not count.
int re_pc_get_learn_lv(int level) {
    const global2& f = skill_fields();
    const int c = current_character();
    for (int id = 0; id < f.max_db_skill_id; ++id) {
        const int owner = f.db_skill.num(id, SkillCol::skill_owner);
        if (owner != c && owner != kSkillOwnerAnyone) continue;
        if (!offered(id)) continue;
        if (f.db_skill.num(id, SkillCol::skill_learn_level) != level) continue;
        if (re_pc_learn_skill_check(id, 0) == 1) continue;
        return level;
    }
    return 0;
}

void x_skill_to_table() {
    global2& f = skill_fields();
    const int c = current_character();
    if (valid_character(c)) f.skill_table[static_cast<std::size_t>(c)] = f.p_e_skill;
}

void x_table_to_skill() {
    global2& f = skill_fields();
    const int c = current_character();
    if (valid_character(c)) f.p_e_skill = f.skill_table[static_cast<std::size_t>(c)];
}

void re_shop_skill_init() {
    skill_fields().shop_skill = empty_skill_book();
}

// Answers 1 when the book changed and takes no payment itself. A first purchase leaves a passive
// at level 1 but an active at level 0, so with a maximum of 3 a passive can be raised twice more
// and an active three times. Other kinds can be bought only once.
int re_shop_skill_buy(int skill_id) {
    if (!DbSkill::is_row(skill_id)) return 0;
    const int kind = kind_of(skill_id);
    if (re_pc_learn_skill_check(skill_id, 0) == 0) {
        // A full book cannot happen in play (47 learnable ids, 80 rows), but
        // if it did the purchase must not be reported as made.
        if (re_pc_skill_add(skill_id, 0, 0) != 0) return 0;
        if (kind == kSkillKindPassive) re_pc_learn_skill_fix(skill_id, 1, 1, 1);
        return 1;
    }
    if (kind != kSkillKindPassive && kind != kSkillKindActive) return 0;
    const int max_level = skill_fields().db_skill.num(skill_id, SkillCol::skill_max_level);
    if (re_pc_learn_skill_check(skill_id, 1) >= max_level) return 0;
    re_pc_learn_skill_fix(skill_id, 1, 1, 1);
    return 1;
}

// Answers -1 for a learned skill whose kind has no levels. The maximum level is not tested here;
// re_shop_skill_buy refuses that purchase. With price 1000, level 2 and a ratio of 0.5, the sum is
// 1000 x (10 + 2 x 5) / 10 = 2000.
int skill_next_price(int skill_id, bool learned, int level) {
    const global2& f = skill_fields();
    const std::int64_t price = f.db_skill.num(skill_id, SkillCol::skill_price);
    if (!learned) return static_cast<int>(price);
    const int kind = f.db_skill.num(skill_id, SkillCol::skill_kind);
    if (kind != kSkillKindPassive && kind != kSkillKindActive) return -1;
    // floor(price x (1 + level x ratio)) in tenths of the ratio, so 625 x 8.2
    // stays 5125 instead of a double just below it.
    const auto ratio_tenths = static_cast<std::int64_t>(f.db_skill_value_ratio * 10.0 + 0.5);
    const std::int64_t tenths = price * (10 + static_cast<std::int64_t>(level) * ratio_tenths);
    return static_cast<int>(tenths / 10);
}

int skill_slot_unlock_price() {
    const SkillSlots& s = skill_fields().p_e_skill;
    int open = 0;
    // Slots 0-2 do not affect the price. Each later slot already open, empty or filled, doubles
    // it: 2500, 5000, 10000.
    for (std::size_t i = 3; i < s.size(); ++i)
        if (s[i] != kSkillSlotLocked) ++open;
    return 2500 << open;
}

int skill_slot_unlock(int slot) {
    global2& f = skill_fields();
    if (slot < 0 || slot >= kSkillSlotCount) return 0;
    int& cell = f.p_e_skill[static_cast<std::size_t>(slot)];
    if (cell != kSkillSlotLocked) return 0;
    cell = kSkillSlotEmpty;
    x_skill_to_table();
    return 1;
}

int skill_slot_equip(int slot, int skill_id) {
    global2& f = skill_fields();
    if (skill_learn_hold() != 0 || slot < 0 || slot >= kSkillSlotCount) return 0;
    if (f.p_e_skill[static_cast<std::size_t>(slot)] == kSkillSlotLocked) return 0;
    if (!is_current_characters_active(skill_id, current_character())) return 0;
    // Clearing comes before placing, so a skill moved from slot 0 to slot 2 sits only in slot 2,
    // and one equipped again in its own slot survives. Whatever the target slot held is replaced.
    for (int& cell : f.p_e_skill)
        if (cell == skill_id) cell = kSkillSlotEmpty;
    f.p_e_skill[static_cast<std::size_t>(slot)] = skill_id;
    x_skill_to_table();
    return 1;
}

int skill_slot_unequip(int skill_id) {
    global2& f = skill_fields();
    // Locked and empty slots hold marker values instead of skills, so negative ids are turned away
    // before the search.
    if (skill_learn_hold() != 0 || skill_id < 0) return 0;
    int found = 0;
    for (int& cell : f.p_e_skill) {
        if (cell == skill_id) {
            cell = kSkillSlotEmpty;
            found = 1;
        }
    }
    if (found == 1) x_skill_to_table();
    return found;
}

}  // namespace vm
