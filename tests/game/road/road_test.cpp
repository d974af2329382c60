#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/stage/stage_controller.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

std::string script(const char* name) {
    const std::filesystem::path p =
        std::filesystem::path(VESMIRE_SOURCE_DIR) / "tests/game/road" / name;
    std::ifstream in(p);
    EXPECT_TRUE(in) << p;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs n frames, or fewer when the run enters room `until`, and answers
// every room the run was in, in order, from the first frame's.
std::vector<int> rooms_over(test::GameRun& game, int n, int until = -1) {
    std::vector<int> seen;
    for (int i = 0; i < n; ++i) {
        game.frames(1);
        const int room = game.run().rooms.current();
        if (seen.empty() || seen.back() != room) seen.push_back(room);
        if (room == until) break;
    }
    return seen;
}

// The save of a new player who has chosen character 0 (the first start's
// script), started again: the title leads to the lobby.
void choose_first_character(test::GameRun& game) {
    game.start();
    game.feed(script("first_choice.input"));
    const std::vector<int> first = rooms_over(game, 700);
    const std::vector<int> expected = {kRoomLogo,       kRoomTitle,   kRoomLoading,
                                       kRoomCharSelect, kRoomLoading, kRoomTutorial0};
    ASSERT_EQ(first, expected);
}

TEST(Road, ANewPlayersFirstChoiceOwnsTheCharacterAndLeadsIntoTheTutorial) {
    test::GameRun game;
    choose_first_character(game);
    EXPECT_EQ(sv_get(sv_char), 0);
    EXPECT_EQ(sv_get(sv_char_block(0) + cb_owned), 1);
    EXPECT_EQ(g2().stage_difficulty, 0);
}

TEST(Road, TheTitleLeadsThroughTheLobbyAndTheStageInfoIntoActOneStageOne) {
    test::GameRun game;
    choose_first_character(game);
    game.start();
    game.feed(script("act1_stage1.input"));
    // The act 1 opening has no pages yet: the cutscene room passes straight on.
    const std::vector<int> road = rooms_over(game, 1200, story_map_room(1, 1, 0));
    const std::vector<int> expected = {
        kRoomLogo,    kRoomTitle,    kRoomLoading, kRoomLobby,
        kRoomLoading, kRoomCutscene, kRoomLoading, story_map_room(1, 1, 0)};
    EXPECT_EQ(road, expected);
    EXPECT_NE(stage_controller(), nullptr);
}

}  // namespace
}  // namespace vm
