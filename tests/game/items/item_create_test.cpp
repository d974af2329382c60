/*
 * Checks how a gold amount is split into coins and how re_item_create puts pick-ups into a world.
 * The split is tested alone; the other tests start from a room with a player actor, make items
 * through re_item_create and then look them up in run.world by type. The world is the link between
 * making and checking, since the tests take no result from the call. The lookups count on items
 * being found in the order they were made.
 */
#include "game/items/item_create.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/world/object_type.h"
#include "game/items/pickups.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

TEST(CoinSplit, APileBecomesTheLargestCoinsFirstAndTheRestInTwosAndAOne) {
    struct Case {
        int pile;
        std::vector<int> coins;
    };
    // Greedy from the largest coin down: 388 gives three of 100 and leaves 88, then 50, 25 and 10
    // leave 3, which is a 2 and a 1. 9 is below 10, so it falls to four 2s and a 1. Zero and
    // negative piles give no coins.
    const Case cases[] = {
        {1, {1}},
        {10, {10}},
        {9, {2, 2, 2, 2, 1}},
        {187, {100, 50, 25, 10, 2}},
        {388, {100, 100, 100, 50, 25, 10, 2, 1}},
        {0, {}},
        {-5, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(coin_split(c.pile), c.coins) << c.pile;
    // Whatever the split looks like, its sum must equal the pile, so no gold is lost or added.
    for (int pile = 0; pile <= 1000; ++pile) {
        const auto coins = coin_split(pile);
        EXPECT_EQ(std::accumulate(coins.begin(), coins.end(), 0), pile) << pile;
    }
}

class Create : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        pc = &actor_at(0, 200, 240, 0, 1);
    }
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        run.world.for_each<T>([&out](T& p) { out.push_back(&p); });
        return out;
    }
    sys_entity* pc = nullptr;
};

TEST_F(Create, AGoldPileThrowsItsCoinsUpwardEachWithTheLookOfItsValue) {
    sys_entity& corpse = actor_at(1002, 400, 300);
    re_item_create(corpse, "gold", 187);
    const auto coins = all<item_gold>();
    ASSERT_EQ(coins.size(), 5u);
    struct Look {
        int value;
        const char* sprite;
        eng::Real scale;
    };
    const Look looks[] = {{100, "item_platinumt2_spr", 1.3},
                          {50, "item_platinum_spr", 1.2},
                          {25, "item_gold_spr", 1.0},
                          {10, "item_silver_spr", 0.85},
                          {2, "item_copper_spr", 0.7}};
    // Coin i is compared with look i, so the world must hand the coins out largest first, as
    // coin_split lists them.
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const item_gold& c = *coins[i];
        EXPECT_EQ(c.value, looks[i].value);
        EXPECT_EQ(c.sprite_index, run.assets.find_sprite(looks[i].sprite)) << c.value;
        EXPECT_DOUBLE_EQ(c.item_xscale, looks[i].scale) << c.value;
        EXPECT_EQ(c.x, corpse.x);
        EXPECT_EQ(c.y, corpse.y);
        // Both speeds lie in half-open ranges, lower end included and upper end excluded, while
        // draw_offset may reach both of its ends.
        EXPECT_GE(c.wspeed, -16);
        EXPECT_LT(c.wspeed, -6);
        EXPECT_GE(c.sspeed, -6);
        EXPECT_LT(c.sspeed, 6);
        EXPECT_GE(c.draw_offset, -5);
        EXPECT_LE(c.draw_offset, 25);
        EXPECT_EQ(c.is_get, -1);
        EXPECT_EQ(c.time[0], 30);
        EXPECT_EQ(c.time[1], 30);
    }
}

TEST_F(Create, EachKindMakesItsPickUpAndAnyOtherKindNothing) {
    struct Case {
        const char* kind;
        eng::Real value;
        const char* type;
        eng::Real m_range;
        int effect;  // orbs and buffs; -1 not asked
    };
    const Case cases[] = {
        {"item", 7, "item_item", 64, -1},   {"consume", 50, "item_consume", 64, -1},
        {"horb", 0.02, "item_orb", 128, 0}, {"morb", 0.02, "item_orb", 128, 1},
        {"eorb", 100, "item_orb", 128, 2},  {"buff", 1, "item_buff", 64, 1},
    };
    for (const Case& c : cases) {
        // The count before the call doubles as the zero-based index of the item the call adds.
        const int before = run.world.count(eng::type_of<parent_item>());
        re_item_create(*pc, c.kind, c.value);
        ASSERT_EQ(run.world.count(eng::type_of<parent_item>()), before + 1) << c.kind;
        const auto* made =
            dynamic_cast<parent_item*>(run.world.nth(eng::type_of<parent_item>(), before));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->type_name(), c.type);
        EXPECT_EQ(made->m_range, c.m_range) << c.kind;
        if (const auto* orb = dynamic_cast<const item_orb*>(made)) {
            EXPECT_EQ(orb->effect_type, c.effect);
        }
        if (const auto* buff = dynamic_cast<const item_buff*>(made)) {
            EXPECT_EQ(buff->effect_type, c.effect);
            EXPECT_EQ(buff->sspeed, 0);
        }
    }
    const int before = run.world.count(eng::type_of<parent_item>());
    re_item_create(*pc, "gems", 10);
    EXPECT_EQ(run.world.count(eng::type_of<parent_item>()), before);
}

TEST_F(Create, ThePlayersMagnetBonusWidensEachRangeOnceAndFloored) {
    // The two bonuses add up before the range is widened once: 1 + 0.25 + 0.1 = 1.35. That gives
    // 86.4 and 172.8, and the fraction is dropped.
    pc->e_status_item[0][22] = 0.25;
    pc->e_status_item[1][22] = 0.1;
    re_item_create(*pc, "gold", 1);
    re_item_create(*pc, "morb", 0.02);
    re_item_create(*pc, "buff", 0);
    EXPECT_EQ(all<item_gold>().at(0)->m_range, 86);  // 64 x 1.35
    EXPECT_EQ(all<item_orb>().at(0)->m_range, 172);  // 128 x 1.35
    EXPECT_EQ(all<item_buff>().at(0)->m_range, 64);  // no magnet

    // With no player set there is no bonus to read, although pc still carries it, so the second
    // coin keeps the plain 64.
    g2().player_id = eng::kNoone;
    re_item_create(*pc, "gold", 1);
    EXPECT_EQ(all<item_gold>().at(1)->m_range, 64);
}

}  // namespace
}  // namespace vm
