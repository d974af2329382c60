#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/actors/projectiles/flame_control.h"
#include "game/actors/projectiles/flame_lance.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::ProjectileRoom;

class FlameLance : public ProjectileRoom {};

// A circle of level L fires 6 + L lances, the first 30 ticks after it is
// made and then every 15; each lance flies its 600 px in 19 to 25 ticks.
// The circle closes 15 ticks after the last, as slowly as it opened.
TEST_F(FlameLance, TheCircleFiresSixPlusLevelLancesAndEachFlies19To25Ticks) {
    const sys_entity& c = caster(200);
    const pro_flame_control& control = create_flame_control(c, 2);
    EXPECT_EQ(control.x, 325);
    const eng::InstId control_id = control.id();
    struct Lance {
        eng::InstId id;
        int made;
        eng::Real speed;
        int gone = -1;
    };
    std::vector<Lance> lances;
    int control_gone = -1;
    for (int t = 1; t <= 320; ++t) {
        ticks(1);
        run.world.for_each<pro_flame_lance>([&](const pro_flame_lance& l) {
            for (const Lance& k : lances)
                if (k.id == l.id()) return;
            lances.push_back({l.id(), t, l.speed_power});
            EXPECT_EQ(l.damage, 31);
            EXPECT_EQ(l.creater_id, c.id());
        });
        for (Lance& k : lances)
            if (k.gone < 0 && !run.world.exists(k.id)) k.gone = t;
        if (control_gone < 0 && !run.world.exists(control_id)) control_gone = t;
    }
    ASSERT_EQ(lances.size(), 8u);
    for (std::size_t k = 0; k < lances.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lances[k].made, 30 + 15 * static_cast<int>(k));
        // Made during the circle's tick, it first flies in the next.
        const int flight = lances[k].gone - lances[k].made;
        EXPECT_EQ(flight, static_cast<int>(std::ceil(600 / lances[k].speed)));
        EXPECT_GE(flight, 19);
        EXPECT_LE(flight, 25);
    }
    EXPECT_EQ(control_gone, 2 * (30 + 15 * 8));
}

// With its caster gone the circle fires nothing but counts its lances all
// the same, closing when it would have.
TEST_F(FlameLance, WithItsCasterGoneTheCircleCountsItsLancesWithoutFiringThem) {
    sys_entity& c = caster(200);
    const eng::InstId control = create_flame_control(c, 0).id();
    run.world.destroy(c.id());
    int lances = 0;
    int n = 0;
    while (run.world.exists(control) && n < 400) {
        ticks(1);
        ++n;
        lances += count<pro_flame_lance>();
    }
    EXPECT_EQ(lances, 0);
    EXPECT_EQ(n, 2 * (30 + 15 * 6));
}

// Six monsters in a row: the lance's box hits five, and the lance is gone
// at once, long before its range runs out.
TEST_F(FlameLance, ALanceIsGoneWhenItsBoxHasHitFive) {
    const sys_entity& c = caster(200);
    std::vector<sys_entity*> row;
    for (int k = 0; k < 6; ++k) row.push_back(&monster(420 + 50 * k));
    const eng::InstId control = create_flame_control(c, 0).id();
    ticks(29);
    ticks(1);
    const pro_flame_lance* lance = first<pro_flame_lance>();
    ASSERT_NE(lance, nullptr);
    const eng::InstId id = lance->id();
    const int lived = ticks_until_gone(id);
    EXPECT_LT(lived, 19);
    int hurt = 0;
    for (const sys_entity* m : row) hurt += m->e_status_1[1] < m->e_status_1[0] ? 1 : 0;
    EXPECT_EQ(hurt, 5);
    run.world.destroy(control);
}

}  // namespace
}  // namespace vm
