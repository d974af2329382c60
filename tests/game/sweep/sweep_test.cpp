#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_numbers.h"
#include "game/stage/stage_rooms.h"
#include "tests/support/game_run.h"
#include "tests/sweep/sweep_fixture.h"
#include "tests/sweep/sweep_levels.h"
#include "tests/sweep/sweep_run.h"

namespace vm {
namespace {

// The table holds the campaign's levels on easy, a little above or below each
// story map's monster level, rising along the story; normal and hard keep
// easy's lead over their monsters. The monsters stand at their map's stage
// level: no level file gives one a level of its own.
TEST(SweepLevels, TheTableFollowsTheCampaignsLeadOverEachMapsMonsterLevel) {
    int before = 1;
    for (int room = kRoomFirstMap; room <= kRoomLastMap; ++room) {
        const int easy = sweep::story_level(room, 0);
        const int lead = easy - re_stage_get_lv(room, 0);
        EXPECT_TRUE(lead >= -2 && lead <= 3) << room << ": level " << easy;
        EXPECT_GE(easy, before) << room;
        before = easy;
        for (int d = 1; d < 3; ++d)
            EXPECT_EQ(sweep::story_level(room, d) - re_stage_get_lv(room, d), lead)
                << room << " " << d;
    }
    test::GameRun game;  // the level files of the repository's assets
    game.start();
    for (const StageRoom& s : stage_rooms()) {
        if (s.number < kRoomFirstMap || s.number > kRoomLastMap) continue;
        std::string why;
        const auto level = load_level(s.number, s.name, &why);
        ASSERT_TRUE(level) << why;
        for (const PlacedInstance& p : level->instances)
            for (const auto& [name, value] : p.fields)
                EXPECT_TRUE(name != "lv_fix" && name.rfind("e_status_etc", 0) != 0)
                    << s.name << ":" << p.line << " sets " << name << ": the table needs it";
    }
}

// The save a sweep run starts from, read back by a second start: the level
// with every stat point spent, learned actives in the open slots, the
// level's equipment worn (or character 2's special stats), potions, gold.
TEST(SweepFixture, TheSaveHoldsTheLevelItsPointsSkillsAndEquipment) {
    for (const auto& [room, character, difficulty] :
         {std::tuple{40, 0, 1}, std::tuple{40, 1, 1}, std::tuple{40, 2, 1}}) {
        const sweep::RunPlan plan = sweep::plan_for(room, character, difficulty);
        ASSERT_EQ(plan.level, 35);
        test::GameRunOptions o;
        o.launch = eng::Launch{room, character};
        test::GameRun game(o);
        game.start();
        sweep::prepare_save(plan);
        EXPECT_EQ(g2().stage_difficulty, difficulty);
        game.options().launch.reset();
        game.start();
        const int block = sv_char_block(character);
        EXPECT_EQ(sv_get(sv_char), character);
        EXPECT_EQ(sv_get(block + cb_level), 35);
        EXPECT_EQ(sv_get(block + cb_free_points), 0) << "every point spent";
        EXPECT_EQ(sv_get(block + cb_str) + sv_get(block + cb_vit) + sv_get(block + cb_dex) +
                      sv_get(block + cb_int),
                  70);
        int skills = 0;
        for (const int s : g2().p_e_skill) skills += s >= 0 ? 1 : 0;
        EXPECT_GE(skills, 3) << "character " << character;
        EXPECT_GT(sv_get(sv_potion + 10 * character), 0);
        EXPECT_GT(sv_get(sv_gold), 0);
        const __database& db = database();
        if (character == 2) {
            EXPECT_EQ(sv_get(block + cb_special), 36) << "the cap at level 35";
            continue;
        }
        for (int kind = 0; kind < 2; ++kind) {
            const int slot = db.equip_index[static_cast<std::size_t>(kind)];
            ASSERT_GE(slot, 0) << "character " << character << " wears slot " << kind;
            EXPECT_EQ(db.inven_index(static_cast<std::size_t>(slot)) / 10000, kind + 1);
            EXPECT_EQ(db.inven_level(static_cast<std::size_t>(slot)), 35);
        }
    }
}

// A mode run starts at the wave its level buys.
TEST(SweepFixture, AModeRunBuysTheStartStepOfItsLevel) {
    const sweep::RunPlan plan = sweep::plan_for(kRoomSurvival, 0, 1);
    EXPECT_EQ(plan.level, 38);
    test::GameRunOptions o;
    o.launch = eng::Launch{kRoomSurvival, 0};
    test::GameRun game(o);
    game.start();
    sweep::prepare_save(plan);
    EXPECT_EQ(g2().stage_difficulty, 0);
    EXPECT_EQ(g2().wave_status, 6) << "wave 36";
}

// Out of game time the run ends as a timeout, saying where it stood and
// what was last held; its row quotes what holds a comma.
TEST(SweepRun, ARunOutOfGameTimeEndsSayingWhereWithItsRowQuoted) {
    sweep::RunLimits limits;
    limits.max_frames = 90;
    const sweep::RunRow row = sweep::play_run(sweep::plan_for(13, 0, 0), limits);
    EXPECT_EQ(row.outcome, "timeout");
    EXPECT_EQ(row.frames, 90);
    EXPECT_NE(row.why.find("room 13"), std::string::npos) << row.why;
    EXPECT_FALSE(row.last_inputs.empty());
    EXPECT_GT(row.max_frame_us, 0);
    const std::string csv = sweep::csv_row(row);
    EXPECT_EQ(csv.rfind("story,13,1,1,0,0,0,1,timeout,90,1.5,", 0), 0u) << csv;
    EXPECT_NE(csv.find(",\"still playing"), std::string::npos) << csv;
}

}  // namespace
}  // namespace vm
