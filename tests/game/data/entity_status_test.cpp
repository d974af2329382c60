/*
 * Checks an actor's status from the first fill to the derived stats. The early tests compare
 * names, levels, pools and combat values after a build, some for fixed types and some over many
 * random draws. The later ones put equipment bonuses into a built actor and call
 * re_entity_status_calc, which derives the working values from the base values, the spent points
 * and the bonuses. Base cells carry the suffix _orig and must survive that call, since every later
 * run starts from them.
 */
#include "game/data/entity_status.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/rng.h"
#include "tests/game/data/entity_build_fixture.h"

namespace vm {
namespace {

using test::build_entity;
using test::stage_inputs;

// Every name differs, so a type that picks the wrong entry shows at once. The character level
// replaces the default of stage_inputs and differs from the stage levels used, which shows whose
// level a type takes.
EntityInputs named_inputs(Real stage_lv) {
    EntityInputs in = stage_inputs(stage_lv);
    in.char_level = 17;
    in.char_next_exp = 1234;
    in.char_exp = 55;
    in.char_names = {"Ain", "Bel", "Cyr"};
    for (std::size_t i = 0; i < in.monster_names.size(); ++i) {
        in.monster_names[i] = "m" + std::to_string(i);
    }
    return in;
}

struct Row0Case {
    int type;
    Real stage_lv;
    const char* name;
    Real cap, level, next_exp, exp;
    friend void PrintTo(const Row0Case& c, std::ostream* os) { *os << "type " << c.type; }
};

class StatusRow0 : public testing::TestWithParam<Row0Case> {};

TEST_P(StatusRow0, NameCapLevelAndExperienceByType) {
    const Row0Case& c = GetParam();
    EntityTables e;
    // This fill runs alone because the cells of row 0 depend on the type and the inputs only.
    re_entity_status_0_init(e, c.type, named_inputs(c.stage_lv));
    EXPECT_EQ(e.e_status_0_name, c.name);
    EXPECT_EQ(e.e_status_0[1][0], c.cap);
    EXPECT_EQ(e.e_status_0[1][1], c.level);
    EXPECT_EQ(e.e_status_0[2][0], c.next_exp);
    EXPECT_EQ(e.e_status_0[2][1], c.exp);
    EXPECT_EQ(e.e_status_0[0][1], 0);
    EXPECT_EQ(e.e_status_0[3], (std::array<Real, 2>{0, 0}));
}

// Names do not follow the type number: 1018 takes entry 2, and 1014 and 1015 take 13 and 12. The
// level cap of 80 and real experience values belong to the two characters; the other types get a
// cap of 0 and -1 for the next experience.
INSTANTIATE_TEST_SUITE_P(
    Types, StatusRow0,
    testing::Values(Row0Case{0, 5, "Ain", 80, 17, 1234, 55},
                    Row0Case{2, 5, "Cyr", 80, 17, 1234, 55},
                    Row0Case{100, 0, "", 0, 1, -1, 0},  // stage level 0 still gives level 1
                    Row0Case{100, 12, "", 0, 12, -1, 0}, Row0Case{1001, 9, "Crate", 0, 0, -1, 0},
                    Row0Case{1040, 9, "???", 0, 9, -1, 0}, Row0Case{1000, 0, "m0", 0, 1, -1, 0},
                    Row0Case{1018, 9, "m2", 0, 9, -1, 0}, Row0Case{1008, 9, "m7", 0, 9, -1, 0},
                    Row0Case{1014, 9, "m13", 0, 9, -1, 0}, Row0Case{1015, 9, "m12", 0, 9, -1, 0},
                    Row0Case{1021, 9, "m19", 0, 9, -1, 0}, Row0Case{1024, 9, "m16", 0, 9, -1, 0},
                    Row0Case{1027, 9, "m23", 0, 9, -1, 0}, Row0Case{1037, 9, "m31", 0, 9, -1, 0},
                    Row0Case{1052, 9, "m34", 0, 9, -1, 0}, Row0Case{1009, 9, "", 0, 0, -1, 0},
                    Row0Case{kEntityPet, 9, "", 0, 0, -1, 0}));

// Base HP and the fever gauge grow linearly while SP stays at 1000. At level 80 this gives 200 x
// 80 = 16000 HP and a gauge of 400 + 400 x 80 = 32400.
TEST(StatusRow1, CharacterPoolsGrowWithTheLevel) {
    for (Real level : {1.0, 10.0, 80.0}) {
        EntityInputs in = stage_inputs(1);
        in.char_level = level;
        const EntityTables e = build_entity(1, in);
        EXPECT_EQ(e.e_status_1_orig[0], 200 * level);
        EXPECT_EQ(e.e_status_1_orig[2], 1000);
        EXPECT_EQ(e.e_status_1_orig[4], 400 + 400 * level);
        EXPECT_EQ(e.e_status_1_orig[5], 0);  // the fever gauge starts empty
    }
}

TEST(StatusRow1, LevelTenMonsterWithPlainFactors) {
    const EntityTables e = build_entity(1000, stage_inputs(10));
    EXPECT_EQ(e.e_status_1[0], 1100);
    EXPECT_EQ(e.e_status_1[2], 10);
    EXPECT_EQ(e.e_status_3[0], 110);
    EXPECT_EQ(e.e_status_3[1], 110);
}

TEST(StatusRow1, SwarmHpFollowsItsMultiplier) {
    // A plain monster has 1100 HP at level 10, and 0.4 of that is 440. The tolerance allows for a
    // factor of 0.4 that is not exact in binary.
    EXPECT_NEAR(build_entity(1034, stage_inputs(10)).e_status_1[0], 440, 1e-9);
}

// The crate ignores the stage level of 30. With level 0 both pools vanish, while attack and
// defence keep their base of 10.
TEST(StatusRow1, CrateHasLevelZeroAndEmptyPools) {
    const EntityTables e = build_entity(kEntityCrate, stage_inputs(30));
    EXPECT_EQ(e.e_status_1[0], 0);
    EXPECT_EQ(e.e_status_1[2], 0);
    EXPECT_EQ(e.e_status_3[0], 10);
    EXPECT_EQ(e.e_status_3[1], 10);
}

struct FuryCase {
    int difficulty;
    int lo, hi;
    friend void PrintTo(const FuryCase& c, std::ostream* os) {
        *os << "difficulty " << c.difficulty;
    }
};

class FuryPool : public testing::TestWithParam<FuryCase> {};

// The box has fury factor 1, so at level 1 its pool is exactly 2 f.
TEST_P(FuryPool, WholeBaseDrawnByDifficultyAndStartsFull) {
    // The fixed seed matters here because the test expects both exact ends of the range to turn up
    // within 400 draws.
    eng::game_rng().set_seed(3);
    EntityInputs in = stage_inputs(1);
    in.stage_difficulty = GetParam().difficulty;
    Real lowest = 1e9, highest = -1;
    for (int i = 0; i < 400; ++i) {
        const EntityTables e = build_entity(kEntityBox, in);
        // Halving the pool recovers the drawn base f. The next check would fail if f were drawn
        // with a fraction.
        const Real f = e.e_status_1[4] / 2;
        ASSERT_EQ(f, static_cast<Real>(static_cast<int>(f)));
        ASSERT_EQ(e.e_status_1[5], e.e_status_1[4]);
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    EXPECT_EQ(lowest, GetParam().lo);
    EXPECT_EQ(highest, GetParam().hi);
}

// Difficulty 1 spans both other ranges: 0 draws from 45 to 75, 2 from 5 to 35, and 1 from 5 to 75.
INSTANTIATE_TEST_SUITE_P(Difficulties, FuryPool,
                         testing::Values(FuryCase{0, 45, 75}, FuryCase{1, 5, 75},
                                         FuryCase{2, 5, 35}));

TEST(StatusRow1, FuryPoolIsFlooredAfterTheFactor) {
    eng::game_rng().set_seed(9);
    for (int i = 0; i < 50; ++i) {
        // Fury factor 0.5 at level 4: floor(2.5 f) for a whole f.
        const EntityTables e = build_entity(1002, stage_inputs(4));
        const Real pool = e.e_status_1[4];
        EXPECT_EQ(pool, std::floor(pool));
        // The ends are 45 x 2.5 = 112.5 and 75 x 2.5 = 187.5, so floored pools lie between 112 and
        // 187. Rounding to nearest would let 188 through at the top.
        EXPECT_GE(pool, std::floor(45 * 2.5));
        EXPECT_LE(pool, std::floor(75 * 2.5));
    }
}

// Cells 0 and 1 are attack and defence. Cells 4 to 7 are attack speed, movement speed, critical
// chance and hit recovery.
struct Row3Case {
    int type;
    Real stage_lv;
    std::array<Real, 8> expected;
    friend void PrintTo(const Row3Case& c, std::ostream* os) { *os << "type " << c.type; }
};

class StatusRow3 : public testing::TestWithParam<Row3Case> {};

TEST_P(StatusRow3, AttackDefenceAndSpeedsByTypeAndLevel) {
    const EntityTables e = build_entity(GetParam().type, stage_inputs(GetParam().stage_lv));
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(e.e_status_3[i], GetParam().expected[i], 1e-12) << "cell " << i;
    }
    // Before any derivation the working row equals its base, which re_entity_status_calc later
    // starts from.
    EXPECT_EQ(e.e_status_3_orig, e.e_status_3);
}

// The monster rows fit 10 plus 10 per level times a factor. The archer at level 5 has 10 + 50 x
// 1.1 = 65 attack and 10 + 50 = 60 defence; the swarm at level 3 has 10 + 30 x 0.4 = 22 attack.
// Type 1008 at level 1 reaches 12.5, which becomes 13 and gives 23, where rounding ties to even
// would give 22.
INSTANTIATE_TEST_SUITE_P(
    Types, StatusRow3,
    testing::Values(Row3Case{0, 5, {10, 10, 1, 1, 0.9, 1, 0.05, 1.5}},
                    Row3Case{100, 5, {0, 0, 0, 0, 1, 1, 0, 1}},
                    Row3Case{1000, 10, {110, 110, 0, 0, 1, 1, 0, 1}},
                    Row3Case{1003, 5, {65, 60, 0, 0, 1, 1, 0.01, 1.5}},  // archer attack 1.1
                    Row3Case{1006, 3, {22, 40, 0, 0, 1, 0.9, 0, 0.3}},   // swarm attack 0.4
                    Row3Case{1007, 10, {135, 135, 0, 0, 1, 1, 0.01, 1.3}},
                    // 12.5 is a tie: the game's rounding takes it away from zero.
                    Row3Case{1008, 1, {23, 23, 0, 0, 1, 1, 0.01, 1.35}},
                    Row3Case{1017, 2, {35, 35, 0, 0, 1, 0.5, 0.01, 1.35}},
                    Row3Case{1025, 2, {18, 30, 0, 0, 1, 1, 0.01, 2}},
                    Row3Case{1027, 2, {35, 35, 0, 0, 1, 0, 0, 1.5}},
                    Row3Case{1033, 2, {30, 30, 0, 0, 1, 1, 0.01, 0.35}},
                    Row3Case{1040, 2, {30, 30, 0, 0, 1, 1, 0.01, 1.4}},
                    Row3Case{1052, 2, {30, 30, 0, 0, 1, 0, 0, 1.5}}));

TEST(StatusRow3, MonsterSpeedsTakeTheirTuningFactors) {
    EntityTables e = build_entity(1005, stage_inputs(1));
    e.e_status_etc[0][kEtcAspd] = 1.2;
    e.e_status_etc[0][kEtcMspd] = 2;
    e.e_status_etc[0][kEtcCri] = 3;
    e.e_status_etc[0][kEtcHrec] = 0.5;
    // Only row 3 is filled again, because filling the tuning factors again would overwrite the
    // four values set above. The results fit bases of 1, 1.1, 0.05 and 1.3, each times its factor.
    re_entity_status_3_init(e, 1005, stage_inputs(1));
    EXPECT_NEAR(e.e_status_3[4], 1.2, 1e-12);
    EXPECT_NEAR(e.e_status_3[5], 2.2, 1e-12);
    EXPECT_NEAR(e.e_status_3[6], 0.15, 1e-12);
    EXPECT_NEAR(e.e_status_3[7], 0.65, 1e-12);
}

// Both actors get the same inputs, so the type alone decides: 10 + 11 = 21 and 10 + 7 = 17 for
// character 2, and the plain 10 for character 1.
TEST(StatusRow3, OnlyCharacterTwoAddsItsUpgrades) {
    EntityInputs in = stage_inputs(1);
    in.atk_upgrade_bonus = 11;
    in.def_upgrade_bonus = 7;
    const EntityTables two = build_entity(2, in);
    EXPECT_EQ(two.e_status_3_orig[0], 21);
    EXPECT_EQ(two.e_status_3_orig[1], 17);
    const EntityTables one = build_entity(1, in);
    EXPECT_EQ(one.e_status_3_orig[0], 10);
    EXPECT_EQ(one.e_status_3_orig[1], 10);
}

TEST(Growth, CharacterTypesTakeTheCurrentCharactersPoints) {
    EntityInputs in = stage_inputs(1);
    in.current_char = 0;  // an allied character 2 while character 0 plays
    in.stat_spent = {3, 4, 5, 6};
    // The points go to any character type, even when current_char names another one. Monsters get
    // zeros in both the spent and the base points.
    EXPECT_EQ(build_entity(2, in).e_status_2_grow, (std::array<Real, 4>{3, 4, 5, 6}));
    EXPECT_EQ(build_entity(1000, in).e_status_2_grow, (std::array<Real, 4>{}));
    EXPECT_EQ(build_entity(1000, in).e_status_2_orig, (std::array<Real, 4>{}));
}

TEST(ItemTable, ClearedWithLevelsByType) {
    EntityTables pc = build_entity(0, stage_inputs(20));
    EntityTables mob = build_entity(1010, stage_inputs(20));
    EXPECT_EQ(pc.e_status_lv, (std::array<Real, 3>{1, 1, 1}));
    EXPECT_EQ(mob.e_status_lv, (std::array<Real, 3>{20, 20, 20}));
    // Stray values go into the working grid and its base copy, since a clear that missed either
    // one would let old equipment count again.
    mob.e_status_item[1][5] = 4;
    mob.e_status_item_orig[2][48] = 1;
    re_entity_status_item_init(mob, 1010);
    EXPECT_EQ(mob.e_status_item, EquipBonusGrid{});
    EXPECT_EQ(mob.e_status_item_orig, EquipBonusGrid{});
    mob.e_status_bonus.fill(3);
    re_entity_status_bonus_init(mob);
    EXPECT_EQ(mob.e_status_bonus, (std::array<Real, 11>{}));
}

struct SpeedBonusCase {
    Real b;
    Real d;
    friend void PrintTo(const SpeedBonusCase& c, std::ostream* os) { *os << "b " << c.b; }
};

class SpeedBonus : public testing::TestWithParam<SpeedBonusCase> {};

TEST_P(SpeedBonus, DiminishesAboveFivePercentAndCapsAtFifty) {
    EXPECT_NEAR(entity_speed_bonus(GetParam().b), GetParam().d, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Shares, SpeedBonus,
                         testing::Values(SpeedBonusCase{0, 0}, SpeedBonusCase{0.05, 0.05},
                                         SpeedBonusCase{0.06, 0.05}, SpeedBonusCase{0.07, 0.06},
                                         SpeedBonusCase{0.10, 0.09}, SpeedBonusCase{0.20, 0.14},
                                         SpeedBonusCase{0.25, 0.12 + 0.05},
                                         SpeedBonusCase{0.50, 0.23}, SpeedBonusCase{0.8, 0.23},
                                         SpeedBonusCase{0.091, 0.081}));

// Character 0 at level 10 with STR 10, VIT 20, DEX 100, INT 4 spent and three
// pieces of equipment.
EntityTables equipped_character() {
    EntityInputs in = stage_inputs(1);
    in.char_level = 10;
    in.stat_spent = {10, 20, 100, 4};
    EntityTables e = build_entity(0, in);
    // The first index is the piece of equipment and the second the kind of bonus. Critical chance
    // is split over two pieces to show that bonuses add up. The derived stats stay unchanged until
    // the caller runs re_entity_status_calc.
    e.e_status_item[0][kBonusAtk] = 50;
    e.e_status_item[1][kBonusDef] = 30;
    e.e_status_item[1][kBonusHp] = 100;
    e.e_status_item[2][kBonusSp] = 40;
    e.e_status_item[2][kBonusStr] = 5;
    e.e_status_item[0][kBonusAspd] = 0.05;
    e.e_status_item[1][kBonusMspd] = 0.02;
    e.e_status_item[0][kBonusCri] = 0.02;
    e.e_status_item[2][kBonusCri] = 0.01;
    e.e_status_item[1][kBonusHrecCut] = 0.5;
    return e;
}

TEST(Derivation, StatsFromPointsAndEquipment) {
    EntityTables e = equipped_character();
    re_entity_status_calc(e);
    // The 5 STR from equipment joins the 10 spent points before anything is derived from them, so
    // attack takes 15 x 1.5 = 22.5, floored to 22.
    EXPECT_EQ(e.e_status_2, (std::array<Real, 4>{15, 20, 100, 4}));
    EXPECT_EQ(e.e_status_1[0], 2400);                  // 2000 + 100 + 15 x 20
    EXPECT_EQ(e.e_status_1[2], 1100);                  // 1000 + 40 + 15 x 4
    EXPECT_EQ(e.e_status_3[0], 82);                    // 10 + 50 + floor(22.5)
    EXPECT_EQ(e.e_status_3[1], 72);                    // 10 + 30 + floor(32)
    // 100 DEX gives a share of 0.091. Equipment is added before the reduction, not after: 0.05 +
    // 0.091 = 0.141 for attack speed and 0.02 + 0.091 = 0.111 for movement. Critical chance takes
    // its sum without any reduction.
    EXPECT_NEAR(e.e_status_3[4], 0.9 + 0.111, 1e-12);  // D(0.141)
    EXPECT_NEAR(e.e_status_3[5], 1.091, 1e-12);        // D(0.111)
    EXPECT_NEAR(e.e_status_3[6], 0.05 + 0.03 + 0.091, 1e-12);
    // The cut is a share of the base: 1.5 x (1 - 0.5) = 0.75.
    EXPECT_NEAR(e.e_status_3[7], 0.75, 1e-12);
    // The movement multiplier also scales acceleration and walk speed. It works from the base
    // copy, which the check on e_physics_orig shows is left alone.
    EXPECT_NEAR(e.e_physics[4], 1.091, 1e-12);
    EXPECT_NEAR(e.e_physics[5], 4 * 1.091, 1e-12);
    EXPECT_EQ(e.e_physics_orig[5], 4);
    // Full pools stay full as the maxima rise.
    EXPECT_EQ(e.e_status_1[1], 2400);
    EXPECT_EQ(e.e_status_1[3], 1100);
}

TEST(Derivation, HundredDexAloneGivesSpeedAndCrit) {
    EntityInputs in = stage_inputs(1);
    in.stat_spent = {0, 0, 100, 0};
    EntityTables e = build_entity(1, in);
    re_entity_status_calc(e);
    // Both speeds reduce the DEX share of 0.091 to 0.081, while critical chance gets all of it.
    EXPECT_NEAR(e.e_status_3[4] - 0.9, 0.081, 1e-12);
    EXPECT_NEAR(e.e_status_3[5] - 1, 0.081, 1e-12);
    EXPECT_NEAR(e.e_status_3[6] - 0.05, 0.091, 1e-12);
}

// A cut of 0.999 would leave 1.5 x 0.001 = 0.0015, a cut of 1 nothing, and a cut of 5 a negative
// time. All three must end at exactly 0.01.
TEST(Derivation, HitRecoveryNeverFallsBelowOneHundredth) {
    for (Real cut : {0.999, 1.0, 5.0}) {
        EntityTables e = equipped_character();
        e.e_status_item[1][kBonusHrecCut] = cut;
        re_entity_status_calc(e);
        EXPECT_EQ(e.e_status_3[7], 0.01) << cut;
    }
}

// The derivation must read base values and write working ones. If it added to its own results, a
// second call would count equipment and speed scaling twice.
TEST(Derivation, RerunGivesTheSameStats) {
    EntityTables e = equipped_character();
    re_entity_status_calc(e);
    const EntityTables once = e;
    re_entity_status_calc(e);
    EXPECT_EQ(e.e_status_1, once.e_status_1);
    EXPECT_EQ(e.e_status_2, once.e_status_2);
    EXPECT_EQ(e.e_status_3, once.e_status_3);
    EXPECT_EQ(e.e_physics, once.e_physics);
}

struct RescaleCase {
    Real value, old_max, new_max, expected;
    friend void PrintTo(const RescaleCase& c, std::ostream* os) { *os << "value " << c.value; }
};

class PoolRescale : public testing::TestWithParam<RescaleCase> {};

TEST_P(PoolRescale, HpAndSpKeepTheirShareAndNeverExceedTheMaximum) {
    const RescaleCase& c = GetParam();
    EntityTables e = build_entity(1000, stage_inputs(1));
    // For a monster without points or equipment the derived maximum equals the base, so setting
    // the base cells chooses the new maximum directly.
    e.e_status_1_orig[0] = c.new_max;
    e.e_status_1_orig[2] = c.new_max;
    // The cells are HP maximum and current, SP maximum and current, then the last pool. HP and SP
    // get equal numbers, so one expected value checks both.
    e.e_status_1 = {c.old_max, c.value, c.old_max, c.value, 0, 0};
    re_entity_status_calc(e);
    EXPECT_EQ(e.e_status_1[0], c.new_max);
    EXPECT_EQ(e.e_status_1[1], c.expected);
    EXPECT_EQ(e.e_status_1[3], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolRescale,
                         testing::Values(RescaleCase{50, 100, 150, 75},
                                         RescaleCase{100, 100, 80, 80},
                                         RescaleCase{33, 100, 150, 49},  // floored
                                         RescaleCase{40, 100, 100, 40},
                                         RescaleCase{30, 0, 100, 30},  // no old maximum
                                         RescaleCase{90, 0, 50, 50}));

}  // namespace
}  // namespace vm
