#include <gtest/gtest.h>

#include <vector>

#include "game/actors/projectiles/lightning_edge.h"
#include "tests/game/actors/projectiles/projectile_room.h"

namespace vm {
namespace {

using test::MadeBox;
using test::ProjectileRoom;

class LightningEdge : public ProjectileRoom {};

std::vector<int> ticks_of(const std::vector<MadeBox>& boxes) {
    std::vector<int> out;
    for (const MadeBox& b : boxes) out.push_back(b.tick);
    return out;
}

// With nothing to hit, an edge of level L strikes 6 + L times, the first in
// its first tick and then every 4 ticks, surging back to 16 px a tick each
// time; it strikes twice more while it fades over 11 ticks.
TEST_F(LightningEdge, StrikesSixPlusLevelTimesThenTwiceMoreWhileItFades) {
    for (const int level : {0, 2, 5}) {
        SCOPED_TRACE(level);
        boxes.clear();
        const sys_entity& c = caster();
        pro_lightning_edge& edge = create_lightning_edge(c, level);
        const eng::InstId id = edge.id();
        EXPECT_EQ(edge.x, c.x + 32);
        EXPECT_EQ(edge.y, c.y + 62);
        EXPECT_EQ(edge.damage, 50);
        std::vector<eng::Real> surges;
        const int lived = [&] {
            int n = 0;
            while (run.world.exists(id) && n < 400) {
                const std::size_t before = boxes.size();
                ticks(1);
                ++n;
                if (boxes.size() > before && run.world.exists(id)) surges.push_back(edge.sspeed);
            }
            return n;
        }();
        const std::vector<MadeBox> made = boxes_of(c.id());
        std::vector<int> want;
        for (int k = 0; k < 6 + level + 2; ++k) want.push_back(ticks_run - lived + 1 + 4 * k);
        EXPECT_EQ(ticks_of(made), want);
        const int last_strike = 1 + 4 * (5 + level);
        EXPECT_EQ(lived, last_strike + 11);
        EXPECT_EQ(surges, std::vector<eng::Real>(want.size(), 16));
        for (const MadeBox& b : made) {
            EXPECT_EQ(b.caster, id);
            EXPECT_EQ(b.team, 0);
            EXPECT_EQ(b.damage, 50);
            EXPECT_EQ(b.element, 3);
            EXPECT_EQ(b.y, c.y + 62);
        }
        run.world.destroy(c.id());
    }
}

// A monster in front of the edge: the first strike hits it, and the hit
// holds the edge 4 ticks, its strike timer with it, so the second strike
// comes 4 ticks late; the edge stands still for the rest of the hold.
TEST_F(LightningEdge, AHitHoldsItAndItsStrikeTimerFourTicks) {
    const sys_entity& c = caster(400);
    sys_entity& m = monster(470);
    const eng::Real hp = m.e_status_1[1];
    pro_lightning_edge& edge = create_lightning_edge(c, 0);
    ticks(1);
    EXPECT_LT(m.e_status_1[1], hp);
    std::vector<eng::Real> xs;
    for (int t = 2; t <= 9; ++t) {
        ticks(1);
        xs.push_back(edge.x);
    }
    const std::vector<MadeBox> made = boxes_of(c.id());
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0].tick, 1);
    EXPECT_EQ(made[1].tick, 9);
    // Ticks 3 and 4 stand where tick 2 left it; it moves again from tick 6.
    EXPECT_EQ(xs[1], xs[0]);
    EXPECT_EQ(xs[2], xs[0]);
    EXPECT_GT(xs[4], xs[3]);
}

TEST_F(LightningEdge, NeverLivesLongerThan300Ticks) {
    const sys_entity& c = caster();
    const pro_lightning_edge& edge = create_lightning_edge(c, 100);
    EXPECT_EQ(ticks_until_gone(edge.id()), 300);
}

// The dark double runs character 0's skills for the enemies: its edge
// carries team 1 and hurts the player's side.
TEST_F(LightningEdge, TheDarkDoublesEdgeHitsThePlayersSide) {
    const sys_entity& dbl = actor(1040, 400, 1);
    sys_entity& player = caster(470);
    const eng::Real hp = player.e_status_1[1];
    const pro_lightning_edge& edge = create_lightning_edge(dbl, 0);
    EXPECT_EQ(edge.t_id, 1);
    ticks(1);
    EXPECT_LT(player.e_status_1[1], hp);
}

}  // namespace
}  // namespace vm
