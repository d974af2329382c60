/*
 * Checks what clearing a map leads to: the progress it records, the portal or fade to the next
 * map, and the clear banner with the result after it. Most tests clear a map by calling
 * event_user(1) on the controller, while the last one arms the controller's timer and lets frames
 * run. Progress is kept in g2().stage_map under one number made from character, difficulty, act
 * and stage. That map, stage_last and the save values carry over from one room to the next, so a
 * test that needs a clean start resets them itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/blocks.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/stage/exit_portal.h"
#include "game/stage/result.h"
#include "game/stage/stage_controller.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/hud_banner.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm {
namespace {

using stage_test::StageTest;

class MapClear : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        play_as(0);
    }
    static void play_as(int character) {
        x_set_character(character);
        sv_set(g2().sv_char_offset + cb_owned, 1);
    }
    // Enters the room without its wave manager, so that only the test clears
    // the map.
    void enter_map(int room) {
        enter(room);
        run().world.destroy_type(eng::type_of<sys_wave_maneger>());
    }
    sys_game& controller() { return *run().world.first<sys_game>(); }
    // The room the fade to black is heading for, -1 without one.
    int leaving_for() {
        const auto* fade = run().world.first<sys_screen_fade_in>();
        return fade != nullptr ? fade->room_move : -1;
    }
    // Whether the sound of the code was asked to play since the calls were
    // last cleared.
    bool played(int code) {
        // The space after the number ends it, so looking for sound 1 does not match a call that
        // plays sound 12.
        const std::string line = "play " + std::to_string(sound_of_code(code)) + " ";
        for (const std::string& c : run().audio.calls())
            if (c.rfind(line, 0) == 0) return true;
        return false;
    }
    template <class T>
    int count() {
        return run().world.count(eng::type_of<T>());
    }
    // Uses the portal the room already has and makes one only if there is none, then puts it at
    // the given point either way.
    entity_warp_point& portal_at(eng::Real x, eng::Real y) {
        auto* portal = run().world.first<entity_warp_point>();
        if (portal == nullptr) portal = run().world.create<entity_warp_point>(x, y);
        portal->x = x;
        portal->y = y;
        return *portal;
    }
    void without_portal() { run().world.destroy_type(eng::type_of<entity_warp_point>()); }
    // One block is stretched over 3200 pixels from x 0, its scale being the wanted width divided
    // by the width of the sprite.
    void floor_at(eng::Real y) {
        auto* block = run().world.create<block_0>(0, y);
        block->image_xscale = 3200.0 / kBlockSpriteSize;
    }
    sys_entity& actor(int type, eng::Real x, eng::Real y, int team, int is_player = 0) {
        return *run().world.get<sys_entity>(re_entity_create(x, y, type, team, is_player, -1));
    }
};

// Acts and stages count from 1 in these tests but from 0 in stage_last, so last_of(2, 1) gives
// "0,1,0".
std::string last_of(int act, int stage) {
    return "0," + std::to_string(act - 1) + "," + std::to_string(stage - 1);
}

// Every stage's last map cleared for the first time on each difficulty, in
// play order: the next stage opens on that difficulty and stage_last follows
// it; the clear mark goes on the easy key; the story's end opens the next
// difficulty's first stage. A second round of clears opens nothing and so
// leaves stage_last alone.
TEST_F(MapClear, EachStagesFirstClearOpensTheNextAndOnlyAFirstUnlockMovesStageLast) {
    // The second round meets the unlock flags set in the first, so it has nothing left to open.
    for (int round = 0; round < 2; ++round) {
        for (int act = 1; act <= 4; ++act) {
            for (int stage = 1; stage <= 6; ++stage) {
                enter_map(story_map_room(act, stage, 2));
                for (int d = 0; d <= 2; ++d) {
                    SCOPED_TRACE(std::to_string(act) + "-" + std::to_string(stage) + " on " +
                                 std::to_string(d) + ", round " + std::to_string(round));
                    g2().stage_difficulty = d;
                    // A value no clear writes; finding it afterwards shows that stage_last was
                    // left alone.
                    g2().stage_last = "before";
                    controller().event_user(1);
                    const bool end = act == 4 && stage == 6;
                    // After stage 6 comes stage 1 of the next act. For 4-6 that is act 5, whose
                    // key is written although the loops end at act 4.
                    const int next_act = stage == 6 ? act + 1 : act;
                    const int next_stage = stage == 6 ? 1 : stage + 1;
                    // Each difficulty moves the act by 10. Clearing 1-1 on hard, where d is 2,
                    // therefore opens act 21, stage 2.
                    EXPECT_EQ(x_get_stage(0, next_act + 10 * d, next_stage) & kStageUnlocked, 1);
                    // The clear bit is 2 for easy, 4 for normal and 8 for hard. All three go on
                    // the plain act key, whatever difficulty was played.
                    EXPECT_NE(x_get_stage(0, act, stage) & (2 << d), 0);
                    EXPECT_EQ(g2().goto_map, 9);
                    std::string expected = "before";
                    if (round == 0 && !end) expected = last_of(next_act, next_stage);
                    // At the story's end stage_last goes to the first stage, not to act 5. On hard
                    // there is no next difficulty to open, so it stays as it was.
                    if (round == 0 && end && d < 2) expected = "0,0,0";
                    EXPECT_EQ(g2().stage_last, expected);
                    if (end) {
                        // The end of the story has its own key, act 0 and stage 0, with bit 1, 2
                        // or 4 for the difficulty.
                        EXPECT_NE(x_get_stage(0, 0, 0) & (1 << d), 0);
                    }
                }
            }
        }
    }
    // Nothing but the easy keys carries clear marks.
    for (const auto& [key, value] : g2().stage_map) {
        // A key is character * 10000 + act * 100 + stage, with the act already moved by
        // difficulty. For 12102, % 10000 leaves 2102 and / 100 gives 21, which is act 1 on hard.
        // The mask 14 is the three clear bits 2, 4 and 8 together.
        if (key % 10000 / 100 >= 10) {
            EXPECT_EQ(value & 14, 0) << key;
        }
    }
}

TEST_F(MapClear, TheProgressOfAFirstClearByItsCases) {
    struct Case {
        const char* name;
        int character, act, stage, difficulty;
        std::vector<std::pair<int, int>> keys;  // key, the value it holds after
        std::string stage_last;
        // Clearing stage 6 of acts 1 to 3 sets this to the next act, 2 to 4. In the other cases it
        // keeps the 0 set before the clear.
        int did_in_act;
    };
    // The story's end on easy with character 1 shows the keys at work: 10501 opens the act after
    // the last, 10406 takes the easy clear bit 2, 10000 takes the story bit 1, and 11101 opens 1-1
    // on normal.
    const Case cases[] = {
        {"2-6 on normal", 0, 2, 6, 1, {{1301, 1}, {206, 4}}, "0,2,0", 3},
        {"1-6 on easy", 2, 1, 6, 0, {{20201, 1}, {20106, 2}}, "0,1,0", 2},
        {"3-6 on hard", 1, 3, 6, 2, {{12401, 1}, {10306, 8}}, "0,3,0", 4},
        {"4-6 on easy, the story's end",
         1,
         4,
         6,
         0,
         {{10501, 1}, {10406, 2}, {10000, 1}, {11101, 1}},
         "0,0,0",
         0},
        {"4-6 on normal", 0, 4, 6, 1, {{1501, 1}, {406, 4}, {0, 2}, {2101, 1}}, "0,0,0", 0},
        {"4-6 on hard: no further difficulty",
         2,
         4,
         6,
         2,
         {{22501, 1}, {20406, 8}, {20000, 4}},
         "before",
         0},
        {"1-1 on hard", 1, 1, 1, 2, {{12102, 1}, {10101, 8}}, "0,0,1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g2().stage_map.clear();
        g2().stage_last = "before";
        g2().did_in_act = 0;
        play_as(c.character);
        sv_set(38, 0);
        enter_map(story_map_room(c.act, c.stage, 2));
        g2().stage_difficulty = c.difficulty;
        controller().event_user(1);
        for (const auto& [key, value] : c.keys) {
            const auto it = g2().stage_map.find(key);
            // Stops the test here when the key is missing, since the next line reads through the
            // iterator.
            ASSERT_NE(it, g2().stage_map.end()) << key;
            EXPECT_EQ(it->second, value) << key;
        }
        // The map was emptied before the case, so an equal size means that neither entering the
        // room nor the clear wrote any other key.
        EXPECT_EQ(g2().stage_map.size(), c.keys.size());
        EXPECT_EQ(g2().stage_last, c.stage_last);
        EXPECT_EQ(g2().did_in_act, c.did_in_act);
        // The first stage gives the third character, whoever clears it.
        EXPECT_EQ(sv_get(38), c.act == 1 && c.stage == 1 ? 1 : 0);
    }
}

TEST_F(MapClear, AStageUnlockedBeforeKeepsStageLastAndTheFirstStageGivesTheThirdCharacterAgain) {
    // Both stages that clearing 4-6 on easy would open, 1-1 on normal and act 5 stage 1, are
    // opened in advance, so the clear has no first unlock to make.
    x_flag_stage(0, 11, 1, kStageUnlocked);  // normal already open
    x_flag_stage(0, 5, 1, kStageUnlocked);
    enter_map(story_map_room(4, 6, 2));
    g2().stage_last = "0,3,5";
    controller().event_user(1);
    EXPECT_EQ(g2().stage_last, "0,3,5");
    // The story's end is still recorded, with the easy bit 1, even though nothing new was opened.
    EXPECT_EQ(x_get_stage(0, 0, 0), 1);

    enter_map(story_map_room(1, 1, 2));
    // Opens 1-2 in advance, so that clearing 1-1 unlocks nothing and stage_last must stay.
    x_flag_stage(0, 1, 2, kStageUnlocked);
    sv_set(38, 0);
    controller().event_user(1);
    EXPECT_EQ(sv_get(38), 1);
    EXPECT_EQ(g2().stage_last, "0,3,5");
}

TEST_F(MapClear, TheKeyOfTheActAfterTheLastIsSavedAndReadBackLikeAnyOther) {
    enter_map(story_map_room(4, 6, 2));
    g2().stage_difficulty = 1;
    controller().event_user(1);
    // On normal the act after the last becomes 5 + 10 = 15.
    ASSERT_EQ(x_get_stage(0, 15, 1), 1);
    x_save_to_file();
    // The boot starts the run again, so the values checked below are the ones read back from the
    // save.
    game_run_.boot();
    EXPECT_EQ(x_get_stage(0, 15, 1), 1);
    // 4 is the clear bit for normal, kept on the plain key of 4-6.
    EXPECT_EQ(x_get_stage(0, 4, 6), 4);
}

TEST_F(MapClear, MapsZeroAndOneLeadToTheNextMapAndTheLastMapToTheClearAndTheResult) {
    // Map 0 with its portal: the portal shows the way on.
    enter_map(story_map_room(2, 3, 0));
    g2().interface_view = 2;  // the title card has shown the HUD
    entity_warp_point& portal = portal_at(600, 400);
    // A copy, so that the comparison after the clear can show that a map before the stage's last
    // records no progress.
    const auto progress = g2().stage_map;
    // played() searches all calls since the last clearing, so sounds made while entering the room
    // have to go first.
    run().audio.clear_calls();
    controller().event_user(1);
    EXPECT_TRUE(portal.visible);
    EXPECT_TRUE(played(19));
    EXPECT_EQ(portal.goto_map, story_map_room(2, 3, 1));
    EXPECT_EQ(portal.move_check, 0);
    EXPECT_EQ(g2().shakescreen_y, 20);
    EXPECT_EQ(g2().interface_view, 2);
    // With a portal to walk through, the clear starts no fade; the player has to leave through it.
    EXPECT_EQ(leaving_for(), -1);
    EXPECT_EQ(g2().preload_check, 1);
    EXPECT_EQ(g2().stage_map, progress);

    // Map 1 without one goes straight on.
    enter_map(story_map_room(2, 3, 1));
    without_portal();
    controller().event_user(1);
    // With no portal to use, the clear itself starts the fade to map 2.
    EXPECT_EQ(leaving_for(), story_map_room(2, 3, 2));
    EXPECT_EQ(g2().interface_view, 0);

    // The last map: the clear banner, and the result 300 HUD ticks later.
    enter_map(story_map_room(2, 3, 2));
    g2().interface_view = 2;
    // Put up beforehand so that the count of one further down shows that the clear banner replaces
    // an older one instead of joining it.
    re_hud_game_hmsg(100, "an older banner", eng::kWhite, 0, 0, 1, 300);
    // An arbitrary id that the stop call has to name, which ties the stopped sound to the music
    // that was playing.
    g2().music_id = 77;
    run().audio.clear_calls();
    controller().event_user(1);
    EXPECT_TRUE(played(7));
    const auto& calls = run().audio.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stop_instance 77"), calls.end());
    EXPECT_EQ(g2().interface_view, 0);
    EXPECT_EQ(leaving_for(), -1);
    EXPECT_EQ(controller().time[kTimerResult], 300);
    ASSERT_EQ(count<sys_hud_game_hmsg>(), 1);
    const auto* banner = run().world.first<sys_hud_game_hmsg>();
    EXPECT_EQ(banner->hud_string, "Clear");
    EXPECT_EQ(banner->hud_color, 2232593);
    EXPECT_EQ(banner->hud_glow_color, 16737792);
    EXPECT_EQ(banner->dy, g2().device_gui_h / 2);
    // The timer stands at 300, so after 299 frames there is still no result, and the next frame
    // makes it.
    run().run(299);
    EXPECT_EQ(count<sys_result_obj>(), 0);
    run().frame();
    EXPECT_EQ(count<sys_result_obj>(), 1);
}

TEST_F(MapClear, TheTutorialTestAndModeRoomsEndTheirOwnWay) {
    struct Case {
        int room;
        // As leaving_for() reports it, so -1 stands for no fade.
        int leaving_for;
        bool clear_banner;
        std::string stage_last;
    };
    // The first tutorial room leads to the second, which ends with the banner and the result
    // timer. The test room leads back to itself, and the survival and defence rooms start neither
    // a fade nor a result.
    const Case cases[] = {
        {kRoomTutorial0, kRoomTutorial1, false, "0,0,0"},
        {kRoomTutorial1, -1, true, "0,0,0"},
        {kRoomTest, kRoomTest, false, "before"},
        {kRoomSurvival, -1, false, "before"},
        {kRoomDefence, -1, false, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        enter_map(c.room);
        // A portal would take the place of the fade, and then leaving_for() could not show where
        // the room leads.
        without_portal();
        g2().stage_last = "before";
        g2().preload_check = 0;
        const auto progress = g2().stage_map;
        controller().event_user(1);
        EXPECT_EQ(leaving_for(), c.leaving_for);
        EXPECT_EQ(count<sys_hud_game_hmsg>(), c.clear_banner ? 1 : 0);
        // -1 is the timer at rest, 300 the same wait as after a stage's last map.
        EXPECT_EQ(controller().time[kTimerResult], c.clear_banner ? 300 : -1);
        EXPECT_EQ(g2().stage_last, c.stage_last);
        EXPECT_EQ(g2().preload_check, 1);
        // The tutorial rooms move stage_last, yet none of these rooms adds to the stage progress.
        EXPECT_EQ(g2().stage_map, progress);
    }
}

TEST_F(MapClear, AlliesWalkToTheShownPortalAndThePlayerLeavesThroughItOnce) {
    enter_map(story_map_room(1, 2, 1));
    floor_at(400);
    entity_warp_point& portal = portal_at(800, 400);
    sys_entity& player = actor(0, 300, 400, 0, 1);
    g2().player_id = player.id();
    sys_entity& ally = actor(2, 500, 400, 0);
    // On the same team as the ally and yet expected to stay put, so the team alone does not decide
    // who walks to the portal.
    sys_entity& npc = actor(1050, 520, 400, 0);
    sys_entity& monster = actor(1002, 540, 400, 1);
    // Runs out in the next frame, so the clear comes from the controller's own timer and not from
    // a direct call.
    controller().time[kTimerMapClear] = 1;
    run().frame();
    ASSERT_TRUE(portal.visible);
    EXPECT_EQ(ally.e_ai_patrol, 1);
    EXPECT_EQ(ally.e_ai_patrol_x, 32);
    EXPECT_EQ(ally.e_ai_patrol_y, 0);
    // The walk is aimed at the portal's position, and the check below shows that no instance is
    // set as its target.
    EXPECT_EQ(ally.patrol_x, 800);
    EXPECT_EQ(ally.patrol_y, 400);
    EXPECT_EQ(ally.e_ai_patrol_target, eng::kNoone);
    for (const sys_entity* other : {&player, &npc, &monster}) EXPECT_EQ(other->e_ai_patrol, 0);

    // The ally reaches it first and vanishes; the player follows.
    ally.x = 800;
    // Kept because the ally is destroyed in the next frame and its reference must not be used
    // after that.
    const eng::InstId ally_id = ally.id();
    run().frame();
    EXPECT_FALSE(run().world.exists(ally_id));
    player.x = 800;
    run().frame();
    EXPECT_EQ(portal.move_check, 1);
    EXPECT_EQ(leaving_for(), story_map_room(1, 2, 2));
    EXPECT_EQ(g2().interface_view, 0);

    // Once the player is through, the portal takes no one else.
    sys_entity& late = actor(1, 800, 400, 0);
    run().frame();
    EXPECT_TRUE(run().world.exists(late.id()));
    // Through the loading room into the next map.
    const int next = story_map_room(1, 2, 2);
    // The fade and the loading room take some frames, so the wait ends on arrival and gives up
    // after 300.
    for (int i = 0; i < 300 && run().rooms.current() != next; ++i) run().frame();
    EXPECT_EQ(run().rooms.current(), next);
}

}  // namespace
}  // namespace vm
