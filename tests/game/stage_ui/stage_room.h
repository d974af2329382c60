#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/stage/stage_controller.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/support/game_run.h"

namespace vm::test {

// The real game, headless on a display of the test's choosing, in a bare
// stage room of its own: its creation makes the stage controller, which makes
// the stage interface, and the room's start puts the on-screen keys up. No
// level, no waves, no actors but the ones a test makes.
class StageRoom : public ::testing::Test {
  protected:
    static constexpr int kStageRoom = 953;

    // Boots, sets the control size options, enters the room. An 800 x 480
    // display gives an 800-wide view at one GUI pixel per display pixel.
    void enter(eng::SizeI display = {800, 480}, eng::Real action = 1, eng::Real move = 1,
               eng::Real item = 1, int action_key = 0) {
        game.options().os.display = display;
        game.options().os.window = display;
        eng::Runtime& r = game.boot();
        global2& g = g2();
        g.action_size_option = action;
        g.move_size_option = move;
        g.item_size_option = item;
        g.action_key_option = action_key;
        eng::RoomDef room;
        room.number = kStageRoom;
        room.name = "stage_ui_test_room";
        room.width = 2400;
        room.height = 480;
        room.creation_code = [] { eng::rt().world.create<sys_game>(0, 0); };
        r.rooms.define(std::move(room));
        ASSERT_TRUE(r.rooms.goto_room(kStageRoom));
        r.frame();
        ASSERT_EQ(r.rooms.current(), kStageRoom);
        hud = r.world.get<sys_interface>(g.sys_interface_id);
        ASSERT_NE(hud, nullptr);
    }

    // The player's actor as the controlled one and the HUD's target, with the
    // game clock stopped so that no logic tick consumes what the controls
    // write.
    sys_entity& controlled() {
        global2& g = g2();
        auto* pc = run().world.get<sys_entity>(re_entity_create(400, 300, 0, 0, 1, -1));
        g.player_id = g.interface_id = pc->id();
        hud->target_id = pc->id();
        re_set_game_speed(0);
        return *pc;
    }

    eng::Runtime& run() { return game.run(); }

    GameRun game;
    sys_interface* hud = nullptr;
};

}  // namespace vm::test
