#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/stage/result.h"
#include "game/stage/spawn_point.h"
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

// The monster spawn points of the room entered: each gives one kill.
int monster_points(test::GameRun& game) {
    int n = 0;
    game.run().world.for_each<parent_entity_creater>(
        [&](const parent_entity_creater& p) { n += p.is_player == 0 ? 1 : 0; });
    return n;
}

TEST(Road, TheTitleLeadsThroughTheLobbyIntoActOneStageOneWhoseFirstMapIsFoughtToItsPortalAndSaved) {
    test::GameRun game;
    choose_first_character(game);
    game.start();
    game.feed(script("act1_stage1.input"));
    // The act 1 opening has no pages yet: the cutscene room passes straight on.
    const int map0 = story_map_room(1, 1, 0);
    const std::vector<int> road = rooms_over(game, 1200, map0);
    const std::vector<int> to_stage = {kRoomLogo,    kRoomTitle,    kRoomLoading, kRoomLobby,
                                       kRoomLoading, kRoomCutscene, kRoomLoading, map0};
    ASSERT_EQ(road, to_stage);
    const int monsters = monster_points(game);
    ASSERT_GT(monsters, 0);
    const int gold = sv_get(sv_gold);
    const int exp = sv_get(g2().sv_char_offset + cb_exp);

    const std::vector<int> through = rooms_over(game, 4500, map0 + 1);
    const std::vector<int> to_map1 = {map0, kRoomLoading, map0 + 1};
    EXPECT_EQ(through, to_map1) << "the portal of map 0 was not reached";
    EXPECT_EQ(g2().stage_score[3][0], monsters) << "kills";
    const int exp_won = sv_get(g2().sv_char_offset + cb_exp);
    const int gold_won = sv_get(sv_gold);
    EXPECT_GT(exp_won, exp);
    EXPECT_GT(gold_won, gold);

    // The pause's Exit saves on the way back to the lobby: a new start reads
    // what the stage brought.
    const std::vector<int> out = rooms_over(game, 1500, kRoomLobby);
    const std::vector<int> to_lobby = {map0 + 1, kRoomLoading, kRoomLobby};
    EXPECT_EQ(out, to_lobby);
    const int exp_left = sv_get(sv_char_block(0) + cb_exp);
    const int gold_left = sv_get(sv_gold);
    EXPECT_GE(exp_left, exp_won);
    EXPECT_GE(gold_left, gold_won);
    game.start();
    EXPECT_EQ(sv_get(sv_char_block(0) + cb_exp), exp_left);
    EXPECT_EQ(sv_get(sv_gold), gold_left);
}

// A new player's whole road in one run, by input alone: the first choice,
// both tutorial rooms fought through, a reward card and the result's Exit,
// then the lobby into act 1 stage 1, its first map fought to the portal and
// the second left through the pause. Each script is fed as its screen comes
// up, so a fight that takes longer does not put the next taps out of step.
TEST(Road, ANewPlayerPlaysBothTutorialRoomsThenActOneStageOneInOneRun) {
    test::GameRun game;
    game.boot();
    game.feed(script("tutorial_rooms.input"));
    const int gold_at_start = sv_get(sv_gold);

    bool card_fed = false;
    std::vector<int> seen;
    const int map0 = story_map_room(1, 1, 0);
    for (int i = 0; i < 30000 && game.run().rooms.current() != map0; ++i) {
        game.frames(1);
        const int room = game.run().rooms.current();
        if (seen.empty() || seen.back() != room) {
            seen.push_back(room);
            if (room == kRoomLobby) {
                // The tutorial's card gives one gold, saved by the pick.
                EXPECT_EQ(sv_get(sv_gold), gold_at_start + 1);
                game.feed(script("lobby_to_act1.input"));
            }
        }
        const auto* result = game.run().world.first<sys_result_obj>();
        if (!card_fed && room == kRoomTutorial1 && result != nullptr && result->score_phase == 3) {
            card_fed = true;
            game.feed(script("result_card.input"));
        }
    }
    const std::vector<int> to_stage = {kRoomLogo,    kRoomTitle,
                                       kRoomLoading, kRoomCharSelect,
                                       kRoomLoading, kRoomTutorial0,
                                       kRoomLoading, kRoomTutorial1,
                                       kRoomLoading, kRoomLobby,
                                       kRoomLoading, kRoomCutscene,
                                       kRoomLoading, map0};
    ASSERT_EQ(seen, to_stage);
    EXPECT_TRUE(card_fed) << "the combat room's clear opens the result screen";
    const int monsters = monster_points(game);
    const int gold = sv_get(sv_gold);
    const int exp = sv_get(g2().sv_char_offset + cb_exp);

    const std::vector<int> through = rooms_over(game, 4500, map0 + 1);
    EXPECT_EQ(through, (std::vector<int>{map0, kRoomLoading, map0 + 1}));
    EXPECT_EQ(g2().stage_score[3][0], monsters) << "kills";
    const std::vector<int> out = rooms_over(game, 1500, kRoomLobby);
    EXPECT_EQ(out, (std::vector<int>{map0 + 1, kRoomLoading, kRoomLobby}));
    const int exp_left = sv_get(sv_char_block(0) + cb_exp);
    const int gold_left = sv_get(sv_gold);
    EXPECT_GT(exp_left, exp);
    EXPECT_GT(gold_left, gold);

    // What the road brought is in the save, the first choice's tutorial flag
    // with it.
    game.start();
    EXPECT_EQ(sv_get(sv_char_block(0) + cb_exp), exp_left);
    EXPECT_EQ(sv_get(sv_gold), gold_left);
    EXPECT_NE(g2().game_tutorial & 1u, 0u);
}

std::uint64_t map0_fight(int frames) {
    test::GameRunOptions o;
    o.launch = eng::Launch{story_map_room(1, 1, 0), 0};
    test::GameRun game(o);
    game.start();
    game.feed(script("map0_fight.input"));
    game.frames(frames);
    EXPECT_EQ(game.run().rooms.current(), story_map_room(1, 1, 0));
    EXPECT_GT(g2().stage_score[3][0], 0) << "the script no longer reaches the fight";
    return game.state_hash();
}

// Pinned: a change that moves it changes what the game does in a stage and
// says so in its commit.
constexpr std::uint64_t kMap0FightHash = 16000151307153807326ull;

TEST(Road, AScriptedFightInAStageReplaysToThePinnedState) {
    const std::uint64_t hash = map0_fight(1500);
    EXPECT_EQ(map0_fight(1500), hash);
    EXPECT_EQ(hash, kMap0FightHash);
}

}  // namespace
}  // namespace vm
