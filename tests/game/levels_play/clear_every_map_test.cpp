#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/wave_gate.h"
#include "game/stage/wave_manager.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// Far more frames than any map needs with every monster dying as it comes.
constexpr int kFrameLimit = 8000;

struct Map {
    int act, stage, map;
};

std::vector<Map> every_story_map() {
    std::vector<Map> maps;
    for (int a = 1; a <= 4; ++a)
        for (int s = 1; s <= 6; ++s)
            for (int m = 0; m <= 2; ++m) maps.push_back({a, s, m});
    return maps;
}

class EveryStoryMap : public ::testing::TestWithParam<Map> {};

// The map from its level file, played by script: every enemy is destroyed
// (a kill, as its cleanup counts it) in the frame it is found, and the
// player is put before each gate that opens, so the waves run as fast as
// they can through every gate to the wave manager's finish.
TEST_P(EveryStoryMap, IsClearedByKillingEveryMonsterAndPassingEveryGate) {
    const Map m = GetParam();
    const int room = story_map_room(m.act, m.stage, m.map);
    test::GameRun game;
    eng::Runtime& run = game.boot_to(room, 0);
    ASSERT_EQ(run.rooms.current(), room);
    run.set_draw_enabled(false);

    int kills = 0;
    int frame = 0;
    const sys_wave_maneger* manager = nullptr;
    for (; frame < kFrameLimit; ++frame) {
        run.frame();
        manager = run.world.first<sys_wave_maneger>();
        ASSERT_NE(manager, nullptr);
        if (manager->finished == 1) break;
        std::vector<eng::InstId> enemies;
        run.world.for_each<sys_entity>([&](sys_entity& e) {
            if (e.t_id == 1) enemies.push_back(e.id());
        });
        for (const eng::InstId id : enemies) run.world.destroy(id);
        kills += static_cast<int>(enemies.size());
        sys_entity* player = run.world.get<sys_entity>(g2().player_id);
        run.world.for_each<parent_wave_gate>([&](parent_wave_gate& gate) {
            if (gate.gate_state != 1 || player == nullptr) return;
            player->x = gate.bbox().left - 64;
            player->y = 200;
        });
    }
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->finished, 1)
        << "stage_wave " << g2().stage_wave << " after " << frame << " frames";
    EXPECT_GT(kills, 0);
    EXPECT_NE(g2().player_id, eng::kNoone);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryStoryMap, ::testing::ValuesIn(every_story_map()),
                         [](const ::testing::TestParamInfo<Map>& i) {
                             return "act_" + std::to_string(i.param.act) + "_" +
                                    std::to_string(i.param.stage) + "_" +
                                    std::to_string(i.param.map);
                         });

}  // namespace
}  // namespace vm
