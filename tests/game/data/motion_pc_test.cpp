/*
 * Checks the motion tables of characters 0 to 2 and of type 1040, whose rows equal those of
 * character 0. Expected rows are written out for a spread of motions, and further tests pin blank
 * rows, front layer requests and sprites shared between rows. The last test builds over an altered
 * actor, because re_entity_sprite_init has to reset what it is given and not merely add to it.
 */
#include <gtest/gtest.h>

#include "game/data/motion_pc.h"
#include "tests/game/data/motion_fixture.h"

namespace vm {
namespace {

// The monster tests define a type of the same name. Both sit in unnamed namespaces, so they do not
// clash when linked into one program.
struct RowCase {
    int type;
    int motion;
    MotionRow row;
};

// A spread of each character's rows: the shared locomotion rows, a combo
// step, the air attack, a command move, a skill and the back step.
const RowCase kPcRows[] = {
    {0, 0, {266, -1, 0.1}},   {0, 1, {267, -1, 0.15}},  {0, 2, {269, 23, 0.22}},
    {0, 3, {271, 24, 0.6}},   {0, 4, {271, 27, 0.4}},   {0, 5, {272, 26, 0.35}},
    {0, 6, {270, 25, 0.35}},  {0, 7, {273, 0, 0.1}},    {0, 8, {294, 29, 0.35}},
    {0, 9, {295, 28, 0.35}},  {0, 20, {274, 1, 0.35}},  {0, 24, {277, 4, 0.3}},
    {0, 25, {281, 20, 0.4}},  {0, 31, {279, 22, 0.3}},  {0, 35, {289, 11, 0.7}},
    {0, 40, {282, 21, 0.35}}, {0, 42, {268, 16, 0.35}},

    {1, 0, {657, -1, 0.1}},   {1, 2, {659, 52, 0.35}},  {1, 3, {661, 53, 0.6}},
    {1, 4, {661, 27, 0.4}},   {1, 8, {682, 54, 0.38}},  {1, 21, {670, 31, 0.35}},
    {1, 24, {667, 34, 0.4}},  {1, 28, {667, 47, 0.3}},  {1, 30, {676, -1, 0.35}},
    {1, 31, {685, -1, 0.35}}, {1, 34, {675, 37, 0.5}},  {1, 41, {681, 44, 0.35}},
    {1, 42, {673, 51, 0.35}}, {1, 43, {661, 49, 0.35}},

    {2, 0, {986, -1, 0.1}},   {2, 2, {989, 69, 0.35}},  {2, 3, {991, 68, 0.6}},
    {2, 8, {1005, 29, 0.35}}, {2, 9, {1006, 28, 0.35}}, {2, 23, {998, 66, 0.4}},
    {2, 24, {997, 67, 0.3}},  {2, 26, {1001, 58, 0.4}}, {2, 30, {1004, 62, 0.35}},
    {2, 42, {988, 56, 0.35}},
};

TEST(PcMotionTable, RowsHoldSpriteTimelineAndSpeed) {
    for (const RowCase& c : kPcRows) {
        const ActorSprites a = test::built(c.type);
        EXPECT_EQ(a.e_sprite.row(c.motion), c.row) << "type " << c.type << " motion " << c.motion;
    }
}

TEST(PcMotionTable, EveryCharacterUsesMaskTwentyTwoAndOnlyRowsUpToFifty) {
    for (int type : {0, 1, 2, 1040}) {
        const ActorSprites a = test::built(type);
        EXPECT_EQ(a.e_mask, 22) << type;
        // 51 rows are numbered 0 to 50. A higher count would mean that a character was given an
        // ability row.
        EXPECT_EQ(a.e_sprite.row_count(), 51) << type;
        EXPECT_FALSE(a.e_sprite.has_row(motion::kChase + 1)) << type;
    }
}

TEST(PcMotionTable, RowsACharacterLacksAreBlank) {
    // Two kinds of absence read alike: row 50 of character 1 lies inside its table, while row 54
    // of character 0 lies past the end.
    const struct {
        int type;
        int motion;
    } lacking[] = {{0, 41}, {0, 43}, {0, 10}, {2, 31}, {2, 43}, {1, 50}, {0, 54}};
    for (const auto& c : lacking) {
        const ActorSprites a = test::built(c.type);
        EXPECT_EQ(a.e_sprite.row(c.motion), kBlankMotionRow) << c.type << " " << c.motion;
    }
}

TEST(PcMotionTable, DoubleHasCharacterZerosRowsExactly) {
    const ActorSprites pc0 = test::built(0);
    const ActorSprites dbl = test::built(1040);
    for (int m = 0; m < kCommonMotionRows; ++m)
        EXPECT_EQ(dbl.e_sprite.row(m), pc0.e_sprite.row(m)) << m;
    EXPECT_EQ(dbl.e_layer_id, pc0.e_layer_id);
    // Checked on the double alone, since the loop above already ties its rows to those of
    // character 0.
    EXPECT_EQ(dbl.e_sprite.row(motion::kAirDash).sprite, dbl.e_sprite.row(28).sprite);
}

TEST(PcMotionTable, OnlyCharactersZeroAndOneAndTheDoubleAskForAFrontLayer) {
    for (int type : {0, 1, 1040}) {
        const ActorSprites a = test::built(type);
        EXPECT_FALSE(a.wants_layer_object(kLayerBack)) << type;
        EXPECT_TRUE(a.wants_layer_object(kLayerFront)) << type;
    }
    const ActorSprites pc2 = test::built(2);
    EXPECT_FALSE(pc2.wants_layer_object(kLayerBack));
    EXPECT_FALSE(pc2.wants_layer_object(kLayerFront));
    EXPECT_FALSE(test::built(1002).wants_layer_object(kLayerFront));
}

// Code compares the current sprite with these rows, so the sharing is part
// of the behaviour, not only of the art.
TEST(PcMotionTable, SharedSpritesThatTheActorCodeRelieOn) {
    const ActorSprites pc1 = test::built(1);
    // Row 28 shows sprite 667, so code that looks at the sprite alone cannot tell it from the air
    // attack.
    EXPECT_EQ(pc1.e_sprite.row(28).sprite, pc1.e_sprite.row(motion::kAirAttack).sprite);
    // Rows 30, 35 and 40 all show sprite 676, so changing one of them means changing all three.
    EXPECT_EQ(pc1.e_sprite.row(30).sprite, pc1.e_sprite.row(35).sprite);
    EXPECT_EQ(pc1.e_sprite.row(40).sprite, pc1.e_sprite.row(35).sprite);
    EXPECT_EQ(pc1.e_sprite.row(motion::kDoubleJump).sprite,
              pc1.e_sprite.row(motion::kLanding).sprite);
    const ActorSprites pc0 = test::built(0);
    EXPECT_EQ(pc0.e_sprite.row(30).sprite, pc0.e_sprite.row(33).sprite);
    // Here the two rows must differ, whereas character 1 shows 667 in both.
    EXPECT_NE(pc0.e_sprite.row(24).sprite, pc0.e_sprite.row(28).sprite);
}

TEST(PcMotionTable, RebuildingAnActorYieldsTheSameTable) {
    for (int type : {0, 1, 2, 1040}) {
        ActorSprites a = test::built(type);
        // The reference copy has to be taken before the writes below alter the actor.
        const ActorSprites first = a;
        a.e_layer.set(0, kLayerFront, 12345);
        // Row 54 lies past the common rows and grows the table to 55, so the rebuild has to drop
        // the extra rows again to match the first copy.
        a.e_sprite.set(54, {1, 2, 3});
        a.e_layer_id = {100001, 100002};
        re_entity_sprite_init(type, a, ActorArtLookup{});
        EXPECT_EQ(a, first) << type;
    }
}

}  // namespace
}  // namespace vm
