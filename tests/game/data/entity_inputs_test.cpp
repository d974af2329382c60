/*
 * Checks how the running game's state becomes the inputs of an actor build. The fixture fills the
 * save block of character 2 and the stage values, entity_inputs_current collects them, and
 * build_entity turns them into tables. Expected values come from the same lookup functions that
 * the game uses, so the tests check the routing of values and not the formulas.
 */
#include "game/data/entity_inputs.h"

#include <gtest/gtest.h>

#include "game/core/global2.h"
#include "game/core/new_game.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/progression.h"
#include "game/text/languages.h"
#include "tests/game/data/entity_build_fixture.h"

namespace vm {
namespace {

class EntityInputsFromTheRun : public testing::Test {
  protected:
    // The block, the database and the stage are global state, so the init calls come first and the
    // test values are then written over what they leave. Each field gets a different number, which
    // makes a mixed-up field visible.
    void SetUp() override {
        x_game_init_for(false);
        x_database_init();
        x_set_character(2);
        const int b = sv_char_block(2);
        sv_set(b + cb_level, 14);
        sv_set(b + cb_exp, 321);
        sv_set(b + cb_str, 3);
        sv_set(b + cb_vit, 4);
        sv_set(b + cb_dex, 5);
        sv_set(b + cb_int, 6);
        // The two cells from cb_special on are the attack upgrade and then the defence upgrade.
        sv_set(b + cb_special, 12);
        sv_set(b + cb_special + 1, 7);
        // Character 0's block must not leak into character 2's actor.
        sv_set(sv_char_block(0) + cb_level, 70);
        sv_set(sv_char_block(0) + cb_str, 99);
        g2().stage_lv = 30;
        g2().stage_difficulty = 2;
    }
    // Runs the same init calls again so that levels, points and equipment set here do not reach
    // later tests.
    void TearDown() override {
        x_game_init_for(false);
        x_database_init();
    }
};

TEST_F(EntityInputsFromTheRun, ReadTheCurrentCharactersBlockAndTheStage) {
    const EntityInputs in = entity_inputs_current();
    EXPECT_EQ(in.current_char, 2);
    EXPECT_EQ(in.char_level, 14);
    EXPECT_EQ(in.char_next_exp, re_get_next_exp(14));
    EXPECT_EQ(in.char_exp, 321);
    EXPECT_EQ(in.stat_spent, (std::array<Real, 4>{3, 4, 5, 6}));
    EXPECT_EQ(in.atk_upgrade, 12);
    EXPECT_EQ(in.def_upgrade, 7);
    EXPECT_EQ(in.atk_upgrade_bonus, re_pc_get_spstat_value(12, 10));
    EXPECT_EQ(in.def_upgrade_bonus, re_pc_get_spstat_value(7, 10));
    EXPECT_EQ(in.stage_lv, 30);
    EXPECT_EQ(in.stage_difficulty, 2);
    EXPECT_EQ(in.char_names[1], loc().LANG_CHAR_NAME[1]);
    EXPECT_EQ(in.monster_names[31], loc().LANG_MONSTER[31]);
}

// Follows the values through the build: level 14 gives 200 x 14 = 2800 base HP, and each upgrade
// bonus is added to a base of 10. The spent points show in e_status_2 only after
// re_entity_status_calc has run.
TEST_F(EntityInputsFromTheRun, CharacterTwoActorCarriesItsLevelPointsAndUpgrades) {
    EntityTables e = test::build_entity(2, entity_inputs_current());
    EXPECT_EQ(e.e_status_0_name, loc().LANG_CHAR_NAME[2]);
    EXPECT_EQ(e.e_status_0[1][1], 14);
    EXPECT_EQ(e.e_status_0[2][0], re_get_next_exp(14));
    EXPECT_EQ(e.e_status_0[2][1], 321);
    EXPECT_EQ(e.e_status_1_orig[0], 200 * 14);
    EXPECT_EQ(e.e_status_3_orig[0], 10 + re_pc_get_spstat_value(12, 10));
    EXPECT_EQ(e.e_status_3_orig[1], 10 + re_pc_get_spstat_value(7, 10));
    re_entity_status_calc(e);
    EXPECT_EQ(e.e_status_2, (std::array<Real, 4>{3, 4, 5, 6}));
}

TEST_F(EntityInputsFromTheRun, MonsterTakesTheStageLevelAndName) {
    const EntityTables e = test::build_entity(1037, entity_inputs_current());
    EXPECT_EQ(e.e_status_0_name, loc().LANG_MONSTER[31]);
    // The stage level 30 counts for a monster, not the character's level 14.
    EXPECT_EQ(e.e_status_0[1][1], 30);
    EXPECT_EQ(e.e_status_lv, (std::array<Real, 3>{30, 30, 30}));
}

TEST_F(EntityInputsFromTheRun, NoWeaponWhenTheSlotIsEmpty) {
    x_set_character(0);
    // An index of -1 marks the slot as empty.
    database().equip_index[0] = -1;
    EXPECT_FALSE(entity_inputs_current().weapon_equipped);
}

TEST_F(EntityInputsFromTheRun, EquippedWeaponGivesItsLevelAndRefine) {
    x_set_character(0);
    x_inventory_add(10003, "1:4|2:1|3:97|", 20);
    // The added item is the last inventory row, so its index is the count minus 1. This must be
    // read after the add.
    database().equip_index[0] = database().invencount - 1;
    const EntityInputs in = entity_inputs_current();
    EXPECT_TRUE(in.weapon_equipped);
    EXPECT_EQ(in.weapon_level, 20);
    EXPECT_EQ(in.weapon_refine, 4);
    // A level-20 weapon of refine 4 in a stage of level 30.
    EntityTables e = test::build_entity(1000, in);
    EXPECT_NEAR(e.e_status_etc[0][3], 5.4, 1e-12);
}

TEST_F(EntityInputsFromTheRun, SlotNamingAMissingRowCountsAsEmpty) {
    x_set_character(0);
    // The index lies past the last row. It must be checked against the row count, since testing
    // for -1 alone would take it as an equipped weapon.
    database().equip_index[0] = database().invencount + 5;
    EXPECT_FALSE(entity_inputs_current().weapon_equipped);
}

}  // namespace
}  // namespace vm
