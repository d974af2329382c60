#include "game/data/skill_book.h"

#include <gtest/gtest.h>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

class SkillBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        re_db_skill_init();
        re_shop_skill_init();
        re_pc_skill_init();
        re_pc_equip_skill_init();
        g2().shop_notice = 0;
        g2().skill_learn_hold = 0;
        set_character(0);
    }
    static void set_character(int c) { sv_set(sv_char, c); }
    static global2& f() { return g2(); }
    static int learned_count() {
        int n = 0;
        for (const SkillBookRow& row : f().p_learn_skill)
            if (row[1] >= 0) ++n;
        return n;
    }
};

TEST_F(SkillBookTest, ANewGameHasAnEmptyBookAndDefaultSlots) {
    for (int i = 0; i < kMaxLearnSkill; ++i) {
        const SkillBookRow expected = {i, -1, -1, -1};
        EXPECT_EQ(f().p_learn_skill[static_cast<std::size_t>(i)], expected);
        EXPECT_EQ(f().shop_skill[static_cast<std::size_t>(i)], expected);
    }
    const SkillSlots slots = {-1, -1, -1, -2, -2, -2};
    EXPECT_EQ(f().p_e_skill, slots);
    for (const SkillSlots& row : f().skill_table) EXPECT_EQ(row, slots);
}

TEST_F(SkillBookTest, TheTableTakesItsTextsFromTheTextTable) {
    const LangSkillDb& texts = loc().LANG_SKILL_DB;
    EXPECT_EQ(f().db_skill.text(10, SkillCol::skill_text_1), texts[10][0]);
    EXPECT_EQ(f().db_skill.text(3, SkillCol::skill_text_2), texts[3][2]);
    EXPECT_EQ(f().max_db_skill_id, 110);
    EXPECT_DOUBLE_EQ(f().db_skill_value_ratio, 0.8);
}

TEST_F(SkillBookTest, CheckTellsLearnedFromLevelZero) {
    EXPECT_EQ(re_pc_skill_add(10, 0, 0), 0);
    EXPECT_EQ(re_pc_learn_skill_check(10, 0), 1);
    EXPECT_EQ(re_pc_learn_skill_check(10, 1), 0);  // learned at level 0 ...
    EXPECT_EQ(re_pc_learn_skill_check(11, 1), 0);  // ... reads like not learned
    EXPECT_EQ(re_pc_learn_skill_check(11, 0), 0);
    EXPECT_EQ(re_pc_learn_skill_check(10, 3), 0);
    // A free row holds id -1; asking for -1 must not find it.
    EXPECT_EQ(re_pc_learn_skill_check(-1, 0), 0);
}

TEST_F(SkillBookTest, FixAddsOrSetsAndAnswersTheValueGiven) {
    re_pc_skill_add(12, 2, 0);
    EXPECT_EQ(re_pc_learn_skill_fix(12, 1, 1, 1), 1);
    EXPECT_EQ(re_pc_learn_skill_check(12, 1), 3);
    EXPECT_EQ(re_pc_learn_skill_fix(12, 2, 0, 7), 7);
    EXPECT_EQ(re_pc_learn_skill_check(12, 2), 7);
    EXPECT_EQ(re_pc_learn_skill_fix(12, 3, 1, 1), 0);  // no such field
    EXPECT_EQ(re_pc_learn_skill_fix(13, 1, 1, 1), 0);  // not in the book
    EXPECT_EQ(re_pc_learn_skill_check(12, 1), 3);
}

TEST_F(SkillBookTest, AddToAFullBookAnswersOneAndChangesNothing) {
    for (int i = 0; i < kMaxLearnSkill; ++i) ASSERT_EQ(re_pc_skill_add(200 + i, 1, 0), 0);
    const SkillBook before = f().p_learn_skill;
    EXPECT_EQ(re_pc_skill_add(10, 0, 0), 1);
    EXPECT_EQ(f().p_learn_skill, before);
    // Buying into a full book is not reported as a purchase.
    EXPECT_EQ(re_shop_skill_buy(10), 0);
}

TEST_F(SkillBookTest, AddFillsTheFirstFreeRowWithItsIndex) {
    re_pc_skill_add(10, 0, 0);
    re_pc_skill_add(57, 0, 0);
    const SkillBookRow second = {1, 57, 0, 0};
    EXPECT_EQ(f().p_learn_skill[1], second);
}

TEST_F(SkillBookTest, BuyingLearnsAndRaisesWithinTheMaximum) {
    // A passive starts at 1 and reaches 10 after nine upgrades.
    EXPECT_EQ(re_shop_skill_buy(50), 1);
    EXPECT_EQ(re_pc_learn_skill_check(50, 1), 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(re_shop_skill_buy(50), 1);
    EXPECT_EQ(re_pc_learn_skill_check(50, 1), 10);
    EXPECT_EQ(re_shop_skill_buy(50), 0);
    // An active starts at 0 and reaches 3; a fifth buy answers 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(re_shop_skill_buy(10), 1);
    EXPECT_EQ(re_pc_learn_skill_check(10, 1), 3);
    EXPECT_EQ(re_shop_skill_buy(10), 0);
    // An action is learned at 0 and never raised.
    EXPECT_EQ(re_shop_skill_buy(2), 1);
    EXPECT_EQ(re_shop_skill_buy(2), 0);
    EXPECT_EQ(re_pc_learn_skill_check(2, 1), 0);
    // Ids outside the table are refused.
    EXPECT_EQ(re_shop_skill_buy(-1), 0);
    EXPECT_EQ(re_shop_skill_buy(300), 0);
    EXPECT_EQ(learned_count(), 3);
}

TEST_F(SkillBookTest, PricesByKindAndLevel) {
    struct Case {
        int id;
        bool learned;
        int level, price;
    };
    const Case cases[] = {
        // actives: learn price, then price x (1 + 0.8 L), rounded down
        {10, false, 0, 100},
        {10, true, 0, 100},
        {10, true, 1, 180},
        {10, true, 2, 260},
        {18, true, 2, 7020},
        {65, true, 1, 2340},
        {63, true, 2, 780},
        // passives from level 1: 625 + 500 L
        {51, false, 0, 625},
        {51, true, 1, 1125},
        {51, true, 5, 3125},
        {51, true, 9, 5125},
        // actions: learn price, nothing after
        {7, false, 0, 640},
        {8, false, 0, 560},
        {57, false, 0, 0},
        {7, true, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skill_next_price(c.id, c.learned, c.level), c.price) << c.id << "@" << c.level;
}

TEST_F(SkillBookTest, StartingSkillsOfEachCharacter) {
    set_character(0);
    re_pc_skill_default_call();
    EXPECT_EQ(re_pc_learn_skill_check(10, 0), 1);
    EXPECT_EQ(re_pc_learn_skill_check(10, 1), 0);
    EXPECT_EQ(re_pc_learn_skill_check(57, 0), 1);
    EXPECT_EQ(f().p_e_skill, (SkillSlots{10, -1, -1, -2, -2, -2}));
    EXPECT_EQ(f().skill_table[0], f().p_e_skill);
    EXPECT_EQ(g2().skill_learn_hold, 0);

    set_character(1);
    x_table_to_skill();
    re_pc_skill_default_call();
    EXPECT_EQ(re_pc_learn_skill_check(21, 0), 1);
    EXPECT_EQ(re_pc_learn_skill_check(58, 0), 1);
    EXPECT_EQ(f().skill_table[1], (SkillSlots{21, -1, -1, -2, -2, -2}));
    EXPECT_EQ(f().skill_table[0], (SkillSlots{10, -1, -1, -2, -2, -2}));

    set_character(2);
    x_table_to_skill();
    f().p_e_skill[0] = 10;  // whatever the slots held
    re_pc_skill_default_call();
    for (int id : {66, 59, 60, 61, 62, 63, 64, 65}) {
        EXPECT_EQ(re_pc_learn_skill_check(id, 0), 1) << id;
        EXPECT_EQ(re_pc_learn_skill_check(id, 1), 0) << id;
    }
    EXPECT_EQ(f().skill_table[2], (SkillSlots{63, 64, 65, -2, -2, -2}));
    EXPECT_EQ(g2().skill_learn_hold, 1);
    EXPECT_EQ(learned_count(), 12);
}

TEST_F(SkillBookTest, ASecondDefaultCallChangesNothing) {
    set_character(2);
    re_pc_skill_default_call();
    const SkillBook book = f().p_learn_skill;
    re_pc_skill_default_call();
    EXPECT_EQ(f().p_learn_skill, book);  // 63-65 are not upgraded by a re-run

    set_character(0);
    x_table_to_skill();
    re_pc_skill_default_call();
    // Once 10 is learned the call never moves an equipped skill again.
    re_shop_skill_buy(11);
    ASSERT_EQ(skill_slot_equip(0, 11), 1);
    g2().shop_notice = 2;
    re_pc_skill_default_call();
    EXPECT_EQ(f().p_e_skill[0], 11);
    EXPECT_EQ(g2().shop_notice, 2);
}

TEST_F(SkillBookTest, FirstGrantClearsTheShopNotice) {
    g2().shop_notice = 1;
    re_pc_skill_default_call();
    EXPECT_EQ(g2().shop_notice, 0);
}

TEST_F(SkillBookTest, SlotRules) {
    re_pc_skill_default_call();  // 10 in slot 0
    re_shop_skill_buy(11);
    re_shop_skill_buy(2);   // an action
    re_shop_skill_buy(50);  // a passive
    re_shop_skill_buy(21);  // character 1's active
    // Only a learned active of the current character goes into an open slot.
    EXPECT_EQ(skill_slot_equip(1, 2), 0);
    EXPECT_EQ(skill_slot_equip(1, 50), 0);
    EXPECT_EQ(skill_slot_equip(1, 21), 0);
    EXPECT_EQ(skill_slot_equip(1, 12), 0);  // not learned
    EXPECT_EQ(skill_slot_equip(3, 11), 0);  // locked
    EXPECT_EQ(skill_slot_equip(6, 11), 0);
    EXPECT_EQ(skill_slot_equip(1, 11), 1);
    // A skill stands in one slot at most: it moves.
    EXPECT_EQ(skill_slot_equip(2, 10), 1);
    EXPECT_EQ(f().p_e_skill, (SkillSlots{-1, 11, 10, -2, -2, -2}));
    EXPECT_EQ(f().skill_table[0], f().p_e_skill);
    EXPECT_EQ(skill_slot_unequip(11), 1);
    EXPECT_EQ(skill_slot_unequip(11), 0);
    EXPECT_EQ(f().skill_table[0], (SkillSlots{-1, -1, 10, -2, -2, -2}));
    // Held slots do not change.
    g2().skill_learn_hold = 1;
    EXPECT_EQ(skill_slot_equip(0, 11), 0);
    EXPECT_EQ(skill_slot_unequip(10), 0);
}

TEST_F(SkillBookTest, OpeningLockedSlotsCostsDoublingGoldPerCharacter) {
    EXPECT_EQ(skill_slot_unlock_price(), 2500);
    EXPECT_EQ(skill_slot_unlock(0), 0);  // not locked
    EXPECT_EQ(skill_slot_unlock(4), 1);
    EXPECT_EQ(skill_slot_unlock_price(), 5000);
    EXPECT_EQ(skill_slot_unlock(3), 1);
    EXPECT_EQ(skill_slot_unlock_price(), 10000);
    EXPECT_EQ(skill_slot_unlock(5), 1);
    EXPECT_EQ(skill_slot_unlock(5), 0);
    EXPECT_EQ(f().skill_table[0], (SkillSlots{-1, -1, -1, -1, -1, -1}));
    set_character(1);
    x_table_to_skill();
    EXPECT_EQ(f().p_e_skill, kDefaultSkillSlots);
    EXPECT_EQ(skill_slot_unlock_price(), 2500);
}

TEST_F(SkillBookTest, LearnLevelNoticeCountsSkillsTheCharacterCanStillLearn) {
    set_character(0);
    EXPECT_EQ(re_pc_get_learn_lv(3), 3);  // skill 11
    EXPECT_EQ(re_pc_get_learn_lv(5), 5);  // passives 53, 54
    EXPECT_EQ(re_pc_get_learn_lv(4), 0);
    EXPECT_EQ(re_pc_get_learn_lv(7), 0);  // skill 8 is offered in no list
    re_shop_skill_buy(11);
    EXPECT_EQ(re_pc_get_learn_lv(3), 0);  // nothing new left at 3
    set_character(1);
    EXPECT_EQ(re_pc_get_learn_lv(3), 3);  // skill 20
    EXPECT_EQ(re_pc_get_learn_lv(6), 6);  // skill 27
    set_character(2);
    re_pc_skill_default_call();
    EXPECT_EQ(re_pc_get_learn_lv(2), 0);    // 61 came with the character
    EXPECT_EQ(re_pc_get_learn_lv(10), 10);  // passives 52, 56
}

}  // namespace
}  // namespace vm
