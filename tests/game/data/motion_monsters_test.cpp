/*
 * Checks the motion rows and mask numbers that re_entity_sprite_init gives to monsters, npcs and
 * objects. Lists of expected rows pin chosen types, while loops over monster_types() check rules
 * for the whole roster, such as ability rows 50 to 54. Actors come fresh from test::built, so the
 * tests share no state. The last test writes to a bare MotionTable to pin how it grows and what it
 * refuses.
 */
#include <gtest/gtest.h>

#include "game/data/motion_monsters.h"
#include "tests/game/data/motion_fixture.h"

namespace vm {
namespace {

constexpr int K = kSpriteKeep;

// A row lists sprite, timeline and speed in that order. A timeline of -1 starts nothing, while 0
// is a real timeline number.
struct RowCase {
    int type;
    int motion;
    MotionRow row;
};

// One or two families per act, picked for what their rows decide.
const RowCase kMonsterRows[] = {
    // 1000 walks on its idle sprite and takes off without a jump-start move.
    {1000, 0, {1011, -1, 0.1}},
    {1000, 1, {1011, -1, 0.35}},
    {1000, 3, kBlankMotionRow},
    {1000, 20, {1011, 74, 0.35}},
    // The goblin family: the common jump start and attack move.
    {1002, 3, {1019, 102, 0.35}},
    {1002, 7, {1020, 0, 0.1}},
    {1002, 20, {1023, 103, 0.35}},
    {1004, 21, {1033, -1, 0.35}},
    // The archers share the bow move.
    {1003, 20, {1027, 104, 0.35}},
    {1018, 20, {1128, 104, 0.35}},
    {1051, 20, {1221, 104, 0.35}},
    // Hoppers walk, run and jump by hops and attack with a jump start.
    {1006, 1, {1051, 107, 0.3}},
    {1006, 3, {1051, 107, 0.5}},
    {1006, 20, {1051, 102, 0.3}},
    {1013, 2, {1102, 107, 0.3}},
    {1021, 5, {1144, -1, 0.5}},
    {1008, 22, {1068, 70, 0.35}},
    {1008, 7, {1075, 73, 0.1}},
    {1017, 22, {1124, 80, 0.35}},
    {1017, 20, {1120, 79, 0.1}},
    {1015, 7, {1111, 0, 0}},
    {1022, 7, {1145, 88, 0}},
    // The swarm runs its move in every motion but idle and hurt.
    {1025, 0, {1161, -1, 0}},
    {1025, 5, {1161, 108, 0.3}},
    {1025, 6, {1161, 108, 0.3}},
    {1025, 7, {1160, 0, 0}},
    {1026, 20, {1166, 87, 0.1}},
    // The turret stands in its firing loop.
    {1032, 0, {1187, 95, 0.35}},
    {1032, 20, {1187, 95, 0.35}},
    {1034, 3, {1192, 102, 0}},
    {1037, 22, {1204, 100, 0.35}},
    {1036, 7, {1198, 73, 0.1}},
    // Npcs and objects.
    {100, 0, {1223, -1, 0}},
    {100, 20, kBlankMotionRow},
    {1050, 20, {1214, 103, 0.35}},
    {1051, 2, kBlankMotionRow},
    {1052, 7, {1206, -1, 0.5}},
};

TEST(MonsterMotionTable, RowsHoldSpriteTimelineAndSpeed) {
    for (const RowCase& c : kMonsterRows) {
        const ActorSprites a = test::built(c.type);
        EXPECT_EQ(a.e_sprite.row(c.motion), c.row) << "type " << c.type << " motion " << c.motion;
    }
}

TEST(MonsterMotionTable, MasksKeepTheirGivenNumbers) {
    // These literals also anchor the sharing test further down, which compares masks only with
    // each other. 1002 and 1050 both hold 27, and 1027 and 1052 both hold 35.
    const struct {
        int type;
        int mask;
    } masks[] = {{1000, 23}, {1002, 27}, {1007, 36},  {1017, 31},   {1026, 1168}, {1027, 35},
                 {1034, 26}, {1037, 25}, {100, 1223}, {1001, 1222}, {1052, 35},   {1050, 27}};
    for (const auto& c : masks) EXPECT_EQ(test::built(c.type).e_mask, c.mask) << c.type;
}

// Expected timeline of the summon in row 54. For 1012 monster_act has to answer 2, which gives 112
// + 2 = 114.
int boss_summon_of_act(int type) {
    return 112 + monster_act(type);
}

TEST(MonsterMotionTable, AbilityRowsOfEveryMonster) {
    for (int type : test::monster_types()) {
        const ActorSprites a = test::built(type);
        const MotionTable& t = a.e_sprite;
        // ASSERT leaves the whole test, because the row checks below say little about a table that
        // never grew to hold the ability rows.
        ASSERT_EQ(t.row_count(), kMaxMotionRows) << type;
        EXPECT_EQ(t.row(50), (MotionRow{K, 117, 0.35})) << type;
        EXPECT_EQ(t.row(51), (MotionRow{K, 109, 0.35})) << type;
        EXPECT_EQ(t.row(53), (MotionRow{K, 112, 0.35})) << type;
        // 1027 has a blank row 20 and so no attack sprite to repeat. Its row 52 holds timeline 90
        // instead, as the next test pins.
        if (type != 1027) {
            // Row 52 repeats the sprite of row 20: 1002 attacks with sprite 1023, so its row 52 is
            // 1023, 111, 0.35.
            EXPECT_EQ(t.row(52), (MotionRow{t.row(20).sprite, 111, 0.35})) << type;
        }
        // These five types put their own timeline in row 54 in place of the act's. Another such
        // type needs an entry here and in the list of the next test.
        const bool own_summon =
            type == 1007 || type == 1016 || type == 1026 || type == 1027 || type == 1036;
        if (!own_summon) {
            EXPECT_EQ(t.row(54), (MotionRow{K, boss_summon_of_act(type), 0.35})) << type;
        }
    }
}

TEST(MonsterMotionTable, OwnSummonsAndTheStoneHeal) {
    const RowCase own[] = {
        {1007, 54, {K, 75, 0.35}}, {1016, 54, {K, 83, 0.35}},   {1026, 54, {K, 89, 0.35}},
        {1027, 54, {K, 89, 0.35}}, {1036, 54, {K, 101, 0.35}},  {1027, 52, {K, 90, 0.35}},
        {1027, 22, {K, 91, 0.5}},  {1027, 20, kBlankMotionRow},
    };
    for (const RowCase& c : own)
        EXPECT_EQ(test::built(c.type).e_sprite.row(c.motion), c.row) << c.type << " " << c.motion;
    // A champion healer shows its attack sprite.
    EXPECT_EQ(test::built(1002).e_sprite.row(52).sprite, 1023);
    // Plain numbers for acts 2 to 4, since the test above computes its expectation with
    // monster_act and cannot catch a wrong act by itself.
    EXPECT_EQ(test::built(1012).e_sprite.row(54).timeline, 114);
    EXPECT_EQ(test::built(1025).e_sprite.row(54).timeline, 115);
    EXPECT_EQ(test::built(1037).e_sprite.row(54).timeline, 116);
}

TEST(MonsterMotionTable, CrateAndNpcsHaveNoAbilityRows) {
    for (int type : {100, 1001, 1050, 1051, 1052, 1040}) {
        const ActorSprites a = test::built(type);
        // The common rows run from 0 to 50, so row 50 exists here but stays blank, where a monster
        // holds timeline 117.
        EXPECT_EQ(a.e_sprite.row_count(), kCommonMotionRows) << type;
        EXPECT_EQ(a.e_sprite.row(50), kBlankMotionRow) << type;
    }
}

TEST(MonsterMotionTable, CrateShowsItsSpriteStandingRisingFallingAndHurt) {
    const ActorSprites crate = test::built(1001);
    for (int m = 0; m < kCommonMotionRows; ++m) {
        // Four motions share one row, and the other 47 of the 51 must be blank.
        const bool shown = m == 0 || m == 5 || m == 6 || m == 7;
        const MotionRow expected = shown ? MotionRow{1222, -1, 0.1} : kBlankMotionRow;
        EXPECT_EQ(crate.e_sprite.row(m), expected) << m;
    }
}

TEST(MonsterMotionTable, UnknownTypeGetsOnlyTheDefaults) {
    ActorSprites a = test::built(4242);
    // An unlisted number therefore looks like the crate, with sprite 1222 in rows 0, 5, 6 and 7.
    EXPECT_EQ(a, test::built(1001));
}

// Character 0 does fill these three rows, with sprites 271, 294 and 295.
TEST(MonsterMotionTable, RowsFourEightAndNineAreNeverWritten) {
    for (int type : test::monster_types())
        for (int m : {4, 8, 9})
            EXPECT_EQ(test::built(type).e_sprite.row(m), kBlankMotionRow) << type;
}

TEST(MonsterMotionTable, TypesThatShareAMaskNumber) {
    const std::vector<std::vector<int>> groups = {
        {1000, 1020, 1022, 1023},
        {1002, 1003, 1004, 1008, 1010, 1018, 1050, 1051},
        {1005, 1011, 1012, 1016},
        {1006, 1013, 1015, 1021},
        {1027, 1052},
        {1030, 1031},
    };
    for (const auto& g : groups)
        for (int type : g) EXPECT_EQ(test::built(type).e_mask, test::built(g[0]).e_mask) << type;
}

TEST(MotionTable, WritingPastFiftyGrowsAndOutOfRangeIsRefused) {
    MotionTable t;
    // A refused write answers 0 and leaves the size alone. 55 is one past the last ability row,
    // 54.
    EXPECT_EQ(t.set(55, {1, 1, 1}), 0);
    EXPECT_EQ(t.set(-1, {1, 1, 1}), 0);
    EXPECT_EQ(t.row_count(), kCommonMotionRows);
    // An accepted write grows the table just far enough: index 53 makes 54 rows, with blank rows
    // filling the gap.
    EXPECT_EQ(t.set(53, {7, 8, 0.5}), 1);
    EXPECT_EQ(t.row_count(), 54);
    EXPECT_EQ(t.row(51), kBlankMotionRow);
    EXPECT_EQ(t.row(53), (MotionRow{7, 8, 0.5}));
    // A missing row reads the same as a blank one, so has_row is needed to tell them apart.
    EXPECT_EQ(t.row(54), kBlankMotionRow);
    EXPECT_FALSE(t.has_row(54));
}

}  // namespace
}  // namespace vm
