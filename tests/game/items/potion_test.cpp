/*
 * Potions are drunk here in two ways: by calling re_item_use on an actor with a set status and
 * potion count, and through the logic tick with the key's released flag set. Both check that the
 * health or mana, the stored count and the per-stage limit change together.
 */
#include "game/items/potion.h"

#include <gtest/gtest.h>

#include "game/actors/actor_skills.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

using Potion = test::ActorRoom;

TEST_F(Potion, APotionHealsItsShareBelowTheMaximumAndCostsNothingAtIt) {
    struct Case {
        const char* name;
        int kind, count, mastery;
        eng::Real current;  // HP or SP of a maximum of 1000
        int result, count_after;
        eng::Real after;
    };
    // The share is 0.3 plus 0.02 a mastery level, so mastery 3 heals 360 of 1000 and takes 500 to
    // 860. At 900 the 300 is cut off at the maximum, yet the potion is spent.
    const Case cases[] = {
        {"health below", 0, 2, 0, 500, 1, 1, 800},
        {"health with mastery 3", 0, 1, 3, 500, 1, 0, 860},
        {"health near the top", 0, 1, 0, 900, 1, 0, 1000},
        {"health at full", 0, 2, 0, 1000, 0, 2, 1000},
        {"no potion", 0, 0, 0, 500, 0, 0, 500},
        // 0.3 + 0.02 x 2 is 0.33999... in doubles: 339 healed, not 340.
        {"mana with mastery 2", 1, 1, 2, 100, 1, 0, 439},
        {"mana at full", 1, 1, 0, 1000, 0, 1, 1000},
    };
    for (const Case& c : cases) {
        sys_entity& pc = actor_at(0, 200, 240, 0, 1);
        pc.e_status_1 = {1000, 1000, 1000, 1000, 100, 0};
        pc.e_status_1[c.kind == 0 ? 1 : 3] = c.current;
        if (c.mastery > 0) re_entity_skill_add(pc.id(), c.kind == 0 ? 50 : 51, c.mastery, 0);
        // Character 0's potions: 110 health, 111 mana.
        const int slot = 110 + c.kind;
        sv_set(slot, c.count);
        EXPECT_EQ(re_item_use(pc, c.kind), c.result) << c.name;
        EXPECT_EQ(sv_get(slot), c.count_after) << c.name;
        EXPECT_EQ(pc.e_status_1[c.kind == 0 ? 1 : 3], c.after) << c.name;
        EXPECT_EQ(pc.e_light_flash, c.result == 1 ? 5 : -1) << c.name;
        // Each case gets a new actor, so no mastery carries over.
        pc.instance_destroy();
    }
}

TEST_F(Potion, TheLogicTickDrinksThroughTheItemsWhenThePotionKeyIsReleased) {
    sys_entity& pc = actor_at(0, 200, 240, 0, 1);
    pc.e_status_1[1] = pc.e_status_1[0] / 2;
    sv_set(110, 1);
    // Given explicitly, so that drinking one visibly lowers the first entry to 2.
    g2().consume_limit = {3, 3};
    pc.key_input_item_use_1_released = 1;
    tick(pc);
    EXPECT_EQ(sv_get(110), 0);
    EXPECT_GT(pc.e_status_1[1], pc.e_status_1[0] / 2);
    EXPECT_EQ(g2().consume_limit[0], 2);
}

}  // namespace
}  // namespace vm
