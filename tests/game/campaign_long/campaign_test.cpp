#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/stage/result.h"
#include "tests/support/bot_lobby.h"
#include "tests/support/game_run.h"
#include "tests/support/quick_play.h"

namespace vm {
namespace {

// The road's scripted fight through both tutorial rooms, from the frame the
// first room is entered (the script counts from the boot, which enters it
// at frame 544).
std::string tutorial_fight() {
    std::ifstream in(std::filesystem::path(VESMIRE_SOURCE_DIR) /
                     "tests/game/road/tutorial_rooms.input");
    std::string line, out;
    constexpr int kEntry = 544, kFightFrom = 700;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const int frame = std::stoi(line);
        if (frame < kFightFrom) continue;
        out += std::to_string(frame - kEntry) + line.substr(line.find(' ')) + "\n";
    }
    return out;
}

int room(test::GameRun& game) {
    return game.run().rooms.current();
}

TEST(Campaign, FrontToLobbyAndFirstStage) {
    test::GameRun game;
    game.boot();
    test::LobbyBot lobby(game);
    ASSERT_TRUE(lobby.title_to_tutorial(0)) << lobby.why() << "\n" << lobby.log();
    game.feed(tutorial_fight());
    ASSERT_TRUE(lobby.answer_result(30000)) << lobby.why();
    ASSERT_TRUE(lobby.settle()) << lobby.why() << "\n" << lobby.log();
    lobby.visit();
    ASSERT_TRUE(lobby.start_stage(1, 1, 0)) << lobby.why() << "\n" << lobby.log();
    for (int i = 0; i < 600 && room(game) != kRoomCutscene; ++i) game.frames(1);
    EXPECT_TRUE(lobby.play_cutscene());
    for (int i = 0; i < 600 && room(game) != story_map_room(1, 1, 0); ++i) game.frames(1);
    EXPECT_EQ(room(game), story_map_room(1, 1, 0)) << lobby.log();
    std::printf("%s", lobby.log().c_str());
}

}  // namespace
}  // namespace vm
