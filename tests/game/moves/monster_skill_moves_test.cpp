#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/rng.h"
#include "game/actors/strikes/strike_marker.h"
#include "game/actors/strikes/time_wave.h"
#include "game/data/motion_table.h"
#include "game/effects/afterimage.h"
#include "game/effects/spawn_flash.h"
#include "game/moves/timeline_registry.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/spawn_point.h"
#include "game/stage_ui/hud_game_msg.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

class MonsterSkillMoves : public MoveRoom {
  protected:
    // Starts the motion as the simple monster controller casts a skill,
    // from the stand state the actor is in, and checks it runs the timeline.
    void cast(sys_entity& e, int m, std::string_view timeline) {
        start(e, m);
        ASSERT_EQ(e.timeline_index, find_move_timeline(timeline)) << timeline;
    }
    // Every moment of the running move, in order, until the move ends.
    void run_move(sys_entity& e) {
        const int tl = e.timeline_index;
        const auto n = static_cast<int>(run.timelines.get(tl)->moments.size());
        for (int k = 0; k < n && e.timeline_index == tl; ++k) moment(e, k);
    }
    // n actors standing at x that count as the caster's summons.
    void give_summons(const sys_entity& caster, int n, Real x = 200) {
        for (int k = 0; k < n; ++k) monster(1002, x).summoner_id = caster.id();
    }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> v;
        run.world.for_each<T>([&](T& t) { v.push_back(&t); });
        return v;
    }
    void clear_room() {
        run.world.destroy_type<sys_entity>();
        run.world.destroy_type<parent_entity_creater>();
        run.world.destroy_type<sys_deter>();
    }
    // The share of each kind among the summons that `casts` casts of the
    // running summon move on the caster bring, its pool emptied each time.
    std::map<int, Real> kind_shares(sys_entity& caster, int casts) {
        std::map<int, int> counts;
        int total = 0;
        for (int c = 0; c < casts; ++c) {
            moment(caster, 0);
            for (entity_dummy* p : all<entity_dummy>()) {
                ++counts[p->spawn_id];
                ++total;
                run.world.destroy(p->id());
            }
        }
        std::map<int, Real> shares;
        for (const auto& [kind, n] : counts) shares[kind] = static_cast<Real>(n) / total;
        return shares;
    }
    static void expect_shares(const std::map<int, Real>& got, const std::map<int, Real>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (const auto& [kind, share] : want) {
            SCOPED_TRACE(kind);
            ASSERT_TRUE(got.contains(kind));
            EXPECT_NEAR(got.at(kind), share, 0.03);
        }
    }
};

// --- summons ------------------------------------------------------------------

// Every member against a full pool, one place left and an empty pool: the
// points it makes along the caster's width at its height, and what each is
// given. A summon of another caster never counts.
TEST_F(MonsterSkillMoves, EachSummonFillsItsCastersPoolUpToItsCap) {
    struct Case {
        int type, motion;
        std::string_view timeline;
        int cap;
        std::set<int> kinds;
        Real range, grade, hp, hit_recovery;
    };
    const Case cases[] = {
        {1007, motion::kSummon, "tl_e_a1_6_m", 8, {1000, 1002, 1003, 1004}, 64, 0.5, 1.2, 1},
        {1016, motion::kSummon, "tl_e_a2_6_m", 3, {1011, 1012}, 64, 0.8, 1.2, 1},
        {1026, motion::kSummon, "tl_e_a3_6_m", 5, {1024}, 64, 0.8, 1.2, 1},
        {1027, motion::kAttack3, "e_a3_7_5s0_tl", 6, {1023, 1020, 1024}, 128, 0.8, 1.2, 0.75},
        {1036, motion::kSummon, "tl_e_a4_6_m", 8, {1034}, 64, 0.6, 1.2, 1},
        {1000, motion::kSummon, "tl_e_boss_m_a1", 5, {1000, 1002, 1003, 1004}, 64, 0.8, 1.2, 1},
        {1010, motion::kSummon, "tl_e_boss_m_a2", 5, {1011, 1010, 1018, 1012}, 64, 0.8, 1.2, 1},
        {1020, motion::kSummon, "tl_e_boss_m_a3", 5, {1023, 1020, 1024}, 64, 0.8, 1.2, 1},
        {1030, motion::kSummon, "tl_e_boss_m_a4", 5, {1035, 1030, 1031, 1033}, 64, 0.8, 1.2, 1},
    };
    for (const Case& c : cases) {
        for (const int pool : {c.cap, c.cap - 1, 0}) {
            SCOPED_TRACE(testing::Message() << c.timeline << " pool " << pool);
            sys_entity& caster = monster(c.type, 800);
            const sys_entity& other = monster(1002, 1200);
            give_summons(caster, pool);
            give_summons(other, 2);
            cast(caster, c.motion, c.timeline);
            moment(caster, 0);
            const std::vector<entity_dummy*> points = all<entity_dummy>();
            const auto made = static_cast<int>(points.size());
            if (pool == c.cap) {
                EXPECT_EQ(made, 0);
            } else if (pool == c.cap - 1) {
                EXPECT_EQ(made, 1);
            } else {
                EXPECT_GE(made, 1);
                EXPECT_LE(made, c.cap);
            }
            for (const entity_dummy* p : points) {
                EXPECT_TRUE(c.kinds.contains(p->spawn_id)) << p->spawn_id;
                EXPECT_GE(p->x, caster.bbox_left());
                EXPECT_LE(p->x, caster.bbox_right());
                EXPECT_EQ(p->x, std::floor(p->x));
                EXPECT_EQ(p->y, caster.y);
                EXPECT_EQ(p->summoner_id, caster.id());
                EXPECT_EQ(p->patrol_target_fix, caster.id());
                EXPECT_EQ(p->is_patrol, 1);
                EXPECT_EQ(p->patrol_x_range_fix, c.range);
                EXPECT_EQ(p->time, 1);
                EXPECT_EQ(p->is_chaser, 1);
                EXPECT_EQ(p->pos_fix, 1);
                EXPECT_EQ(p->grade_per, c.grade);
                EXPECT_EQ(p->hp_per, c.hp);
                EXPECT_EQ(p->hrecover_per, c.hit_recovery);
                EXPECT_EQ(p->is_not_drop, kNoDropAll);
                EXPECT_EQ(p->spawn_time, 1);
                EXPECT_EQ(p->team_id, 1);
                EXPECT_EQ(p->image_xscale, 1);
            }
            moment(caster, 1);
            EXPECT_EQ(caster.e_stand, 0.5);
            EXPECT_EQ(caster.timeline_index, -1);
            clear_room();
        }
    }
}

// One draw per summon from the game's generator, seeded: the kinds come in
// the shares of their weights, and 91 and 115 bring 1020 under two draws.
TEST_F(MonsterSkillMoves, SummonKindsComeByTheirWeights) {
    struct Case {
        int type, motion;
        std::string_view timeline;
        std::map<int, Real> shares;
    };
    const Case cases[] = {
        {1007,
         motion::kSummon,
         "tl_e_a1_6_m",
         {{1000, 0.1}, {1002, 0.5}, {1003, 0.25}, {1004, 0.15}}},
        {1016, motion::kSummon, "tl_e_a2_6_m", {{1011, 0.2}, {1012, 0.8}}},
        {1026, motion::kSummon, "tl_e_a3_6_m", {{1024, 1}}},
        {1027, motion::kAttack3, "e_a3_7_5s0_tl", {{1023, 0.1}, {1020, 0.75}, {1024, 0.15}}},
        {1036, motion::kSummon, "tl_e_a4_6_m", {{1034, 1}}},
        {1010,
         motion::kSummon,
         "tl_e_boss_m_a2",
         {{1011, 0.1}, {1010, 0.5}, {1018, 0.25}, {1012, 0.15}}},
        {1020, motion::kSummon, "tl_e_boss_m_a3", {{1023, 0.1}, {1020, 0.75}, {1024, 0.15}}},
        {1030,
         motion::kSummon,
         "tl_e_boss_m_a4",
         {{1035, 0.1}, {1030, 0.5}, {1031, 0.25}, {1033, 0.15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        eng::game_rng().set_seed(7);
        sys_entity& caster = monster(c.type, 800);
        cast(caster, c.motion, c.timeline);
        expect_shares(kind_shares(caster, 800), c.shares);
        clear_room();
    }
}

// The act-1 boss summon reads the player's level once per cast: a beginner
// meets only the weakest kinds; any other level, or no player, the full mix.
TEST_F(MonsterSkillMoves, TheActOneBossSummonBringsKindsByThePlayersLevel) {
    const std::map<int, Real> full = {{1000, 0.1}, {1002, 0.5}, {1003, 0.25}, {1004, 0.15}};
    struct Case {
        Real level;  // 0: no player actor
        std::map<int, Real> shares;
    };
    const Case cases[] = {
        {1, {{1002, 1}}}, {2, {{1002, 0.8}, {1003, 0.2}}}, {3, full}, {40, full}, {0, full}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        eng::game_rng().set_seed(7);
        if (c.level > 0) fighter(200).e_status_0[1][1] = c.level;
        sys_entity& boss = monster(1002, 800);
        cast(boss, motion::kSummon, "tl_e_boss_m_a1");
        expect_shares(kind_shares(boss, 800), c.shares);
        clear_room();
    }
}

// Type 1027 owns two summon moves and, as a champion, the copies: all three
// count one pool of its summons, each against its own cap.
TEST_F(MonsterSkillMoves, ACastersSummonMovesAndCopiesShareOnePool) {
    sys_entity& caster = monster(1027, 800);
    give_summons(caster, 2);
    cast(caster, motion::kMonsterSummon, "tl_e_champ_m");
    moment(caster, 0);
    // One copy, spawned at once: the pool is full at 3.
    std::vector<sys_entity*> copies;
    run.world.for_each<sys_entity>([&](sys_entity& a) {
        if (a.summoner_id == caster.id() && a.e_id == caster.e_id) copies.push_back(&a);
    });
    ASSERT_EQ(copies.size(), 1u);
    const sys_entity& copy = *copies[0];
    EXPECT_EQ(copy.image_xscale, 0.8);
    EXPECT_EQ(copy.image_yscale, 0.8);
    EXPECT_EQ(copy.t_id, caster.t_id);
    EXPECT_EQ(count<eff_stage_spawn_obj>(), 2) << "on the caster and on the copy";
    EXPECT_EQ(count<entity_dummy>(), 0);

    cast(caster, motion::kMonsterSummon, "tl_e_champ_m");
    moment(caster, 0);
    EXPECT_EQ(count<sys_entity>(), 4) << "the pool of 3 is full";
    EXPECT_EQ(count<eff_stage_spawn_obj>(), 2) << "no spawn flash";

    give_summons(caster, 2);  // 5
    cast(caster, motion::kSummon, "tl_e_a3_6_m");
    moment(caster, 0);
    EXPECT_EQ(count<entity_dummy>(), 0) << "cap 5";
    cast(caster, motion::kAttack3, "e_a3_7_5s0_tl");
    moment(caster, 0);
    EXPECT_EQ(count<entity_dummy>(), 1) << "cap 6";
}

// --- the abilities' ending ------------------------------------------------------

// Cast standing, each ability settles; cast during the hurt reaction it goes
// back to the hurt motion with the hurt time it had left.
TEST_F(MonsterSkillMoves, EachAbilitySettlesOrGoesBackToTheHurtMotion) {
    struct Case {
        int type, motion;
        std::string_view timeline;
    };
    const Case cases[] = {
        {1002, motion::kChase, "tl_e_champ_s"},    {1002, motion::kIronWall, "tl_e_champ_i"},
        {1002, motion::kRecovery, "tl_e_champ_h"}, {1002, motion::kMonsterSummon, "tl_e_champ_m"},
        {1027, motion::kRecovery, "e_a3_7_h_tl"},  {1007, motion::kSummon, "tl_e_a1_6_m"},
        {1027, motion::kAttack3, "e_a3_7_5s0_tl"}, {1008, motion::kSummon, "tl_e_boss_m_a1"},
    };
    for (const Case& c : cases) {
        for (const bool hurt : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.timeline << (hurt ? " hurt" : " standing"));
            sys_entity& e = monster(c.type, 800);
            if (hurt) {
                e.e_stand = 4;
                e.e_motion_delay = 40;
            }
            cast(e, c.motion, c.timeline);
            run_move(e);
            if (hurt) {
                EXPECT_EQ(e.e_stand, 4);
                EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kHurt).sprite);
                EXPECT_EQ(e.timeline_index, e.e_sprite.row(motion::kHurt).timeline);
                EXPECT_EQ(e.e_motion_delay, 40);
            } else {
                EXPECT_EQ(e.e_stand, 0.5);
                EXPECT_EQ(e.timeline_index, -1);
            }
            clear_room();
        }
    }
}

// Iron Wall: 60 + 0..60 ticks, plus the hurt time left up to 300 of it; a
// running super armor keeps its time.
TEST_F(MonsterSkillMoves, IronWallLastsLongerByTheHurtTimeLeft) {
    struct Case {
        Real hurt_left;  // -1 no hurt reaction
        Real running;    // a super armor already running; -1 none
        Real lo, hi;
    };
    const Case cases[] = {
        {-1, -1, 59, 119}, {40, -1, 100, 160}, {500, -1, 360, 420}, {-1, 30, 30, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hurt_left << " " << c.running);
        std::set<Real> seen;
        for (int k = 0; k < 60; ++k) {
            sys_entity& e = monster(1002, 800);
            if (c.running > 0)
                re_entity_buff(e.id(), kBuffSuperArmor, 0, c.running, -1, -1, -1, -1);
            e.e_motion_delay = c.hurt_left;
            cast(e, motion::kIronWall, "tl_e_champ_i");
            moment(e, 0);
            const Real t = armor(e)[0];
            EXPECT_GE(t, c.lo);
            EXPECT_LE(t, c.hi);
            EXPECT_EQ(armor(e)[1], -1) << "full";
            seen.insert(t);
            run.world.destroy(e.id());
        }
        if (c.lo < c.hi) {
            EXPECT_GT(seen.size(), 20u) << "drawn";
        }
    }
}

// --- Chase --------------------------------------------------------------------

// The blink lands on the target's back edge at its height, back to back
// with it, under a short super armor; a wall at that edge or no target
// leaves the champion where it stood with only its black copy behind.
TEST_F(MonsterSkillMoves, ChaseBlinksBehindTheTargetOnlyWhereTheSpotIsFree) {
    struct Case {
        Real target_facing;
        bool wall;
        bool target;
    };
    const Case cases[] = {
        {1, false, true}, {-1, false, true}, {1, true, true}, {-1, true, true}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target_facing << (c.wall ? " wall" : " free")
                                        << (c.target ? "" : " no target"));
        sys_entity& target = fighter(800);
        target.e_direction = c.target_facing;
        target.y -= 40;  // in the air
        sys_entity& e = monster(1002, 300);
        e.enemy_near = c.target ? target.id() : eng::kNoone;
        const Real back = c.target_facing == 1 ? target.bbox_left() : target.bbox_right();
        if (c.wall) {
            auto* wall = run.world.create<block_0>(back - 16, target.y - 120);
            wall->image_xscale = 32.0 / kBlockSpriteSize;
            wall->image_yscale = 240.0 / kBlockSpriteSize;
        }
        cast(e, motion::kChase, "tl_e_champ_s");
        moment(e, 0);
        if (c.wall || !c.target) {
            EXPECT_EQ(e.x, 300);
            EXPECT_EQ(e.y, kFloorY);
            EXPECT_EQ(armor(e)[0], -1);
            EXPECT_EQ(count<eff_afterimage_obj>(), 1);
        } else {
            EXPECT_EQ(e.x, back);
            EXPECT_EQ(e.y, target.y);
            EXPECT_EQ(e.e_direction, -c.target_facing);
            EXPECT_EQ(armor(e)[0], 25);
            EXPECT_GE(count<eff_afterimage_obj>(), 2) << "a copy at each end";
        }
        EXPECT_EQ(e.timeline_index, find_move_timeline("tl_e_champ_s")) << "ends a moment later";
        moment(e, 1);
        EXPECT_EQ(e.timeline_index, -1);
        clear_room();
        run.world.destroy_type<block_0>();
        run.world.destroy_type<eff_afterimage_obj>();
    }
}

// --- the heals ------------------------------------------------------------------

// Recovery heals up to three of the caster's team around it, never the caster
// and never an enemy, by attack x 1..2 raw, capped at full HP. Type 1027's
// heal also heals itself and throws enemies back without harming them.
TEST_F(MonsterSkillMoves, TheHealsReachAtMostThreeAlliesButNeverTheirCaster) {
    struct Case {
        int type;
        std::string_view timeline;
        bool heals_itself;
    };
    const Case cases[] = {{1002, "tl_e_champ_h", false}, {1027, "e_a3_7_h_tl", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        sys_entity& caster = monster(c.type, 800);
        std::vector<sys_entity*> allies;
        for (const Real x : {700.0, 760.0, 840.0, 900.0, 920.0})
            allies.push_back(&monster(1002, x));
        sys_entity& player = fighter(860);
        for (sys_entity* a : allies) a->e_status_1[1] = 1000;
        allies[4]->e_status_1[1] = allies[4]->e_status_1[0] - 1;
        std::vector<Real> before;
        for (const sys_entity* a : allies) before.push_back(a->e_status_1[1]);
        caster.e_status_1[1] = 1000;
        player.e_status_1[1] = 1000;
        const Real player_x = player.x;
        cast(caster, motion::kRecovery, c.timeline);
        moment(caster, 0);
        game.frames(3);
        int healed = 0;
        for (std::size_t i = 0; i < allies.size(); ++i) {
            const sys_entity* a = allies[i];
            if (a->e_status_1[1] > before[i]) ++healed;
            EXPECT_LE(a->e_status_1[1], a->e_status_1[0]);
        }
        EXPECT_EQ(healed, 3);
        EXPECT_EQ(caster.e_status_1[1] > 1000, c.heals_itself);
        EXPECT_EQ(player.e_status_1[1], 1000);
        EXPECT_NE(player.e_stand, 4) << "no hurt";
        if (c.heals_itself) {
            EXPECT_GT(player.x, player_x) << "thrown back";
        } else {
            EXPECT_EQ(player.x, player_x);
        }
        clear_room();
    }
}

// --- the specials ----------------------------------------------------------------

const sys_hud_game_msg* panel(eng::Runtime& run) {
    return run.world.first<sys_hud_game_msg>();
}

// 1008: three circles, each where the player stands when it is made, with
// the lightning at 0.75 of the attack 180 ticks later; full super armor for
// 300 ticks ended at the close, and the red warning.
TEST_F(MonsterSkillMoves, TheLightningCirclesFollowThePlayersTrack) {
    sys_entity& player = fighter(900);
    sys_entity& e = monster(1008, 400);
    cast(e, motion::kAttack3, "e_a1_8_5s0_tl");
    moment(e, 0);
    EXPECT_EQ(armor(e)[0], 300);
    EXPECT_EQ(armor(e)[1], -1);
    EXPECT_EQ(e.sspeed, -2);
    ASSERT_NE(panel(run), nullptr);
    EXPECT_EQ(panel(run)->hud_string, "Warning");
    EXPECT_EQ(panel(run)->hud_color, 255u);
    moments(e, 1, 4);
    std::vector<Real> at;
    for (int k = 5; k <= 12; ++k) {
        player.x += 60;
        at.push_back(player.x);
        moment(e, k);
    }
    const std::vector<eff_magic_atk_circle_obj*> circles = all<eff_magic_atk_circle_obj>();
    ASSERT_EQ(circles.size(), 3u);
    const std::vector<Real> want = {at[0], at[4], at[5]};  // moments 5, 9 and 10
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_EQ(circles[i]->x, want[i]);
        EXPECT_EQ(circles[i]->y, player.bbox_bottom());
        EXPECT_EQ(circles[i]->cooltime, 180);
        EXPECT_EQ(circles[i]->max_cooltime, 180);
        EXPECT_EQ(circles[i]->damage, 75);
        EXPECT_EQ(circles[i]->creater_id, e.id());
        EXPECT_EQ(circles[i]->c_instance, kLightningColumn);
    }
    EXPECT_EQ(armor(e)[0], 0) << "switched off at the close";
    EXPECT_EQ(e.e_stand, 0.5);
}

// Without the player the circles stay away; a super armor already running
// keeps its time and is still switched off at the close.
TEST_F(MonsterSkillMoves, WithNoPlayerTheLightningSpecialMakesNoCircles) {
    sys_entity& e = monster(1008, 400);
    re_entity_buff(e.id(), kBuffSuperArmor, 0, 50, -1, -1, -1, -1);
    cast(e, motion::kAttack3, "e_a1_8_5s0_tl");
    moment(e, 0);
    EXPECT_EQ(armor(e)[0], 50);
    run_move(e);
    EXPECT_EQ(count<eff_magic_atk_circle_obj>(), 0);
    EXPECT_EQ(armor(e)[0], 0);
    EXPECT_EQ(e.e_stand, 0.5);
}

// 1017 at scale 2: the wave is the move's box, left where it was made, its
// strip 170 px below the origin and 600 px to either side; the rate rises
// to 1.5 times from moment 4 on.
TEST_F(MonsterSkillMoves, TheGroundWaveStaysWhereItWasMade) {
    sys_entity& e = monster(1017, 600);
    e.image_xscale = e.image_yscale = 2;
    cast(e, motion::kAttack3, "e_a2_7_5s0_tl");
    const Real rate = e.timeline_speed_orig;
    moments(e, 0, 3);
    EXPECT_EQ(e.timeline_speed_orig, rate);
    moment(e, 4);
    EXPECT_DOUBLE_EQ(e.timeline_speed_orig, rate * 1.5);
    EXPECT_EQ(e.sspeed, -4);
    moments(e, 5, 6);
    const sys_deter* b = box_of(e);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->d_coord_follow, eng::kNoone);
    EXPECT_EQ(b->x, 600);
    EXPECT_EQ(b->d_coord_yoffset, 170);
    EXPECT_EQ(b->d_trans_x_scale, 600);
    EXPECT_EQ(b->d_trans_y_scale, 16);
    EXPECT_EQ(b->d_trans_shape, 1);
    EXPECT_EQ(b->d_target_damage, 100);
    EXPECT_EQ(b->d_time, 8);
    EXPECT_EQ(b->d_target_max, 1);
    EXPECT_EQ(b->d_type_priority, 3);
    EXPECT_EQ(b->d_type_team, kTeamOthers);
    EXPECT_EQ(b->d_target_motion, 14);
    EXPECT_EQ(b->d_target_x_knock, 16);
    EXPECT_EQ(b->d_target_y_knock, 22);
    EXPECT_EQ(b->d_target_stiff, 12);
    EXPECT_EQ(b->d_creater_stiff, 10);
    EXPECT_EQ(b->d_hud_shake_y, 18);
    EXPECT_EQ(b->d_type_sound, 107);
    moments(e, 7, 9);
    EXPECT_EQ(e.e_stand, 0.5);
    EXPECT_NE(box_of(e), nullptr) << "settling leaves the wave";
}

// 1037: three pulses a moment within 350 px of it on each axis, and at
// moments 6 and 10 one to three tries at an add, each made only while fewer
// than five actors are present; the points made do not count yet.
TEST_F(MonsterSkillMoves, TheShockStormsAddsComeOnlyWhileFewerThanFiveActorsArePresent) {
    struct Case {
        int others;  // actors besides the caster and the player
        bool player;
        int lo, hi;  // points made at moment 6
    };
    const Case cases[] = {{0, true, 1, 3}, {2, true, 1, 3}, {3, true, 0, 0}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.others << (c.player ? "" : " no player"));
        if (c.player) fighter(200);
        for (int k = 0; k < c.others; ++k) monster(1002, 1400);
        sys_entity& e = monster(1037, 800);
        cast(e, motion::kAttack3, "tl_e_a4_7_5s0");
        moments(e, 0, 5);
        EXPECT_EQ(count<pro_item_shock>(), 0);
        moment(e, 6);
        EXPECT_EQ(count<pro_item_shock>(), 3);
        for (const pro_item_shock* p : all<pro_item_shock>()) {
            EXPECT_LE(std::abs(p->x - e.x), 350);
            EXPECT_LE(std::abs(p->y - e.y), 350);
            EXPECT_EQ(p->creater_id, e.id());
        }
        std::vector<parent_entity_creater*> adds = all<parent_entity_creater>();
        EXPECT_GE(static_cast<int>(adds.size()), c.lo);
        EXPECT_LE(static_cast<int>(adds.size()), c.hi);
        for (const parent_entity_creater* p : adds) {
            EXPECT_EQ(p->spawn_id, 1034);
            EXPECT_EQ(p->team_id, 1);
            EXPECT_EQ(p->summoner_id, 0) << "a wave's monster, not a summon";
            EXPECT_EQ(p->time, 1);
            EXPECT_EQ(p->is_chaser, 1);
            EXPECT_EQ(p->pos_fix, 1);
            EXPECT_EQ(p->grade_per, 0.5);
            EXPECT_EQ(p->is_not_drop, kNoDropAll);
            EXPECT_EQ(p->spawn_time, 1);
            EXPECT_GE(p->x, e.bbox_left());
            EXPECT_LE(p->x, e.bbox_right());
            EXPECT_EQ(p->y, e.y);
        }
        moments(e, 7, 18);
        EXPECT_EQ(count<pro_item_shock>(), 15);
        EXPECT_EQ(e.e_stand, 0.5);
        clear_room();
        run.world.destroy_type<pro_item_shock>();
    }
}

}  // namespace
}  // namespace vm
