#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/rng.h"
#include "game/actors/actor_skills.h"
#include "game/actors/buff.h"
#include "game/effects/spawn_flash.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

class Champions : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
        eng::game_rng().set_seed(3);
    }

    // A monster with round numbers: attack 101, defence 50, move speed 1,
    // hit recovery 1, and no AI skill rows of its own.
    sys_entity& monster() {
        sys_entity& e = actor_at(1002, 400, 400);
        e.e_stiff = -1;
        e.e_status_3[0] = e.e_status_3_orig[0] = 101;
        e.e_status_3[1] = e.e_status_3_orig[1] = 50;
        e.e_status_3[5] = e.e_status_3_orig[5] = 1;
        e.e_status_3[7] = e.e_status_3_orig[7] = 1;
        e.e_ai_skill_count = 0;
        return e;
    }
};

// Each variant's size, stats (current and base, the attack rounded half away
// from zero), its champion skill learned, in slot n = the AI rows it had and
// cast by AI row n with the variant's values.
TEST_F(Champions, EachVariantChangesSizeStatsAndAddsItsSkillWithItsAiRow) {
    struct Case {
        int variant;
        eng::Real size, attack, defence, move_speed, hit_recovery;
        int skill;  // -1 none
        std::array<eng::Real, 5> ai;
    };
    const Case cases[] = {
        {0, 1.2, 91, 50, 0.9, 1.1, 108, {30, 0, 0, 25, 300}},
        {1, 0.85, 101, 50, 1.3, 0.75, 107, {30, 400, 300, 35, 180}},
        {2, 1, 51, 45, 1, 1, -1, {}},
        {3, 0.9, 51, 45, 0.9, 1.2, 109, {14, 0, 0, 50, 360}},
        {4, 1.1, 81, 55, 0.9, 1.1, 110, {30, 0, 0, 35, 420}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        sys_entity& e = monster();
        const eng::Real xscale = e.image_xscale;
        ASSERT_EQ(re_entity_buff(e.id(), kBuffChampion, 0, 1, c.variant, -1, -1, -1), 1);
        EXPECT_DOUBLE_EQ(e.image_xscale, xscale * c.size);
        EXPECT_DOUBLE_EQ(e.image_yscale, c.size);
        const std::array<std::size_t, 4> stats = {0, 1, 5, 7};
        const std::array<eng::Real, 4> want = {c.attack, c.defence, c.move_speed, c.hit_recovery};
        for (std::size_t k = 0; k < stats.size(); ++k) {
            EXPECT_DOUBLE_EQ(e.e_status_3[stats[k]], want[k]) << stats[k];
            EXPECT_DOUBLE_EQ(e.e_status_3_orig[stats[k]], want[k]) << stats[k];
        }
        if (c.skill < 0) {
            EXPECT_EQ(e.e_ai_skill_count, 0);
        } else {
            EXPECT_EQ(re_entity_learn_skill_check(e, c.skill, 0), 1);
            EXPECT_EQ(e.e_ai_skill_count, 1);
            EXPECT_EQ(e.e_skill[0], c.skill);
            const auto& row = e.e_ai_skill[0];
            EXPECT_EQ(row[0], 0);
            for (std::size_t k = 0; k < c.ai.size(); ++k) EXPECT_EQ(row[k + 1], c.ai[k]) << k;
        }
        run.world.destroy(e.id());
    }
}

// Variant 1 walks faster by its new move speed; variant 2 keeps the element
// it drew in its row and carries it on its weapon with twice its attack as
// element damage and an even status chance; variant 4 brings its aura.
TEST_F(Champions, TheVariantsOwnChangesWalkElementAndAura) {
    sys_entity& fast = monster();
    const eng::Real top = fast.e_physics_orig[5];
    const eng::Real acceleration = fast.e_physics_orig[4];
    re_entity_buff(fast.id(), kBuffChampion, 0, 1, 1, -1, -1, -1);
    EXPECT_DOUBLE_EQ(fast.e_physics[5], top * 1.3);
    EXPECT_DOUBLE_EQ(fast.e_physics[4], acceleration * 1.3);

    sys_entity& elemental = monster();
    eng::Rng replay = eng::game_rng();
    const auto drawn = static_cast<eng::Real>(replay.irandom_range(1, 6));
    re_entity_buff(elemental.id(), kBuffChampion, 0, 1, 2, -1, -1, -1);
    const eng::Real element = elemental.e_buff[kBuffChampion][2];
    EXPECT_EQ(element, drawn);
    for (const auto* grid : {&elemental.e_status_item, &elemental.e_status_item_orig}) {
        const auto& weapon = (*grid)[0];
        EXPECT_EQ(weapon[12], element);
        EXPECT_EQ(weapon[14], 102);
        EXPECT_EQ(weapon[static_cast<std::size_t>(22 + element)], 0.5);
    }
    sys_entity& given = monster();
    re_entity_buff(given.id(), kBuffChampion, 0, 1, 2, 5, -1, -1);
    EXPECT_EQ(given.e_buff[kBuffChampion][2], 5);
    EXPECT_EQ(given.e_status_item[0][27], 0.5);

    sys_entity& aura = monster();
    re_entity_buff(aura.id(), kBuffChampion, 0, 1, 4, -1, -1, -1);
    const eff_champ_effect_4* a = run.world.first<eff_champ_effect_4>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->target_id, aura.id());
}

// With all six AI rows taken the skill is still learned, but no row and no
// slot past the sixth is written; the stats change all the same.
TEST_F(Champions, AChampionWithAFullAiTableLearnsItsSkillWithoutARowOrSlot) {
    sys_entity& e = monster();
    e.e_ai_skill_count = 6;
    const auto rows = e.e_ai_skill;
    const auto slots = e.e_skill;
    re_entity_buff(e.id(), kBuffChampion, 0, 1, 0, -1, -1, -1);
    EXPECT_EQ(re_entity_learn_skill_check(e, 108, 0), 1);
    EXPECT_EQ(e.e_ai_skill_count, 6);
    EXPECT_EQ(e.e_ai_skill, rows);
    EXPECT_EQ(e.e_skill, slots);
    EXPECT_EQ(e.e_status_3[0], 91);
}

}  // namespace
}  // namespace vm
