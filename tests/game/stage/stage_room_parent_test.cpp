/*
 * Tests what a stage room does as it is entered and in the frames after. The parallax tests call
 * the layer maths directly: they pass in a view position, start heights and a drift, then compare
 * the layers that come back. The room tests go through start(), which enters a real room, and read
 * the results from the shared state in g2(), the title card in the world, the audio and the
 * recorded draw commands. Values a room has to overwrite are planted before it is entered, so a
 * leftover cannot pass for a result.
 */
#include "game/stage/stage_room_parent.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world/object_type.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/sound.h"
#include "game/stage/modes.h"
#include "game/stage/stage_map_controller.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/hud_stage_dec.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm {
namespace {

using stage_test::StageTest;
using Layers = std::array<eng::BackgroundLayer, eng::kBackgroundCount>;

// The start heights rise by 10 a layer, so layer 3 starts at 130 and a mix-up between layers shows
// in y.
std::array<eng::Real, eng::kBackgroundCount> starts() {
    std::array<eng::Real, eng::kBackgroundCount> y0{};
    for (std::size_t i = 0; i < y0.size(); ++i) y0[i] = 100 + 10 * static_cast<eng::Real>(i);
    return y0;
}

// The heights match starts(), and x is 5 throughout. A layer still at x 5 after the call is one
// whose x the group left alone.
Layers placed() {
    Layers layers{};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].x = 5;
        layers[i].y = 100 + 10 * static_cast<eng::Real>(i);
    }
    return layers;
}

TEST(Parallax, ActOneLayersFollowTheViewAtTheirRatesWithTheirScales) {
    struct Row {
        int layer;
        eng::Real x, y, xscale, yscale;
    };
    struct Case {
        eng::Real view_x, view_y;
        std::vector<Row> rows;
    };
    // In the first case layer 0 follows at 0.3: x is 0.3 * 1000 = 300 and y is 100 + 0.3 * 200 =
    // 160. Layer 4 moves against the view at -0.2, which gives x -200 and y 140 - 40 = 100. Layer
    // 2 changes its scale alone. With the view at 0 the moving layers return to x 0 and their
    // start heights, and the -40 drift shows in none of these rows.
    const Case cases[] = {
        {1000,
         200,
         {{0, 300, 160, 1, 2},
          {1, 200, 150, 1, 2},
          {2, 5, 120, 2, 2},
          {3, 100, 150, 0.8, 0.8},
          {4, -200, 100, 1.2, 1.2},
          {5, 5, 150, 1, 1},
          {7, -300, 110, 2, 2}}},
        {0, 0, {{0, 0, 100, 1, 2}, {3, 0, 130, 0.8, 0.8}, {6, 5, 160, 1, 1}, {7, 0, 170, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view_x);
        Layers layers = placed();
        parallax_apply(ParallaxGroup::act1, c.view_x, c.view_y, starts(), -40, layers);
        for (const Row& r : c.rows) {
            SCOPED_TRACE(r.layer);
            const eng::BackgroundLayer& l = layers[static_cast<std::size_t>(r.layer)];
            EXPECT_DOUBLE_EQ(l.x, r.x);
            EXPECT_DOUBLE_EQ(l.y, r.y);
            EXPECT_EQ(l.xscale, r.xscale);
            EXPECT_EQ(l.yscale, r.yscale);
        }
    }
}

TEST(Parallax, WholeNumberGroupsDivideTheViewAndCloudsDrift) {
    Layers layers = placed();
    // 1003 does not divide evenly, so the rounding is tested too: 1003 / 4 must give 250 and 1003
    // / 8 must give 125, without fractions.
    parallax_apply(ParallaxGroup::act3, 1003, 0, starts(), -40, layers);
    EXPECT_EQ(layers[0].x, 250);
    EXPECT_EQ(layers[1].x, 125);
    // The view's y is 0 and this layer starts at 110, so 350 comes from the group's own placement
    // and not from starts().
    EXPECT_EQ(layers[1].y, 350);
    EXPECT_EQ(layers[2].x, 5);  // not in the table

    layers = placed();
    parallax_apply(ParallaxGroup::survival, 1003, 100, starts(), -40, layers);
    // The same quarter of the view as in act 3, but here the drift of -40 is added, which gives
    // 210.
    EXPECT_EQ(layers[0].x, 250 - 40);
    EXPECT_EQ(layers[0].yscale, 1.5);
    // Sixteenths of the view plus fixed offsets: 1003 / 16 gives 62 and, for y, 100 / 16 gives 6.
    EXPECT_EQ(layers[4].x, 62 + 90);
    EXPECT_EQ(layers[4].y, 6 + 590);

    layers = placed();
    parallax_apply(ParallaxGroup::none, 1003, 100, starts(), -40, layers);
    EXPECT_EQ(layers[0].x, 5);
}

TEST(Parallax, EachRoomHasItsActsGroup) {
    EXPECT_EQ(parallax_group(story_map_room(1, 6, 2)), ParallaxGroup::act1);
    EXPECT_EQ(parallax_group(story_map_room(2, 1, 0)), ParallaxGroup::act2);
    EXPECT_EQ(parallax_group(story_map_room(3, 4, 2)), ParallaxGroup::act3);
    EXPECT_EQ(parallax_group(story_map_room(4, 6, 2)), ParallaxGroup::act4);
    EXPECT_EQ(parallax_group(kRoomTutorial0), ParallaxGroup::act1);
    EXPECT_EQ(parallax_group(kRoomTutorial1), ParallaxGroup::act1);
    EXPECT_EQ(parallax_group(kRoomDefence), ParallaxGroup::defence);
    EXPECT_EQ(parallax_group(kRoomSurvival), ParallaxGroup::survival);
    EXPECT_EQ(parallax_group(kRoomTest), ParallaxGroup::none);
}

class StageRoomParent : public StageTest {
  protected:
    // The room's own controller, as its level places it.
    sys_game_parent_obj& start(int room, int difficulty = 0) {
        // Set before the room is entered, because the title card made on entry already names the
        // difficulty.
        g2().stage_difficulty = difficulty;
        enter(room);
        return *run().world.first<sys_game_parent_obj>();
    }
};

TEST_F(StageRoomParent, EachRoomShowsItsTitleCardAndPlaysItsMusic) {
    struct Case {
        int room, difficulty;
        bool mode;
        const char* upper;
        const char* lower;
        eng::Colour light;
        int track;
    };
    // The last argument of story_map_room counts from 0, so (3, 4, 2) reads "Stage 4-3".
    // Difficulties 0 to 2 add a suffix and a coloured light, while 5 adds no suffix and leaves the
    // light white. Track -1 marks the room that is expected to play nothing new.
    const Case cases[] = {
        {story_map_room(3, 4, 2), 1, false, "Act 3 - Dungeon(Normal)", "Stage 4-3", 50943, 4},
        {story_map_room(1, 1, 0), 0, false, "Act 1 - Forest(Easy)", "Stage 1-1", 65329, 2},
        {story_map_room(2, 6, 1), 2, false, "Act 2 - Desert(Hard)", "Stage 6-2", 255, 3},
        {story_map_room(4, 2, 0), 5, false, "Act 4 - Fortress", "Stage 2-1", eng::kWhite, 6},
        {kRoomDefence, 0, true, "Defense Mode", "Defend the protection gem from the enemies",
         eng::kWhite, 6},
        {kRoomSurvival, 0, true, "Survival Mode", "Last out by defeating desert monsters!",
         eng::kWhite, 3},
        {kRoomTest, 0, false, "ACT0 : TEST STAGE", "0 - 0", eng::kWhite, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // Without music already playing, the check that the test room stops it would pass for
        // nothing.
        if (c.room == kRoomTest) re_music_control(1, "play");
        EXPECT_EQ(start(c.room, c.difficulty).is_a(eng::type_of<sys_mode_maneger>()), c.mode);
        auto* card = run().world.first<sys_hud_stagedec>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->type, 0);
        EXPECT_EQ(card->upper_dec, c.upper);
        EXPECT_EQ(card->lower_dec, c.lower);
        EXPECT_EQ(card->light_blend, c.light);
        if (c.track > 0) {
            EXPECT_TRUE(run().audio.is_playing_sound(sound_of_track(c.track)));
        } else {  // the test room stops the lobby music
            EXPECT_FALSE(run().audio.is_playing_sound(sound_of_track(1)));
        }
        // A mode counts nothing before its first wave.
        EXPECT_EQ(g2().record, c.mode ? 0 : 1);
    }
}

// The stage shows no title card of its own there: the one card is the
// tutorial's.
TEST_F(StageRoomParent, TutorialRoomsPlayAtLevelOneWithOnlyTheTutorialsTitleCard) {
    for (const int room : {kRoomTutorial0, kRoomTutorial1}) {
        SCOPED_TRACE(room);
        // A level other than 1, so that the 1 expected below must have been set by the tutorial
        // room.
        g2().stage_lv = 30;
        start(room, 2);
        EXPECT_EQ(run().world.count(eng::type_of<sys_hud_stagedec>()), 1);
        ASSERT_NE(run().world.first<sys_hud_stagedec>(), nullptr);
        EXPECT_EQ(run().world.first<sys_hud_stagedec>()->upper_dec, loc().LANG_TUTORIAL);
        EXPECT_TRUE(run().audio.is_playing_sound(sound_of_track(2)));
        EXPECT_EQ(g2().stage_lv, 1);
        EXPECT_EQ(g2().stage_act, 1);
        EXPECT_EQ(g2().stage_step, 1);
        EXPECT_EQ(g2().stage_mode, 0);
    }
}

TEST_F(StageRoomParent, TheStoryMapControllerSetsTheStageNumbersAndMakesTheWaveManager) {
    // Planted so that the 0 expected below shows that entering a story map resets the mode.
    g2().stage_mode = 1;
    start(story_map_room(3, 4, 2), 1);
    EXPECT_EQ(g2().stage_lv, 40);
    EXPECT_EQ(g2().stage_act, 3);
    EXPECT_EQ(g2().stage_step, 4);
    EXPECT_EQ(g2().stage_mode, 0);
    EXPECT_EQ(run().world.count(eng::type_of<sys_wave_maneger>()), 1);
}

TEST_F(StageRoomParent, PlayTimeCountsFramesOnlyWhileTheStatisticsRecord) {
    start(kRoomTest);
    run().run(5);  // past the player's spawn, which starts the stage run's statistics
    // Clears whatever the first frames counted, so the next 30 frames must give exactly 30.
    g2().stage_score[1][0] = 0;
    run().run(30);
    EXPECT_EQ(g2().stage_score[1][0], 30);
    // With recording off, 30 more frames must leave the count where it was.
    g2().record = 0;
    run().run(30);
    EXPECT_EQ(g2().stage_score[1][0], 30);
}

TEST_F(StageRoomParent, EveryFrameMovesTheLayersAndKeepsTheViewRatios) {
    auto& parent = start(story_map_room(1, 2, 0));
    EXPECT_EQ(g2().x_view_scale_ratio, 0);
    // Without the camera, which would move the view in the frame's HUD tick.
    run().world.destroy(g2().sys_camera_id);
    eng::View& v = run().rooms.view();
    run().rooms.state().backgrounds[0].y = 40;
    // The layer and its remembered start height have to agree, since y is worked out from the
    // start: 40 + 0.3 * 200 = 100.
    parent.background_y_orig[0] = 40;
    v.x = 1000, v.y = 200, v.w = 400, v.h = 240, v.port_w = 800, v.port_h = 480;
    run().frame();
    EXPECT_EQ(run().rooms.background(0).x, 300);
    EXPECT_EQ(run().rooms.background(0).y, 100);
    // Port size over view size: 800 / 400 and 480 / 240 both give 2. The ratio was still 0 before
    // the first frame.
    EXPECT_EQ(g2().x_view_scale_ratio, 2);
    EXPECT_EQ(g2().y_view_scale_ratio, 2);
    // The level's two bands are drawn where the table puts them, tiled across.
    const auto bands = run().recorder.commands(eng::DrawOp::background);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].index, 0);
    EXPECT_EQ(bands[0].x, 300);
    EXPECT_EQ(bands[0].yscale, 2);
    EXPECT_EQ(bands[0].left, 1);
    // The second band follows at 0.2 of the view's 1000.
    EXPECT_EQ(bands[1].x, 200);
    // The cloud drift follows the game clock: none while it stands still.
    const eng::Real drift = parent.scroll_x;
    // One frame has already moved the drift below 0, so the standstill checked next is not just a
    // value that never changed.
    EXPECT_LT(drift, 0);
    re_set_game_speed(0);
    run().run(5);
    EXPECT_EQ(parent.scroll_x, drift);
}

}  // namespace
}  // namespace vm
