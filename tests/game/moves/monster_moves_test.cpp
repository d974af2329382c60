#include <gtest/gtest.h>

#include <string_view>

#include "game/actors/buff.h"
#include "game/data/motion_table.h"
#include "game/effects/slash_trail.h"
#include "game/moves/move_box.h"
#include "game/moves/timeline_registry.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

class MonsterMoves : public MoveRoom {
  protected:
    // Moments 0..k of a timeline named by name, run on the actor as its move.
    void run_named(sys_entity& e, std::string_view timeline, int k) {
        e.timeline_index = find_move_timeline(timeline);
        e.timeline_running = true;
        moments(e, 0, k);
    }

    const eff_trail_slash* trail_of(const sys_entity& e) const {
        return run.world.get<eff_trail_slash>(e.j_temp);
    }
};

// Each member's box at its strike: the model's is plain pixels, the members'
// are scaled by the image scale (but timeline 82's y offset), and facing
// left mirrors the x offset.
TEST_F(MonsterMoves, EachMeleeMemberStrikesWithItsOwnBoxScaledByTheImageScale) {
    struct Case {
        std::string_view timeline;
        int type;  // one that runs it
        int strike;
        Real xoffset, yoffset, width, height;
        bool scaled, yoffset_scaled;
        Real damage, motion, creater_stiff;
    };
    const Case cases[] = {
        {"e_entity_attack_tl", 1002, 2, 64, 16, 64, 64, false, false, 1, 7, 3},
        {"e_a1_8_5_tl", 1008, 2, 64, -32, 82, 96, true, true, 1, 7, 3},
        {"e_a1_7_5_tl", 1007, 3, 64, 0, 64, 48, true, true, 1, 7, 3},
        {"e_entity_super_attack_tl", 1004, 2, 64, 0, 64, 48, true, true, 1, 7, 3},
        {"e_a2_4_5_tl", 1014, 2, 56, 0, 36, 72, true, true, 1, 9, 6},
        {"e_a2_0_5_tl", 1010, 2, 64, 0, 64, 64, true, true, 0.75, 7, 3},
        {"e_a2_6_5_tl", 1016, 2, 64, 16, 32, 48, true, true, 1, 9, 3},
        {"e_a2_2_5_tl", 1012, 2, 64, 16, 32, 48, true, false, 1, 9, 3},
        {"e_a3_4_5_tl", 1024, 3, 48, 0, 48, 56, true, true, 1, 6, 5},
        {"e_a3_6_5_tl", 1026, 5, 96, 0, 96, 72, true, true, 1, 16, 32},
        {"tl_e_a4_0_5", 1030, 2, 96, 16, 96, 64, true, true, 1, 7, 3},
        {"e_a3_0_5_tl", 1002, 2, 64, 0, 64, 48, true, true, 1, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        for (const Real scale : {1.0, 2.0}) {
            for (const Real dir : {1.0, -1.0}) {
                sys_entity& e = monster(c.type);
                e.image_xscale = e.image_yscale = scale;
                e.e_direction = dir;
                if (c.timeline != "e_a3_0_5_tl") {
                    start(e, motion::kAttack1);
                    ASSERT_EQ(e.timeline_index, find_move_timeline(c.timeline));
                    moments(e, 0, c.strike);
                } else {
                    run_named(e, c.timeline, c.strike);
                }
                const sys_deter* b = box_of(e);
                ASSERT_NE(b, nullptr);
                const Real s = c.scaled ? scale : 1;
                EXPECT_EQ(b->d_coord_xoffset, c.xoffset * s * dir);
                EXPECT_EQ(b->d_coord_yoffset, c.yoffset * (c.yoffset_scaled ? s : 1));
                EXPECT_EQ(b->d_trans_x_scale, c.width * s);
                EXPECT_EQ(b->d_trans_y_scale, c.height * s);
                EXPECT_EQ(b->d_trans_shape, 1);
                EXPECT_EQ(b->d_target_max, 1);
                EXPECT_EQ(b->d_type_priority, 3);
                EXPECT_EQ(b->d_type_team, kTeamOthers);
                EXPECT_EQ(b->d_target_damage, 100 * c.damage);
                EXPECT_EQ(b->d_target_motion, c.motion);
                EXPECT_EQ(b->d_creater_stiff, c.creater_stiff);
                EXPECT_EQ(b->d_coord_follow, e.id());
                run.world.destroy(e.id());
            }
        }
    }
}

TEST_F(MonsterMoves, TheModelWindsUpLungesUnderAMirroredTrailAndSettlesIntoTheAfterAttackTime) {
    for (const Real dir : {1.0, -1.0}) {
        SCOPED_TRACE(dir);
        sys_entity& e = monster(1002);
        e.e_ai[0][0] = 2;  // an AI actor: its attack's end starts the pause
        e.e_direction = dir;
        e.sspeed = 3 * dir;
        start(e, motion::kAttack1);
        moment(e, 0);
        EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kAttack1).sprite);
        EXPECT_EQ(e.sspeed, 1.5 * dir);
        moment(e, 1);
        EXPECT_EQ(e.image_index, 1);
        EXPECT_EQ(e.sspeed, -2 * dir);
        moment(e, 2);
        EXPECT_GE(e.sspeed * dir, 8);
        EXPECT_LT(e.sspeed * dir, 12);
        const eff_trail_slash* t = trail_of(e);
        ASSERT_NE(t, nullptr);
        // The trail's x offset and direction mirror; its scale and start angle do not.
        EXPECT_EQ(t->x, e.x + 35 * dir);
        EXPECT_EQ(t->angle_check, -dir);
        EXPECT_EQ(t->image_xscale, 0.75);
        EXPECT_EQ(t->image_angle_val, 180);
        EXPECT_EQ(t->effect_speed, 12);
        moment(e, 3);
        moment(e, 4);
        EXPECT_EQ(e.e_stand, 0.5);
        EXPECT_EQ(e.timeline_index, -1);
        EXPECT_EQ(e.e_ai_atk_b_time, 120);
        run.world.destroy(e.id());
    }
}

TEST_F(MonsterMoves, DoublingTheAttackSpeedHalvesTheMoveAndDoublesTheTrailsPhaseSpeed) {
    for (const Real speed : {1.0, 2.0}) {
        SCOPED_TRACE(speed);
        sys_entity& e = monster(1002);
        e.e_status_3[4] = speed;
        re_e_motion(e, motion::kAttack1, speed, 1, 1);
        e.e_stand = 5;
        int frames = 0;
        eng::Real phase = 0;
        while (e.timeline_index != -1 && frames < 100) {
            game.frames(1);
            ++frames;
            if (const eff_trail_slash* t = trail_of(e)) phase = t->effect_speed;
        }
        // Five moments at 0.35 a tick: the last, at time 4, comes in tick 12 (6 doubled).
        EXPECT_EQ(frames, speed == 1 ? 12 : 6);
        EXPECT_EQ(phase, 12 * speed);
        run.world.destroy(e.id());
    }
}

TEST_F(MonsterMoves, SuperArmorIsGivenAndEndedWhereEachMemberSays) {
    struct Case {
        int type;
        int upto;  // the last moment run
        Real want_time, want_level;
    };
    const Case cases[] = {
        {1008, 0, 300, -1},                                       // full armor from the wind-up
        {1008, 5, 0, -1},                                         // ended
        {1007, 1, 300, 1},                                        // half armor through the wind-up
        {1007, 2, 0, -1},   {1004, 1, 160, 1}, {1004, 2, 0, -1},  // ended at the strike
        {1014, 1, 600, -1}, {1014, 2, 0, -1},  {1016, 2, 15, 1},  // lapses by itself
        {1026, 8, 60, 1},                                         // never ended by the move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " to moment " << c.upto);
        sys_entity& e = monster(c.type);
        start(e, motion::kAttack1);
        moments(e, 0, c.upto);
        EXPECT_EQ(armor(e)[0], c.want_time);
        EXPECT_EQ(armor(e)[1], c.want_level);
        if (c.want_level == 1) {
            EXPECT_EQ(armor(e)[2], 0.4);
        }
        run.world.destroy(e.id());
    }
    // The calls without overwrite leave a running row as it is.
    sys_entity& e = monster(1008);
    re_entity_buff(e.id(), kBuffSuperArmor, 0, 50, 1, 0.5, -1, -1);
    start(e, motion::kAttack1);
    moment(e, 0);
    EXPECT_EQ(armor(e)[0], 50);
    EXPECT_EQ(armor(e)[1], 1);
}

// A hurting hit cuts the strike short, its trail and box with it, and
// starts no after-attack time; half armor lets a hit from the front through
// without stopping the move but breaks on one from behind, full armor stops
// nothing.
TEST_F(MonsterMoves, AHurtCutsTheStrikeShortUnlessItsArmorHolds) {
    struct Case {
        const char* name;
        int type;
        int upto;   // the last moment run before the hit
        Real from;  // the attacker's offset; the monster faces right
        bool want_cut;
    };
    const Case cases[] = {
        {"no armor, hit from the front", 1002, 2, 100, true},
        {"half armor, hit from the front", 1004, 1, 100, false},
        {"half armor, hit from behind", 1004, 1, -100, true},
        {"full armor, hit from behind", 1008, 2, -100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& player = fighter(400 + c.from);
        sys_entity& e = monster(c.type);
        e.e_ai[0][0] = 2;
        start(e, motion::kAttack1);
        const int strike = e.timeline_index;
        moments(e, 0, c.upto);
        const eng::InstId trail = e.j_temp;
        const eng::InstId box = e.deter_id[0];
        sys_deter& hit = new_box(player, {.xscale = 300,
                                          .yscale = 300,
                                          .shape = 1,
                                          .time = 10,
                                          .target_max = 1,
                                          .team = kTeamOthers,
                                          .damage = 1,
                                          .motion = 7,
                                          .target_stiff = 5});
        hit.event_user(4);
        ASSERT_LT(e.e_status_1[1], e.e_status_1[0]);
        if (c.want_cut) {
            EXPECT_EQ(e.timeline_index, find_move_timeline("e_entity_hurt_tl"));
            EXPECT_EQ(e.e_stand, 4);
            EXPECT_FALSE(run.world.exists(trail));
            EXPECT_FALSE(run.world.exists(box));
            EXPECT_EQ(e.e_ai_atk_b_time, 0);
        } else {
            EXPECT_EQ(e.timeline_index, strike);
            EXPECT_EQ(e.e_stand, 5);
        }
        for (const eng::InstId id : {e.id(), player.id()}) run.world.destroy(id);
    }
}

TEST_F(MonsterMoves, AHopStrikeLeapsForwardAndMayEndInTheAir) {
    sys_entity& e = monster(1012);
    start(e, motion::kAttack1);
    moments(e, 0, 2);
    EXPECT_GE(e.sspeed, 14);
    EXPECT_LT(e.sspeed, 16);
    EXPECT_GT(-e.wspeed, 5);
    EXPECT_LE(-e.wspeed, 6);
    game.frames(30);
    EXPECT_EQ(e.timeline_index, -1);
    EXPECT_GT(e.x, 400);
}

// A hurt pose shows one of its first two frames from its start for as long
// as the actor stays hurt; timeline 73's and 88's leave the animation still.
TEST_F(MonsterMoves, HurtPosesKeepTheirFirstFrameWhileHeld) {
    struct Case {
        int type;
        std::string_view timeline;
    };
    const Case cases[] = {{1002, "e_entity_hurt_tl"},
                          {0, "e_entity_hurt_tl"},
                          {1007, "e_a1_7_4_tl"},
                          {1026, "e_a3_6_4_tl"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        bool seen[2] = {false, false};
        for (int start_count = 0; start_count < 8; ++start_count) {
            sys_entity& e = monster(c.type);
            e.e_stand = 4;
            e.e_motion_delay = 1000;
            re_e_motion(e, motion::kHurt, 1, 1, 0);
            ASSERT_EQ(e.timeline_index, find_move_timeline(c.timeline));
            game.frames(1);
            const eng::Real first = e.image_index;
            ASSERT_TRUE(first == 0 || first == 1);
            seen[static_cast<int>(first)] = true;
            for (int f = 0; f < 60; ++f) {
                game.frames(1);
                ASSERT_EQ(e.image_index, first);
                ASSERT_EQ(e.timeline_index, find_move_timeline(c.timeline));
            }
            EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kHurt).sprite);
            run.world.destroy(e.id());
        }
        EXPECT_TRUE(seen[0] && seen[1]);
    }
}

TEST_F(MonsterMoves, TheArmoredHurtPoseGivesHalfArmorOnHalfItsStartsAndLeavesARunningRow) {
    int armored = 0;
    for (int i = 0; i < 16; ++i) {
        sys_entity& e = monster(1026);
        re_e_motion(e, motion::kHurt, 1, 1, 0);
        moment(e, 0);
        if (armor(e)[0] == 30) {
            ++armored;
            EXPECT_EQ(armor(e)[1], 1);
            EXPECT_EQ(armor(e)[2], 0.4);
        } else {
            EXPECT_EQ(armor(e)[0], -1);
        }
        run.world.destroy(e.id());
    }
    EXPECT_GT(armored, 0);
    EXPECT_LT(armored, 16);
}

TEST_F(MonsterMoves, TheJumpStartLaunchesAFullJumpAndHandsOverToTheRisingPose) {
    sys_entity& e = monster(1002);
    e.sspeed = 4;
    e.key_input_jump = 1;
    e.key_input_attack_pressed = 1;
    game.frames(1);
    EXPECT_EQ(e.e_stand, 3.5);
    EXPECT_EQ(e.timeline_index, find_move_timeline("e_entity_air_start_tl"));
    EXPECT_EQ(e.key_input_attack_pressed, 0);
    int frames = 1;
    while (e.timeline_index != -1 && frames < 20) {
        game.frames(1);
        ++frames;
    }
    EXPECT_EQ(e.e_stand, 3);
    EXPECT_EQ(e.temp_max_jump, e.e_physics[6]);
    EXPECT_EQ(e.wspeed, -e.e_physics[6]);
    EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kRising).sprite);
    game.frames(1);
    EXPECT_LT(e.y, kFloorY);
    EXPECT_EQ(e.e_stand, 3);
}

// Type 1034's jump start and 1023's hurt pose run at base rate 0, on the
// speed their timelines inherit. A hit-stop stops the timeline; it must go on
// when the hit-stop ends, so the armoured 1034 still takes off, and the hurt
// 1023 still leaves its pose when its hurt time ends.
TEST_F(MonsterMoves, ARateZeroMoveStoppedByAHitStopGoesOnWhenTheHitStopEnds) {
    struct Case {
        const char* name;
        int type;
        bool jump;  // jump pressed, armoured; else plainly hurt by the hit
    };
    const Case cases[] = {
        {"1034 armoured in its jump start takes off", 1034, true},
        {"1023 hurt in its rate-0 hurt pose leaves it", 1023, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& player = fighter(300);
        sys_entity& e = monster(c.type);
        if (c.jump) {
            ASSERT_EQ(re_entity_buff(e.id(), kBuffSuperArmor, 1, 1000, -1, -1, -1, -1), 1);
            e.key_input_jump = 1;
            game.frames(1);
            ASSERT_EQ(e.timeline_index, find_move_timeline("e_entity_air_start_tl"));
            ASSERT_EQ(e.e_sprite.row(motion::kJumpStart).speed, 0);
        }
        sys_deter& hit = new_box(player, {.xscale = 300,
                                          .yscale = 300,
                                          .shape = 1,
                                          .time = 10,
                                          .target_max = 1,
                                          .team = kTeamOthers,
                                          .damage = 1,
                                          .motion = 7,
                                          .target_stiff = 6});
        hit.event_user(4);
        ASSERT_EQ(e.e_stiff, 6);
        if (!c.jump) {
            ASSERT_EQ(e.timeline_index, find_move_timeline("e_entity_hurt_tl"));
            ASSERT_EQ(e.e_sprite.row(motion::kHurt).speed, 0);
        }
        run.world.destroy(player.id());
        int frames = 0;
        for (; frames < 120; ++frames) {
            game.frames(1);
            if (c.jump ? e.e_stand == 3 : e.e_stand != 4) break;
        }
        ASSERT_LT(frames, 120);
        if (c.jump) {
            EXPECT_EQ(e.wspeed, -e.e_physics[6]);
        } else {
            EXPECT_NE(e.timeline_index, find_move_timeline("e_entity_hurt_tl"));
        }
        run.world.destroy(e.id());
    }
}

// A freeze over 1034's rate-0 jump start stands it still for the freeze's
// time; the take-off comes once the freeze has run out.
TEST_F(MonsterMoves, AFreezeOverARateZeroJumpStartEndsWithTheFreeze) {
    sys_entity& e = monster(1034);
    e.key_input_jump = 1;
    game.frames(1);
    ASSERT_EQ(e.timeline_index, find_move_timeline("e_entity_air_start_tl"));
    ASSERT_EQ(re_entity_buff(e.id(), kBuffFrozen, 0, 20, 5, 0, -1, -1), 1);
    game.frames(20);
    EXPECT_EQ(e.e_stand, 3.5);
    EXPECT_EQ(e.wspeed, 0);
    int frames = 0;
    while (e.e_stand != 3 && frames < 60) {
        game.frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 5);
    EXPECT_EQ(e.wspeed, -e.e_physics[6]);
}

TEST_F(MonsterMoves, AHoppersAttackEndsAirborneAndStartsNoAfterAttackTime) {
    sys_entity& e = monster(1006);
    e.e_ai[0][0] = 2;
    start(e, motion::kAttack1);
    ASSERT_EQ(e.timeline_index, find_move_timeline("e_entity_air_start_tl"));
    moments(e, 0, 1);
    EXPECT_EQ(e.e_stand, 3);
    EXPECT_EQ(e.wspeed, -e.e_physics[6]);
    EXPECT_EQ(e.timeline_index, -1);
    EXPECT_EQ(e.e_ai_atk_b_time, 0);
}

}  // namespace
}  // namespace vm
