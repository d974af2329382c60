#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage/wave_manager.h"
#include "tests/support/game_run.h"
#include "tests/support/quick_play.h"

namespace vm {
namespace {

// Far more frames than any map needs with every monster dying as it comes.
constexpr int kFrameLimit = 8000;

struct Map {
    int room;
    std::string name;
    // The wave the map finishes at, where it matters (the tutorials' hints
    // follow the waves to their clear banner); -1 any.
    int end_wave = -1;
};

std::vector<Map> every_wave_map() {
    std::vector<Map> maps;
    for (int a = 1; a <= 4; ++a)
        for (int s = 1; s <= 6; ++s)
            for (int m = 0; m <= 2; ++m)
                maps.push_back({story_map_room(a, s, m), "act_" + std::to_string(a) + "_" +
                                                             std::to_string(s) + "_" +
                                                             std::to_string(m)});
    maps.push_back({kRoomTutorial0, "tutorial_0", 6});
    maps.push_back({kRoomTutorial1, "tutorial_1", 4});
    return maps;
}

class EveryWaveMap : public ::testing::TestWithParam<Map> {};

// The map from its level file, played by script: every enemy is put out of
// HP in the frame it is found, and the player before each gate that opens,
// so the waves run as fast as they can through every gate to the wave
// manager's finish.
TEST_P(EveryWaveMap, IsClearedByKillingEveryMonsterAndPassingEveryGate) {
    const Map& m = GetParam();
    const int room = m.room;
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
        kills += test::quick_play_step(run);
    }
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->finished, 1)
        << "stage_wave " << g2().stage_wave << " after " << frame << " frames";
    if (m.end_wave >= 0) {
        EXPECT_EQ(g2().stage_wave, m.end_wave);
    }
    if (room != kRoomTutorial0) {
        EXPECT_GT(kills, 0);  // the movement tutorial has no monsters
    }
    EXPECT_NE(g2().player_id, eng::kNoone);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryWaveMap, ::testing::ValuesIn(every_wave_map()),
                         [](const ::testing::TestParamInfo<Map>& i) { return i.param.name; });

}  // namespace
}  // namespace vm
