#include "game/data/skill_table.h"

#include <utility>

namespace vm {

namespace {

// Unit prices per kind.
constexpr int kPriceAction = 80;
constexpr int kPriceActive = 100;
constexpr int kPricePassive = 125;

// Price factor meaning "the row's own learn level".
constexpr int kByLearnLevel = -1;

struct ActionRow {
    int id, owner, motion, speed_mode, cooldown, price_factor, learn_level, icon;
};

// Command moves and back steps. The price is 80 x the factor (or x the learn
// level); back steps and the dash are free.
constexpr ActionRow kActionRows[] = {
    // id owner motion speed cooldown factor learn icon
    {2, 0, 26, 1, 0, 1, 1, 176},
    {3, 0, 28, 1, 0, 2, 1, 177},
    {4, 0, 27, 1, 0, 6, 1, 178},
    {5, 0, 25, 1, 0, 4, 1, 179},
    {6, 0, 31, 1, 0, 10, 1, 180},
    {7, 0, 40, 1, 0, 8, 1, 181},
    {8, 0, 41, 1, 0, kByLearnLevel, 7, 182},
    {30, 1, 26, 1, 0, kByLearnLevel, 1, 193},
    {31, 1, 26, 1, 0, 4, 1, 194},
    {32, 1, 25, 1, 0, 6, 1, 196},
    {33, 1, 26, 1, 0, 2, 1, 195},
    {34, -2, 26, 1, 0, 6, 6, 197},
    {35, -2, 26, 1, 0, 6, 1, 198},
    {36, 1, 26, 1, 0, 10, 1, 199},
    {57, 0, 42, 0, 180, 0, 1, 207},
    {58, 1, 42, 0, 180, 0, 1, 207},
    {59, 2, 42, 0, 180, 0, 1, 207},
    {60, 2, 25, 1, 0, kByLearnLevel, 1, 208},
    {61, 2, 26, 1, 0, kByLearnLevel, 2, 209},
    {62, 2, 27, 1, 0, kByLearnLevel, 6, 210},
    {66, 2, 0, 0, 0, 0, 1, 214},
};

struct ActiveRow {
    int id, owner, sp_cost, damage_type, cooldown, motion, learn_level, icon, price_factor;
};

// Slotted skills. The price is 100 x the factor (or x the learn level).
constexpr ActiveRow kActiveRows[] = {
    // id owner sp dmg cooldown motion learn icon factor
    {10, 0, 150, 1, 180, 29, 1, 166, kByLearnLevel},
    {11, 0, 170, 2, 210, 30, 3, 167, kByLearnLevel},
    {12, 0, 190, 1, 240, 32, 6, 168, kByLearnLevel},
    {13, 0, 210, 2, 270, 33, 9, 169, kByLearnLevel},
    {14, 0, 230, 1, 300, 34, 12, 170, kByLearnLevel},
    {15, 0, 250, 2, 330, 35, 15, 171, kByLearnLevel},
    {16, 0, 270, 1, 360, 36, 18, 172, kByLearnLevel},
    {17, 0, 290, 2, 390, 37, 21, 173, kByLearnLevel},
    {18, 0, 350, 1, 450, 38, 27, 174, kByLearnLevel},
    {19, 0, 320, 2, 420, 39, 24, 175, kByLearnLevel},
    {20, 1, 170, 1, 210, 32, 3, 185, kByLearnLevel},
    {21, 1, 150, 2, 180, 33, 1, 186, kByLearnLevel},
    {22, 1, 210, 1, 270, 34, 9, 187, kByLearnLevel},
    {23, 1, 230, 2, 300, 35, 12, 188, kByLearnLevel},
    {24, 1, 250, 1, 330, 36, 15, 189, kByLearnLevel},
    {25, 1, 270, 2, 360, 37, 18, 190, kByLearnLevel},
    {26, 1, 290, 1, 390, 38, 21, 191, kByLearnLevel},
    {27, 1, 190, 2, 240, 39, 6, 192, kByLearnLevel},
    {28, 1, 320, 1, 420, 40, 24, 184, kByLearnLevel},
    {29, 1, 350, 2, 450, 41, 27, 183, kByLearnLevel},
    {63, 2, 240, 2, 600, 28, 1, 211, 3},
    {64, 2, 300, 2, 400, 29, 1, 212, 8},
    {65, 2, 360, 2, 600, 30, 1, 213, 13},
};

struct PassiveRow {
    int id, owner, learn_level, icon, price_factor;
};

// Shared passives. The price is 125 x the factor (or x the learn level).
constexpr PassiveRow kPassiveRows[] = {
    // id owner learn icon factor
    {50, -1, 1, 200, 5},  {51, -1, 1, 201, 5}, {52, -1, 10, 202, 5},
    {53, -1, 5, 203, 5},  {54, -1, 5, 204, 5}, {55, -2, 5, 205, kByLearnLevel},
    {56, -1, 10, 206, 5},
};

struct MonsterRow {
    int id, owner, motion;
};

// Monster skills and champion and boss abilities: columns 0-11 only.
constexpr MonsterRow kMonsterRows[] = {
    {101, 1003, 21}, {103, 1008, 22}, {104, 1017, 22}, {105, 1027, 22}, {106, 1037, 22},
    {107, -1, 50},   {108, -1, 51},   {109, -1, 52},   {110, -1, 53},   {111, -1, 54},
};

int price_of(int unit, int factor, int learn_level) {
    return unit * (factor == kByLearnLevel ? learn_level : factor);
}

// Writes columns 0-11 of a defined row.
void write_head(DbSkill& t, int id, const std::array<int, 12>& c) {
    for (int i = 0; i < 12; ++i)
        t.set(id, static_cast<SkillCol>(i), c[static_cast<std::size_t>(i)]);
}

// Entries 0 and 1 of the text table for actives, passives and skill 2;
// entries 1 and 2 for the other command moves.
void write_texts(DbSkill& t, int id, const SkillTextSource& texts, bool from_name) {
    if (!texts) return;
    const int first = from_name ? 0 : 1;
    t.set_text(id, SkillCol::skill_text_1, texts(id, first));
    t.set_text(id, SkillCol::skill_text_2, texts(id, first + 1));
}

}  // namespace

void db_skill_build(DbSkill& t, const SkillTextSource& texts) {
    t = DbSkill{};

    for (const ActionRow& r : kActionRows) {
        write_head(t, r.id,
                   {r.id, kSkillKindAction, r.owner, 0, 0, 0, 0, 0, 0, r.cooldown, r.motion,
                    r.speed_mode});
        write_texts(t, r.id, texts, r.id == 2);
        t.set(r.id, SkillCol::skill_learn_level, r.learn_level);
        t.set(r.id, SkillCol::skill_icon, r.icon);
        t.set(r.id, SkillCol::skill_price, price_of(kPriceAction, r.price_factor, r.learn_level));
    }
    for (const ActiveRow& r : kActiveRows) {
        write_head(t, r.id,
                   {r.id, kSkillKindActive, r.owner, 3, 3, 0, r.sp_cost, 0, r.damage_type,
                    r.cooldown, r.motion, 2});
        write_texts(t, r.id, texts, true);
        t.set(r.id, SkillCol::skill_learn_level, r.learn_level);
        t.set(r.id, SkillCol::skill_icon, r.icon);
        t.set(r.id, SkillCol::skill_price, price_of(kPriceActive, r.price_factor, r.learn_level));
    }
    for (const PassiveRow& r : kPassiveRows) {
        write_head(t, r.id, {r.id, kSkillKindPassive, r.owner, 10, 0, 0, 0, 0, 0, 5, 0, 0});
        write_texts(t, r.id, texts, true);
        t.set(r.id, SkillCol::skill_learn_level, r.learn_level);
        t.set(r.id, SkillCol::skill_icon, r.icon);
        t.set(r.id, SkillCol::skill_account_bound, 1);
        t.set(r.id, SkillCol::skill_price, price_of(kPricePassive, r.price_factor, r.learn_level));
    }
    for (const MonsterRow& r : kMonsterRows) {
        write_head(t, r.id, {r.id, kSkillKindActive, r.owner, 0, 0, 0, 0, 0, 0, 0, r.motion, 0});
    }
}

}  // namespace vm
