/*
 * Character growth is checked here from its formulas up to whole level-ups. The first tests
 * compare the experience, bonus, price and cap functions with fixed tables. The rest run in a
 * fixture with its own save folder and follow two paths: re_stat_get_exp raises the player's actor
 * in a stage and mirrors it to the value store without saving, while re_pc_give_exp works on the
 * store in the lobby and saves on a level-up. Either path gives at most one level an award and
 * drops the surplus.
 */
#include "game/items/progression.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/data/skill_links.h"
#include "game/effects/screen_flash.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/level_up_burst.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"
#include "game/widgets/black.h"
#include "game/widgets/zui_main.h"
#include "tests/game/data/entity_build_fixture.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

TEST(Progression, ExperienceCurveMatchesTheLevelTable) {
    struct Case {
        int level, needed;
    };
    // The pairs 23 and 24, and 71 and 72, lie on both sides of a jump in the curve: the step from
    // 71 to 72 adds 2593843, the one from 79 to 80 just 291239.
    const Case cases[] = {
        {0, 0},        {1, 393},      {2, 1152},     {3, 2326},     {10, 24743},
        {23, 149347},  {24, 192724},  {36, 580243},  {48, 1383404}, {60, 2906094},
        {71, 4398670}, {72, 6992513}, {79, 8872154}, {80, 9163393},
    };
    for (const Case& c : cases) EXPECT_EQ(re_get_next_exp(c.level), c.needed) << c.level;
}

TEST(Progression, ExperienceCurveGrowsWithEveryLevel) {
    // Covers the levels that the table above leaves out: a slip in the formula between two of its
    // rows would show as a need that stalls or falls.
    for (int level = 0; level < 80; ++level)
        EXPECT_LT(re_get_next_exp(level), re_get_next_exp(level + 1)) << level;
}

TEST(Progression, SpecialStatBonusesMatchTheUpgradeTable) {
    struct Case {
        int level, base10, base5;
    };
    // A bonus is base x level x a multiplier that rises in steps: 1.1 at levels 1 to 6, 1.2 at 7,
    // 1.3 at 13, 1.5 at 25, 1.7 at 37 and 1.8 at 49. Halves round up: level 3 with base 5 gives
    // 16.5, so 17.
    const Case cases[] = {
        {1, 11, 6},     {3, 33, 17},    {6, 66, 33},    {7, 84, 42},    {13, 169, 85},
        {25, 375, 188}, {37, 629, 315}, {43, 731, 366}, {49, 882, 441}, {71, 1278, 639},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(re_pc_get_spstat_value(c.level, 10), c.base10) << c.level;
        EXPECT_EQ(re_pc_get_spstat_value(c.level, 5), c.base5) << c.level;
    }
}

TEST(Progression, SpecialStatBonusHasNoStepAtFortyThree) {
    // 42 and 43 share the multiplier 1.7; 48 and 49 straddle the last step.
    EXPECT_EQ(re_pc_get_spstat_value(42, 10), 714);
    EXPECT_EQ(re_pc_get_spstat_value(48, 10), 816);
    // Level zero and negative levels give no bonus, rather than a negative one.
    EXPECT_EQ(re_pc_get_spstat_value(0, 5), 0);
    EXPECT_EQ(re_pc_get_spstat_value(-3, 5), 0);
}

TEST(Progression, SpecialStatPricesMatchTheUpgradeTable) {
    struct Case {
        int level, base125, base100;
    };
    // Prices follow the same form with steeper multipliers: 1 up to level 6, then 1.5 at 7, 2 at
    // 13, 3 at 25, 4 at 37 and 4.5 at 49. Level 7 with base 125 gives 1312.5, rounded to 1313.
    const Case cases[] = {
        {1, 125, 100},      {3, 375, 300},      {6, 750, 600},      {7, 1313, 1050},
        {13, 3250, 2600},   {25, 9375, 7500},   {37, 18500, 14800}, {43, 21500, 17200},
        {49, 27563, 22050}, {71, 39938, 31950},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(re_pc_get_spstat_price(c.level, 125), c.base125) << c.level;
        EXPECT_EQ(re_pc_get_spstat_price(c.level, 100), c.base100) << c.level;
    }
    // One multiplier from 37 to 48, a jump at 49.
    EXPECT_EQ(re_pc_get_spstat_price(42, 125), 21000);
    EXPECT_EQ(re_pc_get_spstat_price(48, 125), 24000);
}

TEST(Progression, SpecialStatCapFollowsTheCharacterLevelInSteps) {
    struct Case {
        int level, char_level, mode, result;
    };
    // Modes 1 and 2 answer the cap, the character level rounded up to a multiple of 6: 12 stays
    // 12, 13 gives 18. Mode 0 answers whether a stat level is allowed: 7 is over the cap of 6 at
    // character level 6 but within the 12 at level 7. From 72 on it is -1, even at character level
    // 80, where the cap would be 84.
    const Case cases[] = {
        {72, 1, 0, -1}, {72, 80, 0, -1}, {7, 6, 0, 0},   {7, 7, 0, 1},   {6, 1, 0, 1},
        {71, 80, 0, 1}, {5, 1, 1, 6},    {1, 12, 1, 12}, {1, 13, 2, 18}, {1, 80, 1, 84},
    };
    for (const Case& c : cases)
        EXPECT_EQ(re_pc_get_spstat_cap(c.level, c.char_level, c.mode), c.result)
            << c.level << " at " << c.char_level << " mode " << c.mode;
}

TEST(Progression, StageRewardCounterCountsEveryRowToItsOwnEnd) {
    // An entry counts when its bit 16 is set, whatever the other bits are: 16, 31, 20 and 48 here.
    // The rows differ in length and one is empty, so no row may be read by the length of another.
    const std::vector<std::vector<int>> grid = {{16, 1, 31}, {}, {2, 16 | 4, 0, 0, 48}, {8}};
    EXPECT_EQ(re_pc_get_stage_statspoint(grid), 4);
    EXPECT_EQ(re_pc_get_stage_statspoint({}), 0);
}

// A run with a save folder of its own, character 0 current at level 1.
class Experience : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // saves.
        dir_ = fs::temp_directory_path() /
               ("vesmire_exp_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        eng::RuntimeOptions options;
        options.data_dir = dir_;
        run_ = std::make_unique<eng::Runtime>(options);
        global2_create();
        g2().device_gui_h = 480;
        re_db_skill_init();
        re_pc_skill_init();
        x_set_character(0);
        sv_set(block() + cb_owned, 1);
        sv_set(block() + cb_level, 1);
    }
    void TearDown() override {
        // The runtime goes first, so that it no longer uses the folder when that is deleted.
        run_.reset();
        fs::remove_all(dir_);
    }
    static int block() { return sv_char_block(0); }
    // Reads the value store in memory, not the save file; saved() looks at the file.
    static int stored(int offset) { return sv_get(block() + offset); }

    // The player's actor built from the stored level, hurt so that a refill shows.
    sys_entity& player() {
        // The level and experience are taken from the store at this moment, so a test that wants
        // another level must store it before calling this.
        auto* actor = run_->world.create<sys_entity>(200, 300);
        EntityInputs in;
        in.char_level = stored(cb_level);
        in.char_next_exp = re_get_next_exp(stored(cb_level));
        in.char_exp = stored(cb_exp);
        // Assigns just the table part of the actor, leaving its id and its place in the world as
        // they are.
        static_cast<EntityTables&>(*actor) = test::build_entity(0, in);
        actor->e_status_1[1] = 1;
        actor->e_status_1[3] = 0;
        // In-stage awards go to the actor registered here and are ignored for others.
        g2().player_id = actor->id();
        return *actor;
    }
    template <class T>
    std::vector<T*> all() {
        const eng::TypeId t = eng::type_of<T>();
        std::vector<T*> out;
        // A class that has no registered type has no instances either, so the answer is an empty
        // list and no snapshot is asked for.
        if (t == eng::kNoType) return out;
        for (eng::Instance* i : run_->world.snapshot(t)) out.push_back(static_cast<T*>(i));
        return out;
    }
    bool saved() const {
        // Lets file work still under way finish, so that a late write is not taken for no save.
        run_->fs.settle();
        return fs::exists(dir_ / "p0.dat");
    }

    fs::path dir_;
    std::unique_ptr<eng::Runtime> run_;
};

TEST_F(Experience, InStageAwardBelowTheNeedOnlyAddsAndMirrorsTheExperience) {
    auto* hud = run_->world.create<sys_interface>(0, 0);
    hud->exp_bar_max = 800;
    sys_entity& actor = player();
    g2().interface_id = hud->target_id = actor.id();
    // One short of the 393 needed at level 1, so the bar is to stand at 392 / 393 of its 800,
    // about 797.96.
    re_stat_get_exp(actor.id(), 392);
    EXPECT_EQ(actor.e_status_0[1][1], 1);
    EXPECT_EQ(actor.e_status_0[2][1], 392);
    EXPECT_EQ(stored(cb_exp), 392);
    EXPECT_EQ(stored(cb_level), 1);
    EXPECT_DOUBLE_EQ(hud->exp_, 392.0 / 393.0 * 800);
    EXPECT_TRUE(all<eff_lvup>().empty());
    EXPECT_EQ(g2().did_level_up, 0);
}

TEST_F(Experience, InStageLevelUpRaisesOneLevelAndAsksForItsEffects) {
    auto* hud = run_->world.create<sys_interface>(0, 0);
    sys_entity& actor = player();
    // Put up first to show that the level banner replaces what is there instead of joining it.
    re_hud_game_hmsg(0, "an older banner", 0, 0, 0, 1, 60);
    sv_set(block() + cb_free_points, 5);

    // 5000 at level 1 is far past the need and still gives one level.
    re_stat_get_exp(actor.id(), 5000);
    EXPECT_EQ(actor.e_status_0[1][1], 2);
    // The need is now that of level 2. The 4607 points beyond the first 393 are not carried over.
    EXPECT_EQ(actor.e_status_0[2][0], 1152);
    EXPECT_EQ(actor.e_status_0[2][1], 0);
    EXPECT_EQ(stored(cb_level), 2);
    EXPECT_EQ(stored(cb_exp), 0);
    EXPECT_EQ(stored(cb_free_points), 7);
    // Stats recomputed for level 2, then HP and SP full.
    EXPECT_GT(actor.e_status_1[0], 1);
    // The fixture left HP at 1 and SP at 0, so equality with the maximum proves a refill.
    EXPECT_EQ(actor.e_status_1[1], actor.e_status_1[0]);
    EXPECT_EQ(actor.e_status_1[3], actor.e_status_1[2]);
    EXPECT_EQ(g2().did_level_up, 1);
    EXPECT_EQ(g2().skill_learn_notice, re_pc_get_learn_lv(2));
    EXPECT_EQ(hud->target_id, actor.id());

    const auto bursts = all<eff_lvup>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->target_id, actor.id());
    EXPECT_EQ(bursts[0]->x, 200);

    const auto banners = all<sys_hud_game_hmsg>();
    ASSERT_EQ(banners.size(), 1u);  // the older one was removed
    EXPECT_EQ(banners[0]->hud_string, loc().LANG_LEVEL + " 2");
    EXPECT_EQ(banners[0]->dy, 120);
    EXPECT_EQ(banners[0]->hud_string_color, 16777215u);
    EXPECT_EQ(banners[0]->hud_color, 66305u);
    EXPECT_EQ(banners[0]->hud_glow_color, 8454028u);
    EXPECT_EQ(banners[0]->hud_glow_blend, 1);
    EXPECT_EQ(banners[0]->time, 180);
    EXPECT_EQ(banners[0]->string_xscale, 1.6);
    EXPECT_EQ(banners[0]->string_yscale, 1.4);

    const auto flashes = all<sys_screen_flash>();
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->type, 0);
    EXPECT_EQ(flashes[0]->image_blend, 0u);
    EXPECT_EQ(flashes[0]->screen_power, 0.5);
    EXPECT_EQ(flashes[0]->effect_speed, 1);
    EXPECT_EQ(flashes[0]->draw_gui, 0);
    EXPECT_EQ(flashes[0]->depth, 10);

    // The level-up also throws a wide box around the actor that pushes without hurting: its damage
    // is 0, its knock 16 each way, and it lasts a single tick.
    const auto boxes = all<sys_deter>();
    ASSERT_EQ(boxes.size(), 1u);
    const sys_deter& b = *boxes[0];
    EXPECT_EQ(b.d_id_creater, actor.id());
    EXPECT_EQ(b.d_tid_creater, 0);
    EXPECT_EQ(b.d_trans_shape, 1);
    EXPECT_EQ(b.d_trans_x_scale, 500);
    EXPECT_EQ(b.d_trans_y_scale, 500);
    EXPECT_EQ(b.d_target_damage, 0);
    EXPECT_EQ(b.d_hud_number, 0);
    EXPECT_EQ(b.d_time, 1);
    EXPECT_EQ(b.d_target_max, 100);
    EXPECT_EQ(b.d_type_priority, 3);
    EXPECT_EQ(b.d_type_team, -4);
    EXPECT_EQ(b.d_target_x_knock, 16);
    EXPECT_EQ(b.d_target_y_knock, 16);
    EXPECT_EQ(b.d_target_motion, 15);
    EXPECT_EQ(b.d_target_stiff, 30);
    EXPECT_EQ(b.d_hud_shake_y, 15);
    EXPECT_EQ(b.d_type_sound, 107);
    EXPECT_EQ(b.d_type_effect, 0);
    EXPECT_EQ(b.x, 200);
    EXPECT_EQ(b.y, 300);
    // The stage saves later; a level-up alone writes nothing.
    EXPECT_FALSE(saved());
}

TEST_F(Experience, TwoInStageLevelUpsGiveOneLevelEach) {
    sys_entity& actor = player();
    re_stat_get_exp(actor.id(), 393);
    // Exactly the need of level 2. It is enough because the first award left the experience at 0,
    // and two levels at two points each make the 4 below.
    re_stat_get_exp(actor.id(), 1152);
    EXPECT_EQ(actor.e_status_0[1][1], 3);
    EXPECT_EQ(stored(cb_level), 3);
    EXPECT_EQ(stored(cb_free_points), 4);
    EXPECT_EQ(actor.e_status_0[2][0], 2326);
}

TEST_F(Experience, InStageAwardsThatDoNothing) {
    sys_entity& actor = player();
    sys_entity& other = *run_->world.create<sys_entity>(0, 0);
    // With equal tables the two actors differ in their identity, so a refusal cannot be due to the
    // level or the experience.
    static_cast<EntityTables&>(other) = static_cast<const EntityTables&>(actor);
    re_stat_get_exp(other.id(), 500);  // not the player's actor
    re_stat_get_exp(actor.id(), 0);
    re_stat_get_exp(actor.id(), -50);
    EXPECT_EQ(other.e_status_0[1][1], 1);
    EXPECT_EQ(actor.e_status_0[2][1], 0);
    EXPECT_EQ(stored(cb_exp), 0);
    EXPECT_TRUE(all<eff_lvup>().empty());
}

TEST_F(Experience, AtLevelEightyNoExperienceIsAdded) {
    // Stored before player() is called, so that the actor is built at level 80 too. The award is
    // far above the 9163393 needed there, which leaves the level limit as the reason that nothing
    // happens.
    sv_set(block() + cb_level, 80);
    sys_entity& actor = player();
    re_stat_get_exp(actor.id(), 99999999);
    EXPECT_EQ(actor.e_status_0[2][1], 0);
    EXPECT_EQ(actor.e_status_0[1][1], 80);
    EXPECT_EQ(stored(cb_level), 80);

    re_pc_give_exp(99999999);
    EXPECT_EQ(stored(cb_exp), 0);
    EXPECT_EQ(stored(cb_level), 80);
    EXPECT_FALSE(saved());
}

TEST_F(Experience, WriteBackGrantsTwoPointsPerLevelGained) {
    sv_set(block() + cb_free_points, 1);
    sys_entity& actor = player();
    actor.e_status_0[1][1] = 4;
    actor.e_status_0[2][1] = 77.75;
    // Three levels gained, from 1 to 4, give 6 points on top of the 1 stored. The experience is
    // cut to a whole number, 77.75 to 77.
    x_player_entity_update();
    EXPECT_EQ(stored(cb_level), 4);
    EXPECT_EQ(stored(cb_exp), 77);
    EXPECT_EQ(stored(cb_free_points), 7);
    g2().player_id = eng::kNoone;
    x_player_entity_update();  // no actor: nothing
    EXPECT_EQ(stored(cb_free_points), 7);
}

TEST_F(Experience, LobbyAwardBelowTheNeedAddsWithoutSaving) {
    re_pc_give_exp(392);
    EXPECT_EQ(stored(cb_exp), 392);
    EXPECT_EQ(stored(cb_level), 1);
    EXPECT_EQ(g2().did_level_up, 0);
    EXPECT_FALSE(saved());
    EXPECT_TRUE(all<sys_hud_game_hmsg>().empty());
    // The lobby's reactions are asked for in every case.
    EXPECT_EQ(all<event_countdown>().size(), 2u);
}

TEST_F(Experience, LobbyLevelUpGivesOneLevelTwoPointsAndSaves) {
    // Must exist before the award, since the touch guard checked below is attached to it as its
    // parent.
    run_->world.create<o_zui_main>(0, 0);
    re_pc_give_exp(5000);
    EXPECT_EQ(stored(cb_level), 2);
    EXPECT_EQ(stored(cb_exp), 0);
    EXPECT_EQ(stored(cb_free_points), 2);
    EXPECT_EQ(g2().did_level_up, 1);
    EXPECT_EQ(g2().skill_learn_notice, re_pc_get_learn_lv(2));
    // A transparent layer in front of everything holds off touches for 180 frames.
    const auto guards = all<o_ui_black>();
    ASSERT_EQ(guards.size(), 1u);
    EXPECT_EQ(guards[0]->image_alpha, 0);
    EXPECT_EQ(guards[0]->alarm[0], 180);
    EXPECT_EQ(guards[0]->__parent, zui_main()->id());

    ASSERT_TRUE(saved());
    // Spoils the values in memory, so that the 2 and 2 read after the load can have come from the
    // file alone.
    sv_set(block() + cb_level, 1);
    sv_set(block() + cb_free_points, 0);
    ASSERT_EQ(x_load("p0.dat"), kLoadOk);
    EXPECT_EQ(stored(cb_level), 2);
    EXPECT_EQ(stored(cb_free_points), 2);

    const auto banners = all<sys_hud_game_hmsg>();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->dy, 240);
    EXPECT_EQ(banners[0]->hud_string, loc().LANG_LEVEL + " 2");
    EXPECT_EQ(banners[0]->string_xscale, 1.6);
    const auto flashes = all<sys_screen_flash>();
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->draw_gui, 1);
    EXPECT_EQ(flashes[0]->screen_power, 0.5);

    // Both reactions wait 200, longer than the guard's 180.
    const auto later = all<event_countdown>();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0]->time, 200);
    EXPECT_EQ(later[0]->event_id, 5);
    EXPECT_EQ(later[1]->time, 200);
    EXPECT_EQ(later[1]->event_id, 6);
}

TEST_F(Experience, LobbyAwardOfExactlyTheNeedLevelsUpAndTheRestIsDropped) {
    re_pc_give_exp(393);
    EXPECT_EQ(stored(cb_level), 2);
    // One short of the 1152 needed at level 2. It stays below because the level-up began again
    // from 0; a single point kept from before would tip it over.
    re_pc_give_exp(1151);
    EXPECT_EQ(stored(cb_level), 2);
    EXPECT_EQ(stored(cb_exp), 1151);
    re_pc_give_exp(0);
    // A negative award must not take experience away.
    re_pc_give_exp(-4);
    EXPECT_EQ(stored(cb_exp), 1151);
}

}  // namespace
}  // namespace vm
