/*
 * Checks the stage controller, sys_game, inside the booted game: what it builds on entering a map,
 * what its timers do when they run out, and how a pause freezes it. A timer is armed by writing
 * ticks into time[]; -1 means off, and a frame of the running stage takes about one tick away.
 * start_map comes first, because it enters the room and returns the controller living there; a
 * reference to it is good for that map only. Results are read from object counts, ids, user events
 * and the log.
 */
#include "game/stage/stage_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/effects/effect_holder.h"
#include "game/effects/screen_passes.h"
#include "game/frontend/pause_overlay.h"
#include "game/stage/camera.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/exit_portal.h"
#include "game/stage/game_over.h"
#include "game/stage/modes.h"
#include "game/stage/pause.h"
#include "game/stage/result.h"
#include "game/stage/revive.h"
#include "game/stage_ui/stage_interface.h"
#include "game/widgets/popup.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm {
namespace {

using stage_test::StageTest;

class StageController : public StageTest {
  protected:
    // A story map with the controller its level places, kept running: a
    // spawn point of wave 0 that waits for kills never made holds the map
    // open, where an empty map would be finished (and its clear armed) by
    // the wave manager's first look.
    sys_game& start_map(int room = story_map_room(1, 1, 0)) {
        enter(room);
        auto* hold = run().world.create<entity_dummy>(0, 0);
        hold->wave = 0;
        hold->kill_spawn = 1e9;
        return *run().world.first<sys_game>();
    }
    template <class T>
    int count() {
        return run().world.count(eng::type_of<T>());
    }
    template <class T>
    eng::InstId first_id() {
        const auto* i = run().world.first<T>();
        return i != nullptr ? i->id() : eng::kNoone;
    }
};

TEST_F(StageController, CreationBuildsTheStandingObjectsWithEveryTimerOff) {
    // Stale values are planted before the map starts, so the checks below show that creation
    // itself resets them: the ids to kNoone and goto_map to 9, the lobby.
    g2().goto_map = 30;
    g2().interface_id = 123456;
    g2().camera_id = 123457;
    sys_game& game = start_map();
    const global2& g = g2();
    auto* hud = run().world.get<sys_interface>(g.sys_interface_id);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->__parent, zui_main()->id());
    EXPECT_EQ(hud->depth, -10000001);
    EXPECT_EQ(hud->__width, zui_main()->__width);
    EXPECT_EQ(hud->__anchorx, 0);
    EXPECT_EQ(hud->__anchory, 0);
    EXPECT_EQ(g.sys_camera_id, first_id<sys_camera>());
    EXPECT_EQ(g.sys_effect_id, first_id<sys_effect>());
    EXPECT_EQ(count<sys_screenfilter>(), 1);
    EXPECT_EQ(count<sys_screen_fade_out>(), 1);
    EXPECT_EQ(count<sys_postprocess>(), 0);
    EXPECT_EQ(g.interface_id, eng::kNoone);
    EXPECT_EQ(g.camera_id, eng::kNoone);
    EXPECT_EQ(g.camera_id_orig, eng::kNoone);
    EXPECT_EQ(g.goto_map, 9);
    EXPECT_EQ(zui_main()->__enabled, 1);
    for (const int i : {0, 1, 8, 9, 10, 11}) EXPECT_EQ(game.time[static_cast<std::size_t>(i)], -1);
}

TEST_F(StageController, TimersFireOnceEachInTheirOrderAndKeepTheirLastValue) {
    sys_game& game = start_map();
    // The map clear of map 0 shows the map's exit portal rather than leave the room.
    auto* portal = run().world.first<entity_warp_point>();
    ASSERT_NE(portal, nullptr);
    const eng::InstId clock_before = first_id<sys_frame_sync>();
    std::vector<int> events;
    // Records the controller's own user events. Of the timers armed below only the map clear shows
    // up here, as event 1; the others are seen by the objects they make.
    run().world.set_user_event_watch([&](const eng::Instance& i, int n) {
        if (i.id() == game.id()) events.push_back(n);
    });
    sv_set(sv_gold, 999999);  // the after-death decision offers a revive
    // All but the pause timer run out in the same frame.
    for (const int i : {11, 10, 9, 8, 0}) game.time[static_cast<std::size_t>(i)] = 1;
    run().frame();

    // Ids rise as objects are made, so comparing them gives the order of creation within this
    // single frame.
    const eng::InstId clock = first_id<sys_frame_sync>();
    const eng::InstId revive = first_id<sys_revive_obj>();
    const eng::InstId result = first_id<sys_result_obj>();
    const eng::InstId banner = first_id<sys_gameover_obj>();
    EXPECT_NE(clock, clock_before);
    // Made in the order 0, 8, 9, 11; the map clear (10) ran between 9 and 11.
    EXPECT_LT(clock, revive);
    EXPECT_LT(revive, result);
    EXPECT_LT(result, banner);
    EXPECT_EQ(events, std::vector<int>{1});
    EXPECT_TRUE(portal->visible);
    EXPECT_EQ(run().world.get(banner)->x, game.x);
    EXPECT_EQ(run().world.get<sys_result_obj>(result)->exp_check, 0);  // granted on opening
    EXPECT_EQ(run().world.get<sys_result_obj>(result)->item_check, 1);

    // Thirty more frames must add no object and no event. A timer that has fired went from 1 to
    // about 0 and rests there; it neither returns to -1 nor counts on, hence the range checked
    // below.
    run().run(30);
    EXPECT_EQ(events, std::vector<int>{1});
    EXPECT_EQ(count<sys_frame_sync>(), 1);
    EXPECT_EQ(count<sys_revive_obj>(), 1);
    EXPECT_EQ(count<sys_result_obj>(), 1);
    EXPECT_EQ(count<sys_gameover_obj>(), 1);
    for (const int i : {0, 8, 9, 10, 11}) {
        const eng::Real t = game.time[static_cast<std::size_t>(i)];
        EXPECT_LE(t, 0) << i;
        EXPECT_GT(t, -1) << i;
    }
}

TEST_F(StageController, CountdownsCountHudTicksWhateverTheGameSpeed) {
    sys_game& game = start_map();
    re_set_game_speed(0);
    int frame = 0, cleared_in = -1;
    // The clear of map 0 leaves the room, and the controller with it.
    const eng::InstId controller = game.id();
    // The frame number is captured by reference, so the watch reads the loop's current value and
    // keeps the first hit. 180 ticks must end in frame 180 even at game speed 0; the 20 extra
    // frames let a late clear show its number instead of -1.
    run().world.set_user_event_watch([&](const eng::Instance& i, int n) {
        if (i.id() == controller && n == 1 && cleared_in < 0) cleared_in = frame;
    });
    game.time[kTimerMapClear] = 180;
    for (frame = 1; frame <= 200; ++frame) run().frame();
    EXPECT_EQ(cleared_in, 180);
}

TEST_F(StageController, TheGameOverBannerReplacesAnOlderOne) {
    sys_game& game = start_map();
    const eng::InstId old = run().world.create<sys_gameover_obj>(0, 0)->id();
    game.time[kTimerGameOver] = 1;
    run().frame();
    EXPECT_FALSE(run().world.exists(old));
    EXPECT_EQ(count<sys_gameover_obj>(), 1);
}

TEST_F(StageController, TheFrameClockTimerAlsoMakesTheDistortionPassWhenItIsOn) {
    sys_game& game = start_map();
    // Switched on after the map has started, so the pass cannot stem from the controller's
    // creation. The clock count stays at 1 because the timer replaces the clock that is already
    // there.
    g2().ripple_effect_check = 1;
    game.time[kTimerFrameClock] = 1;
    run().frame();
    EXPECT_EQ(count<sys_postprocess>(), 1);
    EXPECT_EQ(count<sys_frame_sync>(), 1);
}

TEST_F(StageController, TheAfterDeathDecisionOffersARevivePaysNothingOrOpensTheResult) {
    EXPECT_EQ(re_revive_threshold(10, 0, 0), 1000);
    EXPECT_EQ(re_revive_threshold(5, 2, 1), 880);
    EXPECT_EQ(re_revive_threshold(1, 1, 3), 394);
    enum Outcome { revive, lobby, result };
    struct Case {
        int level, difficulty, revives, gold;
        bool mode;
        Outcome outcome;
    };
    // The gold must exceed the threshold: at level 10 it is 1000, so 1000 leads to the lobby and
    // 1001 to the offer. With a mode object in the room gold does not decide, as both 0 and 999999
    // open the result.
    const Case cases[] = {
        {10, 0, 0, 1000, false, lobby}, {10, 0, 0, 1001, false, revive},
        {5, 2, 1, 880, false, lobby},   {5, 2, 1, 881, false, revive},
        {80, 2, 9, 0, true, result},    {1, 0, 0, 999999, true, result},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.level << " " << c.difficulty << " " << c.revives << " " << c.gold);
        sys_game& game = start_map();
        if (c.mode) run().world.create<sys_mode_survival>(0, 0);
        global2& g = g2();
        sv_set(g.sv_char_offset + cb_level, c.level);
        g.stage_difficulty = c.difficulty;
        g.stage_score[2][5] = c.revives;
        sv_set(sv_gold, c.gold);
        // Emptied after the setup, so a "SAVED!" found below was written in the frame of the
        // decision.
        eng::clear_log();
        game.time[kTimerAfterDeath] = 1;
        run().frame();
        EXPECT_EQ(count<sys_revive_obj>(), c.outcome == revive ? 1 : 0);
        EXPECT_EQ(count<sys_result_obj>(), c.outcome == result ? 1 : 0);
        auto* fade = run().world.first<sys_screen_fade_in>();
        if (c.outcome == lobby) {
            ASSERT_NE(fade, nullptr);
            EXPECT_EQ(fade->room_move, 9);
            const auto& lines = eng::log_lines();
            EXPECT_NE(std::find(lines.begin(), lines.end(), "SAVED!"), lines.end());
        } else {
            EXPECT_EQ(fade, nullptr);
        }
        if (auto* offer = run().world.first<sys_revive_obj>()) {
            EXPECT_EQ(offer->__parent, zui_main()->id());
            EXPECT_EQ(offer->__x, zui_main()->__width / 2);
            EXPECT_EQ(offer->depth, 0);
        }
    }
}

TEST_F(StageController, TheBackKeyPausesAndARunningTimerStandsStillUntilTheResume) {
    sys_game& game = start_map();
    game.time[kTimerMapClear] = 50;
    run().run(10);
    run().input.key_down(eng::kKeyBack);
    run().frame();
    // Released here so that the later key_down is a new press, which closes the overlay.
    run().input.key_up(eng::kKeyBack);
    // The overlay opened in the same frame; the stage runs on while it
    // captures the view, then everything but the core set is frozen.
    ASSERT_EQ(count<o_ui_pause>(), 1);
    EXPECT_TRUE(run().world.exists(game.id()));
    run().run(3);
    EXPECT_FALSE(run().world.exists(game.id()));
    EXPECT_EQ(count<sys_frame_sync>(), 1);
    EXPECT_EQ(count<global2>(), 1);
    // Fourteen frames have run since the timer was set to 50, but only 13 ticks are gone, because
    // the freeze took one of them. The controller's fields can still be read: a frozen object is
    // hidden from exists(), not destroyed.
    const eng::Real frozen = game.time[kTimerMapClear];
    EXPECT_NEAR(frozen, 37, 0.01);
    run().run(100);
    EXPECT_EQ(game.time[kTimerMapClear], frozen);

    // A second request while the overlay is open changes nothing.
    re_sys_pause_call(1);
    EXPECT_EQ(count<o_ui_pause>(), 1);
    EXPECT_FALSE(run().world.exists(game.id()));

    run().input.key_down(eng::kKeyBack);
    run().frame();
    run().input.key_up(eng::kKeyBack);
    run().run(12);  // the closing animation
    EXPECT_EQ(count<o_ui_pause>(), 0);
    ASSERT_TRUE(run().world.exists(game.id()));
    run().run(10);
    // Ten frames after the closing must cost more than 9 ticks. No exact number is asked for,
    // since frames of the closing animation may count too.
    EXPECT_LT(game.time[kTimerMapClear], frozen - 9);
}

TEST_F(StageController, AFrameClockMissingAtTheResumeIsMadeAgainFiveHudTicksLater) {
    sys_game& game = start_map();
    run().world.destroy_type(eng::type_of<sys_frame_sync>());
    run().world.create<sys_pause_after_obj>(0, 0);
    run().frame();  // the resume step, then the controller's step counts once
    EXPECT_EQ(count<sys_pause_after_obj>(), 0);
    // The resume sets the timer to 5 and the controller's step in the same frame takes one off,
    // leaving 4. Three more frames bring it to 1, and the fourth makes the clock.
    EXPECT_NEAR(game.time[kTimerFrameClock], 4, 0.01);
    run().run(3);
    EXPECT_EQ(count<sys_frame_sync>(), 0);
    run().frame();
    EXPECT_EQ(count<sys_frame_sync>(), 1);
}

TEST_F(StageController, NoPauseWhileAPopupOrTheResultIsOpenButTheAppGoingAwayPauses) {
    sys_game& game = start_map();
    auto* popup = ui_popup_message(game, "title", "text", 1, "ok", "", "");
    ASSERT_NE(popup, nullptr);
    run().input.key_down(eng::kKeyBack);
    run().frame();
    run().input.key_up(eng::kKeyBack);
    EXPECT_EQ(count<o_ui_pause>(), 0);
    // Still off, so the request was dropped and not kept for later; a waiting one would open the
    // overlay once the popup is gone.
    EXPECT_EQ(game.time[kTimerPause], -1);

    zui_destroy(*popup);
    run().world.destroy_type(eng::type_of<o_ui_popup>());
    run().input.set_app_paused(true);
    run().frame();
    EXPECT_EQ(count<o_ui_pause>(), 1);
}

TEST_F(StageController, LeavingTheRoomWritesThePlayersLevelBack) {
    start_map(kRoomTest);
    run().run(5);  // the room's player has spawned
    auto* actor = run().world.get<sys_entity>(g2().player_id);
    ASSERT_NE(actor, nullptr);
    const int offset = g2().sv_char_offset;
    // The stored level is 3 and the actor stands at 5. Leaving must store 5 and credit two points
    // for each level gained: 2 * 2 = 4.
    sv_set(offset + cb_level, 3);
    sv_set(offset + cb_free_points, 0);
    actor->e_status_0[1][1] = 5;
    ASSERT_TRUE(run().rooms.goto_room(kRoomLobby));
    run().frame();
    EXPECT_EQ(sv_get(offset + cb_level), 5);
    EXPECT_EQ(sv_get(offset + cb_free_points), 4);  // two levels gained, written back once
}

TEST_F(StageController, EveryMapStartsWithTimersOffAndTheLobbyAsClearTarget) {
    sys_game& first = start_map(story_map_room(2, 3, 0));
    first.time[kTimerMapClear] = 3;
    // Two leftovers are planted, a running clear timer in the old controller and a clear target
    // that names the next map. Neither may reach the new map, whose controller is a new object;
    // the first reference is not used after this.
    g2().goto_map = story_map_room(2, 3, 1);
    sys_game& next = start_map(story_map_room(2, 3, 1));
    EXPECT_EQ(g2().goto_map, 9);
    for (const eng::Real t : next.time) EXPECT_EQ(t, -1);
}

}  // namespace
}  // namespace vm
