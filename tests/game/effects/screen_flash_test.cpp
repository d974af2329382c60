/*
 * Starts screen flashes through re_effect_flash and follows them frame by frame, checking how long
 * they last, how they fade and what they draw. The fade is read from the live instance, the
 * drawing from the commands recorded for the last frame. As one frame is one tick, the numbers of
 * frames follow from the flash's speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/effects/screen_flash.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// The real game in a room of its own with its view moved off the origin and
// one whole HUD tick a frame.
class ScreenFlash : public ::testing::Test {
  protected:
    static constexpr int kRoom = 952;
    static constexpr int kOtherRoom = 954;

    void SetUp() override {
        for (const int number : {kRoom, kOtherRoom}) {
            eng::RoomDef room;
            room.number = number;
            room.name = number == kRoom ? "screen_flash_room" : "screen_flash_other_room";
            room.width = 2400;
            room.height = 960;
            run.rooms.define(std::move(room));
        }
        run.rooms.goto_room(kRoom);
        run.frame();
        ASSERT_EQ(run.rooms.current(), kRoom);
        // Moved once the room is current. Away from the origin, a rectangle laid over the view
        // cannot be mistaken for one at the GUI's 0, 0.
        run.rooms.view().x = 300;
        run.rooms.view().y = 120;
        g2().sync_option = 0;
    }

    int flashes() const { return run.world.count(eng::type_of<sys_screen_flash>()); }
    // The frame's rectangles, with whether each came in the GUI pass.
    struct Rect {
        eng::DrawCmd cmd;
        bool gui;
    };
    // Commands are kept in drawing order, so each rectangle after the GUI pass marker belongs to
    // that pass.
    std::vector<Rect> rects() const {
        std::vector<Rect> out;
        bool gui = false;
        for (const eng::DrawCmd& d : run.recorder.commands()) {
            if (d.op == eng::DrawOp::pass_gui) gui = true;
            if (d.op == eng::DrawOp::rect) out.push_back({d, gui});
        }
        return out;
    }

    test::GameRun game;
    eng::Runtime& run = game.boot();
};

// The phase grows by the speed each tick and the alpha is 1 minus its sine in degrees, reaching 0
// at 90. The flash still exists at that point and goes on the next tick, so f may be read up to
// there but not after the last frame.
TEST_F(ScreenFlash, AFlashLastsNinetyTicksOverItsSpeedFadingAlongASine) {
    struct Case {
        eng::Real speed;
        int ticks;
    };
    // Speed 6: phase 6, 12 ... 90, gone at 96.
    for (const Case c : {Case{1, 90}, Case{2, 45}, Case{6, 15}}) {
        SCOPED_TRACE(c.speed);
        sys_screen_flash* f = re_effect_flash(0, eng::kWhite, 1, c.speed);
        game.frames(1);
        EXPECT_NEAR(f->image_alpha, 1 - eng::dsin(c.speed), 1e-9);
        game.frames(c.ticks - 1);
        ASSERT_EQ(flashes(), 1);
        EXPECT_NEAR(f->image_alpha, 0, 1e-9);
        game.frames(1);
        EXPECT_EQ(flashes(), 0);
    }
    EXPECT_NEAR(1 - eng::dsin(6), 0.9, 0.01);
}

TEST_F(ScreenFlash, AGuiFlashCoversTheGuiUnshadedAndAWorldFlashTheViewAtItsDepth) {
    global2& g = g2();
    sys_screen_flash* gui = re_effect_flash(0, 255, 0.5, 6);
    game.frames(1);
    auto drawn = rects();
    ASSERT_EQ(drawn.size(), 1u);
    const eng::DrawCmd& r = drawn[0].cmd;
    EXPECT_TRUE(drawn[0].gui);
    EXPECT_EQ(r.state.shader, -1);
    EXPECT_EQ(r.state.colour, 255u);
    // The strength given at creation scales the fading alpha: 0.5 times about 0.895 after one tick
    // at speed 6.
    EXPECT_NEAR(r.state.alpha, 0.5 * gui->image_alpha, 1e-9);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.x2, g.device_gui_w);
    EXPECT_EQ(r.y2, g.device_gui_h);
    // Removed so that the next frame holds the world flash's rectangle alone.
    gui->instance_destroy();

    // The level-up's black flash behind the actors.
    sys_screen_flash* world = re_effect_flash(0, 0, 0.5, 1);
    // Both fields are set after creation and before the first frame, in time for its drawing.
    world->draw_gui = 0;
    world->depth = 10;
    game.frames(1);
    drawn = rects();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].gui);
    const eng::View& v = run.rooms.view();
    EXPECT_EQ(drawn[0].cmd.x, v.x);
    EXPECT_EQ(drawn[0].cmd.y, v.y);
    EXPECT_EQ(drawn[0].cmd.x2, v.x + v.w);
    EXPECT_EQ(drawn[0].cmd.y2, v.y + v.h);
}

// Kind 1 draws a stretched sprite instead of a rectangle, so it is looked up under its own
// operation; strength and fade work as for kind 0.
TEST_F(ScreenFlash, ABorderFlashStretchesItsImageTintedOverTheScreen) {
    re_effect_flash(1, 255, 0.5, 6);
    game.frames(1);
    const int border = run.assets.find_sprite("i_border_w_spr");
    ASSERT_GE(border, 0);
    const auto drawn = run.recorder.commands(eng::DrawOp::sprite_stretched);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].sprite, border);
    EXPECT_EQ(drawn[0].colour, 255u);
    EXPECT_NEAR(drawn[0].alpha, 0.5 * (1 - eng::dsin(6)), 1e-9);
    EXPECT_EQ(drawn[0].x2, g2().device_gui_w);
    EXPECT_EQ(drawn[0].y2, g2().device_gui_h);
}

// At speed 0 the phase never moves, so the flash cannot end by itself. The 300 frames are over
// three times the life of one at speed 1, and leaving the room is what removes it.
TEST_F(ScreenFlash, AFlashOfSpeedZeroLastsUntilTheRoomEnds) {
    re_effect_flash(0, eng::kWhite, 1, 0);
    game.frames(300);
    EXPECT_EQ(flashes(), 1);
    run.rooms.goto_room(kOtherRoom);
    game.frames(1);
    EXPECT_EQ(flashes(), 0);
}

}  // namespace
}  // namespace vm
