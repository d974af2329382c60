/*
 * Pins down where the global record and the language object live: one instance of each per run,
 * replaced or reused when created again. The tests create them inside an eng::Runtime and count
 * instances by type, or create a record with no run at all and read its start-up values.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/text/languages.h"

namespace vm {
namespace {

TEST(GlobalRecord, LivesInTheRunAsOnePersistentInstance) {
    eng::Runtime run;
    global2& g = global2_create();
    EXPECT_TRUE(g.persistent);
    EXPECT_EQ(run.world.count(eng::type_of<global2>()), 1);
    EXPECT_EQ(&g2(), &g);
    // The pause deactivates nearly everything; the record stays the same one.
    run.world.deactivate_all_except({});
    g.stage_act = 3;
    EXPECT_EQ(&g2(), &g);
    EXPECT_EQ(g2().stage_act, 3);
    // Waking all objects must not bring up a second record beside the one that was in use during
    // the pause.
    run.world.activate_type(eng::kAll);
    EXPECT_EQ(run.world.count(eng::type_of<global2>()), 1);
}

TEST(GlobalRecord, CreatingAgainLeavesOnlyTheFreshRecord) {
    eng::Runtime run;
    global2_create().stage_act = 4;
    const global2& fresh = global2_create();
    EXPECT_EQ(fresh.stage_act, 1);
    EXPECT_EQ(run.world.count(eng::type_of<global2>()), 1);
}

TEST(GlobalRecord, ARunDoesNotReadTheRecordMadeOutsideIt) {
    global2_create().stage_act = 4;
    eng::Runtime run;
    // Nothing was created in this run, yet g2() returns a record with the start value 1 that
    // belongs to the run's world, not the outside one holding 4.
    EXPECT_EQ(g2().stage_act, 1);
    EXPECT_EQ(g2().world(), &run.world);
}

TEST(GlobalRecord, StartsWithTheStartUpValues) {
    const global2& g = global2_create();
    EXPECT_EQ(g.FILE_SAVE[0], "p0.dat");
    EXPECT_EQ(g.max_learn_skill, 80);
    EXPECT_EQ(g.key_attack, 88);
    EXPECT_EQ(g.key_skill_change, 70);
    EXPECT_EQ(g.FONT_12, 2);
    EXPECT_EQ(g.FONT_MOBNAME_12, 0);
    EXPECT_EQ(g.low_mode, 1);
    EXPECT_EQ(g.music_id, 0);
    EXPECT_EQ(g.player_id, eng::kNoone);
    EXPECT_TRUE(g.priority.empty());
}

TEST(TextTable, LanguageObjectIsOneInstanceWhoseCreationFilledIt) {
    eng::Runtime run;
    global2_create();
    localize_create(7);
    const __localize& ko = localize_create(7);
    // Counting by the base type also finds the derived __localize_ko, so two creations that left
    // two objects would show as 2.
    EXPECT_EQ(run.world.count(eng::type_of<__localize>()), 1);
    EXPECT_EQ(ko.object_index(), eng::type_of<__localize_ko>());
    EXPECT_TRUE(ko.is_a(eng::type_of<__localize>()));
    EXPECT_EQ(ko.LANG_TYPE, "ko");
    // The record starts with 2 here, so the 10 shows that creating the language object also
    // rewrote the font numbers.
    EXPECT_EQ(g2().FONT_12, 10);
    EXPECT_EQ(&loc(), &ko);
}

}  // namespace
}  // namespace vm
