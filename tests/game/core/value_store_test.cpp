/*
 * Tests the numbered value slots: adding, the ends of the integer and slot ranges, the layout the
 * save relies on, and the switch of the current character. Each case starts from a new Android
 * game, whose 5000 gold is one of the values checked.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/core/new_game.h"
#include "game/core/value_store.h"

namespace vm {
namespace {

class ValueStore : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        x_game_init_for(eng::OsType::Android);
    }
};

TEST_F(ValueStore, AddGoesPastTheGoldCapUnchanged) {
    sv_set(sv_gold, 999000);
    sv_add(sv_gold, 5000);
    EXPECT_EQ(sv_get(sv_gold), 1004000);
    sv_add(sv_gold, -4000);
    EXPECT_EQ(sv_get(sv_gold), 1000000);
}

TEST_F(ValueStore, SumBeyondTheIntegerRangeStopsAtItsEnd) {
    // max - 1 plus 10 would overflow a signed int, which is undefined in C++, so the sum has to be
    // limited.
    sv_set(sv_gold, std::numeric_limits<int>::max() - 1);
    sv_add(sv_gold, 10);
    EXPECT_EQ(sv_get(sv_gold), std::numeric_limits<int>::max());
}

TEST_F(ValueStore, SlotOutsideTheStoreReadsZeroAndDamagesNothing) {
    // Emptied first, so the lines found at the end come from the bad accesses below.
    eng::clear_log();
    sv_set(-1, 5);
    sv_set(kValueSlots, 5);
    sv_add(kValueSlots, 5);
    EXPECT_EQ(sv_get(-1), 0);
    EXPECT_EQ(sv_get(kValueSlots), 0);
    // Gold and the last slot still hold their new-game values, so the bad writes didn't land in
    // the store.
    EXPECT_EQ(sv_get(sv_gold), 5000);
    EXPECT_EQ(sv_get(kValueSlots - 1), 0);
    EXPECT_FALSE(eng::log_lines().empty());
}

TEST_F(ValueStore, CharacterBlocksAndPotionSlotsSitWhereTheSaveExpectsThem) {
    // Blocks are 14 slots long: 10, 24, 38. Moving one would change what the slot numbers in an
    // existing save mean.
    EXPECT_EQ(sv_char_block(0), 10);
    EXPECT_EQ(sv_char_block(1), 24);
    EXPECT_EQ(sv_char_block(2), 38);
    // The boss drop reads the three levels at 11, 25 and 39.
    EXPECT_EQ(sv_char_block(0) + cb_level, 11);
    EXPECT_EQ(sv_char_block(1) + cb_level, 25);
    EXPECT_EQ(sv_char_block(2) + cb_level, 39);
    EXPECT_EQ(sv_char_block(2) + cb_reward_points, 51);
    EXPECT_EQ(sv_potion + 10 * 2 + 4, 134);
}

TEST_F(ValueStore, SetCharacterMovesTheBlockAndCopiesEquipment) {
    // Static, so the hook's lambda can count without a capture; it is reset because a repeated run
    // keeps the old value.
    static int copies = 0;
    copies = 0;
    const auto registered = core_hooks().x_table_to_equip;
    core_hooks().x_table_to_equip = [] { ++copies; };
    x_set_character(2);
    EXPECT_EQ(sv_get(sv_char), 2);
    EXPECT_EQ(g2().sv_char_offset, 38);
    EXPECT_EQ(copies, 1);
    x_set_character(-1);
    EXPECT_EQ(sv_get(sv_char), -1);
    // With no character the offset falls back to the first block, so reads through it stay inside
    // the store.
    EXPECT_EQ(g2().sv_char_offset, 10);
    EXPECT_EQ(copies, 1) << "no character: the equipped slots stay as they are";
    // The hooks outlive this test. The checks above are EXPECT, which doesn't return early, so a
    // failure still reaches this line.
    core_hooks().x_table_to_equip = registered;
}

}  // namespace
}  // namespace vm
