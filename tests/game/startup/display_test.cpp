// A display of another shape (a resized window) gets a view of another width
// at 480 lines, never a stretched picture.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/camera.h"
#include "game/widgets/zui_main.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

TEST(Display, AResizedDisplayGetsAWiderOrNarrowerViewAt480LinesInAStageAndTheLobby) {
    struct Case {
        eng::SizeI display;
        int width;
    };
    const std::vector<Case> cases = {
        {{960, 720}, 640}, {{1920, 720}, 1280}, {{1000, 1000}, 480}, {{1280, 720}, 853}};
    for (const int room : {story_map_room(1, 1, 0), kRoomLobby}) {
        test::GameRun game;
        eng::Runtime& r = game.boot_to(room, 0);
        game.frames(120);
        ASSERT_EQ(r.rooms.current(), room);
        for (const Case& c : cases) {
            r.os.settings().display = r.os.settings().window = c.display;
            game.frames(2);
            const eng::View& v = r.rooms.view();
            EXPECT_EQ(r.gfx.gui_width(), c.width) << room << " " << c.width;
            EXPECT_EQ(r.gfx.gui_height(), 480);
            EXPECT_EQ(v.port_w, c.width);
            EXPECT_EQ(v.port_h, 480);
            // The world shows the port's shape, zoomed or not.
            EXPECT_NEAR(static_cast<double>(v.w) / v.h, c.width / 480.0, 0.01) << c.width;
            EXPECT_EQ(g2().device_w, c.width);
            ASSERT_NE(zui_main(), nullptr);
            EXPECT_EQ(zui_main()->__width, c.width);
            if (const auto* cam = r.world.first<sys_camera>()) {
                EXPECT_EQ(cam->originalw, c.width);
            }
        }
    }
}

}  // namespace
}  // namespace vm
