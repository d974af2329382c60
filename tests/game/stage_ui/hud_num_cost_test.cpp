/*
 * Drives the cost pop on a bare runtime without a stage. pop() fills in the value, type, effect
 * and sound and raises user event 0 last, since that event builds the pop from them: effect 2
 * brings a system of 25 sparks, effect 0 none. The sparks belong to the pop and must go with it.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_num_cost.h"

namespace vm {
namespace {

class CostPop : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        // One HUD tick a frame, so the frame counts below are tick counts.
        delta_hud_current = 1;
    }
    sys_hud_num_cost* pop(int effect) {
        auto* p = run.world.create<sys_hud_num_cost>(100, 200);
        p->value = "-520";
        p->cost_type = 0;
        p->cost_effect = effect;
        p->cost_sound = 0;
        p->event_user(0);
        return p;
    }
    eng::Runtime run;
};

TEST_F(CostPop, SparksLiveAsLongAsThePopAndAPopWithoutThemMakesNone) {
    auto* with = pop(2);
    const int system = with->Sname_a;
    ASSERT_GE(system, 0);
    EXPECT_EQ(run.particles.particle_count(system), 25);
    auto* without = pop(0);
    EXPECT_EQ(without->Sname_a, -1);
    with->instance_destroy();
    EXPECT_FALSE(run.particles.system_exists(system));
}

TEST_F(CostPop, ItRisesAPixelATickAndFadesOutInThirtyTicks) {
    auto* p = pop(0);
    const eng::InstId id = p->id();
    EXPECT_EQ(p->image_xscale, 2);
    run.run(10);
    // Ten ticks at 1 px each: 200 - 10.
    EXPECT_EQ(p->num_y, 190);
    EXPECT_NEAR(p->image_alpha, 1.0, 1e-9);
    // 10 + 19 = 29 ticks, one short of the end; the next two go past the thirtieth.
    run.run(19);
    EXPECT_TRUE(run.world.exists(id));
    run.run(2);
    EXPECT_FALSE(run.world.exists(id));
}

TEST_F(CostPop, TheRoomsEndFreesTheSparks) {
    eng::RoomDef a;
    a.number = 1;
    a.name = "a";
    run.rooms.define(a);
    eng::RoomDef b = a;
    b.number = 2;
    b.name = "b";
    run.rooms.define(b);
    run.start(1);
    const int system = pop(2)->Sname_a;
    run.rooms.goto_room(2);
    run.frame();
    EXPECT_FALSE(run.particles.system_exists(system));
}

}  // namespace
}  // namespace vm
