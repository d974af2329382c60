/*
 * Drives the developer tool through scripted keys, queued dialog answers and direct user events,
 * then checks the stage marks, stored values, shop rows, actors and current room that result. The
 * first test builds its own two runs; the others use the fixture's developer build and begin in
 * the lobby or in act 1's first map. Answers are queued before the key or event that asks for
 * them, since the dialog takes them while its handler runs. Events act at once, but a key needs
 * frames to be stepped before its effect can be read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/devtools/debug_menu.h"
#include "game/devtools/debug_tool.h"
#include "game/devtools/dev_ops.h"
#include "game/items/database.h"
#include "game/items/progression.h"
#include "game/items/shop_stock.h"
#include "game/startup/game.h"
#include "game/widgets/popup.h"
#include "tests/game/devtools/devtools_fixture.h"

namespace vm {
namespace {

using test::DevTools;

// Key codes as the scripted input takes them. The numpad has codes of its own: numpad 1 is 97,
// while the digit row's 4 and 5 are 52 and 53.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kPageDown = 34;
constexpr int kF6 = 117;
constexpr int kNumpad1 = 97;
constexpr int kNumpad3 = 99;
constexpr int kNumpadDivide = 111;
constexpr int kDigit4 = 52;
constexpr int kDigit5 = 53;

TEST(DeveloperBuild, OnlyTheDevelopersRegistrationMakesTheToolAndAGameRestartMakesItAgain) {
    test::GameRun release;
    release.boot_to(kRoomLobby, 0);
    EXPECT_EQ(release.run().world.count(eng::type_of<sys_debug_tool>()), 0);
    // 113 (F2) opens the developer window in a developer build's lobby. Without the tool, neither
    // it nor 114 (F3) may open one.
    release.feed("0 key down 113\n1 key up 113\n0 key down 114\n1 key up 114\n");
    release.frames(2);
    EXPECT_FALSE(release.run().world.exists_type<m_debug_menu>());
    EXPECT_FALSE(release.run().world.exists_type<m_debug_menu_ingame>());

    test::GameRunOptions o;
    o.developer_build = true;
    test::GameRun dev(o);
    dev.boot_to(kRoomLobby, 0);
    eng::Runtime& r = dev.run();
    ASSERT_EQ(r.world.count(eng::type_of<sys_debug_tool>()), 1);
    // The id is kept because a count of 1 after the restart could not tell a tool that survived
    // from one made again.
    const eng::InstId first = r.world.first<sys_debug_tool>()->id();
    dev.feed("0 key down " + std::to_string(kF6) + "\n1 key up " + std::to_string(kF6) + "\n");
    dev.frames(3);
    ASSERT_EQ(r.world.count(eng::type_of<sys_debug_tool>()), 1);
    EXPECT_NE(r.world.first<sys_debug_tool>()->id(), first);
    EXPECT_EQ(r.world.first<sys_debug_tool>()->get_act, 1);
}

TEST_F(DevTools, TheDifficultyCycleStepsTheStoryMarkAsItsTableSays) {
    game.boot_to(kRoomLobby, 0);
    struct Case {
        int from;
        std::array<int, 3> then;
    };
    // Each row sets the mark once and then presses three times, so every expected value is also
    // the start of the next step: 0 goes to 1, 3 and 7, and 7 goes back to 0. The rows from 2, 4
    // and 5 start off that cycle: 2 goes through 6 to 0, while 4 and 5 go straight to 0.
    const std::array<Case, 5> cases = {{
        {0, {1, 3, 7}},
        {7, {0, 1, 3}},
        {2, {6, 0, 1}},
        {4, {0, 1, 3}},
        {5, {0, 1, 3}},
    }};
    for (const Case& c : cases) {
        x_set_stage(0, 0, 0, c.from);
        for (const int expected : c.then) {
            press(kNumpadDivide);
            EXPECT_EQ(x_get_stage(0, 0, 0), expected) << "from " << c.from;
        }
    }
}

TEST_F(DevTools, TheValueDialogClampsEveryAnswer) {
    game.boot_to(kRoomLobby, 0);
    global2& g = g2();
    struct Case {
        std::int64_t mode, value;
        int slot;
        int expected;
    };
    // Mode and value are clamped separately. Mode 9 becomes 3, so 1000 lands in sv_item as 999;
    // mode -3 becomes 0, so 12 is stored as the level. Levels stay within 1 to 80 and gold within
    // 0 to 10000000, with the limit itself and one above it both tried.
    const std::array<Case, 8> cases = {{
        {0, 0, g.sv_char_offset + cb_level, 1},
        {0, 99, g.sv_char_offset + cb_level, 80},
        {1, 10000000, sv_gold, 10000000},
        {1, 10000001, sv_gold, 10000000},
        {1, -5, sv_gold, 0},
        {2, 10000000, sv_gem, 10000000},
        {9, 1000, sv_item, 999},
        {-3, 12, g.sv_char_offset + cb_level, 12},
    }};
    for (const Case& c : cases) {
        answers({c.mode, c.value});
        tool().event_user(5);
        EXPECT_EQ(sv_get(c.slot), c.expected) << "mode " << c.mode << " value " << c.value;
    }
    // This message belongs to the second row, where 99 became level 80. The search covers the
    // whole call log, so the level 12 set by the last row does not disturb it.
    EXPECT_TRUE(recorded("message next exp : " + std::to_string(re_get_next_exp(80))));
    // The defaults are the current values: no answer keeps them.
    sv_set(sv_gem, 321);
    answers({2});
    tool().event_user(5);
    EXPECT_EQ(sv_get(sv_gem), 321);
    EXPECT_TRUE(recorded("get_integer Char Cash = 321"));
}

TEST_F(DevTools, NumpadOneAsksOnlyOnWindows) {
    game.boot_to(kRoomLobby, 0);
    // The first press asks nothing and so leaves both answers queued; the same pair, mode 1 (gold)
    // and value 7777, then serves the second press.
    answers({1, 7777});
    press(kNumpad1);
    EXPECT_NE(sv_get(sv_gold), 7777);
    run().os.settings().type = eng::OsType::Windows;
    press(kNumpad1);
    EXPECT_EQ(sv_get(sv_gold), 7777);
}

TEST_F(DevTools, TheUnlockToggleFirstResetsThenOpensAllSeventyTwoKeys) {
    game.boot_to(kRoomLobby, 0);
    // Four marks are seeded to tell apart what the toggle may touch: a stage key of character 0,
    // two marks of that character that are not stage keys, and a key of character 1.
    x_set_stage(0, 2, 3, 3);
    x_set_stage(0, 1, 99, 1);  // a scene flag
    x_set_stage(0, 4, 0, 1);   // the unlock voucher
    x_set_stage(1, 2, 3, 3);   // another character's
    tool().event_user(6);
    EXPECT_EQ(x_get_stage(0, 2, 3), 0);
    // The reset does not close everything: act 1 stage 1 goes to kStageUnlocked, not to 0.
    EXPECT_EQ(x_get_stage(0, 1, 1), kStageUnlocked);
    EXPECT_EQ(x_get_stage(0, 0, 0), 0);
    tool().event_user(6);
    int open = 0;
    // A key's first index is act + 10 * d, so act 2 with d = 1 is 12. Four acts, six stages and
    // three values of d give 4 * 6 * 3 = 72 keys.
    for (int act = 1; act <= 4; ++act)
        for (int stage = 1; stage <= 6; ++stage)
            for (int d = 0; d < 3; ++d) open += x_get_stage(0, act + 10 * d, stage) == 15 ? 1 : 0;
    EXPECT_EQ(open, 72);
    EXPECT_EQ(x_get_stage(0, 0, 0), 7);
    EXPECT_EQ(x_get_stage(0, 1, 99), 1);
    EXPECT_EQ(x_get_stage(0, 4, 0), 1);
    EXPECT_EQ(x_get_stage(1, 2, 3), 3) << "only the current character's keys";
}

TEST_F(DevTools, TheShopRefillOfCharacterZeroAtLevelThreeIsItsSixteenRows) {
    game.boot_to(kRoomLobby, 0);
    // The level is set before the refill because the rows are made for it: each of the sixteen
    // must show level 3.
    sv_set(g2().sv_char_offset + cb_level, 3);
    database().event_user(1);  // a random stock the refill must replace
    dev_shop_refill();
    const __database& db = database();
    ASSERT_EQ(db.shopcount, kShopFixedRows + 16);
    const std::array<int, 4> epic_weapons = {10002, 10005, 10008, 10011};
    const std::array<int, 4> epic_armour = {20002, 20005, 20008, 20011};
    // The rows after the fixed ones are eight weapons and then eight armours, hence a = w + 8. In
    // each block, i from 0 to 3 is the plain item in grades 0 to 3, and i from 4 to 7 is grade 4
    // with one epic index each: i = 5 expects 10005 and 20005.
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t w = kShopFixedRows + i;
        const std::size_t a = w + 8;
        EXPECT_EQ(db.shop_category(w), kShopWeapons);
        EXPECT_EQ(db.shop_category(a), kShopArmour);
        EXPECT_EQ(db.shop_level(w), 3);
        EXPECT_EQ(db.shop_level(a), 3);
        const int grade = i < 4 ? static_cast<int>(i) : 4;
        EXPECT_EQ(db.shop_grade_type(w), grade) << i;
        EXPECT_EQ(db.shop_grade_type(a), grade) << i;
        if (i < 4) {
            EXPECT_EQ(db.shop_index(w), 10000);
            // Either plain armour index passes, so the test does not depend on which of the two a
            // row gets.
            EXPECT_TRUE(db.shop_index(a) == 20000 || db.shop_index(a) == 20001) << db.shop_index(a);
        } else {
            EXPECT_EQ(db.shop_index(w), epic_weapons[i - 4]);
            EXPECT_EQ(db.shop_index(a), epic_armour[i - 4]);
        }
    }
    for (int r = 0; r < kShopFixedRows; ++r)
        EXPECT_GE(db.shop_category(static_cast<std::size_t>(r)), kShopPotions) << r;
    EXPECT_EQ(g2().shop_notice, 1);
}

TEST_F(DevTools, EscapeClosesAOneButtonPopupWithOneAndEnterKillsTheOtherTeamThenAnswersZero) {
    sys_entity& player = enter_stage();
    eng::World& w = run().world;
    auto* one = ui_popup_message(tool(), "t", "one", 1, "OK", "", "");
    ASSERT_NE(one, nullptr);
    game.frames(15);
    press(kEscape);
    EXPECT_EQ(one->button, 1);

    const eng::InstId ally = re_entity_create(player.x + 40, player.y, 1, player.t_id, 0, -1);
    const eng::InstId foe = re_entity_create(player.x + 80, player.y, 1000, 1, 0, -1);
    auto* two = ui_popup_message(tool(), "t", "two", 2, "Yes", "No", "");
    game.frames(15);
    // Fed by hand because press() steps two frames, and the popup and actors are to be read after
    // the key's first frame.
    game.feed("0 key down " + std::to_string(kEnter) + "\n1 key up " + std::to_string(kEnter) +
              "\n");
    game.frames(1);
    EXPECT_EQ(two->button, 0);
    EXPECT_GT(w.get<sys_entity>(ally)->e_status_1[1], 0);
    EXPECT_GT(player.e_status_1[1], 0);
    // A killed actor may already have left the world, so a failed lookup counts as dead, as does
    // current health (e_status_1[1]) at or below 0.
    const auto* f = w.get<sys_entity>(foe);
    EXPECT_TRUE(f == nullptr || f->e_status_1[1] <= 0);
}

TEST_F(DevTools, TwoAllyKeysInOneFrameMakeOneAllyAndGodModeStopsOneBelowTheMaximum) {
    sys_entity& player = enter_stage();
    eng::World& w = run().world;
    // Counts the player's team without the player; the e_id limit keeps out types from 1000 up,
    // such as the foes made in these tests.
    auto allies = [&] {
        int n = 0;
        w.for_each<sys_entity>([&](sys_entity& a) {
            if (a.t_id == player.t_id && a.is_player == 0 && a.e_id < 1000) ++n;
        });
        return n;
    };
    const int before = allies();
    // Both keys go down at offset 0 and so reach the same frame. Two calls of press() would put
    // them in different frames and could not show that only one ally is made.
    game.feed("0 key down " + std::to_string(kDigit4) + "\n0 key down " + std::to_string(kDigit5) +
              "\n1 key up 52\n1 key up 53\n");
    game.frames(3);
    EXPECT_EQ(allies(), before + 1);
    w.for_each<sys_entity>([&](sys_entity& a) {
        if (a.t_id != 0 || a.is_player != 0 || a.e_id >= 1000) return;
        EXPECT_EQ(a.e_status_3_orig[0], a.e_status_3[0]);
        EXPECT_GE(a.e_status_3[0], 10);
        EXPECT_EQ(a.e_ai_patrol_target, player.id());
        EXPECT_GE(a.e_ai_skill_count, 1);
    });

    press(kNumpad3);
    ASSERT_EQ(tool().debug_god_toggle, 1);
    // The status values come in pairs, maximum first: s[0] and s[1], s[2] and s[3], s[4] and s[5].
    // God mode holds the first two pairs one below their maximum and the third at its maximum.
    auto& s = player.e_status_1;
    s[1] = 1;
    s[3] = 0;
    game.frames(1);
    EXPECT_EQ(s[1], s[0] - 1);
    EXPECT_EQ(s[3], s[2] - 1);
    EXPECT_EQ(s[5], s[4]);
    s[1] = 5;
    press(kNumpad3);
    EXPECT_EQ(tool().debug_god_toggle, 0);
    EXPECT_EQ(s[1], s[0] - 1) << "switching off refills once more";
}

TEST_F(DevTools, PageDownJumpsOnlyToRoomsThatExist) {
    game.boot_to(kRoomLobby, 0);
    answers({0, 5});
    press(kPageDown);
    EXPECT_EQ(run().rooms.current(), kRoomLobby);
    answers({-1, 2});
    press(kPageDown);
    EXPECT_EQ(run().rooms.current(), kRoomLobby);
    // Answers are taken as act, stage, difficulty: 2, 3, 1 leads to the first map of act 2 stage 3
    // at difficulty 1. The two pairs before it name no existing room, so the lobby stayed current.
    answers({2, 3, 1});
    press(kPageDown);
    EXPECT_EQ(run().rooms.current(), story_map_room(2, 3, 0));
    EXPECT_EQ(g2().stage_difficulty, 1);
    EXPECT_EQ(tool().get_act, 2);
    EXPECT_EQ(tool().get_stage, 3);
    // Outside the logo and lobby rooms the key does nothing.
    answers({0, 1});
    press(kPageDown);
    EXPECT_EQ(run().rooms.current(), story_map_room(2, 3, 0));
}

}  // namespace
}  // namespace vm
