#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// A first start on an 800 x 480 display (touches in GUI pixels), the lobby
// with character 1, then six seconds of play: an act on the map, the tip
// popup opened and closed with the back key, the stat tab, whose window
// tutorial starts on this first visit, and a drag that its first caption
// takes as a tap (so the run ends at its third step, the flag saved).
constexpr const char* kLobbyScript = R"(30 touch down 0 348 232
31 touch up 0
80 touch down 0 730 452
81 touch up 0
140 key down 8
141 key up 8
180 touch down 0 336 424
181 touch up 0
260 touch down 0 400 240
262 touch move 0 380 250
263 touch up 0
)";

test::GameRunOptions on_800_by_480() {
    test::GameRunOptions o;
    o.os.display = {800, 480};
    o.os.window = {800, 480};
    return o;
}

std::uint64_t lobby_run(test::GameRun& game) {
    game.boot_to(kRoomLobby, 1);
    game.feed(kLobbyScript);
    game.frames(360);
    EXPECT_EQ(game.run().rooms.current(), kRoomCharacter) << "the script no longer reaches the tab";
    return game.state_hash();
}

// Pinned: a change that moves it changes what the game does and says so in
// its commit.
constexpr std::uint64_t kLobbyRunHash = 11339451388428437835ull;

TEST(Determinism, AScriptedLobbyRunReplaysToThePinnedState) {
    test::GameRun first(on_800_by_480());
    const std::uint64_t hash = lobby_run(first);
    test::GameRun second(on_800_by_480());
    EXPECT_EQ(lobby_run(second), hash);
    EXPECT_EQ(hash, kLobbyRunHash);
}

TEST(Determinism, TheStateHashFoldsTheGamesOwnFields) {
    test::GameRun game(on_800_by_480());
    const std::uint64_t before = lobby_run(game);
    sv_add(sv_gold, 1);
    const std::uint64_t gold = game.state_hash();
    EXPECT_NE(gold, before);
    x_set_stage(0, 2, 3, 1);
    const std::uint64_t stage = game.state_hash();
    EXPECT_NE(stage, gold);
    g2().remind_step -= 0.25;
    EXPECT_NE(game.state_hash(), stage);
}

}  // namespace
}  // namespace vm
