#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/rng.h"
#include "game/core/global2.h"
#include "game/data/motion_table.h"
#include "game/moves/timeline_registry.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// The player stands as a dummy on the floor at x 400; a monster with its AI
// on stands `gap` px to its right facing it, finds it, closes in and strikes.
class FamilyScenario : public MoveRoom {
  protected:
    struct Strike {
        bool moved = false;         // the timeline watched for ran
        int hits = 0;               // times the player lost HP
        bool box_seen = false;      // the first hit's box was found
        Real ratio = 0;             // that box's damage over the monster's attack
        Real motion = -1;           // and its hurt motion
        Real width = 0;             // and its size
        bool after_attack = false;  // an after-attack pause started
    };

    // Each face-off starts from the same generator, so that what the cases
    // before it drew (their hits' rolls among them) does not decide where
    // its aim lands.
    Strike face_off(int type, Real gap, int timeline, int frames = 900) {
        eng::game_rng().set_seed(1);
        sys_entity& player = fighter(400);
        sys_entity& m = actor(type, 400 + gap, 1);
        m.e_direction = -1;
        // Only its attack: no special, summon or ability of a skill slot,
        // whose boxes and summons would outlive the face-off.
        m.e_ai_skill_count = 0;
        Strike s;
        Real hp = player.e_status_1[1];
        for (int f = 0; f < frames; ++f) {
            game.frames(1);
            if (m.timeline_index == timeline) s.moved = true;
            if (m.e_ai_atk_b_time > 0) s.after_attack = true;
            if (player.e_status_1[1] >= hp) continue;
            hp = player.e_status_1[1];
            if (s.hits++ > 0) continue;
            run.world.for_each<sys_deter>([&](const sys_deter& b) {
                if (b.d_id_creater != m.id() || !b.has_hit(player.id())) return;
                s.box_seen = true;
                s.ratio = b.d_target_damage / m.e_status_3[0];
                s.motion = b.d_target_motion;
                s.width = b.d_trans_x_scale;
            });
        }
        run.world.destroy(m.id());
        run.world.destroy(player.id());
        return s;
    }

    struct Case {
        int type;
        Real gap;
        std::string_view timeline;
        Real ratio, motion, width;  // of the box that hits first; width 0 unchecked
    };

    // The strikes that end settled start the AI's pause after an attack.
    void expect_strikes(const Case& c, bool after_attack = true) {
        SCOPED_TRACE(c.type);
        const Strike s = face_off(c.type, c.gap, find_move_timeline(c.timeline));
        EXPECT_TRUE(s.moved);
        EXPECT_GT(s.hits, 0);
        ASSERT_TRUE(s.box_seen);
        EXPECT_DOUBLE_EQ(s.ratio, c.ratio);
        EXPECT_EQ(s.motion, c.motion);
        if (c.width > 0) {
            EXPECT_EQ(s.width, c.width);
        }
        if (after_attack) {
            EXPECT_TRUE(s.after_attack);
        }
    }
};

TEST_F(FamilyScenario, EachHeavyMonsterStrikesThePlayerWithItsOwnBox) {
    const Case cases[] = {
        {1017, 300, "e_a2_7_5_tl", 1, 14, 100},  {1022, 300, "e_a3_2_5_tl", 1, 15, 36},
        {1033, 300, "tl_e_a4_3_5", 0.15, 9, 64}, {1035, 300, "tl_e_a4_5_5", 1, 12, 72},
        {1036, 300, "tl_e_a4_6_5", 1, 9, 96},
    };
    for (const Case& c : cases) expect_strikes(c);
}

// Its slam lands 136 px ahead and 128 px below its origin, which our bodies
// have at their feet: the strike runs and shakes the screen, but on a floor
// the box lies under the ground.
TEST_F(FamilyScenario, TheSlamAndWaveMonsterStrikesAndShakesTheScreen) {
    sys_entity& player = fighter(400);
    sys_entity& m = actor(1037, 700, 1);
    m.e_direction = -1;
    const int slam = find_move_timeline("tl_e_a4_7_5");
    bool struck = false, box_placed = false;
    Real shake = 0;
    for (int f = 0; f < 900 && !(struck && m.timeline_index != slam); ++f) {
        game.frames(1);
        if (m.timeline_index != slam) continue;
        struck = true;
        shake = std::max(shake, g2().shakescreen_y);
        if (const auto* b = run.world.get<sys_deter>(m.deter_id[0])) {
            box_placed = b->d_coord_xoffset == 136 * m.e_direction && b->d_coord_yoffset == 128;
        }
    }
    EXPECT_TRUE(struck);
    EXPECT_TRUE(box_placed);
    EXPECT_GE(shake, 12);
    EXPECT_EQ(m.e_stand, 0.5);
    EXPECT_GT(m.e_ai_atk_b_time, 0);
    (void)player;
}

TEST_F(FamilyScenario, TheLeapersAndDashersThrowThemselvesAtThePlayer) {
    const Case cases[] = {
        {1000, 200, "e_a1_0_5_tl", 0.9, 7, 32},
        {1023, 200, "e_a3_3_5_tl", 0.9, 7, 32},
        {1005, 300, "e_entity_dash_attack_tl", 1, 9, 32},
        {1011, 300, "e_entity_dash_attack_tl", 1, 9, 32},
    };
    for (const Case& c : cases) expect_strikes(c);
}

// The shots carry the hit: a box the projectile makes on the player, owned
// by the monster, at its attack; the turret fires without any AI.
TEST_F(FamilyScenario, TheCasterTurretAndArchersHitThePlayerFromAfar) {
    const Case cases[] = {
        {1031, 300, "tl_e_a4_1_5", 1, 9, 0},
        {1003, 300, "e_entity_bow_tl", 1, 8, 0},
        {1018, 300, "e_entity_bow_tl", 1, 8, 0},
    };
    for (const Case& c : cases) expect_strikes(c);
    SCOPED_TRACE("turret");
    const Strike s = face_off(1032, 300, find_move_timeline("tl_e_a4_2_0n5"));
    EXPECT_TRUE(s.moved);
    EXPECT_GT(s.hits, 3);
    EXPECT_TRUE(s.box_seen);
    EXPECT_EQ(s.ratio, 1);
}

// The defence mode's guard shoots at monsters: its arrows carry its team, so
// they hit the monster and pass the player behind it.
TEST_F(FamilyScenario, TheGuardShootsTheMonsterAndSparesThePlayer) {
    sys_entity& player = fighter(200);
    sys_entity& guard = actor(1051, 400, 0);
    sys_entity& dummy = actor(1002, 550, 1);
    dummy.e_ai[0][0] = -1;
    dummy.e_ai_time = -1;
    const int bow = find_move_timeline("e_entity_bow_tl");
    bool shot = false;
    for (int f = 0; f < 600; ++f) {
        game.frames(1);
        if (guard.timeline_index == bow) shot = true;
    }
    EXPECT_TRUE(shot);
    EXPECT_LT(dummy.e_status_1[1], dummy.e_status_1[0]);
    EXPECT_EQ(player.e_status_1[1], player.e_status_1[0]);
}

// The swarm's body hits give damage and a short hit-stop but no hurt.
TEST_F(FamilyScenario, TheSwarmsJumpAndScuttleIntoThePlayer) {
    const Case cases[] = {
        {1015, 300, "e_swarm_jump_m_tl", 1, 0, 12},
        {1034, 300, "e_swarm_jump_m_tl", 1, 0, 12},
        {1025, 300, "e_swarm_move_tl", 0.5, 0, 24},
    };
    for (const Case& c : cases) expect_strikes(c, false);
}

// Three hoppers 300 px off reach the player as chains of hops, one hop per
// walk start, and bump it without ever hurting it.
TEST_F(FamilyScenario, ASwarmOfHoppersHopsToThePlayer) {
    sys_entity& player = fighter(400);
    std::vector<sys_entity*> swarm;
    for (const Real x : {700.0, 740.0, 780.0}) {
        sys_entity& m = actor(1006, x, 1);
        m.e_direction = -1;
        swarm.push_back(&m);
    }
    const int hop = find_move_timeline("e_swarm_jump_tl");
    std::vector<int> hops(swarm.size(), 0);
    std::vector<bool> was_hopping(swarm.size(), false);
    std::vector<Real> nearest(swarm.size(), 1e9);
    int bumps = 0;
    Real hp = player.e_status_1[1];
    for (int f = 0; f < 900; ++f) {
        game.frames(1);
        for (std::size_t i = 0; i < swarm.size(); ++i) {
            const bool hopping = swarm[i]->timeline_index == hop;
            if (hopping && !was_hopping[i]) ++hops[i];
            was_hopping[i] = hopping;
            nearest[i] = std::min(nearest[i], std::abs(swarm[i]->x - player.x));
        }
        if (player.e_status_1[1] < hp) {
            hp = player.e_status_1[1];
            ++bumps;
        }
        EXPECT_NE(player.e_stand, 4);
    }
    for (std::size_t i = 0; i < swarm.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(hops[i], 3);
        EXPECT_LT(nearest[i], 40);
    }
    EXPECT_GT(bumps, 0);
}

}  // namespace
}  // namespace vm
