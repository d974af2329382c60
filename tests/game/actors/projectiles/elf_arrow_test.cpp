#include <gtest/gtest.h>

#include "game/actors/projectiles/elf_arrow.h"
#include "game/effects/slash_streak.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::ProjectileRoom;

class ElfArrow : public ProjectileRoom {};

// An arrow that hits an actor sticks to it, goes with it, and goes when it
// goes.
TEST_F(ElfArrow, StuckInAnActorItGoesWithItAndGoesWhenItGoes) {
    const sys_entity& c = caster(300);
    sys_entity& m = monster(500);
    const eng::Real hp = m.e_status_1[1];
    const pro_elf_arrow& arrow =
        create_elf_arrow(c, {.damage = 0.6, .sitff_motion = 4, .knockback_x = 6});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x_knock, 6);
    EXPECT_EQ(boxes[0].motion, 4);
    EXPECT_EQ(boxes[0].follow, arrow.id());
    int n = 0;
    while (arrow.hit_check == 0 && n < 40) {
        ticks(1);
        ++n;
    }
    ASSERT_EQ(arrow.hit_id, m.id());
    EXPECT_LT(m.e_status_1[1], hp);
    const eng::Real dx = arrow.x - m.x;
    const eng::Real dy = arrow.y - m.y;
    m.x += 100;
    m.y -= 50;
    ticks(1);
    EXPECT_EQ(arrow.x - m.x, dx);
    EXPECT_EQ(arrow.y - m.y, dy);
    EXPECT_EQ(arrow.image_alpha, 1);
    run.world.destroy(m.id());
    EXPECT_EQ(ticks_until_gone(arrow.id()), 1);
}

// An arrow that hits a wall quivers for 10 ticks, stays until 60 have
// passed, then fades over 11.
TEST_F(ElfArrow, InAWallItQuiversThenHoldsThenFades) {
    auto* wall = run.world.create<block_0>(500, 0);
    wall->image_yscale = kFloorY / kBlockSpriteSize;
    const sys_entity& c = caster(300);
    const pro_elf_arrow& arrow = create_elf_arrow(c, {});
    int n = 0;
    while (arrow.hit_check == 0 && n < 40) {
        ticks(1);
        ++n;
    }
    EXPECT_EQ(arrow.grounded_check, 1);
    const eng::Real x = arrow.x;
    EXPECT_EQ(arrow.time[0], 10);
    EXPECT_EQ(count<slash_upper_effect_obj>(), 1);
    ticks(10);
    EXPECT_EQ(arrow.time[0], 0);
    ticks(50);
    EXPECT_EQ(arrow.image_alpha, 1);
    EXPECT_EQ(arrow.x, x);
    EXPECT_EQ(ticks_until_gone(arrow.id()), 11);
}

// One spent in flight moves one tick more and is gone.
TEST_F(ElfArrow, SpentInFlightItMovesOnceMoreAndIsGone) {
    const sys_entity& c = caster(300);
    const pro_elf_arrow& arrow = create_elf_arrow(c, {});
    // 600 px at 16 px a tick run out in the 38th.
    EXPECT_EQ(ticks_until_gone(arrow.id()), 39);
}

}  // namespace
}  // namespace vm
