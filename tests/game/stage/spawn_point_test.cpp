/*
 * Drives stage spawn points and checks the actors they leave behind: factors, stats, drops, depth,
 * resting height, boss presentation and first AI wait. Several tests fill an entity_dummy and fire
 * its user event 0, which makes the actor and removes the point within the call; others place
 * points in the level or let a countdown run frame by frame. Expected values are often taken from
 * an actor made directly, so the difference is what the spawn added. Tables of cases share one
 * world, so the order of their rows can matter.
 */
#include "game/stage/spawn_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_skills.h"
#include "game/actors/blocks.h"
#include "game/core/frame_sync.h"
#include "game/core/rooms.h"
#include "game/data/entity_drop.h"
#include "game/data/entity_tuning.h"
#include "game/effects/boss_marker.h"
#include "game/effects/effect_objects.h"
#include "game/stage/carry_over.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/stage_map_controller.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/game/stage/wave_fixture.h"

namespace vm {
namespace {

using stage_test::WaveRoom;
using Factors = std::array<std::array<eng::Real, 8>, 4>;

class SpawnPoint : public WaveRoom {
  protected:
    eng::World& world() { return run().world; }

    // A code-made spawn point at (x, y), filled by the test, spawned at once;
    // answers the actor it made.
    template <class Fill>
    sys_entity& spawn(eng::Real x, eng::Real y, Fill fill) {
        auto* p = world().create<entity_dummy>(x, y);
        fill(*p);
        // The event hands nothing back, so the new actor is found by comparing the last visited id
        // before and after it. The fill runs first because the event reads the point's fields.
        const eng::InstId before = newest_actor();
        p->event_user(0);
        const eng::InstId made = newest_actor();
        EXPECT_NE(made, before);
        EXPECT_FALSE(world().exists(p->id()));
        return *world().get<sys_entity>(made);
    }
    sys_entity& spawn(int type) {
        return spawn(800, 300, [type](parent_entity_creater& p) { p.spawn_id = type; });
    }
    eng::InstId newest_actor() {
        eng::InstId id = eng::kNoone;
        // The walk keeps overwriting the id, so the last actor visited wins; that is the newest as
        // long as actors are visited in creation order. With no actors the answer is kNoone.
        world().for_each<sys_entity>([&](sys_entity& e) { id = e.id(); });
        return id;
    }
    // Makes an actor without a spawn point, so no point's modifiers touch it; the tests use it as
    // their reference.
    sys_entity& made(int type) {
        return *world().get<sys_entity>(re_entity_create(500, 300, type, 1, 0, 0));
    }
};

TEST_F(SpawnPoint, TheModifiersComeInTheirOrderBeforeOneReloadAndTheLaterStepsStand) {
    enter_level({}, false);
    g2().stage_difficulty = 2;
    sys_entity& ref = made(1002);
    const Factors base = ref.e_status_etc;

    sys_entity& a = spawn(800, 300, [](parent_entity_creater& p) {
        p.spawn_id = 1002;
        p.is_boss = 1;
        p.champ_fix = 1;
        p.lv_fix = 7;
        p.e_status_etc = {0.1, 0.2, 0, 0.3};
        p.grade_per = 2;
        p.hp_per = 1.5;
        p.drop_per = 2;
        p.gold_per = 3;
        p.exp_per = 0.5;
        p.ai_fix = 0;
    });

    // Difficulty 2, then boss 1, then champion, then the offsets, then the
    // multipliers, each on what the one before left.
    Factors f = base;
    auto& r0 = f[0];
    auto& r2 = f[2];
    // The order shows in the result. From a base of 1 the level factor becomes (1 + 0.9 + 0.5 +
    // 0.1) * 2 = 5; multiplying before the additions would give 3.5.
    r0[kEtcLevel] = ((r0[kEtcLevel] + 0.4 + 0.5) + 0.5 + 0.1) * 2;
    r0[kEtcHp] = (r0[kEtcHp] + 0.75 + 0.2) * 1.5;
    r0[kEtcAtk] = r0[kEtcAtk] - 0.25 - 0.35 - 0.25;
    r0[kEtcDef] = r0[kEtcDef] - 0.25 - 0.35 - 0.5 + 0.3;
    r0[kEtcAspd] *= 1.1;
    r0[kEtcMspd] *= 1.1;
    r0[kEtcHrec] *= 0.5;
    // Experience ends with factors 2 and 0.5, which cancel, so a base of 1 comes to 1.4 + 1.5 =
    // 2.9. Gold ends with 2 and 3: (1.3 + 1) * 6 = 13.8. The item factor is multiplied throughout,
    // 300 times its base.
    r2[kDropFactorExp] = (r2[kDropFactorExp] * 1.4 + 1 + 0.5) * 2 * 0.5;
    r2[kDropFactorGold] = (r2[kDropFactorGold] * 1.3 + 0.5 + 0.5) * 2 * 3;
    r2[kDropFactorItem] = r2[kDropFactorItem] * 15 * 10 * 2;
    r2[kDropFactorOrb] = 0;
    r2[kDropFactorBuff] = 0;
    r2[kDropFactorFury] = 0;
    // The whole table is compared, so a modifier that strays into a cell not changed above is
    // caught as well.
    for (std::size_t row = 0; row < f.size(); ++row)
        for (std::size_t c = 0; c < f[row].size(); ++c)
            EXPECT_DOUBLE_EQ(a.e_status_etc[row][c], f[row][c]) << row << "," << c;

    // One reload after all of them: the stats are those of the final factors.
    ref.e_status_etc = a.e_status_etc;
    // The 7 repeats the point's lv_fix, so type, level and factors all match. The reference goes
    // through no champion or boss step afterwards, which is why its attack can serve as the base
    // for the variant's factor below.
    re_entity_reload(ref, 1002, 7);
    EXPECT_EQ(a.e_status_0[1][1], 7);
    EXPECT_EQ(a.e_status_1[0], ref.e_status_1[0]);
    EXPECT_EQ(a.e_status_1[1], a.e_status_1[0]);

    // What comes after the reload stands: the AI preset 0 cleared the rows,
    // the champion aura runs and its variant (drawn at random) changed the
    // attack and took the first row for its skill (but variant 2), then the
    // boss skills took the next two.
    EXPECT_EQ(a.is_boss, 1);
    EXPECT_EQ(a.e_buff[9][0], 1);
    ASSERT_GE(a.e_buff[9][1], 0);
    ASSERT_LE(a.e_buff[9][1], 4);
    const auto variant = static_cast<std::size_t>(a.e_buff[9][1]);
    // Both tables are indexed by the drawn variant. Variant 3 halves the attack and puts skill 109
    // in slot 0, so the boss rows land in 1 and 2 and the count is 3. Variant 2 halves it too but
    // brings no skill (-1), so they land in 0 and 1 and the count is 2.
    constexpr std::array<eng::Real, 5> kChampionAttack = {0.9, 1, 0.5, 0.5, 0.8};
    constexpr std::array<int, 5> kChampionSkill = {108, 107, -1, 109, 110};
    EXPECT_EQ(a.e_status_3[0], eng::round_nearest(ref.e_status_3[0] * kChampionAttack[variant]));
    const int first = kChampionSkill[variant] < 0 ? 0 : 1;
    if (first == 1) {
        EXPECT_EQ(a.e_skill[0], kChampionSkill[variant]);
    }
    const auto row = static_cast<std::size_t>(first);
    EXPECT_EQ(a.e_ai_skill_count, 2 + first);
    // The first cell of an AI row is the index of its skill slot, so it moves with the row. Adding
    // 0.0 turns the size_t into a floating value, because braces refuse narrowing.
    EXPECT_EQ(a.e_ai_skill[row], (std::array<eng::Real, 6>{row + 0.0, 30, 0, 0, 50, 300}));
    EXPECT_EQ(a.e_ai_skill[row + 1], (std::array<eng::Real, 6>{row + 1.0, 30, 0, 0, 20, 300}));
    EXPECT_EQ(a.e_skill[row], 108);
    EXPECT_EQ(a.e_skill[row + 1], 111);
    EXPECT_EQ(re_entity_learn_skill_check(a, 111, 0), 1);

    // The boss's presentation: no flash, its banners, the freeze, no name
    // tooltip, the boss bar; the champion mark came after the boss's.
    EXPECT_EQ(count<eff_stage_spawn_obj>(), 0);
    std::vector<std::string> banners;
    for (sys_hud_game_hmsg* b : all<sys_hud_game_hmsg>()) banners.push_back(b->hud_string);
    EXPECT_EQ(banners, (std::vector<std::string>{"Boss", a.e_status_0_name}));
    EXPECT_EQ(all<sys_hud_game_hmsg>()[1]->dy, g2().device_gui_h - 80);
    EXPECT_EQ(count<sys_slowcam>(), 1);
    EXPECT_EQ(g2().interface_view, 0);
    EXPECT_EQ(world().get<sys_interface>(g2().sys_interface_id)->alarm[5], 120);
    EXPECT_EQ(a.view_info, 1);
    EXPECT_EQ(a.is_hudtype, 1);
    ASSERT_EQ(count<eff_boss>(), 1);
    const eff_boss& marker = *all<eff_boss>()[0];
    EXPECT_EQ(marker.follow_id, a.id());
    EXPECT_EQ(marker.type, 0);
    EXPECT_EQ(marker.offset_y, a.bbox().top - a.y - 25);

    // A second presentation during the first makes no second freeze.
    spawn(900, 300, [](parent_entity_creater& p) {
        p.spawn_id = 1002;
        p.is_camera_zoom = 1;
    });
    EXPECT_EQ(count<sys_slowcam>(), 1);
}

TEST_F(SpawnPoint, OnlyAChangedActorIsRebuiltFromItsTables) {
    // At character level 1 creation softens the AI timing (decision delay
    // 90); a reload gives back the table's 60.
    sv_set(g2().sv_char_offset + cb_level, 1);
    enter_level({}, false);
    struct Case {
        const char* name;
        int difficulty;
        void (*fill)(parent_entity_creater&);
        eng::Real delay;
    };
    const Case cases[] = {
        {"plain", 0, [](parent_entity_creater&) {}, 90},
        {"all multipliers 1", 0,
         [](parent_entity_creater& p) {
             // Neutral values count as no change: factors of 1 and offsets of 0 cause no reload,
             // so the softened delay of 90 survives.
             p.hp_per = 1;
             p.e_status_etc = {0, 0, 0, 0};
         },
         90},
        {"difficulty 1", 1, [](parent_entity_creater&) {}, 60},
        {"an offset", 0, [](parent_entity_creater& p) { p.e_status_etc[2] = 0.5; }, 60},
        {"a level", 0, [](parent_entity_creater& p) { p.lv_fix = 3; }, 60},
        {"a multiplier", 0, [](parent_entity_creater& p) { p.mspd_per = 0.9; }, 60},
        {"a player character", 1, [](parent_entity_creater& p) { p.spawn_id = 2; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g2().stage_difficulty = c.difficulty;
        sys_entity& a = spawn(800, 300, [&c](parent_entity_creater& p) {
            // The default type goes in before the case's own fill, so that a case can replace it,
            // as the player character case does with 2.
            p.spawn_id = 1008;
            c.fill(p);
        });
        // A player character keeps its creation delay even at difficulty 1, so it is compared with
        // one made directly and not with the number in its row.
        if (a.e_id == 2)
            EXPECT_EQ(a.e_ai_clac_delay, made(2).e_ai_clac_delay);
        else
            EXPECT_EQ(a.e_ai_clac_delay, c.delay);
    }
}

TEST_F(SpawnPoint, EachNoDropBitTakesOneDropAway) {
    enter_level({}, false);
    const auto drops = made(1002).e_drop[0];
    ASSERT_GT(drops[kDropGold], 0);
    struct Case {
        int is_not_drop;
        std::vector<int> gone;
    };
    // Bits 2, 4 and 16 take experience, gold and orb; 8 and 32 together take item and buff. 62 is
    // the sum of these five bits and takes all five, while 1 and 64 take nothing. A drop taken
    // away reads -1.
    const Case cases[] = {
        {1, {}},
        {0, {}},
        {2, {kDropExp}},
        {4, {kDropGold}},
        {8 | 32, {kDropItem, kDropBuff}},
        {16, {kDropOrb}},
        {62, {kDropExp, kDropGold, kDropItem, kDropOrb, kDropBuff}},
        {64 | 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.is_not_drop);
        const sys_entity& a =
            spawn(800, 300, [&c](parent_entity_creater& p) { p.is_not_drop = c.is_not_drop; });
        for (int cell = kDropExp; cell <= kDropRune; ++cell) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), cell) != c.gone.end();
            // The amounts are drawn per actor; a drop there is kept.
            const auto i = static_cast<std::size_t>(cell);
            if (gone)
                EXPECT_EQ(a.e_drop[0][i], -1) << cell;
            else
                EXPECT_EQ(a.e_drop[0][i] == -1, drops[i] == -1) << cell;
        }
    }
}

TEST_F(SpawnPoint, ADepthFixReplacesTheDepthAndNoneKeepsTheSpawnsOwn) {
    enter_level({R"({"type": "enemy_1002_create_obj", "x": 300, "y": 300,
                     "fields": {"spawn_time": 0, "depth_fix": 7}})",
                 R"({"type": "enemy_1003_create_obj", "x": 600, "y": 300,
                     "fields": {"spawn_time": 0, "depth_fix": "none"}})",
                 R"({"type": "entity_obj_100", "x": 900, "y": 300,
                     "fields": {"spawn_time": 0}})"},
                false);
    run().frame();  // the placed points spawn in the end step
    EXPECT_EQ(count<parent_entity_creater>(), 0);
    std::vector<sys_entity*> actors = all<sys_entity>();
    ASSERT_EQ(actors.size(), 3u);
    EXPECT_EQ(actors[0]->depth, 7);
    // Without a depth_fix the depth may be -2, -1, 0 or 1, so no exact value is asked for; the
    // floor comparison rules out fractions between the bounds.
    EXPECT_GE(actors[1]->depth, -2);
    EXPECT_LE(actors[1]->depth, 1);
    EXPECT_EQ(actors[1]->depth, std::floor(actors[1]->depth));
    EXPECT_EQ(actors[2]->depth, -1);
    EXPECT_EQ(actors[2]->e_id, 100);

    std::string why;
    EXPECT_FALSE(read_level(level_text({R"({"type": "entity_dummy", "x": 0, "y": 0,
                                           "fields": {"depth_fix": "never"}})"},
                                       false),
                            "fixture", &why));
    EXPECT_NE(why.find("field \"depth_fix\": expected a number or \"none\", not \"never\""),
              std::string::npos)
        << why;
}

TEST_F(SpawnPoint, TheSpawnSettlesOnTheFloorWithinTheRoomsHeight) {
    enter_level({}, false);
    struct Case {
        const char* name;
        eng::Real y;
        int pos_fix;
        bool floor;
        eng::Real bottom;  // the actor's box bottom after the spawn; 0: y stays
    };
    // The case without a floor destroys the blocks of the shared world, so it has to stay last: a
    // case after it would have nothing to settle on.
    const Case cases[] = {
        {"above the floor", 200, 1, true, kFloorY},
        {"inside the floor", 420, 1, true, kFloorY},
        {"no settling", 200, 0, true, 0},
        {"no floor below", 200, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.floor) world().destroy_type(eng::type_of<block_0>());
        // Emptied for each case, so the message looked for below can come only from this spawn. It
        // is expected when settling is on and no floor is found; the case with pos_fix 0 must stay
        // silent.
        eng::clear_log();
        const sys_entity& a = spawn(800, c.y, [&c](parent_entity_creater& p) {
            p.spawn_id = 1002;
            p.pos_fix = c.pos_fix;
        });
        if (c.bottom != 0)
            EXPECT_EQ(a.bbox().bottom, c.bottom);
        else
            EXPECT_NEAR(a.y, c.y, 1.5);  // at most its creation tick's fall
        bool logged = false;
        for (const std::string& line : eng::log_lines())
            logged = logged || line.find("entity_dummy: no floor below") != std::string::npos;
        EXPECT_EQ(logged, !c.floor);
    }
}

TEST_F(SpawnPoint, ABossSkillRowPastTheSixthIsRefusedNotWritten) {
    enter_level({}, false);
    sys_entity& a = made(1008);
    // Five rows in use leave one free, at index 5. Skill 108 takes it and 111 finds none, so the
    // count stops at 6. The second call finds no free row and must leave the count alone.
    a.e_ai_skill_count = 5;
    a.e_skill[5] = -1;
    spawn_boss_skills(a);
    EXPECT_EQ(a.e_ai_skill_count, 6);
    EXPECT_EQ(a.e_ai_skill[5], (std::array<eng::Real, 6>{5, 30, 0, 0, 50, 300}));
    EXPECT_EQ(a.e_skill[5], 108);
    // Both skills are learned all the same.
    EXPECT_EQ(re_entity_learn_skill_check(a, 108, 0), 1);
    EXPECT_EQ(re_entity_learn_skill_check(a, 111, 0), 1);
    spawn_boss_skills(a);
    EXPECT_EQ(a.e_ai_skill_count, 6);
}

TEST_F(SpawnPoint, FirstWaveMonstersOfAStoryMapStandStillWithoutAFlash) {
    struct Case {
        const char* name;
        bool story;
        int wave;
        eng::Real time, kill_spawn;
        eng::Real ai_time;  // -1: as its creation left it
        bool flash;
    };
    // Standing still for 60 without a flash takes wave 1, a time of 0 or 1 and no kill count. Wave
    // 2 at time 1 waits 30 and flashes; a time of 20 or a kill count of 1 leaves the wait that
    // creation gave. The case outside a story map removes the stage manager, which is not put
    // back, so it has to be last.
    const Case cases[] = {
        {"already there", true, 1, 1, 0, 60, false},
        {"spawned at once", true, 1, 0, 0, 60, false},
        {"a later wave", true, 2, 1, 0, 30, true},
        {"wave 1 after a delay", true, 1, 20, 0, -1, true},
        {"wave 1 after a kill", true, 1, 1, 1, -1, true},
        {"outside a story map", false, 1, 1, 0, -1, true},
    };
    enter_level({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.story) world().destroy_type(eng::type_of<sys_stage_maneger>());
        world().destroy_type(eng::type_of<sys_entity>());
        world().destroy_type(eng::type_of<eff_stage_spawn_obj>());
        // The wait that creation gives is measured, not written down, and this actor is removed
        // before the spawn under test.
        const eng::Real created = made(1002).e_ai_time;
        world().destroy_type(eng::type_of<sys_entity>());
        const sys_entity& a = spawn(800, 300, [&c](parent_entity_creater& p) {
            p.spawn_id = 1002;
            p.wave = c.wave;
            p.time = c.time;
            p.kill_spawn = c.kill_spawn;
        });
        EXPECT_EQ(a.e_ai_time, c.ai_time < 0 ? created : c.ai_time);
        EXPECT_EQ(count<eff_stage_spawn_obj>(), c.flash ? 1 : 0);
        if (c.flash) {
            EXPECT_EQ(all<eff_stage_spawn_obj>()[0]->target_id, a.id());
        }
    }
}

TEST_F(SpawnPoint, AStartedCountdownStandsStillWhileTheGameIsFrozen) {
    enter_level({}, false);
    auto* slow = world().create<sys_slowcam>(0, 0);
    slow->slow_power = 0;
    slow->slow_time = 30;
    slow->event_user(0);
    auto* p = world().create<entity_dummy>(800, 300);
    p->spawn_id = 1002;
    p->time = 3;
    p->spawn_time = 3;
    const eng::InstId point = p->id();
    // The freeze is over when its sys_slowcam is gone. The cap of 600 frames keeps the loop finite
    // if that does not happen, and the count check after it then fails.
    for (int f = 0; f < 600 && count<sys_slowcam>() > 0; ++f) {
        run().frame();
        ASSERT_TRUE(world().exists(point)) << "spawned in frozen frame " << f;
    }
    ASSERT_EQ(count<sys_slowcam>(), 0);
    // Once the game runs again the point still needs its three ticks.
    int frames = 0;
    while (world().exists(point) && frames < 10) {
        run().frame();
        ++frames;
    }
    EXPECT_FALSE(world().exists(point));
    // Three ticks take at most three frames; the lower bound of 2 allows for one tick counted in
    // the frame in which the freeze ended.
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 3);
    EXPECT_EQ(team(1).size(), 1u);
}

TEST_F(SpawnPoint, ThePlayersSpawnTakesTheCameraAndStartsTheRunOnce) {
    sv_set(sv_char, 0);
    enter_level({R"({"type": "player_create_obj", "x": 300, "y": 300})"});
    const auto points = all<player_create_obj>();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->wave, 0);
    EXPECT_EQ(points[0]->image_alpha, 1);
    // Planted so that the 0 read after the spawn proves that the run's start reset the score. The
    // same value is planted again for the next map, where it has to survive.
    g2().stage_score[3][0] = 5;
    run().frame();  // the wave manager starts it; it spawns in the end step
    const sys_entity* pc = world().get<sys_entity>(g2().player_id);
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->is_player, 1);
    EXPECT_EQ(pc->t_id, 0);
    EXPECT_EQ(pc->e_direction, 1);
    EXPECT_EQ(pc->e_invincible, 60);
    EXPECT_EQ(pc->bbox().bottom, kFloorY);
    EXPECT_EQ(g2().camera_id, pc->id());
    EXPECT_EQ(g2().interface_id, pc->id());
    EXPECT_EQ(world().get<sys_interface>(g2().sys_interface_id)->target_id, pc->id());
    EXPECT_EQ(count<eff_stage_spawn_obj>(), 0);
    // The first map of a run makes the carry-over object, which starts it.
    ASSERT_EQ(count<sys_pc_info_obj>(), 1);
    const eng::InstId carry = all<sys_pc_info_obj>()[0]->id();
    EXPECT_EQ(g2().stage_score[3][0], 0);
    EXPECT_EQ(all<sys_pc_info_obj>()[0]->alarm[0], 1);

    // The next map goes on with the same run.
    g2().stage_score[3][0] = 5;
    // The room changes at the end of the next frame, so a frame has to run before the new point is
    // made, or it would belong to the old room.
    ASSERT_TRUE(run().rooms.goto_room(story_map_room(1, 1, 1)));
    run().frame();
    auto* again = world().create<player_create_obj>(300, 300);
    // Fired directly, without the wave manager. The carry-over object already exists, so neither a
    // second one nor another start of the run may follow.
    again->event_user(0);
    ASSERT_EQ(count<sys_pc_info_obj>(), 1);
    EXPECT_EQ(all<sys_pc_info_obj>()[0]->id(), carry);
    EXPECT_EQ(g2().stage_score[3][0], 5);
    EXPECT_EQ(all<sys_pc_info_obj>()[0]->alarm[0], 1);
}

}  // namespace
}  // namespace vm
