#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/exit_portal.h"
#include "game/stage/wave_gate.h"
#include "game/tutorial/tuto_manager.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// A first start: the title's touch, the first character and its confirm.
constexpr const char* kFirstChoice = R"(300 touch down 0 640 360
301 touch up 0
420 touch down 0 147 624
421 touch up 0
460 touch down 0 558.75 426
461 touch up 0
)";

constexpr int kFrameLimit = 30000;

// The first character choice leads into the movement room, then the combat
// room, then through the result screen to the lobby. The rooms are played
// by script: every enemy dies as it is found, the player stands before each
// gate that opens and on the exit portal once it is there.
TEST(TutorialRooms, TheFirstChoiceLeadsThroughBothRoomsAndTheResultToTheLobby) {
    test::GameRun game;
    eng::Runtime& run = game.boot();
    game.feed(kFirstChoice);
    run.set_draw_enabled(false);

    std::vector<int> rooms;
    int hints_seen = 0;
    eng::InstId last_banner = eng::kNoone;
    for (int frame = 0; frame < kFrameLimit && run.rooms.current() != kRoomLobby; ++frame) {
        run.frame();
        const int room = run.rooms.current();
        if (room != kRoomLoading && (rooms.empty() || rooms.back() != room)) rooms.push_back(room);
        if (room != kRoomTutorial0 && room != kRoomTutorial1) continue;
        if (const auto* m = run.world.first<sys_tuto_maneger>();
            m != nullptr && m->current_hud != eng::kNoone && m->current_hud != last_banner) {
            last_banner = m->current_hud;
            ++hints_seen;
        }
        std::vector<eng::InstId> enemies;
        run.world.for_each<sys_entity>([&](sys_entity& e) {
            if (e.t_id == 1) enemies.push_back(e.id());
        });
        for (const eng::InstId id : enemies) run.world.destroy(id);
        sys_entity* player = run.world.get<sys_entity>(g2().player_id);
        if (player == nullptr) continue;
        run.world.for_each<parent_wave_gate>([&](parent_wave_gate& gate) {
            if (gate.gate_state != 1) return;
            player->x = gate.bbox().left - 64;
            player->y = 200;
        });
        if (const auto* portal = run.world.first<entity_warp_point>()) {
            player->x = portal->x;
            player->y = portal->y - 8;
        }
    }
    EXPECT_EQ(rooms, (std::vector<int>{kRoomLogo, kRoomTitle, kRoomCharSelect, kRoomTutorial0,
                                       kRoomTutorial1, kRoomLobby}));
    // Six movement hints and four combat hints.
    EXPECT_EQ(hints_seen, 10);
    EXPECT_EQ(g2().stage_last, "0,0,0");

    // The choice's tutorial flag was saved: a second start reads it.
    game.start();
    EXPECT_NE(g2().game_tutorial & 1u, 0u);
}

}  // namespace
}  // namespace vm
