/*
 * Checks the factor table and AI timings worked out for an entity from its type number and the
 * player's situation. Each test fills an EntityInputs and goes through tuned(), which runs two
 * init steps on fresh tables; the penalty suite also asks for its factor directly. The
 * parameterised suites vary one influence at a time, namely type group, weapon gap and character
 * level, while the others are held where they have no effect.
 */
#include "game/data/entity_tuning.h"

#include <gtest/gtest.h>

#include <ostream>

#include "game/data/entity_ai.h"

namespace vm {
namespace {

// A grown-up player, so no softening; a stage where no weapon penalty applies.
EntityInputs veteran() {
    EntityInputs in;
    in.char_level = 40;
    // The weapon gap counts from stage_lv - 1, which is 0 here, so even a bare hand leaves the
    // defence multiplier at 1.
    in.stage_lv = 1;
    return in;
}

// The order matters: only the second step gets the inputs, and it adjusts the timings the first
// one wrote. The other way round, the AI step would put the plain table values back.
EntityTables tuned(int type, const EntityInputs& in) {
    EntityTables e;
    re_entity_ai_init(e, type);
    re_entity_status_etc_init(e, type, in);
    return e;
}

// multipliers HP, attack, defence; drop factors exp, gold, item, orb, buff,
// fury, box consumable, box rune
struct GroupCase {
    int type;
    std::array<Real, 11> expected;
    friend void PrintTo(const GroupCase& c, std::ostream* os) { *os << "type " << c.type; }
};

class TuningByGroup : public testing::TestWithParam<GroupCase> {};

TEST_P(TuningByGroup, FactorsMatchTheGroup) {
    const EntityTables e = tuned(GetParam().type, veteran());
    const auto& t = e.e_status_etc;
    const std::array<Real, 11> got{t[0][kEtcHp], t[0][kEtcAtk], t[0][kEtcDef], t[2][0],
                                   t[2][1],      t[2][2],       t[2][3],       t[2][4],
                                   t[2][5],      t[2][6],       t[2][7]};
    EXPECT_EQ(got, GetParam().expected);
    // The untouched rows keep their defaults for every group.
    for (int c : {kEtcLevel, kEtcAspd, kEtcMspd, kEtcCri, kEtcHrec}) {
        EXPECT_EQ(t[0][static_cast<std::size_t>(c)], 1);
    }
    // Rows 1 and 3 rest at 0, not at 1 like the multipliers.
    EXPECT_EQ(t[1], (std::array<Real, 8>{}));
    EXPECT_EQ(t[3], (std::array<Real, 8>{}));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, TuningByGroup,
    testing::Values(GroupCase{1000, {1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1}},
                    GroupCase{1040, {1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1}},
                    GroupCase{1031, {1, 1.1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1}},
                    GroupCase{1034, {0.4, 0.4, 1, 0.4, 0.3, 0.1, 0.1, 0.1, 0.25, 1, 1}},
                    GroupCase{1027, {1, 1.25, 1.25, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1}},
                    GroupCase{1052, {1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1}},
                    GroupCase{0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                    GroupCase{100, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                    GroupCase{1001, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                    GroupCase{kEntityPet, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}));

// The expected factor is 1 + 0.55 x gap, where gap is stage_lv - 1 minus the weapon level and a
// quarter of its refine, held between 0 and 9. Level 20 with refine 4 in stage 30 gives 29 - 21 =
// 8, hence 5.4; no weapon in stage 72 gives 71, cut to 9, hence 5.95.
struct PenaltyCase {
    // Also becomes the test's name suffix, so gtest needs it unique and free of spaces and
    // punctuation.
    const char* name;
    int current_char;
    Real char_level;
    // For character 2 this replaces the weapon fields: points up to char_level count as weapon
    // level, the rest as refine.
    Real atk_upgrade;
    bool weapon;
    Real weapon_level;
    Real weapon_refine;
    Real stage_lv;
    Real factor;
    friend void PrintTo(const PenaltyCase& c, std::ostream* os) { *os << "name " << c.name; }
};

class WeaponPenalty : public testing::TestWithParam<PenaltyCase> {};

TEST_P(WeaponPenalty, DefenceMultiplierGrowsWithTheWeaponGap) {
    const PenaltyCase& p = GetParam();
    EntityInputs in;
    in.current_char = p.current_char;
    in.char_level = p.char_level;
    in.atk_upgrade = p.atk_upgrade;
    in.weapon_equipped = p.weapon;
    in.weapon_level = p.weapon_level;
    in.weapon_refine = p.weapon_refine;
    in.stage_lv = p.stage_lv;
    EXPECT_NEAR(entity_weapon_penalty(in), p.factor, 1e-12);
    EXPECT_NEAR(tuned(1000, in).e_status_etc[0][kEtcDef], p.factor, 1e-12);
    // The penalty multiplies the type's own 1.25 instead of replacing it: 5.4 becomes 6.75.
    EXPECT_NEAR(tuned(1007, in).e_status_etc[0][kEtcDef], 1.25 * p.factor, 1e-12);
    EXPECT_EQ(tuned(2, in).e_status_etc[0][kEtcDef], 1);  // characters never
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponPenalty,
    testing::Values(PenaltyCase{"Level20Refine4InStage30", 0, 40, 0, true, 20, 4, 30, 5.4},
                    PenaltyCase{"NoWeaponInStage5", 1, 40, 0, false, 0, 0, 5, 3.2},
                    PenaltyCase{"NoWeaponInStage72IsCapped", 0, 40, 0, false, 0, 0, 72, 5.95},
                    PenaltyCase{"WeaponAtStageMinusOne", 0, 40, 0, true, 29, 0, 30, 1},
                    PenaltyCase{"WeaponAboveStage", 0, 40, 0, true, 50, 0, 30, 1},
                    PenaltyCase{"RefineCanCancelTheGap", 0, 40, 0, true, 25, 16, 30, 1},
                    // Character 2: level 10, upgrade 12 counts as a level-10 weapon of refine 2.
                    PenaltyCase{"Char2UpgradeStandsForTheWeapon", 2, 10, 12, true, 60, 9, 20,
                                1 + 0.55 * (19 - 10.5)},
                    PenaltyCase{"Char2LowUpgrade", 2, 30, 4, false, 0, 0, 10, 1 + 0.55 * 5}),
    [](const testing::TestParamInfo<PenaltyCase>& i) { return std::string(i.param.name); });

// Below level 10 attack is scaled by a tenth of the level. The after-attack time is doubled at 1
// and 2, times 1.5 at 3 and 4, times 1.25 at 5. The delay gains 5 for each level below 7, so level
// 1 has 60 + 30 = 90. Level 0 changes nothing.
struct SofteningCase {
    Real char_level;
    Real atk;       // attack multiplier of a normal monster
    Real atk_time;  // after-attack time of preset 1005 (150 in the table)
    Real delay;     // decision delay (60 in the table)
    friend void PrintTo(const SofteningCase& c, std::ostream* os) {
        *os << "char_level " << c.char_level;
    }
};

class LowLevelSoftening : public testing::TestWithParam<SofteningCase> {};

TEST_P(LowLevelSoftening, AttackAndAiTimingFollowTheCharacterLevel) {
    EntityInputs in = veteran();
    in.char_level = GetParam().char_level;
    const EntityTables e = tuned(1005, in);
    EXPECT_NEAR(e.e_status_etc[0][kEtcAtk], GetParam().atk, 1e-12);
    EXPECT_EQ(e.e_ai_db_atk_time, GetParam().atk_time);
    EXPECT_EQ(e.e_ai_clac_delay, GetParam().delay);
}

// 150 x 1.25 = 187.5 rounds away from zero.
INSTANTIATE_TEST_SUITE_P(
    Levels, LowLevelSoftening,
    testing::Values(SofteningCase{1, 0.1, 300, 90}, SofteningCase{2, 0.2, 300, 85},
                    SofteningCase{3, 0.3, 225, 80}, SofteningCase{4, 0.4, 225, 75},
                    SofteningCase{5, 0.5, 188, 70}, SofteningCase{6, 0.6, 150, 65},
                    SofteningCase{7, 0.7, 150, 60}, SofteningCase{9, 0.9, 150, 60},
                    SofteningCase{10, 1, 150, 60}, SofteningCase{0, 1, 150, 60},
                    SofteningCase{80, 1, 150, 60}));

TEST(Tuning, NormalMonsterAtCharacterLevelOne) {
    EntityInputs in = veteran();
    in.char_level = 1;
    const EntityTables e = tuned(1000, in);
    EXPECT_NEAR(e.e_status_etc[0][kEtcAtk], 0.1, 1e-12);
    EXPECT_EQ(e.e_ai_db_atk_time, 240);
    EXPECT_EQ(e.e_ai_clac_delay, 90);
}

TEST(Tuning, ArcherSofteningScalesItsOwnMultiplier) {
    EntityInputs in = veteran();
    in.char_level = 5;
    // Half of this type's 1.1 is 0.55; a factor that overwrote it would give 0.5.
    EXPECT_NEAR(tuned(1003, in).e_status_etc[0][kEtcAtk], 0.55, 1e-12);
    EXPECT_NEAR(tuned(1003, veteran()).e_status_etc[0][kEtcAtk], 1.1, 1e-12);
}

TEST(Tuning, CharactersAndBoxAreNeverSoftened) {
    EntityInputs in = veteran();
    in.char_level = 1;
    for (int type : {0, 1, 2, 100, kEntityPet}) {
        const EntityTables e = tuned(type, in);
        EXPECT_EQ(e.e_status_etc[0][kEtcAtk], 1) << type;
        // The pet keeps its base delay of 60, and the others stay at 0 instead of picking up the
        // 30 that level 1 adds to a monster.
        EXPECT_EQ(e.e_ai_clac_delay, type == kEntityPet ? 60 : 0) << type;
    }
}

}  // namespace
}  // namespace vm
