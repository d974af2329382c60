/*
 * Runs the AI preset fill on entity tables and compares the cells it writes with literal rows for
 * each preset number. Three parameterised suites share one pattern: a case holds the preset and
 * its expected cells, and the test fills new tables and compares them by position. Separate tests
 * cover what a fixed row cannot show: a chance drawn at random, a second fill over used tables,
 * and skill rows appended after the fill. Draws come from one shared generator, which the tests
 * that look at drawn values seed first.
 */
#include "game/data/entity_ai.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <vector>

#include "engine/core/rng.h"

namespace vm {
namespace {

// ai type, jumps, sight w x h, chase time, chase w x h, chase speed, hit chase,
// chase jump, reach x, reach y
struct SearchCase {
    int preset;
    std::array<Real, 12> expected;
    // GoogleTest finds PrintTo through argument-dependent lookup, so a failing case is reported by
    // its preset number and not as raw bytes.
    friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << "preset " << c.preset; }
};

// Gathers cells from several rows into the order of SearchCase::expected. All of them are plain
// numbers, so a swapped pair would still compile and would show only as a mismatch for some
// preset.
std::array<Real, 12> search_of(const EntityTables& e) {
    return {e.e_ai[0][0], e.e_ai[0][2], e.e_ai[1][0],       e.e_ai[1][1],
            e.e_ai[2][0], e.e_ai[2][1], e.e_ai[2][2],       e.e_ai[2][3],
            e.e_ai[2][4], e.e_ai[4][0], e.e_ai_atk_range_x, e.e_ai_atk_range_y};
}

class AiSearchByPreset : public testing::TestWithParam<SearchCase> {};

TEST_P(AiSearchByPreset, SearchChaseAndReachMatchThePreset) {
    EntityTables e;
    re_entity_ai_init(e, GetParam().preset);
    EXPECT_EQ(search_of(e), GetParam().expected);
}

// The comparison is exact, so the table can hold only presets whose chase jump chance is fixed,
// such as 25 for 1024 or 70 for 1036; a chance drawn at random needs a range check instead. Preset
// 4242 gets the same row as 1027 and 1052, while 0, 100 and 1032 differ from it only in having AI
// type -1.
INSTANTIATE_TEST_SUITE_P(
    Presets, AiSearchByPreset,
    testing::Values(SearchCase{0, {-1, 1, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0}},
                    SearchCase{100, {-1, 1, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0}},
                    SearchCase{10, {2, 1, 768, 192, 300, 768, 192, 1, 486, 1, 134, 320}},
                    SearchCase{1023, {2, 1, 260, 192, 120, 812, 192, 1, 486, 0, 202, 154}},
                    SearchCase{1018, {2, 1, 512, 192, 180, 1536, 192, 1, 486, -1, 360, 360}},
                    SearchCase{1005, {2, 1, 352, 256, 320, 2048, 256, 1.5, 640, -1, 280, 280}},
                    SearchCase{1021, {2, 0, 512, 192, 180, 1536, 192, 1, 486, -1, 16, 16}},
                    SearchCase{1034, {2, 0, 320, 192, 120, 1024, 192, 1.5, 486, -1, 154, 154}},
                    SearchCase{1024, {2, 1, 320, 192, 120, 768, 192, 1.6, 486, 25, 154, 154}},
                    SearchCase{1027, {0, 1, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0}},
                    SearchCase{1032, {-1, 1, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0}},
                    SearchCase{1036, {2, 1, 320, 192, 120, 1024, 192, 1.5, 486, 70, 170, 170}},
                    SearchCase{1052, {0, 1, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0}},
                    SearchCase{4242, {0, 1, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0}}));

// after-attack time, behaviour, speed, jump %, reset, run, run range, run %,
// patrol x, patrol y, decision delay
struct AfterCase {
    int preset;
    std::array<Real, 11> expected;
    friend void PrintTo(const AfterCase& c, std::ostream* os) { *os << "preset " << c.preset; }
};

class AiAfterByPreset : public testing::TestWithParam<AfterCase> {};

TEST_P(AiAfterByPreset, AfterAttackRunPatrolAndDelayMatchThePreset) {
    EntityTables e;
    re_entity_ai_init(e, GetParam().preset);
    // The arrays are compared by position, so this list must keep the order of
    // AfterCase::expected.
    const std::array<Real, 11> got{
        e.e_ai_db_atk_time,        e.e_ai_db_atk_b_type,  e.e_ai_db_atk_b_speed,
        e.e_ai_db_atk_b_jump_rand, e.e_ai_db_atk_b_reset, e.e_ai_run,
        e.e_ai_run_range,          e.e_ai_run_rand,       e.e_ai_patrol_x,
        e.e_ai_patrol_y,           e.e_ai_clac_delay};
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Presets, AiAfterByPreset,
                         testing::Values(AfterCase{2, {0, -1, 1, 0, 1, 0, 0, 0, 64, 64, 0}},
                                         AfterCase{10, {0, -1, 1, 0, 1, 1, 160, 90, 196, 128, 1}},
                                         AfterCase{1020, {120, 0, 0.9, 0, 1, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1050, {120, 0, 1, 20, 1, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1051, {60, 2, 1.5, 25, 0, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1011, {150, 0, 1.5, 50, 0, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1016, {210, 2, 1.6, 50, 0, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1037, {120, 0, 1, 0, 0, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1030, {60, 1, 0.1, 10, 1, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1031, {120, -1, 1, 0, 1, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1040, {0, -1, 1, 0, 1, 1, 196, 75, 64, 64, 0}},
                                         AfterCase{1006, {0, -1, 1, 0, 1, 0, 0, 0, 64, 64, 60}},
                                         AfterCase{1001, {0, -1, 1, 0, 1, 0, 0, 0, 64, 64, 60}}));

// In a row, cell 0 is the slot it presses and cell 5 is its cooldown. An empty list stands for a
// preset without skills, which must leave the row count at 0.
struct SkillCase {
    int preset;
    std::vector<std::array<Real, 6>> rows;
    friend void PrintTo(const SkillCase& c, std::ostream* os) { *os << "preset " << c.preset; }
};

class AiSkillsByPreset : public testing::TestWithParam<SkillCase> {};

TEST_P(AiSkillsByPreset, RowsMatchAndFirstFiringComesWithinTheCooldown) {
    // The fill draws the first firing times, so the seed has to be set before it for the run to be
    // repeatable.
    eng::game_rng().set_seed(11);
    EntityTables e;
    re_entity_ai_init(e, GetParam().preset);
    const auto& rows = GetParam().rows;
    // A wrong count ends the test here, before cells that the fill never wrote are compared row by
    // row.
    ASSERT_EQ(e.e_ai_skill_count, static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(e.e_ai_skill[i], rows[i]) << "row " << i;
        EXPECT_EQ(e.e_ai_skill[i][0], static_cast<Real>(i));  // row i presses slot i
        // The first firing time lies between 1 and the cooldown plus 1: the row of preset 1004 has
        // cooldown 300, so 1 to 301 is accepted. Zero is not a valid start.
        EXPECT_GE(e.e_ai_skill_time[i], 1);
        EXPECT_LE(e.e_ai_skill_time[i], rows[i][5] + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presets, AiSkillsByPreset,
    testing::Values(
        SkillCase{1004, {{0, 22, 150, 150, 10, 300}}},
        SkillCase{1008, {{0, 23, 0, 0, 100, 480}, {1, 30, 0, 0, 25, 300}, {2, 30, 0, 0, 20, 300}}},
        SkillCase{1016,
                  {{0, 30, 0, 0, 25, 300}, {1, 30, 0, 0, 20, 300}, {2, 30, 400, 300, 35, 210}}},
        SkillCase{1026,
                  {{0, 30, 0, 0, 25, 300}, {1, 30, 0, 0, 20, 300}, {2, 30, 300, 100, 15, 480}}},
        SkillCase{1017, {{0, 35, 600, 0, 5, 720}, {1, 30, 0, 0, 20, 300}}},
        SkillCase{1027, {{0, 51, 0, 0, 75, 200}, {1, 51, 0, 0, 25, 150}}},
        SkillCase{1037, {{0, 19, 500, 0, 5, 480}, {1, 30, 0, 0, 20, 300}}}, SkillCase{1000, {}},
        SkillCase{10, {}}));

// Every pass fills new tables for the same preset and so yields one more draw. The range has to
// hold for all 200, while the set keeps the distinct values to show that the chance is not a
// constant.
TEST(Ai, ChaseJumpChanceIsDrawnOncePerActorFrom25To65) {
    eng::game_rng().set_seed(5);
    std::set<Real> seen;
    for (int i = 0; i < 200; ++i) {
        EntityTables e;
        re_entity_ai_init(e, 1002);
        ASSERT_GE(e.e_ai[4][0], 25);
        ASSERT_LE(e.e_ai[4][0], 65);
        // The cast to int drops a fraction, so equality after the round trip means that the chance
        // is a whole number.
        ASSERT_EQ(e.e_ai[4][0], static_cast<Real>(static_cast<int>(e.e_ai[4][0])));
        seen.insert(e.e_ai[4][0]);
    }
    EXPECT_GT(seen.size(), 1u);  // two actors of one preset can differ
}

// Dirties values that change while an actor runs, adds a skill row, and fills the same tables
// again. A cell that the fill skipped would carry an old timer, patrol target or extra skill into
// the new setup.
TEST(Ai, RerunResetsRunningValuesAndAppendedRows) {
    EntityTables e;
    re_entity_ai_init(e, 1007);
    e.e_ai_random_key = 3;
    e.e_ai_atk_b_time = 40;
    e.e_ai_patrol = 1;
    e.e_ai_patrol_target = 100005;
    // Preset 1007 brings two rows of its own, so this one lands at index 2. The append has to
    // succeed, or there would be nothing for the second fill to remove.
    ASSERT_EQ(entity_ai_skill_append(e, 30, 0, 0, 50, 300), 1);
    re_entity_ai_init(e, 1007);
    EXPECT_EQ(e.e_ai_random_key, 0);
    EXPECT_EQ(e.e_ai_atk_b_time, 0);
    EXPECT_EQ(e.e_ai_patrol, 0);
    EXPECT_EQ(e.e_ai_patrol_target, eng::kNoone);
    EXPECT_EQ(e.e_ai_skill_count, 2);
    // Index 2 lies beyond the two rows that remain, so its timer must be cleared and not merely
    // hidden by the lower count.
    EXPECT_EQ(e.e_ai_skill_time[2], 0);
    EXPECT_EQ(e.e_ai_p, (std::array<Real, 7>{-1, 0, 0, 0, 0, 0, 0}));
}

TEST(Ai, AppendedRowPressesTheSlotOfItsIndex) {
    EntityTables e;
    re_entity_ai_init(e, 1008);  // three rows already
    ASSERT_EQ(entity_ai_skill_append(e, 30, 0, 0, 50, 300), 1);
    EXPECT_EQ(e.e_ai_skill_count, 4);
    // The caller passes five values, which land in cells 1 to 5. Cell 0 comes from the row's own
    // index, here 3 because indexes 0 to 2 were taken.
    EXPECT_EQ(e.e_ai_skill[3], (std::array<Real, 6>{3, 30, 0, 0, 50, 300}));
}

TEST(Ai, SeventhRowIsRefusedAndNothingIsWritten) {
    EntityTables e;
    re_entity_ai_init(e, 1016);  // three rows
    // Three rows from the preset and three appended ones make six, which fills the table exactly.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(entity_ai_skill_append(e, 38, 0, 0, 10, 60), 1);
    ASSERT_EQ(e.e_ai_skill_count, kAiSkillRows);
    // A full copy taken before the refused call lets the rows and timers be compared afterwards,
    // so a write that happens before the capacity check would be noticed.
    const EntityTables before = e;
    EXPECT_EQ(entity_ai_skill_append(e, 30, 0, 0, 50, 300), 0);
    EXPECT_EQ(e.e_ai_skill_count, kAiSkillRows);
    EXPECT_EQ(e.e_ai_skill, before.e_ai_skill);
    EXPECT_EQ(e.e_ai_skill_time, before.e_ai_skill_time);
}

}  // namespace
}  // namespace vm
