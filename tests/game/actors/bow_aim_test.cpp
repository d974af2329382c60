/*
 * Checks the angle bow_aim returns for a shooter at (400, 300) against a table of surrounding
 * actors. Each case empties the room of actors, places the shooter and the others, and compares
 * the result with a fixed angle or with one worked out from the bow point. The shared scratch
 * queue must be empty after every call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/math.h"
#include "game/actors/bow_aim.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

using test::ActorRoom;

class BowAim : public ActorRoom {};

// The aim from the bow point (35 px ahead, 20 up) at the nearest living
// actor of another team ahead, within 600 px across and under 100 px up or
// down, clamped to w degrees of level; straight ahead without one.
TEST_F(BowAim, AimsAtTheNearestLivingFoeAheadWithinTheClamp) {
    struct Other {
        // Offsets from the shooter, with y growing downwards, so a negative dy is above it.
        eng::Real dx, dy;
        int team = 1;
        eng::Real hp = 100;
    };
    struct Case {
        const char* name;
        eng::Real facing;
        eng::Real half_width;
        std::vector<Other> others;
        // Aims to the right lie around 360: 375 is 15 degrees up and 345 is 15 down. To the left
        // they lie around 180, with 165 up.
        eng::Real want;  // -1: toward the first other, unclamped
    };
    // Reach is measured from the shooter, not the bow point: 99 px passes both above and below,
    // while exactly 100 down or 600 across fails.
    const Case cases[] = {
        {"nobody", 1, 15, {}, 0},
        {"nobody, facing left", -1, 15, {}, 180},
        {"level ahead", 1, 15, {{300, 0}}, -1},
        {"straight above the bow point", 1, 15, {{35, -99}}, 375},
        {"straight below the bow point", 1, 15, {{35, 99}}, 345},
        {"straight above, the strong shot", 1, 10, {{35, -99}}, 370},
        {"straight above, facing left", -1, 15, {{-35, -99}}, 165},
        {"straight below, facing left", -1, 15, {{-35, 99}}, 195},
        {"just above, within the clamp", 1, 15, {{400, -40}}, -1},
        {"100 px below is out of reach", 1, 15, {{200, 100}}, 0},
        {"600 px ahead is out of reach", 1, 15, {{600, 0}}, 0},
        {"level with the shooter counts as ahead", 1, 15, {{0, 50}}, 345},
        {"behind", 1, 15, {{-100, 0}}, 0},
        {"behind, facing left", -1, 15, {{100, 0}}, 180},
        {"a team mate", 1, 15, {{200, 0, 0}}, 0},
        {"HP 0", 1, 15, {{200, 0, 1, 0}}, 0},
        {"the nearer across wins, whatever the height", 1, 15, {{200, -90}, {300, 0}}, 375},
        {"the nearer across, facing left", -1, 15, {{-300, 0}, {-100, 90}}, 195},
        {"a tie goes to the one found first", 1, 15, {{200, -90}, {200, 90}}, 375},
        {"a tie, the first one below", 1, 15, {{200, 90}, {200, -90}}, 345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.world.destroy_type(eng::type_of<sys_entity>());
        sys_entity& shooter = actor_at(2, 400, 300, 0, 1);
        shooter.e_direction = c.facing;
        std::vector<sys_entity*> others;
        for (const Other& o : c.others) {
            sys_entity& e = actor_at(1002, 400 + o.dx, 300 + o.dy, o.team);
            e.e_status_1[1] = o.hp;
            others.push_back(&e);
        }
        eng::Real want = c.want;
        if (want < 0) {
            want = eng::point_direction(400 + 35 * c.facing, 280, others[0]->x, others[0]->y);
            // An upward aim to the right comes out just above 0 and is lifted by a full turn: the
            // target at (400, -40) gives about 3.1, so 363.1 is expected.
            if (c.facing == 1 && want < 180) want += 360;
        }
        EXPECT_NEAR(bow_aim(shooter, c.half_width), want, 1e-9);
        EXPECT_TRUE(g2().priority.empty()) << "the scratch queue is left empty";
    }
}

}  // namespace
}  // namespace vm
