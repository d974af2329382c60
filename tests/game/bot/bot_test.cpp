#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "tests/support/bot.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// A run entered by launch (the loading room, then the stage's first map), as
// the program's --room and --character start one.
test::GameRunOptions launch(int room, int character) {
    test::GameRunOptions o;
    o.launch = eng::Launch{room, character};
    return o;
}

// Pinned per character: a change that moves one changes what the game does
// in act 1 stage 1 (or how the bot plays it) and says so in its commit.
constexpr std::array<std::uint64_t, 3> kActOneStageOneHash = {
    1508134063890607503ull, 11250048381549159374ull, 14896327926582433178ull};

class BotStage : public ::testing::TestWithParam<int> {};

// The whole of act 1 stage 1 by input alone: its three maps fought through
// their gates and portals, the boss, the result's card and Exit, and back in
// the lobby with the stage marked cleared.
TEST_P(BotStage, PlaysActOneStageOneFromItsLoadingRoomToTheClearByInputAlone) {
    const int character = GetParam();
    test::GameRun game(launch(story_map_room(1, 1, 0), character));
    game.start();
    test::Bot bot(game);
    const test::BotRunReport r = bot.play_stage(60 * 60 * 8);
    EXPECT_EQ(r.outcome, test::BotOutcome::cleared) << r.why << "\n" << r.last_inputs;
    EXPECT_EQ(r.room, story_map_room(1, 1, 2));
    EXPECT_EQ(game.run().rooms.current(), kRoomLobby);
    EXPECT_NE(x_get_stage(character, 1, 1) & stage_cleared_flag(0), 0);
    EXPECT_NE(x_get_stage(character, 1, 2) & kStageUnlocked, 0);
    EXPECT_GT(r.kills, 0);
    EXPECT_GT(r.exp, 0);
    EXPECT_GT(r.mean_frame_us, 0);
    EXPECT_EQ(game.state_hash(), kActOneStageOneHash[static_cast<std::size_t>(character)]);
}

INSTANTIATE_TEST_SUITE_P(EachCharacter, BotStage, ::testing::Values(0, 1, 2));

// A run that stops making progress ends as stuck and says where, with the
// inputs that led there, instead of playing on.
TEST(Bot, ARunWithoutProgressEndsAsStuckNamingTheRoomTheWaveAndTheLastInputs) {
    test::GameRun game(launch(story_map_room(1, 1, 0), 0));
    game.start();
    test::BotOptions o;
    o.stuck_frames = 90;
    test::Bot bot(game, o);
    const test::BotRunReport r = bot.play_stage(60 * 60);
    ASSERT_EQ(r.outcome, test::BotOutcome::stuck);
    EXPECT_EQ(r.room, story_map_room(1, 1, 0));
    EXPECT_GE(r.wave, 0);
    EXPECT_LT(r.frames, 60 * 60);
    EXPECT_NE(r.why.find("room 13"), std::string::npos) << r.why;
    EXPECT_NE(r.last_inputs.find("touch"), std::string::npos) << r.last_inputs;
}

// Beyond its depth, a new character falls; the revive offer is taken as
// often as allowed and refused after that, which leaves the stage lost.
TEST(Bot, TheReviveOfferIsTakenAsOftenAsAllowedThenRefusedAndTheRunIsLost) {
    test::GameRun game(launch(story_map_room(2, 1, 0), 0));
    game.start();
    sv_set(sv_gold, 100000);
    test::BotOptions o;
    o.revives_allowed = 1;
    test::Bot bot(game, o);
    const test::BotRunReport r = bot.play_stage(60 * 60 * 5);
    EXPECT_EQ(r.outcome, test::BotOutcome::lost) << r.why;
    EXPECT_EQ(r.deaths, 2);
    EXPECT_EQ(r.revives, 1);
    EXPECT_EQ(game.run().rooms.current(), kRoomLobby);
    EXPECT_LT(sv_get(sv_gold), 100000) << "the revive was paid";
    EXPECT_NE(r.why.find("fell"), std::string::npos) << r.why;
}

// A challenge mode is played to its loss: the result screen's Exit leads
// back to the lobby.
TEST(Bot, ADefenceRunIsPlayedToItsLossAndThroughItsResultToTheLobby) {
    test::GameRun game(launch(kRoomDefence, 0));
    game.start();
    test::Bot bot(game);
    const test::BotRunReport r = bot.play_stage(60 * 60 * 5);
    EXPECT_EQ(r.outcome, test::BotOutcome::lost) << r.why;
    EXPECT_EQ(r.room, kRoomDefence);
    EXPECT_GE(r.wave, 1);
    EXPECT_GT(r.kills, 0);
    EXPECT_EQ(game.run().rooms.current(), kRoomLobby);
}

// The frame limit ends a run that is still going.
TEST(Bot, TheFrameLimitEndsARunAsATimeout) {
    test::GameRun game(launch(story_map_room(1, 1, 0), 2));
    game.start();
    test::Bot bot(game);
    const test::BotRunReport r = bot.play_stage(200);
    EXPECT_EQ(r.outcome, test::BotOutcome::timeout);
    EXPECT_EQ(r.frames, 200);
    EXPECT_FALSE(r.why.empty());
}

}  // namespace
}  // namespace vm
