/*
 * Checks the skill table that db_skill_build fills: prices, costs, cooldowns, owners, levels and
 * texts. Each test builds its own table from a text source whose answer spells out the id and
 * entry asked for, so a text cell shows where it came from. Lists of cases pin single ids, and
 * loops pin rules for a whole kind. Blank rows and reads outside the grid must answer defaults.
 */
#include "game/data/skill_table.h"

#include <gtest/gtest.h>

#include <string>

namespace vm {
namespace {

// A text source that names each entry, so a test can see which entry a
// column took.
std::string entry_name(int id, int entry) {
    // Id 3 with entry 1 gives 3/1. The slash keeps id 1, entry 11 apart from id 11, entry 1.
    return std::to_string(id) + "/" + std::to_string(entry);
}

DbSkill built() {
    DbSkill t;
    db_skill_build(t, entry_name);
    return t;
}

TEST(SkillTable, PricesByKindFollowTheirUnitAndFactor) {
    const DbSkill t = built();
    struct Case {
        int id;
        int price;
    };
    // Worked through, skill 4 costs 80 x 6 = 480, skill 18 costs 100 x 27 = 2700 and skill 65
    // costs 100 x 13 = 1300. Passives share one flat price.
    const Case cases[] = {
        // command moves: 80 x factor, or 80 x learn level
        {2, 80},
        {3, 160},
        {4, 480},
        {5, 320},
        {6, 800},
        {7, 640},
        {8, 560},
        {30, 80},
        {31, 320},
        {32, 480},
        {33, 160},
        {34, 480},
        {35, 480},
        {36, 800},
        {60, 80},
        {61, 160},
        {62, 480},
        // back steps and the dash are free
        {57, 0},
        {58, 0},
        {59, 0},
        {66, 0},
        // actives: 100 x learn level; character 2's by their own factors
        {10, 100},
        {11, 300},
        {18, 2700},
        {19, 2400},
        {20, 300},
        {21, 100},
        {27, 600},
        {29, 2700},
        {63, 300},
        {64, 800},
        {65, 1300},
        // passives, 55 included
        {50, 625},
        {52, 625},
        {55, 625},
        {56, 625},
        // monster rows and blank rows cost nothing
        {101, 0},
        {108, 0},
        {9, 0},
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(t.num(c.id, SkillCol::skill_price), c.price) << c.id;
}

TEST(SkillTable, CostAndCooldownColumnsOfActives) {
    const DbSkill t = built();
    struct Case {
        int id, sp, cooldown;
    };
    // From 10 to 17 each id adds 20 to the cost and 30 to the cooldown: 13 costs 150 + 3 x 20 =
    // 210 and waits 180 + 3 x 30 = 270. Ids 18 and 19 leave that pattern. Ids 20 to 29 hold the
    // same ten pairs in another order, so the values cannot be derived from the id.
    const Case cases[] = {
        {10, 150, 180}, {11, 170, 210}, {12, 190, 240}, {13, 210, 270}, {14, 230, 300},
        {15, 250, 330}, {16, 270, 360}, {17, 290, 390}, {18, 350, 450}, {19, 320, 420},
        {20, 170, 210}, {21, 150, 180}, {22, 210, 270}, {23, 230, 300}, {24, 250, 330},
        {25, 270, 360}, {26, 290, 390}, {27, 190, 240}, {28, 320, 420}, {29, 350, 450},
        {63, 240, 600}, {64, 300, 400}, {65, 360, 600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.num(c.id, SkillCol::skill_sp_cost), c.sp) << c.id;
        EXPECT_EQ(t.num(c.id, SkillCol::skill_cooldown), c.cooldown) << c.id;
        // The other two cost columns must be zero, so an active draws on sp alone.
        EXPECT_EQ(t.num(c.id, SkillCol::skill_hp_cost), 0) << c.id;
        EXPECT_EQ(t.num(c.id, SkillCol::skill_fury_cost), 0) << c.id;
        EXPECT_EQ(t.num(c.id, SkillCol::skill_kind), kSkillKindActive) << c.id;
        EXPECT_EQ(t.num(c.id, SkillCol::skill_max_level), 3) << c.id;
        EXPECT_EQ(t.num(c.id, SkillCol::skill_speed_mode), 2) << c.id;
    }
}

TEST(SkillTable, BackStepsAreTheOnlyActionsWithACooldown) {
    const DbSkill t = built();
    for (int id = 0; id < kMaxDbSkillId; ++id) {
        // The kind column picks the rows, so a new action is checked without being listed here,
        // and must have no cooldown unless it is a back step.
        if (t.num(id, SkillCol::skill_kind) != kSkillKindAction) continue;
        // One back step for each character, 57 for character 0 up to 59 for character 2.
        const bool back_step = id >= 57 && id <= 59;
        EXPECT_EQ(t.num(id, SkillCol::skill_cooldown), back_step ? 180 : 0) << id;
        EXPECT_EQ(t.num(id, SkillCol::skill_sp_cost), 0) << id;
        // 0 is not the -1 of a blank row: the skill exists but has no level to gain.
        EXPECT_EQ(t.num(id, SkillCol::skill_max_level), 0) << id;
    }
    EXPECT_EQ(t.num(57, SkillCol::skill_motion), 42);
    EXPECT_EQ(t.num(58, SkillCol::skill_owner), 1);
    EXPECT_EQ(t.num(59, SkillCol::skill_speed_mode), 0);
}

TEST(SkillTable, ARowWithoutABlockReadsAsTheDefaults) {
    const DbSkill t = built();
    // These ids lie before, between or after filled rows, such as 9 between the moves that end at
    // 8 and the actives that start at 10. A block written one row off would show here.
    for (int id : {0, 1, 9, 37, 49, 67, 100, 102}) {
        EXPECT_EQ(t.num(id, SkillCol::skill_id), id);
        EXPECT_EQ(t.num(id, SkillCol::skill_kind), -1);
        EXPECT_EQ(t.num(id, SkillCol::skill_owner), kSkillOwnerNobody);
        EXPECT_EQ(t.num(id, SkillCol::skill_max_level), -1);
        EXPECT_EQ(t.num(id, SkillCol::skill_learn_level), -1);
        EXPECT_EQ(t.num(id, SkillCol::skill_icon), -1);
        // Not every default is -1. A price of 0 also belongs to real skills such as 57, so the
        // kind, not the price, tells a blank row.
        EXPECT_EQ(t.num(id, SkillCol::skill_price), 0);
        EXPECT_EQ(t.num(id, SkillCol::skill_account_bound), 0);
        EXPECT_EQ(t.num(id, SkillCol::skill_spare), -1);
        EXPECT_EQ(t.text(id, SkillCol::skill_text_1), "");
        EXPECT_EQ(t.text(id, SkillCol::skill_text_2), "");
    }
}

TEST(SkillTable, AbilityRowsPastTheBlockHoldTheirHeadAndSafeDefaults) {
    const DbSkill t = built();
    EXPECT_EQ(t.num(110, SkillCol::skill_motion), 53);
    EXPECT_EQ(t.num(111, SkillCol::skill_motion), 54);
    EXPECT_EQ(t.num(111, SkillCol::skill_owner), kSkillOwnerAnyone);
    EXPECT_EQ(t.num(111, SkillCol::skill_kind), kSkillKindActive);
    // Nothing should read past column 11 here, but a read stays in range.
    EXPECT_EQ(t.num(111, SkillCol::skill_learn_level), -1);
    EXPECT_EQ(t.num(110, SkillCol::skill_price), 0);
    EXPECT_EQ(t.text(111, SkillCol::skill_text_1), "");
    // Reads outside the grid answer defaults instead of running off the end.
    EXPECT_EQ(t.num(-1, SkillCol::skill_kind), -1);
    // A row outside the grid still answers by column, as a blank row does: -1 for the kind,
    // kSkillOwnerNobody for the owner.
    EXPECT_EQ(t.num(500, SkillCol::skill_owner), kSkillOwnerNobody);
    EXPECT_EQ(t.num(10, 99), -1);
}

TEST(SkillTable, TextsTakeTheEntriesOfTheirKind) {
    const DbSkill t = built();
    struct Case {
        int id;
        const char* t1;
        const char* t2;
    };
    const Case cases[] = {
        {2, "2/0", "2/1"},  // skill 2 takes name and description
        {3, "3/1", "3/2"},  // other command moves: description and notation
        {57, "57/1", "57/2"}, {10, "10/0", "10/1"}, {65, "65/0", "65/1"},
        {50, "50/0", "50/1"}, {101, "", ""},  // monster rows copy nothing
    };
    // entry_name never answers an empty string, so the empty texts of 101 can only mean that
    // nothing was copied.
    for (const Case& c : cases) {
        EXPECT_EQ(t.text(c.id, SkillCol::skill_text_1), c.t1) << c.id;
        EXPECT_EQ(t.text(c.id, SkillCol::skill_text_2), c.t2) << c.id;
    }
}

TEST(SkillTable, StoredMotionsOfStraightMovesAreKeptAsGiven) {
    const DbSkill t = built();
    // Three skills hold motion 26, so a motion number alone does not lead back to one skill.
    for (int id : {31, 33, 36}) EXPECT_EQ(t.num(id, SkillCol::skill_motion), 26) << id;
    // An owner of nobody does not mark a blank row: these three are priced at 480, 480 and 625.
    for (int id : {34, 35, 55}) EXPECT_EQ(t.num(id, SkillCol::skill_owner), kSkillOwnerNobody);
}

TEST(SkillTable, PassivesAreAccountBoundAndLevelTen) {
    const DbSkill t = built();
    for (int id = 50; id <= 56; ++id) {
        EXPECT_EQ(t.num(id, SkillCol::skill_kind), kSkillKindPassive);
        EXPECT_EQ(t.num(id, SkillCol::skill_max_level), 10);
        EXPECT_EQ(t.num(id, SkillCol::skill_account_bound), 1);
        EXPECT_EQ(t.num(id, SkillCol::skill_cooldown), 5);
    }
    // The learn level does not enter a passive's price. Skill 52 costs 625, where an active of
    // level 10 would cost 100 x 10 = 1000.
    EXPECT_EQ(t.num(52, SkillCol::skill_learn_level), 10);
    EXPECT_EQ(t.num(56, SkillCol::skill_icon), 206);
    EXPECT_EQ(t.num(10, SkillCol::skill_account_bound), 0);
}

TEST(SkillTable, BuildingTwiceLeavesEveryCellAsTheFirstBuild) {
    DbSkill t = built();
    const DbSkill first = t;
    // The second build runs over filled cells, so a step that added to a cell or counted on
    // finding it blank would break the comparison.
    db_skill_build(t, entry_name);
    EXPECT_EQ(t, first);
}

}  // namespace
}  // namespace vm
