#include "game/screens/rand_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/rng.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/shop_stock.h"
#include "game/screens/lobby_rooms.h"
#include "game/screens/shop_window.h"
#include "game/widgets/popup.h"
#include "tests/game/screens/screens_fixture.h"
#include "tests/support/game_run.h"

namespace vm::screens_test {
namespace {

using Ids = std::vector<int>;

class RandScroll : public ScreensTest {
  protected:
    void TearDown() override { eng::game_rng().set_entropy_source(nullptr); }

    // A scroll over the shop, made as the shop makes it (its draw at once),
    // with the reseed taking this number; its prize is the one item held.
    m_lobby_shop_randscroll& draw(int scroll, int level, std::uint64_t seed = 1) {
        database().inven_rows.clear();
        database().invencount = 0;
        eng::game_rng().set_entropy_source([seed] { return seed; });
        auto* s = run().world.create<m_lobby_shop_randscroll>(0, 0);
        s->index = scroll;
        s->index_lv = level;
        s->event_user(0);
        return *s;
    }
    const InvenRow& prize() { return database().inven_rows.back(); }
    m_shop_window& shop() { return *first<m_shop_window>(); }
    // Buys the first scroll row of the scroll tab: the scroll stands once
    // this returns, on the frame the answer came.
    void buy_scroll() {
        sv_set(sv_gold, 100000);
        tap(shop().button_category[3]);
        frames(1);
        tap(shop().item_price[0]);
        o_ui_popup_message* q = message();
        ASSERT_NE(q, nullptr);
        tap(q->button_select[0]);
        for (int i = 0; i < 30 && count<m_lobby_shop_randscroll>() == 0; ++i) frames(1);
        ASSERT_EQ(count<m_lobby_shop_randscroll>(), 1);
    }
};

TEST_F(RandScroll, EveryScrollIdHasItsListWeightsAndSpread) {
    const struct {
        int scroll, character;
        std::size_t slots;
        std::array<eng::Real, 4> weights;
        bool spread;
    } cases[] = {
        {100, 0, 24, {0, 91, 8, 1}, true},   {101, 1, 12, {0, 91, 8, 1}, true},
        {102, 2, 10, {30, 61, 8, 1}, true},  {103, 0, 45, {40, 50, 8, 2}, true},
        {106, 0, 12, {0, 0, 88, 12}, false}, {106, 1, 12, {0, 0, 88, 12}, false},
        {106, 2, 24, {0, 0, 88, 12}, false}, {107, 0, 12, {0, 0, 88, 12}, false},
        {108, 1, 7, {0, 0, 88, 12}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scroll) + " for " + std::to_string(c.character));
        const ScrollDraw* d = randscroll_draw(c.scroll, c.character);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->slots.size(), c.slots);
        EXPECT_EQ(d->weights, c.weights);
        EXPECT_EQ(d->spread, c.spread);
    }
    EXPECT_EQ(randscroll_draw(104, 0), nullptr);
    // Character 2's premium weapons are scroll 100's slots with their
    // resistances; the others have their own tiers.
    const ScrollDraw& bow = *randscroll_draw(106, 2);
    EXPECT_EQ(bow.slots.data(), randscroll_draw(100, 0)->slots.data());
    EXPECT_EQ(randscroll_draw(106, 1)->slots[2].id, 10102);
    EXPECT_EQ(randscroll_draw(106, 1)->slots[2].resistance, 5);
}

TEST_F(RandScroll, AResistanceOfTwelveNeedsTwelvePicksAndARunOutSlotSwapsEveryTime) {
    start();
    enter_open(kRoomShop);
    m_lobby_shop_randscroll& s = draw(101, 10);
    const ScrollDraw& d = *randscroll_draw(101, 0);
    for (std::size_t i = 0; i < d.slots.size(); ++i) {
        s.shuffle_index[i] = d.slots[i].id;
        s.shuffle_level[i] = d.slots[i].resistance;
    }
    for (int pick = 1; pick < 12; ++pick) {
        s.shuffle_pick(2);
        ASSERT_EQ(s.shuffle_index[0], 20000) << "pick " << pick;
    }
    s.shuffle_pick(2);
    EXPECT_EQ(s.shuffle_index[0], 20002);
    EXPECT_EQ(s.shuffle_index[2], 20000);
    // Slot 2 has run out: it swaps whatever it holds on every pick.
    s.shuffle_pick(2);
    EXPECT_EQ(s.shuffle_index[0], 20000);
    // A slot of resistance 0 swaps on its first pick; slot 0 is never picked.
    s.shuffle_pick(1);
    EXPECT_EQ(s.shuffle_index[0], 20001);
    EXPECT_EQ(s.shuffle_index[1], 20000);
    s.shuffle_pick(0);
    EXPECT_EQ(s.shuffle_level[0], 0);
    EXPECT_EQ(s.shuffle_index[0], 20001);
}

TEST_F(RandScroll, TheLevelSpreadsAroundTheRowsLevelWithinOneToSeventyTwo) {
    start(0, 30);
    enter_open(kRoomShop);
    const struct {
        int scroll, level, low, high;
    } cases[] = {
        {102, 70, 67, 72},
        {100, 5, 2, 8},
        {106, 30, 30, 30},
        // A level of 0 or below: around the character's, spread by its size.
        {106, -2, 28, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scroll);
        std::set<int> levels;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            m_lobby_shop_randscroll& s = draw(c.scroll, c.level, seed);
            levels.insert(prize().inven_level);
            EXPECT_EQ(s.index_lv, prize().inven_level);
            EXPECT_EQ(prize().inven_renew, 1);
            if (c.scroll == 106) {
                EXPECT_GE(prize().inven_grade_type, 2);
            }
            s.instance_destroy();
        }
        EXPECT_EQ(*levels.begin(), c.low);
        EXPECT_EQ(*levels.rbegin(), c.high);
    }
}

TEST_F(RandScroll, EpicTiersComeOutAtGradeFour) {
    start(0, 30);
    enter_open(kRoomShop);
    const struct {
        int prize, grade, comes_out;
    } cases[] = {{30009, 0, 4}, {10002, 1, 4}, {20011, 2, 4}, {10001, 1, 1}, {30008, 3, 3}};
    for (const auto& c : cases) {
        auto* s = run().world.create<m_lobby_shop_randscroll>(0, 0);
        s->index_lv = 80;
        s->award(c.prize, c.grade);
        EXPECT_EQ(prize().inven_index, c.prize);
        EXPECT_EQ(prize().inven_grade_type, c.comes_out) << c.prize;
        EXPECT_EQ(prize().inven_level, 72);
        s->instance_destroy();
    }
}

TEST_F(RandScroll, AScrollRowStaysAndThePrizeIsSavedWhenTheShowStarts) {
    start(0, 10);
    database().event_user(0);
    enter_open(kRoomShop);
    const int before = saves();
    buy_scroll();
    ASSERT_EQ(count<m_lobby_shop_randscroll>(), 1);
    EXPECT_EQ(first<m_lobby_shop_randscroll>()->effected, 0) << "the show has just begun";
    EXPECT_EQ(sv_get(sv_gold), 100000 - 1500);
    EXPECT_EQ(shop().entrycount, 44) << "the row stays";
    EXPECT_EQ(shop().at(0), 3);
    EXPECT_EQ(saves(), before + 1);
    const InvenRow won = prize();
    EXPECT_GE(won.inven_index, 10000);
    EXPECT_LT(won.inven_index, 20000);
    EXPECT_GE(won.inven_level, 2);
    EXPECT_LE(won.inven_level, 8);

    restart();
    ASSERT_EQ(database().invencount, 1);
    EXPECT_EQ(database().inven_rows[0].inven_index, won.inven_index);
    EXPECT_EQ(database().inven_rows[0].inven_stats, won.inven_stats);
}

TEST_F(RandScroll, TheShowTakesItsTicksAndNoTapNorTheBackKeyActsMeanwhile) {
    start(0, 10);
    // One HUD tick a frame exactly, not the headless clock's whole microseconds.
    g2().sync_option = 0;
    database().event_user(0);
    enter_open(kRoomShop);
    buy_scroll();
    auto* s = first<m_lobby_shop_randscroll>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(zui_main()->__enabled, 0);
    EXPECT_EQ(ui_popup_stack_top(), s->id());
    // Made in this frame's HUD tick, after its own step.
    EXPECT_EQ(s->push, 20);
    int ticks = 0;
    while (s->effected == 0 && ticks < 400) {
        frames(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 151) << "the reel stops";
    EXPECT_EQ(s->push, 0);
    EXPECT_EQ(s->whiten, 1);

    // Neither the close button nor the back key does anything now.
    const int heading = g2().map_status;
    tap(shop().button_close);
    press_back();
    ticks += 4;
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
    EXPECT_EQ(g2().map_status, heading);
    EXPECT_EQ(first<m_shop>()->opening, 1);
    while (first<m_lobby_shop_randscroll>() != nullptr && ticks < 400) {
        frames(1);
        ++ticks;
    }
    // 80 ticks of result, the stop's own the first of them, then 10 of fading.
    EXPECT_EQ(ticks, 151 + 79 + 10);
    EXPECT_EQ(zui_main()->__enabled, 1);
    EXPECT_EQ(ui_popup_stack_top(), eng::kNoone);
    frames(1);
    EXPECT_EQ(run().rooms.current(), kRoomShop);

    // The back key works again: the exit question.
    press_back();
    EXPECT_NE(message(), nullptr);
}

TEST_F(RandScroll, TheReelsTargetIsMadeWhenNeededAgainWhenLostAndFreedAtTheEnd) {
    start(0, 10);
    enter_open(kRoomShop);
    m_lobby_shop_randscroll& s = draw(100, 10);
    EXPECT_EQ(s.clip_surface, -1);
    frames(1);
    const int made = s.clip_surface;
    EXPECT_TRUE(run().gfx.target_exists(made));
    EXPECT_EQ(run().recorder.target_width(made), 160);
    EXPECT_EQ(run().recorder.target_height(made), 180);
    run().recorder.lose_all_targets();
    frames(1);
    EXPECT_NE(s.clip_surface, made);
    const int again = s.clip_surface;
    EXPECT_TRUE(run().gfx.target_exists(again));
    s.instance_destroy();
    EXPECT_FALSE(run().gfx.target_exists(again));
}

// A player's visit by input alone: the Shop tab, a weapon bought, the
// scroll tab, a scroll bought and its reel to the end, then the Inventory
// tab, which holds both.
TEST(ShopRoad, AWeaponAndAScrollsPrizeBoughtByInputAreInTheInventoryTab) {
    test::GameRunOptions o;
    o.os.display = o.os.window = {800, 480};
    test::GameRun game(o);
    game.boot_to(kRoomLobby, 0);
    g2().game_tutorial = 0xFF;
    sv_set(sv_gold, 5000);
    __database& db = database();
    db.event_user(0);
    x_shop_add(10000, "1:0|2:0|3:100", 1, 0, 0, 0);
    const int weapon_price = db.shop_costvalue(47);
    game.frames(30);
    const std::string script = input_script("shop_road.input");
    ASSERT_FALSE(script.empty());
    game.feed(script);
    game.frames(480);
    EXPECT_EQ(game.run().rooms.current(), kRoomInventory);
    EXPECT_EQ(sv_get(sv_gold), 5000 - weapon_price - 1500);
    ASSERT_EQ(db.invencount, 2);
    EXPECT_EQ(db.inven_rows[0].inven_index, 10000);
    auto* inven = game.run().world.first<m_inven_window>();
    ASSERT_NE(inven, nullptr);
    EXPECT_EQ(inven->entrycount, 2) << "both are weapons";
}

}  // namespace
}  // namespace vm::screens_test
