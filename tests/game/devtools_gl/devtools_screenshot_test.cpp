// The developer tools under the real renderer: the hit-box view in act 1's
// first map (attack boxes, the actors' boxes and debug values, the overlay
// text) and the developer window over the lobby. Each is played headless in
// a developer build's run, then drawn in a (virtual) display with the art the
// build drew and written to a PNG in the test's working folder (the build
// tree), where docs/screenshots takes it from.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/devtools/debug_menu.h"
#include "game/devtools/debug_tool.h"
#include "tests/support/gl_snapshot.h"

namespace vm {
namespace {

class DevToolsScreenshot : public test::SnapshotTest {
  protected:
    DevToolsScreenshot() : SnapshotTest(false) { developer_build = true; }
};

TEST_F(DevToolsScreenshot, TheHitBoxViewInAStage) {
    eng::Runtime& run = launch_into(story_map_room(1, 1, 0), 0);
    // The overlay shows the frame rate its work would allow: on a fixed work
    // clock, so the picture is the same in every run.
    double now = 0;
    run.set_work_clock([&now] { return now += 1.0 / 1024; });
    for (int f = 0; f < 600 && run.world.get<sys_entity>(g2().player_id) == nullptr; ++f) frames(1);
    ASSERT_NE(run.world.get<sys_entity>(g2().player_id), nullptr);
    frames(90);
    // Numpad 4, then an attack so that a box is out.
    feed("0 key down 100\n1 key up 100\n2 key down 88\n3 key up 88\n");
    frames(8);
    ASSERT_EQ(run.world.first<sys_debug_tool>()->debug_deter_toggle, 1);
    re_set_game_speed(0);
    frames(1);
    bool rate_line = false;
    for (const eng::DrawCmd& c : run.recorder.commands(eng::DrawOp::text))
        rate_line = rate_line || c.text.find(" (1024)/") != std::string::npos;
    EXPECT_TRUE(rate_line) << "the overlay's frame-rate line on the fixed clock";
    shot("devtools_hit_boxes.png");
}

TEST_F(DevToolsScreenshot, TheDeveloperWindowOverTheLobby) {
    eng::Runtime& run = boot_to(kRoomLobby, 0);
    frames(60);
    feed("0 key down 113\n1 key up 113\n");
    frames(30);
    ASSERT_TRUE(run.world.exists_type<m_debug_menu>());
    shot("devtools_window.png");
}

}  // namespace
}  // namespace vm
