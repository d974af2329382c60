/*
 * Drives a running stage into the pause overlay and out again, frame by frame. The back key
 * creates the overlay, the stage goes on for three frames while its view is drawn to a surface,
 * and then its instances leave the active set and the overlay draws that surface instead. Continue
 * brings the instances and one of two sounds back, while Exit asks first and then hands over to a
 * room fade. Tests have to enter a room with start() before they press the key.
 */
#include "game/stage/pause.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/world/object_type.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/sound.h"
#include "game/effects/fever.h"
#include "game/frontend/pause_overlay.h"
#include "game/stage/camera.h"
#include "game/stage/stage_controller.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm {
namespace {

using stage_test::StageTest;

// Given to sound_of_code for the loop that must sound instead of the music while a sys_fever_obj
// exists.
constexpr int kFeverLoop = 12;

class Pause : public StageTest {
  protected:
    void start(int room = story_map_room(1, 1, 0)) {
        enter(room);
        run().run(30);  // past the fade from black
    }
    // The key is down for a single frame and then released, so a second call counts as a new
    // press; the Continue test opens and closes with it.
    void back_key() {
        run().input.key_down(eng::kKeyBack);
        run().frame();
        run().input.key_up(eng::kKeyBack);
    }
    // The back key, then the three capture frames and the opening.
    o_ui_pause& open() {
        back_key();
        run().run(15);
        o_ui_pause* overlay = run().world.first<o_ui_pause>();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    void click(o_ui_pause& overlay, eng::InstId button) {
        // The event carries nothing but its number, so the button id has to be in lastbutton
        // before it runs.
        overlay.lastbutton = button;
        overlay.event_user(0);
    }
};

TEST_F(Pause, TheStageRunsThroughTheCaptureFramesThenOnlyTheCoreSetIsActive) {
    start();
    const eng::InstId camera = g2().sys_camera_id;
    const eng::InstId hud = g2().sys_interface_id;
    const eng::InstId controller = stage_controller()->id();
    back_key();
    auto* overlay = run().world.first<o_ui_pause>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(run().rooms.view().target == overlay->surf);
    // The press frame and these two leave the stage active, and the next one removes it, so a
    // capture shorter or longer by one frame fails here.
    run().run(2);
    EXPECT_TRUE(run().world.exists(camera));
    run().frame();
    EXPECT_FALSE(run().world.exists(camera));
    EXPECT_FALSE(run().world.exists(hud));
    EXPECT_FALSE(run().world.exists(controller));
    EXPECT_EQ(run().rooms.view().target, -1);
    EXPECT_TRUE(run().gfx.target_exists(overlay->surf));
    EXPECT_EQ(g2().interface_view, 0);
    for (const char* kept : {"global2", "__database", "__localize", "sys_frame_sync", "o_zui_main"})
        EXPECT_TRUE(run().world.exists_type(eng::types().find(kept))) << kept;
    EXPECT_TRUE(run().world.exists(overlay->button_close));
    EXPECT_TRUE(run().world.exists(overlay->id()));
}

TEST_F(Pause, TheFrozenFrameDarkensWhileOpeningAndAHalfBlackScreenStandsInForALostTarget) {
    start();
    o_ui_pause& overlay = open();
    EXPECT_EQ(overlay.animate, 1);
    EXPECT_EQ(overlay.__enabled, 1);
    EXPECT_EQ(overlay.screen_blend, 6710886);
    run().frame();
    const auto drawn = run().recorder.commands(eng::DrawOp::draw_target);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().target, overlay.surf);
    EXPECT_EQ(drawn.back().colour, 6710886);

    // The choice is made anew at drawing time: once the surface is gone, the next frame has no
    // target draw and a black rectangle at alpha 0.5 instead.
    run().recorder.lose_all_targets();
    run().frame();
    EXPECT_TRUE(run().recorder.commands(eng::DrawOp::draw_target).empty());
    bool half_black = false;
    for (const eng::DrawCmd& d : run().recorder.commands(eng::DrawOp::rect))
        half_black = half_black || (d.state.colour == eng::kBlack && d.state.alpha == 0.5);
    EXPECT_TRUE(half_black);
}

TEST_F(Pause, ContinueBringsThePlayBackAndTheFeverLoopRatherThanTheMusic) {
    for (const bool fever : {false, true}) {
        SCOPED_TRACE(fever ? "fever" : "no fever");
        start();
        eng::Audio& audio = run().audio;
        g2().music_id = audio.play(sound_of_code(1), 0, true);
        // Without fever both sounds are playing when the pause comes, yet the music alone may
        // resume; the choice has to follow the fever object, not what was audible.
        const eng::SoundHandle loop = audio.play(sound_of_code(kFeverLoop), 0, true);
        if (fever) {
            run().world.create<sys_fever_obj>(0, 0);
            audio.pause(g2().music_id);  // fever holds the music
        }
        o_ui_pause& overlay = open();
        EXPECT_TRUE(audio.is_paused(g2().music_id));
        EXPECT_TRUE(audio.is_paused(loop));
        // The back key closes it as Continue does, asking nothing.
        back_key();
        EXPECT_EQ(run().world.count(eng::type_of<o_ui_popup_message>()), 0);
        EXPECT_EQ(overlay.opening, 0);
        run().run(13);
        ASSERT_EQ(run().world.count(eng::type_of<o_ui_pause>()), 0);
        EXPECT_EQ(run().world.count(eng::type_of<sys_pause_after_obj>()), 0);
        EXPECT_EQ(g2().interface_view, 2);
        EXPECT_TRUE(run().world.exists(g2().sys_camera_id));
        EXPECT_EQ(audio.is_paused(g2().music_id), fever);
        EXPECT_EQ(audio.is_paused(loop), !fever);
        EXPECT_EQ(run().world.count(eng::type_of<sys_screen_fade_in>()), 0);
    }
}

TEST_F(Pause, ExitAsksAgainNoKeepsTheOverlayYesSavesAndFadesToTheLobby) {
    for (const int room : {story_map_room(1, 1, 0), kRoomSurvival}) {
        SCOPED_TRACE(room);
        start(room);
        g2().stage_difficulty = 2;
        o_ui_pause& overlay = open();
        const eng::InstId open_overlay = overlay.id();
        click(overlay, overlay.button_exit);
        // Button 1 is No and must leave the same overlay open; button 0 below is Yes.
        answer(1);
        ASSERT_TRUE(run().world.exists(open_overlay));
        EXPECT_EQ(overlay.opening, 1);

        eng::clear_log();
        click(overlay, overlay.button_exit);
        answer(0);
        // Stops on the first frame without the overlay instead of after a fixed count, because the
        // checks below need the moment when the fade exists and the save has not yet happened.
        for (int n = 0; n < 30 && run().world.exists(open_overlay); ++n) run().frame();
        ASSERT_EQ(run().world.count(eng::type_of<o_ui_pause>()), 0);
        auto* fade = run().world.first<sys_screen_fade_in>();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->room_move, kRoomLobby);
        EXPECT_FALSE(saved());
        run().frame();  // the resume step
        EXPECT_TRUE(saved());
        EXPECT_EQ(g2().interface_view, 0);
        EXPECT_EQ(g2().stage_difficulty, room == kRoomSurvival ? 0 : 2);
    }
}

}  // namespace
}  // namespace vm
