#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/options_popup.h"
#include "game/frontend/pad_popup.h"
#include "game/items/database.h"
#include "game/stage/carry_over.h"
#include "game/stage/game_over.h"
#include "game/stage/modes.h"
#include "game/stage/result.h"
#include "game/stage/spawn_point.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_texts.h"
#include "game/widgets/zui_main.h"
#include "tests/support/game_run.h"
#include "tests/support/quick_play.h"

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

// The same save with the map tutorial marked shown, for the roads that do
// not begin with it.
void choose_first_character_map_tutorial_shown(test::GameRun& game) {
    choose_first_character(game);
    g2().game_tutorial |= kTutorialMapShown;
    x_save_to_file();
}

TEST(Road, ANewPlayersFirstChoiceOwnsTheCharacterAndLeadsIntoTheTutorial) {
    test::GameRun game;
    choose_first_character(game);
    EXPECT_EQ(sv_get(sv_char), 0);
    EXPECT_EQ(sv_get(sv_char_block(0) + cb_owned), 1);
    EXPECT_EQ(g2().stage_difficulty, 0);
}

// The monster spawn points of the room entered: each gives one kill, and
// the copies a champion calls give theirs too.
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
    // The act 1 opening's five pages are turned by touch on the way in.
    const int map0 = story_map_room(1, 1, 0);
    const std::vector<int> road = rooms_over(game, 1200, map0);
    const std::vector<int> to_stage = {kRoomLogo,    kRoomTitle,    kRoomLoading, kRoomLobby,
                                       kRoomLoading, kRoomCutscene, kRoomLoading, map0};
    ASSERT_EQ(road, to_stage);
    EXPECT_EQ(x_get_stage(0, 1, 99), 1) << "the opening is marked shown";
    const int monsters = monster_points(game);
    ASSERT_GT(monsters, 0);
    const int gold = sv_get(sv_gold);
    const int exp = sv_get(g2().sv_char_offset + cb_exp);

    const std::vector<int> through = rooms_over(game, 4500, map0 + 1);
    const std::vector<int> to_map1 = {map0, kRoomLoading, map0 + 1};
    EXPECT_EQ(through, to_map1) << "the portal of map 0 was not reached";
    EXPECT_GE(g2().stage_score[3][0], monsters) << "kills";
    const int exp_won = sv_get(g2().sv_char_offset + cb_exp);
    const int gold_won = sv_get(sv_gold);
    EXPECT_GT(exp_won, exp);
    // Gold falls from only a third of the kills, so a map may pay none.
    EXPECT_GE(gold_won, gold);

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
// then the lobby's map tutorial into act 1 stage 1 through the five pages of
// its opening, its first map fought to the portal and the second left through
// the pause. Each script is fed as its screen comes up, so a fight that takes
// longer does not put the next taps out of step.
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
                // The first visit runs the map tutorial, which ends by pressing Start.
                EXPECT_EQ(game.run().world.count(eng::type_of<m_tutorial>()), 1);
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
    // The map tutorial was shown and saved, and its boost cost the player nothing.
    EXPECT_NE(g2().game_tutorial & kTutorialMapShown, 0u);
    EXPECT_EQ(game.run().world.count(eng::type_of<m_tutorial>()), 0);
    EXPECT_EQ(sv_get(sv_gold), gold_at_start + 1);
    const int monsters = monster_points(game);
    const int gold = sv_get(sv_gold);
    const int exp = sv_get(g2().sv_char_offset + cb_exp);

    const std::vector<int> through = rooms_over(game, 4500, map0 + 1);
    EXPECT_EQ(through, (std::vector<int>{map0, kRoomLoading, map0 + 1}));
    EXPECT_GE(g2().stage_score[3][0], monsters) << "kills";
    // The map 0 script may still hold the pad's arrow: let go, then pause.
    game.feed("0 touch up 0\n");
    game.frames(60);
    game.feed(script("pause_exit.input"));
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

// A tap on a widget where it was last drawn, in the window's pixels, and the
// frames for the widget's answer and any opening or closing to finish.
void tap(test::GameRun& game, eng::InstId widget) {
    const ZuiWidget* w = zui_get(widget);
    ASSERT_NE(w, nullptr) << "no widget " << widget;
    eng::Runtime& r = game.run();
    const eng::Real to_window = static_cast<eng::Real>(r.os.display_size().w) / r.gfx.gui_width();
    const eng::Real x = (w->__dx - w->__ax * w->__sx + w->__width * w->__sx / 2) * to_window;
    const eng::Real y = (w->__dy - w->__ay * w->__sy + w->__height * w->__sy / 2) * to_window;
    game.feed("0 touch down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n1 touch up 0\n");
    game.frames(20);
}

// The options switch the pad on; a gamepad then plays the lobby's road into
// act 1 stage 1, its first map fought to the portal by stick and button.
TEST(Road, WithThePadSwitchedOnInTheOptionsAGamepadFightsTheFirstMapToItsPortal) {
    test::GameRun game;
    choose_first_character_map_tutorial_shown(game);
    game.start();
    game.feed("300 touch down 0 640 360\n301 touch up 0\n");
    const std::vector<int> to_lobby = rooms_over(game, 600, kRoomLobby);
    ASSERT_EQ(to_lobby.back(), kRoomLobby);
    game.frames(40);

    eng::World& world = game.run().world;
    ASSERT_NE(world.first<m_bottom_panel>(), nullptr);
    tap(game, world.first<m_bottom_panel>()->button_option);
    m_popup_setting* options = world.first<m_popup_setting>();
    ASSERT_NE(options, nullptr);
    tap(game, options->button_tab[3]);      // Others
    tap(game, options->button_option[12]);  // the pad
    EXPECT_EQ(g2().pad_option, 1);
    ASSERT_NE(world.first<m_popup_pad>(), nullptr) << "the gamepad help opens";
    tap(game, world.first<m_popup_pad>()->button_close);
    tap(game, options->button_close);
    EXPECT_EQ(world.first<m_popup_setting>(), nullptr);

    game.feed(script("lobby_to_act1_pad.input"));
    const int map0 = story_map_room(1, 1, 0);
    const std::vector<int> to_stage = rooms_over(game, 1000, map0);
    ASSERT_EQ(to_stage.back(), map0);
    const int monsters = monster_points(game);
    const std::vector<int> through = rooms_over(game, 8000, map0 + 1);
    EXPECT_EQ(g2().gamepad_enabled, 1);
    EXPECT_EQ(through, (std::vector<int>{map0, kRoomLoading, map0 + 1}))
        << "the portal of map 0 was not reached";
    EXPECT_GE(g2().stage_score[3][0], monsters) << "kills";
    game.frames(60);
    game.feed(script("pause_exit.input"));
    const std::vector<int> out = rooms_over(game, 1500, kRoomLobby);
    EXPECT_EQ(out.back(), kRoomLobby);

    // The option was saved with the options.
    game.start();
    EXPECT_EQ(g2().pad_option, 1);
}

// Plays the current stage map quickly by script until the room changes, the
// result screen opens or `limit` frames have run.
void play_map_quickly(test::GameRun& game, int limit) {
    eng::Runtime& run = game.run();
    const int room = run.rooms.current();
    for (int n = 0; n < limit && run.rooms.current() == room; ++n) {
        run.frame();
        test::quick_play_step(run);
        if (run.world.first<sys_result_obj>() != nullptr) break;
    }
}

// The rest of act 1 stage 1 after the road's first map: the second map to
// its portal and the third to its boss and clear, then the result screen,
// whose card and Exit lead back to the lobby with what the stage brought
// saved. The maps are played quickly by script; the screens by touch.
TEST(Road, ActOneStageOneRunsOnThroughItsBossToTheResultAndTheLobbyAndIsSaved) {
    test::GameRun game;
    choose_first_character(game);
    game.start();
    game.feed(script("act1_stage1.input"));
    const int map0 = story_map_room(1, 1, 0);
    ASSERT_EQ(rooms_over(game, 6000, map0 + 1).back(), map0 + 1);
    // The script would pause here: the rest is played without it.
    game.feed("0 touch up 0\n");
    const int items_before = database().invencount;

    std::vector<int> seen = {map0 + 1};
    for (int leg = 0; leg < 4 && game.run().world.first<sys_result_obj>() == nullptr; ++leg) {
        play_map_quickly(game, 8000);
        const int room = game.run().rooms.current();
        if (seen.back() != room) seen.push_back(room);
        if (room == kRoomLoading) {
            ASSERT_EQ(rooms_over(game, 300, map0 + 2).back(), map0 + 2);
            seen.push_back(map0 + 2);
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{map0 + 1, kRoomLoading, map0 + 2}));
    const auto* result = game.run().world.first<sys_result_obj>();
    ASSERT_NE(result, nullptr) << "the boss map's clear opens the result screen";
    for (int i = 0; i < 1500 && result->score_phase != 3; ++i) game.frames(1);
    ASSERT_EQ(result->score_phase, 3) << "the reward cards come up";
    const int gold = sv_get(sv_gold);
    const int exp = sv_get(sv_char_block(0) + cb_exp);
    const int items = database().invencount;
    EXPECT_GE(items, items_before);
    game.feed(script("result_card.input"));
    ASSERT_EQ(rooms_over(game, 1500, kRoomLobby).back(), kRoomLobby);
    // The card gave gold or an item.
    EXPECT_TRUE(sv_get(sv_gold) > gold || database().invencount > items);
    const int gold_left = sv_get(sv_gold);
    const int exp_left = sv_get(sv_char_block(0) + cb_exp);
    const int items_left = database().invencount;
    EXPECT_GE(exp_left, exp);
    // Stage 1 is marked cleared and stage 2 is open.
    EXPECT_NE(x_get_stage(0, 1, 1) & stage_cleared_flag(0), 0);
    EXPECT_NE(x_get_stage(0, 1, 2) & kStageUnlocked, 0);

    game.start();
    EXPECT_NE(x_get_stage(0, 1, 2) & kStageUnlocked, 0);
    EXPECT_EQ(sv_get(sv_gold), gold_left);
    EXPECT_EQ(sv_get(sv_char_block(0) + cb_exp), exp_left);
    EXPECT_EQ(database().invencount, items_left);
}

// The memory soak's later rounds (scripts/soak.sh): after the road once, the
// walk script goes from the lobby into act 1 stage 1 and out through the
// pause again and again, and no round adds anything up: no experience, no
// gold, no item, no tutorial waiting at the next lobby visit, which would
// put the blind script off its road.
TEST(Road, TheSoaksWalkRoundsGoIntoTheStageAndBackWithNothingAddedUp) {
    test::GameRun game;
    choose_first_character(game);
    game.start();
    game.feed(script("act1_stage1.input"));
    const int map0 = story_map_room(1, 1, 0);
    ASSERT_EQ(rooms_over(game, 6000, map0 + 1).back(), map0 + 1);
    ASSERT_EQ(rooms_over(game, 1000, kRoomLobby).back(), kRoomLobby);
    const int gold = sv_get(sv_gold);
    const int exp = sv_get(sv_char_block(0) + cb_exp);
    const int items = database().invencount;
    const unsigned tutorials = g2().game_tutorial;
    for (int round = 0; round < 3; ++round) {
        // Fed on the lobby's arrival, a little before the soak's round would.
        game.feed(script("stage_walk.input"));
        std::vector<int> seen = rooms_over(game, 700, map0);
        for (int room : rooms_over(game, 600, kRoomLobby))
            if (room != seen.back()) seen.push_back(room);
        const std::vector<int> there_and_back = {kRoomLobby, kRoomLoading, map0, kRoomLoading,
                                                 kRoomLobby};
        ASSERT_EQ(seen, there_and_back) << "round " << round;
        EXPECT_EQ(sv_get(sv_gold), gold) << "round " << round;
        EXPECT_EQ(sv_get(sv_char_block(0) + cb_exp), exp) << "round " << round;
        EXPECT_EQ(database().invencount, items) << "round " << round;
        EXPECT_EQ(g2().game_tutorial, tutorials) << "round " << round;
        EXPECT_EQ(game.run().world.count(eng::type_of<m_tutorial>()), 0) << "round " << round;
    }
}

// A save whose first character has every stage of acts 1 and 2 open, so
// that both challenge modes are: defence opens with act 1's last stage,
// survival with act 2's.
void open_both_modes(test::GameRun& game) {
    choose_first_character_map_tutorial_shown(game);
    for (int stage = 1; stage <= 6; ++stage) {
        x_set_stage(0, 1, stage, kStageUnlocked);
        x_set_stage(0, 2, stage, kStageUnlocked);
    }
    x_save_to_file();
}

// From the title through the challenge page into a mode room by the script,
// five waves fought by the quick-play step, then the player's death: the
// game-over banner, the result screen and its Exit to the lobby, with the
// run's end saved.
void play_a_mode(const char* input, int room, const char* stage_last) {
    test::GameRun game;
    open_both_modes(game);
    game.start();
    game.feed(script(input));
    const std::vector<int> road = rooms_over(game, 1200, room);
    ASSERT_EQ(road, (std::vector<int>{kRoomLogo, kRoomTitle, kRoomLoading, kRoomLobby, kRoomLoading,
                                      room}));
    eng::Runtime& run = game.run();
    const auto* mode = run.world.first<sys_mode_maneger>();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->wave, 1);
    const int gold = sv_get(sv_gold);

    for (int n = 0; n < 12000 && mode->wave < 6; ++n) {
        run.frame();
        test::quick_play_step(run);
    }
    ASSERT_EQ(mode->wave, 6) << "five waves were fought";
    EXPECT_EQ(g2().stage_lv, 6);
    EXPECT_EQ(g2().stage_score[1][3], 5 * 500) << "a wave's bonus points";
    EXPECT_GT(g2().stage_score[3][0], 0) << "kills";
    EXPECT_GT(g2().stage_score[1][0], 0) << "play time";

    // The death: the banner, then the result, which the Exit leaves.
    auto* player = run.world.get<sys_entity>(g2().player_id);
    ASSERT_NE(player, nullptr);
    player->e_status_1[1] = 0;
    bool banner = false;
    const sys_result_obj* result = nullptr;
    for (int n = 0; n < 900 && result == nullptr; ++n) {
        run.frame();
        banner = banner || run.world.first<sys_gameover_obj>() != nullptr;
        result = run.world.first<sys_result_obj>();
    }
    EXPECT_TRUE(banner) << "the game-over banner came first";
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(mode->lose_check, 1);
    EXPECT_EQ(result->get_exp, 0) << "a mode grants no stage experience";
    EXPECT_EQ(result->battle_score, x_calculate_score_mode(room == kRoomSurvival ? 1 : 0));
    EXPECT_GE(result->battle_score, 5 * 500);
    for (int n = 0; n < 1500 && result->score_phase != 4; ++n) run.frame();
    ASSERT_EQ(result->score_phase, 4);
    game.frames(90);  // Exit shows 70 HUD ticks after the count
    tap(game, result->button_close);
    ASSERT_EQ(rooms_over(game, 600, kRoomLobby).back(), kRoomLobby);
    EXPECT_EQ(run.world.first<sys_pc_info_obj>(), nullptr) << "the run is over";
    EXPECT_EQ(g2().stage_difficulty, 0);
    const int gold_left = sv_get(sv_gold);
    EXPECT_GE(gold_left, gold);

    game.start();
    EXPECT_EQ(g2().stage_last, stage_last) << "the lobby reopens on the mode";
    EXPECT_EQ(sv_get(sv_gold), gold_left);
}

TEST(Road, FromTheChallengePageADefenceRunFightsFiveWavesAndItsLossLeadsThroughTheResult) {
    play_a_mode("mode_defence.input", kRoomDefence, "1,0,0");
}

TEST(Road, FromTheChallengePageASurvivalRunFightsFiveWavesAndItsLossLeadsThroughTheResult) {
    play_a_mode("mode_survival.input", kRoomSurvival, "1,1,0");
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
constexpr std::uint64_t kMap0FightHash = 15018070824061135733ull;

TEST(Road, AScriptedFightInAStageReplaysToThePinnedState) {
    const std::uint64_t hash = map0_fight(1500);
    EXPECT_EQ(map0_fight(1500), hash);
    EXPECT_EQ(hash, kMap0FightHash);
}

}  // namespace
}  // namespace vm
