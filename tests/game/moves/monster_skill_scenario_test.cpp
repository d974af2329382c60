#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "engine/core/rng.h"
#include "game/data/motion_table.h"
#include "game/moves/timeline_registry.h"
#include "game/stage/spawn_point.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// The monsters with their AI on fight the player, who stands still on the
// floor at x 400 and takes their hits.
class SkillScenario : public MoveRoom {
  protected:
    int actors() const { return count<sys_entity>(); }
    int summons_of(const sys_entity& caster) const {
        int n = 0;
        run.world.for_each<sys_entity>([&](const sys_entity& a) {
            if (a.summoner_id == caster.id()) ++n;
        });
        return n;
    }
};

// Act 1's boss, type 1007 spawned with the boss flag: it calls tied monsters
// and walls up while it fights.
TEST_F(SkillScenario, AnActOneBossSummonsAndWallsUp) {
    sys_entity& player = fighter(400);
    auto* point = run.world.create<enemy_create_obj<1007>>(700, kFloorY);
    point->is_boss = 1;
    point->spawn_time = 0;
    game.frames(1);
    sys_entity* boss = nullptr;
    run.world.for_each<sys_entity>([&](sys_entity& a) {
        if (a.e_id == 1007) boss = &a;
    });
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->is_boss, 1);
    bool walled = false;
    int most = 0;
    const auto hurt = [&] { return player.e_status_1[1] < player.e_status_1[0]; };
    for (int f = 0; f < 3600 && !(most > 0 && walled && hurt()); ++f) {
        game.frames(1);
        if (armor(*boss)[0] > 0) walled = true;
        most = std::max(most, summons_of(*boss));
    }
    EXPECT_TRUE(walled);
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 5);
    EXPECT_LT(player.e_status_1[1], player.e_status_1[0]);
}

// A 1037 casts its shock storm again and again beside the player; in each
// frame that brings adds, fewer than five actors were there when it began,
// and the adds of one moment count at the next.
TEST_F(SkillScenario, TheShockStormBringsAddsOnlyWhileTheStageIsNotFull) {
    eng::game_rng().set_seed(3);
    fighter(400);
    sys_entity& m = monster(1037, 750);
    const int storm = find_move_timeline("tl_e_a4_7_5s0");
    std::set<eng::InstId> seen;
    int adds = 0;
    bool full_seen = false;
    for (int cast = 0; cast < 4; ++cast) {
        ASSERT_EQ(re_entity_skill_cast(m, 106), 1);
        ASSERT_EQ(m.timeline_index, storm);
        for (int f = 0; f < 120 && m.timeline_index == storm; ++f) {
            const int present = actors();
            if (present >= 5) full_seen = true;
            game.frames(1);
            int fresh = 0;
            run.world.for_each<sys_entity>([&](const sys_entity& a) {
                if (a.e_id == 1034 && seen.insert(a.id()).second) ++fresh;
            });
            if (fresh == 0) continue;
            adds += fresh;
            EXPECT_LT(present, 5) << "cast " << cast << " frame " << f;
            EXPECT_LE(fresh, 3);
        }
        EXPECT_NE(m.timeline_index, storm) << "the storm ends";
    }
    EXPECT_GT(adds, 0);
    EXPECT_TRUE(full_seen);
    EXPECT_LE(actors(), 4 + 3);
}

// One champion of each variant against the player: each fights, and each
// but the element variant uses its ability.
TEST_F(SkillScenario, AChampionOfEachVariantFightsThePlayer) {
    struct Case {
        int variant;
        bool ability;
    };
    // Seen by what each does: Iron Wall's armor, Chase's blink, Recovery's
    // heal of the wounded ally, Monster Summon's copies.
    const Case cases[] = {{0, true}, {1, true}, {2, false}, {3, true}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        eng::game_rng().set_seed(5);
        sys_entity& player = fighter(400);
        sys_entity& champ = actor(1002, 700, 1);
        champ.e_direction = -1;
        re_entity_buff(champ.id(), kBuffChampion, 0, 1, c.variant, -1, -1, -1);
        // A wounded ally for Recovery to heal.
        sys_entity& ally = monster(1002, 760);
        ally.e_status_1[1] = 1000;
        bool used = false;
        Real last_x = champ.x;
        for (int f = 0; f < 2400; ++f) {
            game.frames(1);
            switch (c.variant) {
                case 0:
                    used = used || armor(champ)[0] > 0;
                    break;
                case 1:
                    used = used || std::abs(champ.x - last_x) > 40;
                    break;
                case 3:
                    used = used || ally.e_status_1[1] > 1000;
                    break;
                case 4:
                    used = used || summons_of(champ) > 0;
                    break;
                default:
                    break;
            }
            last_x = champ.x;
            if ((used || !c.ability) && player.e_status_1[1] < player.e_status_1[0]) break;
        }
        EXPECT_LT(player.e_status_1[1], player.e_status_1[0]) << "it fights";
        EXPECT_EQ(used, c.ability);
        run.world.destroy_type<sys_entity>();
        run.world.destroy_type<parent_entity_creater>();
        run.world.destroy_type<sys_deter>();
    }
}

}  // namespace
}  // namespace vm
