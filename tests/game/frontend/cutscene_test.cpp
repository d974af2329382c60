#include <vector>

#include "game/core/rooms.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

class Cutscene : public FrontendTest {};

// Until the scenes have pages, every scene is passed over as one already
// seen: the loading room follows at once, then the scene's own next room.
TEST_F(Cutscene, AScenePassesStraightOnToTheRoomItLeadsTo) {
    struct Case {
        int map_status;
        int next_room;
        int preload_check;
    };
    const std::vector<Case> cases = {
        {story_map_room(1, 1, 0), story_map_room(1, 1, 0), 1},
        {story_map_room(1, 6, 2), kRoomLobby, 0},
        {story_map_room(4, 6, 2), kRoomLobby, 0},
    };
    for (const Case& c : cases) {
        boot();
        g2().map_status = c.map_status;
        g2().preload_check = 0;
        enter(kRoomCutscene);
        frames(1);
        EXPECT_EQ(run().rooms.current(), kRoomLoading) << c.map_status;
        EXPECT_EQ(g2().next_room, c.next_room) << c.map_status;
        EXPECT_EQ(g2().preload_check, c.preload_check) << c.map_status;
        EXPECT_EQ(x_get_stage(0, 1, 99), 0) << "a scene not shown is not marked seen";
        frames(80);
        EXPECT_EQ(run().rooms.current(), c.next_room) << c.map_status;
    }
}

}  // namespace
}  // namespace vm::frontend_test
