/*
 * Follows a dispenser from the frame in which its placed point creates it until its life runs out.
 * The fixture writes a level holding a single point, runs the one frame that turns it into a
 * sys_entity_dispenser, and hands that object to the test. The tests count their frames from
 * there, so 30 and 200 are measured from the end of the hand-off frame. Minions are found by the
 * summoner id they carry, or simply as the members of team 1.
 */
#include "game/stage/dispenser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/effects/effect_objects.h"
#include "game/stage/spawn_point.h"
#include "tests/game/stage/wave_fixture.h"

namespace vm {
namespace {

using stage_test::WaveRoom;

class Dispenser : public WaveRoom {
  protected:
    // A placed dispenser point over 1000..1200 x 250..350 that spawns at the
    // first end step: 200 frames of life, a cycle every 30 frames of up to
    // two minions, three alive at most.
    sys_entity_dispenser& hand_off(int spawn_death, int champ_fix = 0) {
        enter_level(
            {R"({"type": "entity_dispenser", "x": 1000, "y": 250, "w": 200, "h": 100,
            "fields": {"spawn_time": 0, "life": 200, "delay": 30, "amount": 2,
                       "max_count": 3, "d_spawn_id": [1002, 1002, 1002, 1002, 1002, 1003, 1003],
                       "is_chaser": 1, "is_not_drop": 62, "spawn_death": )" +
             std::to_string(spawn_death) + R"(, "champ_fix": )" + std::to_string(champ_fix) + "}}"},
            false);
        run().frame();
        // The point is gone once it has made its dispenser, so it cannot make a second one.
        EXPECT_EQ(count<parent_entity_creater>(), 0);
        const auto made = all<sys_entity_dispenser>();
        EXPECT_EQ(made.size(), 1u);
        return *made[0];
    }
    std::vector<sys_entity*> minions(const sys_entity_dispenser& d) {
        std::vector<sys_entity*> found;
        for (sys_entity* e : all<sys_entity>())
            if (e->summoner_id == d.id()) found.push_back(e);
        return found;
    }
};

TEST_F(Dispenser, TheHandOffGivesItThePointsSettingsAndArea) {
    sys_entity_dispenser& d = hand_off(1);
    EXPECT_EQ(d.life, 200);
    EXPECT_EQ(d.delay, 30);
    EXPECT_EQ(d.amount, 2);
    EXPECT_EQ(d.max_count, 3);
    // Five ids are handed over; the sixth draw is still type 1000.
    EXPECT_EQ(d.spawn_id, (std::array<int, 6>{1002, 1002, 1002, 1002, 1002, 1000}));
    EXPECT_EQ(d.is_chaser, 1);
    // The level text does not set pos_fix, so this 1 does not come from the point's fields.
    EXPECT_EQ(d.pos_fix, 1);
    EXPECT_EQ(d.is_not_drop, 62);
    // Both alarms still hold their full values, as the hand-off frame does not count them down.
    EXPECT_EQ(d.alarm[sys_entity_dispenser::kLifeAlarm], 200);
    EXPECT_EQ(d.alarm[sys_entity_dispenser::kCycleAlarm], 30);
    const eng::BBox box = d.bbox();
    EXPECT_EQ(box.left, 1000);
    EXPECT_EQ(box.right, 1200);
    EXPECT_EQ(box.top, 250);
    EXPECT_EQ(box.bottom, 350);
}

TEST_F(Dispenser, ItKeepsAtMostItsCountAliveEachCycleAndReplacesADeadOneAtTheNextCycle) {
    sys_entity_dispenser& d = hand_off(1);
    // The cycle alarm starts at 30, so 29 frames end one short of the first spawn.
    run().run(29);
    EXPECT_TRUE(minions(d).empty());
    run().frame();
    EXPECT_EQ(minions(d).size(), 2u);
    EXPECT_EQ(d.spawn_count, 2);
    for (const sys_entity* m : minions(d)) {
        EXPECT_TRUE(m->e_id == 1002 || m->e_id == 1000) << m->e_id;
        EXPECT_GE(m->x, 1000 - 2);  // a tick's walk at most
        EXPECT_LT(m->x, 1200 + 2);
        // Settled from a random height (whole-pixel steps), then one tick.
        EXPECT_NEAR(m->bbox().bottom, kFloorY, 1);
        EXPECT_GE(m->chase_time, 999998);
        EXPECT_EQ(m->e_drop[0][1], -1);
    }
    // The second cycle may make two, but two of three places are taken, so only one minion is
    // added.
    run().run(30);
    EXPECT_EQ(minions(d).size(), 3u);  // one more reaches the count
    run().run(30);
    EXPECT_EQ(minions(d).size(), 3u);
    EXPECT_EQ(d.spawn_count, 3);

    // A death lowers the count; the next minion waits for the next cycle.
    run().world.destroy(minions(d)[0]->id());
    // The count falls during the destroy itself, before another frame runs.
    EXPECT_EQ(d.spawn_count, 2);
    run().frame();
    EXPECT_EQ(minions(d).size(), 2u);
    // One frame of this cycle has already passed, so the alarm is read for what is left instead of
    // running another 30.
    run().run(d.alarm[sys_entity_dispenser::kCycleAlarm]);
    EXPECT_EQ(minions(d).size(), 3u);
}

TEST_F(Dispenser, ItEndsWithItsLifeAndTakesItsMinionsOnlyWithSpawnDeath) {
    for (const int spawn_death : {1, 0}) {
        SCOPED_TRACE(spawn_death);
        // A fresh boot keeps the survivors of the first pass out of the second pass's team count.
        game_run_.boot();
        sys_entity_dispenser& d = hand_off(spawn_death);
        // The id is kept because d must not be touched once the dispenser is gone.
        const eng::InstId id = d.id();
        run().run(199);
        ASSERT_TRUE(run().world.exists(id));
        EXPECT_EQ(team(1).size(), 3u);
        // Taken as a baseline, so that the difference below counts just the images made in the
        // dispenser's last frame, one for each minion removed.
        const int images = count<eff_afterimage_obj>();
        run().frame();
        EXPECT_FALSE(run().world.exists(id));
        EXPECT_EQ(team(1).size(), spawn_death == 1 ? 0u : 3u);
        EXPECT_EQ(count<eff_afterimage_obj>() - images, spawn_death == 1 ? 3 : 0);
    }
}

TEST_F(Dispenser, AChampionMarkOnItsPointHasNoEffect) {
    sys_entity_dispenser& d = hand_off(1, 1);
    run().run(30);
    // Asserted first, because the loop below would also pass with no minions at all.
    ASSERT_EQ(minions(d).size(), 2u);
    for (const sys_entity* m : minions(d)) EXPECT_EQ(m->e_buff[9][0], -1);
}

}  // namespace
}  // namespace vm
