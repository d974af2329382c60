#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/moves/move_book.h"
#include "game/moves/timeline_registry.h"

#include "engine/runtime/runtime.h"

namespace vm {
namespace {

class registry_probe final : public eng::Instance {};

TEST(MoveTimelineRegistry, NamesEveryNumberOnceAndNamesComeBack) {
    std::set<std::string, std::less<>> seen;
    for (int n = 0; n < kMoveTimelineCount; ++n) {
        const std::string_view name = move_timeline_name(n);
        ASSERT_FALSE(name.empty()) << n;
        EXPECT_TRUE(seen.emplace(name).second) << "named twice: " << name;
        EXPECT_EQ(find_move_timeline(name), n) << name;
    }
    EXPECT_EQ(seen.size(), 118u);
}

TEST(MoveTimelineRegistry, KnownNumbers) {
    const struct {
        int number;
        const char* name;
    } cases[] = {
        {0, "e_entity_hurt_tl"},   {1, "tl_pc_0_5_a0"},         {16, "pc_0_backstep_tl"},
        {25, "tl_pc_fall_empty"},  {26, "tl_pc_rise_empty"},    {29, "pc_0_8_tl"},
        {44, "tl_pc_1_5_s_4_1"},   {55, "tl_pc_1_5_c_3_g_old"}, {69, "tl_pc_2_2"},
        {85, "e_a3_0_5_tl"},       {95, "tl_e_a4_2_0n5"},       {102, "e_entity_air_start_tl"},
        {110, "tl_e_champ_empty"}, {113, "tl_e_boss_m_a1"},     {117, "tl_e_champ_s"},
    };
    for (const auto& c : cases) EXPECT_EQ(move_timeline_name(c.number), c.name) << c.number;
}

TEST(MoveTimelineRegistry, UnknownNumbersAndNamesFindNothing) {
    EXPECT_EQ(move_timeline_name(-1), "");
    EXPECT_EQ(move_timeline_name(118), "");
    EXPECT_EQ(find_move_timeline("tl_pc_0_5_a3"), -1);
    EXPECT_EQ(find_move_timeline(""), -1);
}

TEST(MoveTimelineRegistry, RegistersEveryTimelineByNumberAndName) {
    eng::Runtime run;
    ASSERT_EQ(register_move_timelines(), 1);
    EXPECT_EQ(run.timelines.size(), 118u);
    for (int n = 0; n < kMoveTimelineCount; ++n) {
        const eng::TimelineDef* def = run.timelines.get(n);
        ASSERT_NE(def, nullptr) << n;
        EXPECT_EQ(def->name, move_timeline_name(n));
        EXPECT_EQ(run.timelines.find(def->name), n);
    }
    EXPECT_EQ(run.timelines.get(118), nullptr);
    // Nothing starts these two; they stay empty. (Nothing starts 85 either,
    // but it is a whole member of the monsters' melee family.)
    for (int n : {55, 110}) EXPECT_TRUE(run.timelines.get(n)->moments.empty()) << n;
}

TEST(MoveTimelineRegistry, RegisteringTwiceIsRefused) {
    eng::Timelines timelines;
    EXPECT_EQ(register_move_timelines(timelines), 1);
    EXPECT_EQ(register_move_timelines(timelines), 0);
    EXPECT_EQ(timelines.size(), 118u);
}

// A timeline with no moments yet runs without ending itself, which is all
// the falling and rising poses need.
TEST(MoveTimelineRegistry, EmptyTimelineRunsWithoutEndingTheMotion) {
    eng::define_type<registry_probe>("registry_probe");
    eng::Runtime run;
    register_move_timelines();
    eng::Instance& inst = *run.world.create<registry_probe>(0, 0);
    inst.timeline_index = find_move_timeline("tl_pc_fall_empty");
    inst.timeline_running = true;
    inst.timeline_loop = true;
    inst.timeline_speed = 0.35;
    for (int i = 0; i < 10; ++i) run.timelines.advance(inst);
    EXPECT_EQ(inst.timeline_index, 25);
    EXPECT_TRUE(inst.timeline_running);
    EXPECT_NEAR(inst.timeline_position.value(), 3.5, 1e-9);
}

// Every move of the three characters and the monsters has its moments; only
// the falling and rising poses keep none by design, and nothing starts the
// old command move and the champions' empty line.
TEST(MoveTimelineRegistry, EveryMoveOfTheGameIsWritten) {
    MoveBook book;
    fill_move_sets(book);
    const std::set<int> empty_by_design{25, 26, 55, 110};
    std::string unwritten;
    for (int n = 0; n < kMoveTimelineCount; ++n)
        if (!book.filled(n) && !empty_by_design.contains(n))
            unwritten += std::to_string(n) + " " + std::string(move_timeline_name(n)) + "; ";
    EXPECT_EQ(unwritten, "");
}

}  // namespace
}  // namespace vm
