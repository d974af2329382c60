/*
 * Checks the stage info window from choosing boosts, waves and difficulty to paying and leaving
 * for the stage. The tests prepare the save values first and enter the lobby afterwards, then tap
 * the window's buttons and compare gold, stock, buff bits and the number of saves. A successful
 * start sets time to 30 and counts down before the fade to the next room, while a refused one
 * leaves time at -1 and pays nothing. The later tests cover which difficulties are offered, their
 * clear marks and the one-time reward for clearing all three.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/stage_ui/hud_num_cost.h"
#include "game/widgets/label.h"
#include "game/widgets/tooltip.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

// Writes only character 0's records, with the difficulty folded into the act number: act 1 on
// difficulty 2 is stored under 21.
void open_stages(int act, int last, int difficulty = 0) {
    for (int s = 1; s <= last; ++s) x_set_stage(0, act + 10 * difficulty, s, kStageUnlocked);
}

// Counts the save lines in the log so far. Tests compare the count before and after an action, so
// saves made while booting or entering the lobby do not disturb them.
int saves() {
    int n = 0;
    for (const std::string& l : eng::log_lines()) n += l == "SAVED!" ? 1 : 0;
    return n;
}

// The helpers resolve handles on each call, which matters because a difficulty change replaces the
// map. boost() and start_button() dereference without a check, so the lobby must be open before
// they are used.
class StageInfo : public FrontendTest {
  protected:
    m_lobby_mapinfo& info() { return *first<m_lobby_mapinfo>(); }
    m_lobby_map& map() { return *first<m_lobby_map>(); }
    o_ui_boost_button& boost(int i) {
        return *run().world.get<o_ui_boost_button>(info().button_buff[static_cast<std::size_t>(i)]);
    }
    o_ui_button& start_button() { return *run().world.get<o_ui_button>(info().button_start); }
    o_ui_button* diff(int i) {
        return run().world.get<o_ui_button>(info().button_diff[static_cast<std::size_t>(i)]);
    }
    // The address is built from the character offset at the time of the call, so the game must be
    // booted and the character chosen first.
    void set_level(int level) { sv_set(g2().sv_char_offset + cb_level, level); }
    // Opens the challenge page on the mode (0 defence, 1 survival).
    void open_mode(int mode) {
        // The arrow has to come first, as abutton holds acts on the first page and modes on the
        // second. It also has to be enabled, so callers open act 2 beforehand.
        tap(map().button[1]);
        tap(map().abutton[static_cast<std::size_t>(mode)]);
    }
    // Runs frames until the room is another, at most n; answers the frames run.
    int frames_until_room_changes(int n) {
        const int room = run().rooms.current();
        int i = 0;
        // A result of n can mean a change on the last frame or no change at all, so callers also
        // check which room is current.
        while (run().rooms.current() == room && i < n) {
            frames(1);
            ++i;
        }
        return i;
    }
};

TEST_F(StageInfo, BoostsBoughtWithGoldRollUpTheTotalAndStartTakesExactlyIt) {
    boot();
    set_level(10);
    // Exactly the price of the two boosts at level 10, 520 + 780 = 1300, so paying must leave 0.
    sv_set(sv_gold, 1300);
    enter_open(kRoomLobby);
    tap(info().button_buff[0]);
    tap(info().button_buff[3]);
    EXPECT_EQ(info().potion_cost[0], 520);
    EXPECT_EQ(info().potion_cost[3], 780);
    frames(1);
    // ptotalprice holds the new total at once, while totalprice is still climbing towards it and
    // catches up within the 30 frames below.
    EXPECT_EQ(info().ptotalprice, 1300);
    EXPECT_NEAR(info().flashprice, 0.96, 1e-3);
    EXPECT_LT(info().totalprice, 1300);
    frames(30);
    EXPECT_EQ(info().totalprice, 1300);
    EXPECT_EQ(info().flashprice, 0);
    const int before = saves();
    tap(info().button_start);
    EXPECT_EQ(sv_get(sv_gold), 0);
    // Boost i sets bit 2 << i, so boosts 0 and 3 give 2 and 16.
    EXPECT_EQ(g2().buff_status, 2 | 16);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(info().time, 30);
}

TEST_F(StageInfo, ABoostInStockIsTakenFromTheStockForFree) {
    struct Case {
        int boost, slot, bit;
    };
    // The summon scroll is shown and spent from the character's own slot.
    for (Case c : {Case{0, 112, 2}, Case{1, 113, 4}, Case{2, 114, 8}, Case{3, 101, 16}}) {
        // Each case starts from a new game, so the gold is back at 5000 and only this boost's slot
        // has been filled.
        boot();
        sv_set(c.slot, 3);
        enter_open(kRoomLobby);
        EXPECT_EQ(boost(c.boost).need_buy, 0) << c.boost;
        EXPECT_EQ(boost(c.boost).caption, "3") << c.boost;
        tap(info().button_buff[static_cast<std::size_t>(c.boost)]);
        // Leaves the total time to roll, so a wrongly charged price would show up here.
        frames(30);
        EXPECT_EQ(info().totalprice, 0) << c.boost;
        const int before = saves();
        tap(info().button_start);
        EXPECT_EQ(g2().buff_status, c.bit) << c.boost;
        EXPECT_EQ(sv_get(c.slot), 2) << c.boost;
        EXPECT_EQ(sv_get(sv_gold), 5000) << c.boost;
        EXPECT_EQ(saves(), before + 1) << c.boost;
    }
}

TEST_F(StageInfo, StartingWithNothingToPayWritesNoSave) {
    boot();
    enter_open(kRoomLobby);
    const int before = saves();
    tap(info().button_start);
    EXPECT_EQ(info().time, 30);
    EXPECT_EQ(g2().buff_status, 0);
    // The countdown starts as usual, but with no gold or stock spent there is nothing to write.
    EXPECT_EQ(saves(), before);
}

TEST_F(StageInfo, ACheckedBoostShowsItsTooltipAndUncheckingFadesIt) {
    boot();
    enter_open(kRoomLobby);
    tap(info().button_buff[1]);
    EXPECT_EQ(boost(1).checked, 1);
    EXPECT_EQ(boost(1).image_index, 1);
    ASSERT_EQ(count<sys_ui_tooltip>(), 1);
    EXPECT_EQ(first<sys_ui_tooltip>()->tooltip_string, "Protection Potion#50% Defense Increase");
    tap(info().button_buff[1]);
    EXPECT_EQ(boost(1).checked, 0);
    // The tooltip still exists right after the second tap; opening at 0 marks it as closing.
    EXPECT_EQ(first<sys_ui_tooltip>()->opening, 0);
}

TEST_F(StageInfo, DefenceWavesCostFiveHundredAStepAndNeedTheLevel) {
    boot();
    // Clearing act 1 and opening act 2 unlocks the arrow to the challenge page and the defence
    // mode.
    open_stages(1, 6);
    open_stages(2, 1);
    set_level(8);
    enter_open(kRoomLobby);
    open_mode(0);
    auto& label = *run().world.get<o_ui_label>(info().label_wave);
    auto* down = run().world.get<o_zui_button>(info().button_count_down);
    auto* up = run().world.get<o_zui_button>(info().button_count_up);
    EXPECT_EQ(label.caption, "WAVE 1");
    EXPECT_FALSE(zui_on(down->__enabled));
    EXPECT_EQ(down->image_index, 1);
    EXPECT_EQ(start_button().caption, "Start");
    // With nothing to pay the button has a plain caption and no icon. Once there is a price, the
    // word moves to caption_title and caption holds the amount.
    EXPECT_EQ(start_button().header, -1);

    tap(info().button_count_up);
    tap(info().button_count_up);
    // wave_count counts steps, not waves: step 0 is wave 1 and step 2 is wave 12. Two steps at 500
    // each make the 1000 charged below.
    EXPECT_EQ(info().wave_count, 2);
    EXPECT_EQ(label.caption, "WAVE 12");
    // Level 8 stands 4 below wave 12: red. The next wave, 18, needs level 14.
    EXPECT_EQ(label.caption_color, 255);
    EXPECT_FALSE(zui_on(up->__enabled));
    EXPECT_TRUE(zui_on(down->__enabled));
    EXPECT_EQ(start_button().caption_title, "Start ");
    EXPECT_EQ(start_button().header, kSpriteGoldIcon);
    EXPECT_EQ(start_button().caption, "1000");

    tap(info().button_start);
    EXPECT_EQ(sv_get(sv_gold), 4000);
    // The number of steps is handed on, not the wave number 12.
    EXPECT_EQ(g2().wave_status, 2);
}

TEST_F(StageInfo, ThePlusButtonWaitsForTheLevelAndStopsAtTwelve) {
    struct Case {
        int level, steps;
        bool up_enabled;
    };
    // From step 1 the next wave is 12, which needs level 12 - 4 = 8, so level 7 is refused and
    // level 8 accepted. At step 12 even level 80 cannot go further.
    for (Case c : {Case{7, 1, false}, Case{8, 1, true}, Case{80, 12, false}}) {
        boot();
        open_stages(1, 6);
        open_stages(2, 1);
        set_level(c.level);
        enter_open(kRoomLobby);
        open_mode(0);
        // Sets the step directly instead of tapping up to twelve times; event_user(5) then brings
        // the buttons in line with it.
        info().wave_count = c.steps;
        info().event_user(5);
        EXPECT_EQ(zui_on(zui_get(info().button_count_up)->__enabled), c.up_enabled)
            << "level " << c.level << " step " << c.steps;
    }
}

TEST_F(StageInfo, OnAModeOnlyTheSummonScrollCanBeTaken) {
    boot();
    open_stages(1, 6);
    open_stages(2, 1);
    enter_open(kRoomLobby);
    open_mode(0);
    for (int i : {0, 1, 3}) {
        EXPECT_FALSE(zui_on(boost(i).__enabled)) << i;
        EXPECT_EQ(boost(i).image_blend, 10066329) << i;
    }
    EXPECT_TRUE(zui_on(boost(2).__enabled));
    // A tap on a disabled boost must leave it unticked, otherwise its price and bit would turn up
    // in the sums below.
    tap(info().button_buff[0]);
    EXPECT_EQ(boost(0).checked, 0);
    tap(info().button_buff[2]);
    tap(info().button_start);
    EXPECT_EQ(g2().buff_status, 8);
    // At level 1 the scroll costs 70 gold, and its bit is 2 << 2 = 8.
    EXPECT_EQ(sv_get(sv_gold), 5000 - 70);
}

TEST_F(StageInfo, AFullInventoryLeadsToTheInventoryTabAndPaysNothing) {
    boot();
    sv_set(sv_inven_size, 20);
    // Twenty items fill an inventory of size 20, which blocks the start before anything is paid.
    for (int i = 0; i < 20; ++i) x_inventory_add(10000, "1:0|2:0|3:10|", 1);
    enter_open(kRoomLobby);
    tap(info().button_buff[0]);
    tap(info().button_start);
    auto* m = message();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->caption, "Over Items");
    EXPECT_EQ(info().time, -1);
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 5000);
    EXPECT_EQ(g2().buff_status, 0);
    // The target room is recorded as soon as the message is answered, some frames before the room
    // itself changes.
    EXPECT_EQ(g2().map_status, kRoomInventory);
    // The limit of 30 is higher than the 21 allowed, so a late change fails on its frame count.
    EXPECT_LE(frames_until_room_changes(30), 21);
    EXPECT_EQ(run().rooms.current(), kRoomInventory);
}

TEST_F(StageInfo, TooLittleGoldShowsTheShortfallAndKeepsTheChoice) {
    boot();
    set_level(10);
    // One gold short of the 1300 that the same two boosts cost at level 10.
    sv_set(sv_gold, 1299);
    enter_open(kRoomLobby);
    tap(info().button_buff[0]);
    tap(info().button_buff[3]);
    tap(info().button_start);
    auto* m = message();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->caption, "Re-confirm");
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 1299);
    EXPECT_EQ(g2().buff_status, 0);
    EXPECT_EQ(info().time, -1);
    EXPECT_EQ(boost(0).checked, 1);
    EXPECT_EQ(boost(3).checked, 1);
}

TEST_F(StageInfo, StartCountsDownWithInputOffAndLeavesForTheStage) {
    struct Case {
        int character;
        bool opening_seen;
        const char* stage_last;
        int room, map_status;
    };
    // Act 1 stage 1 lies in room 13. Characters 0 and 1 go through the cutscene first unless the
    // opening was seen; character 2 goes straight in. Stage 5 leads to room 25 without a cutscene.
    const std::vector<Case> cases = {
        {0, false, "0,0,0", kRoomCutscene, 13},
        {1, false, "0,0,0", kRoomCutscene, 13},
        {2, false, "0,0,0", 13, 13},
        {0, true, "0,0,0", 13, 13},
        {0, false, "0,0,4", 25, 25},
    };
    for (const Case& c : cases) {
        boot();
        for (int ch = 0; ch < 3; ++ch)
            for (int s = 1; s <= 6; ++s) x_set_stage(ch, 1, s, kStageUnlocked);
        // Has to come before the next line, which writes the experience at the chosen character's
        // offset.
        x_set_character(c.character);
        sv_set(g2().sv_char_offset + cb_exp, 42);
        if (c.opening_seen) x_flag_stage(c.character, 1, 99, 1);
        g2().stage_last = c.stage_last;
        enter_open(kRoomLobby);
        tap(info().button_start);
        EXPECT_FALSE(zui_on(zui_main()->__enabled));
        EXPECT_EQ(count<sys_hud_num_cost>(), 1);
        // Clicks during the countdown are ignored.
        info().lastbutton = info().button_buff[0];
        // Calls the window's click handler directly, because taps are already blocked while
        // zui_main is disabled.
        info().event_user(0);
        EXPECT_EQ(boost(0).checked, 0);
        // Together with the 4 frames below this makes the 30 of the countdown: no fade may exist
        // after 26, and there must be one after 30.
        frames(26);
        EXPECT_EQ(count<sys_screen_fade_in>(), 0);
        frames(4);
        ASSERT_EQ(count<sys_screen_fade_in>(), 1) << c.character;
        EXPECT_EQ(first<sys_screen_fade_in>()->room_move, c.room) << c.character;
        // map_status names the stage's room even when the fade leads to the cutscene first.
        EXPECT_EQ(g2().map_status, c.map_status);
        EXPECT_EQ(g2().stage_last, c.stage_last);
        EXPECT_EQ(g2().exp_past, 42);
        EXPECT_EQ(g2().preload_check, 1);
        EXPECT_EQ(g2().stage_difficulty, 0);
        // The fade covers the screen, then the loading room.
        EXPECT_LE(frames_until_room_changes(20), 12);
        EXPECT_EQ(run().rooms.current(), kRoomLoading);
        EXPECT_TRUE(zui_on(zui_main()->__enabled));
    }
}

TEST_F(StageInfo, AModeStartsOnEasyInItsOwnRoom) {
    for (int mode : {0, 1}) {
        boot();
        open_stages(1, 6);
        open_stages(2, 6);
        open_stages(3, 1);
        g2().stage_difficulty = 1;
        // Normal has to be offered and have an open stage. Otherwise the difficulty would drop to
        // easy on entering, and the check for 0 below would prove nothing.
        x_set_stage(0, 0, 0, 1);
        open_stages(1, 1, 1);
        enter_open(kRoomLobby);
        open_mode(mode);
        tap(info().button_start);
        // Two frames more than the countdown of 30, so the fade exists but the room has not
        // changed yet.
        frames(32);
        ASSERT_EQ(count<sys_screen_fade_in>(), 1);
        EXPECT_EQ(first<sys_screen_fade_in>()->room_move, mode == 0 ? 85 : 86);
        EXPECT_EQ(g2().stage_difficulty, 0);
        EXPECT_EQ(g2().stage_last, mode == 0 ? "1,0,0" : "1,1,0");
    }
}

TEST_F(StageInfo, OnlyUnlockedDifficultiesAreOfferedAndAChangeRebuildsTheMap) {
    boot();
    g2().stage_difficulty = 2;
    enter_open(kRoomLobby);
    // Nothing completed: only easy, and the difficulty falls back to it.
    EXPECT_TRUE(zui_on(diff(0)->__visible));
    EXPECT_FALSE(zui_on(diff(1)->__visible));
    EXPECT_FALSE(zui_on(diff(2)->__visible));
    EXPECT_EQ(g2().stage_difficulty, 0);
    EXPECT_EQ(info().difftype, 0);

    x_set_stage(0, 0, 0, 1);  // the story completed on easy
    open_stages(1, 1, 1);
    enter_open(kRoomLobby);
    EXPECT_TRUE(zui_on(diff(1)->__enabled));
    EXPECT_FALSE(zui_on(diff(2)->__visible));
    const eng::InstId old_map = first<m_lobby_map>()->id();
    tap(info().button_diff[0]);
    // Tapping the difficulty already in use keeps the same map.
    EXPECT_EQ(first<m_lobby_map>()->id(), old_map);
    tap(info().button_diff[1]);
    EXPECT_EQ(g2().stage_difficulty, 1);
    EXPECT_NE(first<m_lobby_map>()->id(), old_map);
    // The new map must replace the old one; two maps at once would make first<m_lobby_map>()
    // ambiguous.
    EXPECT_EQ(count<m_lobby_map>(), 1);
    EXPECT_EQ(count<m_lobby_mapinfo>(), 1);
    EXPECT_EQ(info().difftype, 1);
    EXPECT_EQ(info().lv_caption, "Lv.25");
    EXPECT_EQ(diff(1)->caption_color, eng::kWhite);
    EXPECT_EQ(diff(0)->caption_color, 11579568);
}

TEST_F(StageInfo, DifficultiesClearedCarryTheClearMark) {
    boot();
    // Difficulty i has the clear bit 2 << i. Bit 4 is missing, so normal gets no mark and the
    // reward stays locked.
    x_set_stage(0, 1, 1, 1 | 2 | 8);
    enter_open(kRoomLobby);
    EXPECT_NE(zui_get(info().diff_mark[0]), nullptr);
    EXPECT_EQ(zui_get(info().diff_mark[1]), nullptr);
    EXPECT_NE(zui_get(info().diff_mark[2]), nullptr);
    EXPECT_FALSE(zui_on(zui_get(info().button_diff_reward)->__enabled));
}

TEST_F(StageInfo, TheAllClearRewardPaysItsExpAndAStatPoint) {
    struct Case {
        int story, difficulty, exp;
    };
    // Act 1 stage 1: level 1 on easy (393 to the next level), 49 on hard.
    for (Case c : {Case{0, 0, 39}, Case{3, 2, 145360}}) {
        boot();
        x_set_stage(0, 0, 0, c.story);
        open_stages(1, 1, c.difficulty);
        // Must follow open_stages: on easy both write the record of act 1 stage 1, and the clear
        // bits have to be the last value stored. The bits stay in that record for hard as well.
        x_set_stage(0, 1, 1, 1 | 2 | 4 | 8);
        g2().stage_difficulty = c.difficulty;
        // High enough that the reward brings no level-up.
        sv_set(g2().sv_char_offset + cb_level, 79);
        enter_open(kRoomLobby);
        auto* receive = run().world.get<o_ui_button>(info().button_diff_reward);
        ASSERT_TRUE(zui_on(receive->__enabled));
        EXPECT_EQ(receive->sprite, kSpritePanelHighlight);
        const int exp = sv_get(g2().sv_char_offset + cb_exp);
        const int before = saves();
        tap(info().button_diff_reward);
        answer(0);
        EXPECT_EQ(sv_get(g2().sv_char_offset + cb_exp) - exp, c.exp) << c.difficulty;
        // Bit 16 marks the reward as taken.
        EXPECT_EQ(x_get_stage(0, 1, 1) & 16, 16);
        EXPECT_EQ(g2().stage_stat_point, 1);
        EXPECT_EQ(sv_get(g2().sv_char_offset + cb_reward_points), 1);
        // Two points for each of the 79 levels plus the one from the reward: 159.
        EXPECT_EQ(sv_get(g2().sv_char_offset + cb_free_points), 2 * 79 + 1);
        EXPECT_EQ(receive->caption, "Completed");
        EXPECT_EQ(receive->sprite, kSpritePanelAction);
        EXPECT_FALSE(zui_on(receive->__enabled));
        EXPECT_NE(zui_get(info().reward_mark), nullptr);
        EXPECT_EQ(saves(), before + 1);
    }
}

TEST_F(StageInfo, ARewardAlreadyTakenIsNotPaidAgain) {
    boot();
    x_set_stage(0, 1, 1, 1 | 2 | 4 | 8);
    enter_open(kRoomLobby);
    tap(info().button_diff_reward);
    // Taken meanwhile: the answer finds the mark and pays nothing.
    x_flag_stage(0, 1, 1, 16);
    const int exp = sv_get(g2().sv_char_offset + cb_exp);
    const int before = saves();
    answer(0);
    EXPECT_EQ(sv_get(g2().sv_char_offset + cb_exp), exp);
    EXPECT_EQ(g2().stage_stat_point, 0);
    EXPECT_EQ(saves(), before);
}

}  // namespace
}  // namespace vm::frontend_test
