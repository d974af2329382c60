/*
 * Checks how an AI-driven actor chooses a state, finds and chases a foe, pauses after an attack,
 * keeps to a patrol area and fires its skill rows. Each test sets up a small scene in the
 * fixture's room, writes the actor's AI fields by hand and then calls re_entity_ai,
 * re_entity_ai_timer or whole logic ticks. Results are read mostly from the controller flags,
 * timers and target id that the AI leaves behind, because acting on those flags is the control
 * code's work. The rows of a table share one world, so a row destroys its actors and blocks at its
 * end and puts the floor back if it removed it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/actors/actor_ai.h"
#include "game/actors/actor_motion.h"
#include "game/actors/blocks.h"
#include "game/core/global2.h"
#include "game/data/entity_ai.h"
#include "game/effects/effect_objects.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

constexpr int kSeeker = 1002;  // sight 320 x 192, chase 1024 x 192, reach 154 x 154

// A floor at y 400 across the room; a monster of type 1002 and a foe of the
// player's team stand on it. The AI's pieces run by hand where a test is
// about one of them, and the logic tick where it is about their timing.
class Ai : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        // Tests that need other ground look this floor up with first<block_0>() and destroy it, so
        // it has to be in the world before any other block of its type.
        place<block_0>(0, 400, 800, 432);
    }

    // Out of its creation hit-stop, its decision timer off.
    sys_entity& monster(Real x, int type = kSeeker, int team = 1) {
        // Setting xprevious to x makes the actor count as not having moved, and facing 1 gives
        // every test the same starting direction, so a turn to the left shows up as -1.
        sys_entity& e = actor_at(type, x, 400, team);
        e.e_stiff = -1;
        e.e_ai_time = -1;
        e.e_direction = 1;
        e.xprevious = e.x;
        return e;
    }

    // A character of the player's team that the tests do not drive.
    sys_entity& foe(Real x, Real y = 400) {
        // Type 0 on team 0 is what the default monster on team 1 accepts as a foe. With its own
        // timer at -1 the foe makes no search and stays where the test put it.
        sys_entity& e = actor_at(0, x, y, 0);
        e.e_ai_time = -1;
        return e;
    }

    // A monster chasing the foe, its decision due now.
    static void chasing(sys_entity& m, const sys_entity& target) {
        // State 2 is the chase. A chase_time of 100 lets one decision show whether the target was
        // seen: a sighting refills it to 120 and counts it to 119, a miss only counts it to 99.
        // The timer at 50 is far from its end, so no redraw of the state interferes.
        m.e_ai_stand = 2;
        m.enemy_near = target.id();
        m.chase_time = 100;
        m.e_ai_clock_time = -1;
        m.e_ai_time = 50;
    }

    static void clear_keys(sys_entity& e) { re_control_key_input_init(e); }

    // The timer's last tick: state redrawn, and the search.
    static void timer_ends(sys_entity& m) {
        // At 1 the next count is the last one. Calling the timer directly keeps the decision code
        // of a full tick from changing the result before the test reads it.
        m.e_ai_time = 1;
        re_entity_ai_timer(m);
    }
};

TEST_F(Ai, ANewMonsterDecidesOnItsFirstTickAndSearchesAtTheEndOfItsSecond) {
    const sys_entity& target = foe(600);
    sys_entity& m = actor_at(kSeeker, 400, 400, 1);
    // The creation tick was a hit-stop tick: the timer was held, then counted.
    EXPECT_EQ(m.e_ai_time, 2);
    // A clock of -1 means that a decision is due, which is why the very next tick makes one.
    EXPECT_EQ(m.e_ai_clock_time, -1);
    tick(m);
    // The first decision sets the clock (60, less this tick's count).
    EXPECT_EQ(m.e_ai_clock_time, 59);
    // The timer goes from 2 to 1 in this tick and ends in the next, so the decision comes one tick
    // before the first search and there is still no target here.
    EXPECT_EQ(m.e_ai_time, 1);
    EXPECT_EQ(m.enemy_near, eng::kNoone);
    tick(m);
    EXPECT_EQ(m.e_ai_stand, 2);
    EXPECT_EQ(m.enemy_near, target.id());
    EXPECT_EQ(m.chase_time, 120);
    // Once a target is found the timer stays off at -1 instead of being redrawn; the chase itself
    // starts it again at its first decision.
    EXPECT_EQ(m.e_ai_time, -1);
    EXPECT_EQ(count<eff_alert>(), 1);
    // g2() is shared by all actors, so entries that one search left in the priority list would
    // still be there when the next actor searches.
    EXPECT_TRUE(g2().priority.empty());
    // Decisions then come every 60 ticks; the chase redraws the timer at its first one.
    tick(m, 58);
    // The clock stood at 59 after the first tick and 58 after the second. Another 58 ticks bring
    // it to its end, which is stored as -1 and not as 0.
    EXPECT_EQ(m.e_ai_clock_time, -1);
    EXPECT_EQ(m.e_ai_time, -1);
    tick(m);
    // The redrawn time varies, so the test checks its limits and not one value.
    EXPECT_GE(m.e_ai_time, 59);
    EXPECT_LE(m.e_ai_time, 119);
}

TEST_F(Ai, HitStopHoldsTheDecisionTimerAndAnAirborneOrHurtActorDoesNotDecide) {
    sys_entity& m = monster(400);
    m.e_ai_time = 10;
    m.e_stiff = 3;
    // An e_stiff of 3 covers all three ticks, so neither the timer at 10 nor the decision that is
    // already due may move.
    tick(m, 3);
    EXPECT_EQ(m.e_ai_time, 10);
    EXPECT_EQ(m.e_ai_clock_time, -1);
    // State 3 is airborne and 4 is hurt. Both leave the call before any counting: the clock stays
    // due and chase_time keeps its 5, so the decision is postponed and not lost.
    for (const Real stand : {3.0, 4.0}) {
        m.e_stand = stand;
        m.e_ai_clock_time = -1;
        m.chase_time = 5;
        re_entity_ai(m);
        EXPECT_EQ(m.e_ai_clock_time, -1);
        EXPECT_EQ(m.chase_time, 5);
    }
    m.e_stand = 0;
    re_entity_ai(m);
    // The direct call leaves the full 60, where a whole tick leaves 59, because the clock is
    // counted outside re_entity_ai. The chase time is counted inside it, from 5 to 4.
    EXPECT_EQ(m.e_ai_clock_time, 60);
    EXPECT_EQ(m.chase_time, 4);
}

TEST_F(Ai, TheSearchFindsTheNearestFoeAliveInsideTheSightBoxThatNoBlockOrPlatformHides) {
    struct Case {
        const char* name;
        Real dx, dy;
        int team;
        Real hp;
        bool wall, platform;
        bool want_found;
    };
    // The sight box excludes its own edge: 319 px sideways is found and 320 is not, 191 px up is
    // found and 192 is not. The later rows stay well inside the box and change only the team, the
    // HP or what stands in between.
    const Case cases[] = {
        {"in the box", 300, 0, 0, 100, false, false, true},
        {"on the box's side edge", 320, 0, 0, 100, false, false, false},
        {"left, just inside", -319, 0, 0, 100, false, false, true},
        {"191 above", 100, -191, 0, 100, false, false, true},
        {"192 above", 100, -192, 0, 100, false, false, false},
        {"of its own team", 100, 0, 1, 100, false, false, false},
        {"with no HP left", 100, 0, 0, 0, false, false, false},
        {"behind a wall", 200, 0, 0, 100, true, false, false},
        {"behind a platform", 200, 0, 0, 100, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& m = monster(400);
        sys_entity& t = actor_at(0, 400 + c.dx, 400 + c.dy, c.team);
        t.e_ai_time = -1;
        // e_status_1[1] holds the current HP; at 0 the foe still exists in the world but may not
        // be chosen.
        t.e_status_1[1] = c.hp;
        std::vector<eng::InstId> blocks;
        // Both kinds of obstacle fill x 490 to 510 from y 200 down to the floor, between the
        // monster at 400 and the foe at 600, so the straight line between the two has to cross
        // them.
        if (c.wall) blocks.push_back(place<block_0>(490, 200, 510, 400).id());
        if (c.platform) blocks.push_back(place<block_jt_0>(490, 200, 510, 400).id());
        timer_ends(m);
        EXPECT_EQ(m.enemy_near, c.want_found ? t.id() : eng::kNoone);
        EXPECT_EQ(m.e_ai_stand == 2, c.want_found);
        // Whether or not it finds a foe, the search leaves the sight range of 320 here; the wider
        // 1024 belongs to the chase.
        EXPECT_EQ(m.chase_range_x, 320);
        EXPECT_TRUE(g2().priority.empty());
        // A foe left over from this row could be found by the next row's monster and hide a
        // failure.
        for (const eng::InstId id : {m.id(), t.id()}) run.world.destroy(id);
        for (const eng::InstId id : blocks) run.world.destroy(id);
    }
}

TEST_F(Ai, TheSearchTakesTheNearerFoeAndARisingSeekerDoesNotSearch) {
    sys_entity& m = monster(400);
    // The distances are 250, 200 and 300, all within the sight range of 320. The nearest foe is
    // created second, so a search that simply kept the first or the last match would fail.
    foe(150);
    const sys_entity& near = foe(600);
    foe(700);
    timer_ends(m);
    EXPECT_EQ(m.enemy_near, near.id());

    // The foes are still in sight, so after this reset only the upward speed, a negative wspeed,
    // can keep the search from finding one. The timer may still redraw the state, hence the check
    // for anything but 2.
    m.e_ai_stand = 0;
    m.enemy_near = eng::kNoone;
    m.wspeed = -1;
    timer_ends(m);
    EXPECT_EQ(m.enemy_near, eng::kNoone);
    EXPECT_NE(m.e_ai_stand, 2);
}

TEST_F(Ai, TheChasePressesTowardItsTargetAndAttacksWithinReach) {
    struct Case {
        const char* name;
        Real dx, dy;
        bool wall, platform;
        bool want_seen, want_attack;
        int want_left, want_right;
    };
    // Reach includes its edge, unlike the sight box: 154 px attacks and 155 does not, and both
    // axes have to fit. A platform hides a foe from the search but not from a chase that has
    // already begun. At the same x the sign of the distance gives no side, and left is taken.
    const Case cases[] = {
        {"at reach", 154, 0, false, false, true, true, 0, 1},
        {"at reach on the left", -154, 0, false, false, true, true, 1, 0},
        {"at the same x: left", 0, 0, false, false, true, true, 1, 0},
        {"past reach", 155, 0, false, false, true, false, 0, 1},
        {"too high for reach", 100, -155, false, false, true, false, 0, 1},
        {"through a platform", 300, 0, false, true, true, false, 0, 1},
        {"behind a wall", 300, 0, true, false, false, false, 0, 0},
        {"outside the chase box", 100, -192, false, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& m = monster(300);
        sys_entity& t = foe(300 + c.dx, 400 + c.dy);
        std::vector<eng::InstId> blocks;
        if (c.wall) blocks.push_back(place<block_0>(440, 200, 460, 400).id());
        if (c.platform) blocks.push_back(place<block_jt_0>(440, 200, 460, 400).id());
        chasing(m, t);
        re_entity_ai(m);
        EXPECT_EQ(m.chase_time, c.want_seen ? 119 : 99);
        EXPECT_EQ(m.key_input_attack_pressed, c.want_attack ? 1 : 0);
        EXPECT_EQ(m.key_input_left, c.want_left);
        EXPECT_EQ(m.key_input_right, c.want_right);
        // The wide range and the 1.3 speed factor are expected in the rows with a hidden target
        // too, since they belong to the chase state and not to a sighting.
        EXPECT_EQ(m.chase_range_x, 1024);
        // The chase runs at its speed factor.
        EXPECT_DOUBLE_EQ(m.e_physics[5], m.e_physics_orig[5] * m.e_status_3[5] * 1.3);
        for (const eng::InstId id : {m.id(), t.id()}) run.world.destroy(id);
        for (const eng::InstId id : blocks) run.world.destroy(id);
    }
}

// Toward a higher target a jumper leaps where no floor lies 64 px ahead on
// either side, the probe dropped 32 px below its step height: standing on a
// pillar over a lower floor, it leaps only when that floor lies deeper.
TEST_F(Ai, AChaserLeapsTowardAHigherTargetOnlyWhereNoFloorLiesAheadOnEitherSide) {
    struct Case {
        const char* name;
        Real pillar;  // height of the pillar it stands on; 0: the room's floor
        int want_jump;
    };
    const Case cases[] = {
        {"on the room's floor", 0, 0},
        {"on a pillar 24 px high", 24, 0},
        {"on a pillar 40 px high", 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The room's floor lies level with the pillar tops and would be found by every probe, so
        // each row builds its own floor, lowered by the pillar's height.
        run.world.destroy(run.world.first<block_0>()->id());
        sys_entity& m = monster(300);
        // With a step height of 0 the probe drops exactly 32 px: a floor 24 px down is still found
        // and stops the leap, one 40 px down is not.
        m.vertical_limit = 0;
        // Narrow enough for the probes 64 px to either side to miss it.
        const Real half = 64 - std::max(m.x - m.bbox_left(), m.bbox_right() - m.x) - 1;
        // The pillar has to end 1 px short of a body moved 64 px. A body reaching 20 px to each
        // side gives 64 - 20 - 1 = 43, so the pillar ends at 343 while the moved body begins at
        // 344. A body too wide for this would leave no pillar at all.
        ASSERT_GT(half, 0);
        std::vector<eng::InstId> blocks = {place<block_0>(0, 400 + c.pillar, 800, 432).id()};
        if (c.pillar > 0) blocks.push_back(place<block_0>(300 - half, 400, 300 + half, 432).id());
        // 150 px up keeps the target inside the chase box of 192, and 200 px sideways keeps it
        // outside the reach of 154, so neither a lost target nor an attack gets in the way of the
        // jump.
        sys_entity& t = foe(500, 250);
        chasing(m, t);
        re_entity_ai(m);
        EXPECT_EQ(m.key_input_right, 1);
        EXPECT_EQ(m.key_input_jump, c.want_jump);
        for (const eng::InstId id : {m.id(), t.id()}) run.world.destroy(id);
        for (const eng::InstId id : blocks) run.world.destroy(id);
        place<block_0>(0, 400, 800, 432);
    }
}

TEST_F(Ai, AChaseEndsWhenItsTimeRunsOutAndWhenItsTargetIsGone) {
    sys_entity& m = monster(300);
    sys_entity& t = foe(700);
    chasing(m, t);
    // Hidden behind a wall, the chase counts down to its end.
    const eng::InstId wall = place<block_0>(440, 200, 460, 400).id();
    // The end takes two calls: the first counts 1 down to 0, the second finds the time used up and
    // ends the chase with -1. The right key set here stands for one held since an earlier
    // decision, which the end has to release.
    m.chase_time = 1;
    m.key_input_right = 1;
    m.e_ai_clac_delay = 0;
    re_entity_ai(m);
    EXPECT_EQ(m.chase_time, 0);
    re_entity_ai(m);
    EXPECT_EQ(m.chase_time, -1);
    EXPECT_EQ(m.e_ai_stand, 0);
    EXPECT_EQ(m.enemy_near, eng::kNoone);
    EXPECT_EQ(m.key_input_right, 0);
    EXPECT_DOUBLE_EQ(m.e_physics[5], m.e_physics_orig[5] * m.e_status_3[5]);

    // A target seen with no HP left ends the chase at that decision.
    chasing(m, t);
    run.world.destroy(wall);
    // The wall is gone, so the target is seen, and its 0 HP ends the chase at once instead of
    // letting the 100 ticks run down.
    t.e_status_1[1] = 0;
    re_entity_ai(m);
    EXPECT_EQ(m.e_ai_stand, 0);
    EXPECT_EQ(m.chase_time, -1);

    chasing(m, t);
    // enemy_near now names an instance that no longer exists, so the AI has to check the id before
    // it reads anything through it.
    run.world.destroy(t.id());
    re_entity_ai(m);
    EXPECT_EQ(m.e_ai_stand, 0);
}

TEST_F(Ai, AfterAnAttackEachBehaviourStandsWandersClosesInOrKeepsAway) {
    struct Case {
        const char* name;
        Real type;
        Real dx;
        Real facing;
        bool ledge;
        int want_left, want_right;
        Real want_facing;
    };
    // The types are -1 stand, 0 wander, 1 close in and 2 keep away. Closing in compares the
    // distance with the reach of 154, keeping away with e_ai_range_temp, set to 200 below. Where a
    // behaviour walks toward or away from its target only the key is written and the old facing
    // stays; standing and wandering set the facing directly.
    const Case cases[] = {
        {"stand: faces its target", -1, -100, 1, false, 0, 0, -1},
        {"wander: walks the way it faces", 0, 100, -1, false, 1, 0, -1},
        {"wander: turns at a ledge", 0, 100, 1, true, 1, 0, -1},
        {"close in: beyond reach, walks toward", 1, 200, -1, false, 0, 1, -1},
        {"close in: within reach, stands facing", 1, 150, -1, false, 0, 0, 1},
        {"keep away: too close, backs off", 2, 100, 1, false, 1, 0, 1},
        {"keep away: far enough, stands facing", 2, -250, 1, false, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& m = monster(400);
        sys_entity& t = foe(400 + c.dx);
        // Without the floor's right end the actor stands at a ledge.
        // The floor ends where the probe 32 px ahead just misses it.
        std::vector<eng::InstId> blocks;
        if (c.ledge) {
            run.world.destroy(run.world.first<block_0>()->id());
            // This equals bbox_left + 32. If the body reaches 20 px to the left of x 400 the floor
            // ends at 412, so the actor still stands on it while its box, moved 32 px on, has
            // nothing below.
            const Real end = m.x + 32 - (m.x - m.bbox_left());
            blocks.push_back(place<block_0>(0, 400, end, 432).id());
        }
        m.enemy_near = t.id();
        m.e_ai_stand = 2;
        m.chase_time = 30;
        m.e_ai_db_atk_b_type = c.type;
        // 0.5 differs from the chase's 1.3, so the speed check below can tell which of the two
        // factors was applied last.
        m.e_ai_db_atk_b_speed = 0.5;
        m.e_ai_atk_b_time = 10;
        m.e_ai_time = 50;
        m.e_ai_range_temp = 200;
        m.e_direction = c.facing;
        m.e_ai_clac_delay = 0;
        re_entity_ai(m);
        EXPECT_EQ(m.key_input_left, c.want_left);
        EXPECT_EQ(m.key_input_right, c.want_right);
        EXPECT_EQ(m.e_direction, c.want_facing);
        // The chase stands still and its speed wins over the pause's.
        EXPECT_EQ(m.e_ai_atk_b_time, 9);
        EXPECT_EQ(m.chase_time, 30);
        EXPECT_DOUBLE_EQ(m.e_physics[5], m.e_physics_orig[5] * m.e_status_3[5] * 1.3);
        for (const eng::InstId id : {m.id(), t.id()}) run.world.destroy(id);
        for (const eng::InstId id : blocks) run.world.destroy(id);
        if (c.ledge) place<block_0>(0, 400, 800, 432);
    }
}

TEST_F(Ai, TheEndOfAGroundAttackStartsTheAfterAttackPauseOnce) {
    sys_entity& m = monster(400);
    // The order matters: the attack motion has to be showing and the state already settling at 0.5
    // when the timeline is reset, because the reset is what starts the pause.
    re_e_motion(m, motion::kAttack1, 1, 1, 1);
    m.e_stand = 0.5;
    re_timeline_reset(m);
    EXPECT_EQ(m.e_ai_atk_b_time, 120);
    // Without a target the pause holds the walk speed at its factor.
    m.e_ai_clac_delay = 0;
    re_entity_ai(m);
    EXPECT_EQ(m.e_ai_atk_b_time, 119);
    EXPECT_DOUBLE_EQ(m.e_physics[5], m.e_physics_orig[5] * m.e_status_3[5] * 1);
}

TEST_F(Ai, WanderingInsideAPatrolBoxTurnsAtItsSidesAndAtLedges) {
    struct Case {
        const char* name;
        Real x;
        Real facing;
        bool patrol;
        bool jumps;
        int want_left, want_right;
        int want_jump;
    };
    // The box lies around x 400, and 300 and 500 are outside it for this monster. Those rows begin
    // facing away from the box, so a correct turn always reverses the actor, and without patrol
    // the same start simply walks on.
    const Case cases[] = {
        {"inside the box walks on", 400, 1, true, true, 0, 1, 0},
        {"left of the box turns right", 300, -1, true, true, 0, 1, 0},
        {"right of the box turns left", 500, 1, true, true, 1, 0, 0},
        {"a non-jumper turns at the box", 300, -1, true, false, 0, 1, 0},
        {"without patrol it walks out", 300, -1, false, true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& m = monster(c.x);
        m.patrol_x = 400;
        m.patrol_y = 400;
        m.e_ai_patrol = c.patrol ? 1 : 0;
        m.e_ai[0][2] = c.jumps ? 1 : 0;
        m.e_ai_stand = 1;
        // The timer is kept away from its end so that the wandering state set above is not redrawn
        // before the decision uses it.
        m.e_ai_time = 50;
        m.e_ai_clock_time = -1;
        m.e_direction = c.facing;
        re_entity_ai(m);
        EXPECT_EQ(m.key_input_left, c.want_left);
        EXPECT_EQ(m.key_input_right, c.want_right);
        EXPECT_EQ(m.e_direction, c.want_right == 1 ? 1 : -1);
        EXPECT_EQ(m.key_input_jump, c.want_jump);
        run.world.destroy(m.id());
    }
}

TEST_F(Ai, APatrolTargetCarriesTheBoxAndLeavingItSendsAnIdleActorWandering) {
    sys_entity& m = monster(400);
    const sys_entity& leader = foe(600);
    m.e_ai_patrol_target = leader.id();
    // The patrol target is followed at a decision, so the clock has to be due before each call.
    m.e_ai_clock_time = -1;
    m.e_ai_time = 50;
    re_entity_ai(m);
    // The leader's x replaces the patrol centre. The actor at 400 is then 200 px from it and
    // outside the box, which turns its idle state into wandering.
    EXPECT_EQ(m.patrol_x, 600);
    EXPECT_EQ(m.e_ai_patrol, 1);
    EXPECT_EQ(m.e_ai_stand, 1);
    run.world.destroy(leader.id());
    m.e_ai_clock_time = -1;
    re_entity_ai(m);
    EXPECT_EQ(m.e_ai_patrol_target, eng::kNoone);
}

// An ally decides every tick: standing outside the 196 x 128 box around the
// player it follows, it wanders, and its walk turns it back into the box.
TEST_F(Ai, AnAllyOutsideTheBoxAroundThePlayerWalksBackIntoIt) {
    const sys_entity& player = foe(400);
    sys_entity& ally = actor_at(1, 750, 400, 0);
    // This gives the ally its AI values anew after its creation, so it comes before the patrol
    // target and the hit-stop are set.
    re_entity_ai_init(ally, 10);
    ally.e_ai_patrol_target = player.id();
    ally.e_stiff = -1;
    tick(ally);
    EXPECT_EQ(ally.e_ai_stand, 1);
    int ticks = 0;
    // From 750 the ally has to come back to 596. The limit of 600 ticks turns an ally that is
    // stuck into a failed check instead of an endless loop.
    while (ally.x > 400 + 196 && ticks < 600) {
        tick(ally);
        ++ticks;
    }
    EXPECT_LT(ticks, 600);
    // Inside, it keeps within the box (and a stride past its sides).
    for (int i = 0; i < 600; ++i) {
        tick(ally);
        // An ASSERT stops at the first stray step, where an EXPECT could report the same fault
        // hundreds of times.
        ASSERT_LE(std::abs(ally.x - 400), 196 + 32);
    }
}

TEST_F(Ai, APatrolReturnPutsAnActorWhoseTargetIsHiddenBackOnTheFloorUnderItsCentre) {
    struct Case {
        const char* name;
        Real x, y;
        bool wall;
        bool floor;
        bool want_back;
        Real want_y;
    };
    // With the patrol centre at (200, 200) an actor is brought back when its target is hidden or
    // when it is outside the box on both axes; 400 px off sideways alone is not enough. The last
    // row has its centre at x 100, where the floor, starting at 350, does not reach, so the fall
    // ends 480 px below y 200.
    const Case cases[] = {
        {"target hidden", 300, 400, true, true, true, 400},
        {"target seen, inside the box", 230, 230, false, true, false, 230},
        {"outside the box both ways", 600, 100, false, true, true, 400},
        {"outside it sideways only", 600, 230, false, true, false, 230},
        // With nothing under the centre the fall stops at the room's height.
        {"no floor under the centre", 500, 400, true, false, true, 200 + 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& m = monster(c.x);
        m.y = c.y;
        sys_entity& t = foe(700);
        std::vector<eng::InstId> blocks;
        if (c.wall) blocks.push_back(place<block_0>(640, 200, 660, 400).id());
        m.patrol_x = c.floor ? 200 : 100;
        m.patrol_y = 200;
        if (!c.floor) {
            run.world.destroy(run.world.first<block_0>()->id());
            blocks.push_back(place<block_0>(350, 400, 800, 432).id());
        }
        m.enemy_near = t.id();
        m.e_ai_patrol_return = 3;
        m.patrol_r_time = 1;
        m.e_ai_time = 50;
        m.e_ai_clock_time = -1;
        // Images from earlier rows may still exist, so the row counts the difference and not the
        // total.
        const int images = count<eff_afterimage_obj>();
        re_entity_ai(m);
        // The count of 1 runs out in this call and starts again from e_ai_patrol_return, whether
        // or not the actor was moved.
        EXPECT_EQ(m.patrol_r_time, 3);
        EXPECT_EQ(m.x, c.want_back ? m.patrol_x : c.x);
        EXPECT_EQ(m.y, c.want_back ? c.want_y : c.y);
        EXPECT_EQ(count<eff_afterimage_obj>() - images, c.want_back ? 1 : 0);
        for (const eng::InstId id : {m.id(), t.id()}) run.world.destroy(id);
        for (const eng::InstId id : blocks) run.world.destroy(id);
        if (!c.floor) place<block_0>(0, 400, 800, 432);
    }
}

TEST_F(Ai, SkillRowsFireByStateMaskAndDistanceBoundsAndThenWaitTheirCooldown) {
    struct Case {
        const char* name;
        Real mask, bound1, bound2;
        Real stand;
        Real dx;  // 0: no target
        bool want_fire;
    };
    // The rows fit a mask with one bit per whole state, 1 << state: 30 is 2 + 4 + 8 + 16, states 1
    // to 4, and 35 is 1 + 2 + 32, states 0, 1 and 5. State 0.5 has no bit, so even 63 leaves it
    // out. Both bounds have to hold, so 350 fails against 300 although it is under 400, and a
    // bound of 0 sets no limit.
    const Case cases[] = {
        {"within both bounds", 30, 400, 300, 1, 250, true},
        {"past the smaller bound", 30, 400, 300, 1, 350, false},
        {"no bounds, no target", 30, 0, 0, 1, 0, true},
        {"a bound and no target", 30, 400, 0, 1, 0, false},
        {"standing is not in mask 30", 30, 0, 0, 0, 0, false},
        {"acting is in mask 35", 35, 0, 0, 5, 0, true},
        {"settling matches no bit", 63, 0, 0, 0.5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& m = monster(400);
        const sys_entity* t = c.dx != 0 ? &foe(400 + c.dx) : nullptr;
        m.enemy_near = t != nullptr ? t->id() : eng::kNoone;
        m.e_ai_skill_count = 1;
        m.e_ai_skill[0] = {0, c.mask, c.bound1, c.bound2, 20, 300};
        m.e_ai_skill_time[0] = 0;
        m.e_stand = c.stand;
        m.e_ai_clac_delay = 1000;
        // With the clock at 5 no decision is due, so the skill key can only come from the skill
        // rows, which are looked at on every call.
        m.e_ai_clock_time = 5;
        re_entity_ai(m);
        EXPECT_EQ(m.key_input_skill_use_1_pressed, c.want_fire ? 1 : 0);
        EXPECT_EQ(m.key_input_skill_use_1, c.want_fire ? 1 : 0);
        EXPECT_EQ(m.e_ai_skill_time[0], c.want_fire ? 300 : 0);
        if (c.want_fire) {
            // The second call must count the cooldown from 300 to 299 and not fire again, which
            // would put it back to 300.
            re_entity_ai(m);
            EXPECT_EQ(m.e_ai_skill_time[0], 299);
        }
        run.world.destroy(m.id());
        if (t != nullptr) run.world.destroy(t->id());
    }
}

}  // namespace
}  // namespace vm
