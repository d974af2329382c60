/*
 * Checks how an actor's learned-skill list is filled, read and changed, and how its equipped slots
 * are set up by type. Two tests work on a bare EntityRecord; the others need the booted game,
 * because they reach an actor by its id or read the saved slots in g2(). Adding answers 0 when the
 * row was stored and 1 when it was refused.
 */
#include "game/actors/actor_skills.h"

#include <gtest/gtest.h>

#include "tests/game/actors/actor_fixture.h"

namespace vm {
namespace {

TEST(ActorSkillList, AddCheckFixAndFindFollowTheFirstRowHoldingTheSkill) {
    EntityRecord r;
    EXPECT_EQ(entity_skill_add(r, 12, 2, 5), 0);
    EXPECT_EQ(entity_skill_add(r, 40, 1, 0), 0);
    EXPECT_EQ(entity_skill_add(r, 12, 9, 9), 0);  // stored twice: the first row answers
    EXPECT_EQ(r.learn_count, 3);
    EXPECT_EQ(r.learn_skill[2], (SkillBookRow{2, 12, 9, 9}));

    // Mode 0 asks whether the skill is held; modes 1 and 2 give the two numbers passed to the add,
    // so 12 answers 2 and 5 from its first row, not 9. Other modes, and a skill not held, answer
    // 0.
    struct Case {
        int skill, mode, answer;
    };
    const Case cases[] = {
        {12, 0, 1}, {12, 1, 2}, {12, 2, 5}, {12, 3, 0}, {12, -1, 0},
        {40, 1, 1}, {41, 0, 0}, {41, 1, 0}, {41, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(re_entity_learn_skill_check(r, c.skill, c.mode), c.answer)
            << c.skill << " mode " << c.mode;

    EXPECT_EQ(re_entity_learn_skill_fix(r, 12, 1, 4), 4);
    EXPECT_EQ(re_entity_learn_skill_fix(r, 12, 2, 6), 6);
    EXPECT_EQ(r.learn_skill[0], (SkillBookRow{0, 12, 4, 6}));
    // The later row of the same skill keeps its 9 and 9: a fix writes only the row that answers
    // lookups.
    EXPECT_EQ(r.learn_skill[2], (SkillBookRow{2, 12, 9, 9}));
    EXPECT_EQ(re_entity_learn_skill_fix(r, 12, 3, 7), 0);
    EXPECT_EQ(re_entity_learn_skill_fix(r, 41, 1, 7), 0);

    EXPECT_EQ(re_entity_get_skill(r, 40), 1);
    EXPECT_EQ(re_entity_get_skill(r, 41), 0);
}

TEST(ActorSkillList, AFullListRefusesWithOneAndKeepsItsCount) {
    EntityRecord r;
    for (int i = 0; i < kMaxLearnSkill; ++i) ASSERT_EQ(entity_skill_add(r, 100 + i, 0, 0), 0);
    EXPECT_EQ(entity_skill_add(r, 7, 1, 1), 1);
    EXPECT_EQ(r.learn_count, kMaxLearnSkill);
    // The stored rows hold 100 and up, so 7 could be found only if the refused add had written it
    // all the same.
    EXPECT_EQ(re_entity_learn_skill_check(r, 7, 0), 0);
}

using ActorSkills = test::ActorRun;

TEST_F(ActorSkills, AddingToAnActorThatIsGoneDoesNothing) {
    sys_entity& e = create(1002);
    const eng::InstId id = e.id();
    EXPECT_EQ(re_entity_skill_add(id, 5, 1, 0), 0);
    EXPECT_EQ(re_entity_learn_skill_check(e, 5, 0), 1);
    run.world.destroy(id);
    EXPECT_EQ(re_entity_skill_add(id, 6, 1, 0), 1);
}

TEST_F(ActorSkills, SlotsAndFixedSkillsByType) {
    // A saved -1 leaves the default (-1 on page 1, -2 on page 2); a saved -2
    // (locked) is copied as -2.
    g2().p_e_skill = {10, -1, -2, -1, 14, 11};
    struct Case {
        int type;
        SkillSlots slots;
        std::vector<int> learned;
    };
    // Types 0 and 2 take the saved slots and learn nothing; the other types ignore them.
    const Case cases[] = {
        {0, {10, -1, -2, -2, 14, 11}, {}},
        {2, {10, -1, -2, -2, 14, 11}, {}},
        {1008, {103, 108, 111, -2, -2, -2}, {103, 108, 111}},
        {1016, {108, 111, 107, -2, -2, -2}, {108, 111, 107}},
        {1017, {104, 111, -1, -2, -2, -2}, {104, 111}},
        {1027, {105, 109, -1, -2, -2, -2}, {105, 109}},
        {1002, {-1, -1, -1, -2, -2, -2}, {}},
        {1040, {-1, -1, -1, -2, -2, -2}, {}},
    };
    for (const Case& c : cases) {
        EntityRecord r;
        // Planted so that the init has something to clear, also for the types that learn nothing.
        entity_skill_add(r, 99, 0, 0);
        re_entity_learn_skill_init(r, c.type);
        re_entity_equip_skill_init(r, c.type);
        EXPECT_EQ(r.e_skill, c.slots) << c.type;
        ASSERT_EQ(r.learn_count, static_cast<int>(c.learned.size())) << c.type;
        for (std::size_t i = 0; i < c.learned.size(); ++i) {
            EXPECT_EQ(r.learn_skill[i], (SkillBookRow{static_cast<int>(i), c.learned[i], 0, 0}))
                << c.type;
        }
        EXPECT_EQ(re_entity_learn_skill_check(r, 99, 0), 0) << c.type;
    }
}

}  // namespace
}  // namespace vm
