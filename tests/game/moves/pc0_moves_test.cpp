#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "game/actors/projectiles/boulder_rock.h"
#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// Character 0's motions past the ground combo, and their timelines.
constexpr int kStep3 = 22, kRunAttack = 23, kAirAttack = 24, kSwordPress = 25;
constexpr int kUpper = 26, kAdditional = 27, kRushKick = 28, kAirDash = 31, kBoulder = 40;
constexpr int kTlStep3 = 3, kTlRunAttack = 5, kTlAirAttack = 4, kTlUpper = 17, kTlRushKick = 18;
constexpr int kTlAdditional = 19, kTlSwordPress = 20, kTlBoulder = 21, kTlAirDash = 22;
constexpr int kTlLanding = 27, kTlSkid = 29;
constexpr int kSkillUpper = 2, kSkillRushKick = 3, kSkillAdditional = 4, kSkillSwordPress = 5;
constexpr int kSkillAirDash = 6, kSkillBoulder = 7;

class Pc0Moves : public MoveRoom {
  protected:
    sys_entity& pc0(eng::Real x = 400) {
        sys_entity& e = fighter(x);
        e.e_status_3[4] = e.e_status_3_orig[4] = 1;
        return e;
    }
    // Puts the actor in the air and lets the logic tick give it its pose.
    void lift(sys_entity& e, eng::Real y) {
        e.y = y;
        game.frames(1);
        ASSERT_EQ(e.is_ground, 0);
        ASSERT_EQ(e.e_stand, 3);
    }
    sys_entity& dummy(eng::Real x) {
        sys_entity& m = actor(1002, x, 1);
        m.e_direction = -1;
        m.e_ai[0][0] = -1;
        return m;
    }
};

// The box of each move after its arm and each re-arm (the A, B and C
// columns), in both facings: offsets, tilts, knock directions and side
// filters mirror, hit effects 8 and 9 swap, the re-arms keep the tilt and
// the life (C adds a tick where it says so) and count their targets on from
// those already hit. Sword Press's ground wave sits 24 px above the feet and
// keeps the dive's x offset, air knock and life.
TEST_F(Pc0Moves, BoxFieldsAfterArmAndRearmFollowTheFacing) {
    constexpr eng::Real kFeet = 9999;  // 24 px above the actor's feet
    struct Case {
        const char* name;
        int motion;
        std::vector<int> moments;
        eng::Real xoffset, yoffset, angle, xscale, yscale;
        int effect;
        eng::Real knock_dir, x_ignore, damage;
        int target_max;
        eng::Real life;
        eng::Real x_knock, x_knock_air, y_knock, y_knock_air;
        eng::Real hurt, target_stiff, creater_stiff, shake_x, shake_y;
        int sound;
    };
    // Facing right; facing left is checked against the mirror of each row.
    const Case cases[] = {
        {"air attack", kAirAttack, {0, 1, 2, 3}, 45, 0, 45, 96, 128, 8, 0, 0,
         100,          7,          12,           6,  0, 0,  8,  10,  8, 6, 0,
         14,           102},
        {"running attack A",
         kRunAttack,
         {0, 1, 2},
         -72,
         0,
         0,
         72,
         64,
         7,
         -1,
         1,
         100,
         1,
         12,
         8,
         0,
         2,
         5,
         10,
         8,
         8,
         8,
         0,
         103},
        {"running attack B",
         kRunAttack,
         {0, 1, 2, 3},
         48,
         0,
         0,
         96,
         64,
         7,
         0,
         0,
         120,
         8,
         12,
         11,
         0,
         2,
         5,
         12,
         10,
         8,
         16,
         0,
         103},
        {"running attack C",
         kRunAttack,
         {0, 1, 2, 3, 4, 5},
         -64,
         20,
         0,
         82,
         48,
         7,
         -1,
         1,
         100,
         1,
         13,
         8,
         0,
         2,
         5,
         10,
         8,
         6,
         8,
         0,
         103},
        {"Upper Attack A",
         kUpper,
         {0, 1, 2, 3},
         70,
         -20,
         35,
         60,
         140,
         6,
         1,
         -1,
         100,
         8,
         10,
         4,
         6,
         18,
         10,
         10,
         8,
         8,
         14,
         0,
         102},
        {"Upper Attack B",
         kUpper,
         {0, 1, 2, 3, 4},
         20,
         -20,
         35,
         100,
         140,
         6,
         0,
         0,
         100,
         8,
         10,
         4,
         6,
         18,
         10,
         10,
         8,
         8,
         14,
         0,
         102},
        {"Upper Attack C",
         kUpper,
         {0, 1, 2, 3, 4, 5},
         -70,
         50,
         35,
         60,
         70,
         6,
         -1,
         1,
         60,
         1,
         10,
         8,
         0,
         2,
         -14,
         8,
         6,
         6,
         10,
         0,
         102},
        {"Rush Kick", kRushKick, {0, 1, 2, 3, 4},
         35,          0,         0,
         70,          64,        0,
         1,           0,         50,
         7,           14,        10,
         0,           0,         5,
         10,          8,         6,
         0,           12,        107},
        {"Additional Attack",
         kAdditional,
         {0, 1, 2, 3},
         32,
         0,
         0,
         144,
         64,
         8,
         0,
         0,
         100,
         8,
         10,
         6,
         0,
         0,
         6,
         5,
         5,
         4,
         0,
         6,
         102},
        {"Sword Press dive",
         kSwordPress,
         {0, 1, 2, 3, 4, 5},
         30,
         -52,
         0,
         80,
         118,
         6,
         0,
         0,
         100,
         8,
         60,
         6,
         0,
         12,
         -24,
         12,
         10,
         8,
         0,
         14,
         103},
        {"Sword Press ground wave",
         kSwordPress,
         {0, 1, 2, 3, 4, 5, 9},
         30,
         kFeet,
         0,
         110,
         48,
         0,
         0,
         0,
         50,
         3,
         60,
         8,
         0,
         2,
         -24,
         8,
         5,
         3,
         0,
         12,
         107},
    };
    for (const Case& c : cases) {
        for (const eng::Real f : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << c.name << (f > 0 ? "" : ", facing left"));
            sys_entity& e = pc0();
            e.e_direction = f;
            start(e, c.motion);
            for (const int k : c.moments) moment(e, k);
            const sys_deter* b = box_of(e);
            ASSERT_NE(b, nullptr);
            const eng::Real yoffset = c.yoffset == kFeet ? e.bbox_bottom() - e.y - 24 : c.yoffset;
            const int effect = f > 0 || c.effect < 8 ? c.effect : 17 - c.effect;
            EXPECT_EQ(b->d_id_creater, e.id());
            EXPECT_EQ(b->d_coord_follow, e.id());
            EXPECT_EQ(b->d_coord_xoffset, c.xoffset * f);
            EXPECT_EQ(b->d_coord_yoffset, yoffset);
            EXPECT_EQ(b->x.value(), e.x.value() + c.xoffset * f);
            EXPECT_EQ(b->y.value(), e.y.value() + yoffset);
            EXPECT_EQ(b->image_angle.value(), c.angle * f);
            EXPECT_EQ(b->d_trans_x_scale, c.xscale);
            EXPECT_EQ(b->d_trans_y_scale, c.yscale);
            EXPECT_EQ(b->d_trans_shape, 1);
            EXPECT_EQ(b->d_type_effect, effect);
            EXPECT_EQ(b->d_target_x_knock_dir, c.knock_dir * f);
            EXPECT_EQ(b->d_target_x_ignore, c.x_ignore * f);
            EXPECT_DOUBLE_EQ(b->d_target_damage, c.damage);
            EXPECT_EQ(b->d_target_max, c.target_max);
            EXPECT_EQ(b->effect_count, c.life);
            EXPECT_EQ(b->d_target_x_knock, c.x_knock);
            EXPECT_EQ(b->d_target_x_knock_air, c.x_knock_air);
            EXPECT_EQ(b->d_target_y_knock, c.y_knock);
            EXPECT_EQ(b->d_target_y_knock_air, c.y_knock_air);
            EXPECT_EQ(b->d_target_motion, c.hurt);
            EXPECT_EQ(b->d_target_stiff, c.target_stiff);
            EXPECT_EQ(b->d_creater_stiff, c.creater_stiff);
            EXPECT_EQ(b->d_hud_shake_x, c.shake_x);
            EXPECT_EQ(b->d_hud_shake_y, c.shake_y);
            EXPECT_EQ(b->d_type_sound, c.sound);
            EXPECT_EQ(b->d_type_priority, 3);
            EXPECT_EQ(b->d_type_team, kTeamOthers);
            run.world.destroy(e.id());
        }
    }
}

// The skill cancel is open from moment 0; the jump cancel from the running
// attack's moment 4, the first boxes of Upper Attack and Additional Attack
// and after Rush Kick's kick; settling closes both. The air moves never
// open the jump cancel.
TEST_F(Pc0Moves, CancelFlagsOpenAtTheirMomentsAndCloseWhenTheMoveSettles) {
    struct Case {
        int motion;
        int last;
        const char* flags;  // skill and jump cancel after each moment
    };
    const Case cases[] = {
        {kRunAttack, 8, "10 10 10 10 11 11 11 11 00"},
        {kUpper, 9, "10 10 10 11 11 11 11 11 11 00"},
        {kRushKick, 11, "10 10 10 10 10 11 11 11 11 11 11 00"},
        {kAdditional, 8, "10 10 10 11 11 11 11 11 00"},
        {kAirAttack, 5, "10 10 10 10 10 10"},
        {kSwordPress, 5, "10 10 10 10 10 10"},
        {kBoulder, 5, "10 10 10 10 10 10"},
        {kAirDash, 1, "10 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        sys_entity& e = pc0();
        start(e, c.motion);
        std::string seen;
        for (int k = 0; k <= c.last; ++k) {
            moment(e, k);
            if (k > 0) seen += ' ';
            seen += std::to_string(e.e_mc_skill) + std::to_string(e.e_mc_jump);
        }
        EXPECT_EQ(seen, c.flags);
        run.world.destroy(e.id());
    }
}

enum Keys : unsigned {
    kNone = 0,
    kPressed = 1,
    kAuto = 2,
    kUp = 4,
    kDown = 8,
    kJump = 16,
    kRecentDirection = 32,
    kHoldLeft = 64,
    kUsedAirtime = 128,  // e_skill_limit already 1
};

// Each window moment, the keys, a recent direction and the learned skills,
// to the motion that starts (-1: none, the move runs on); the double's casts
// are refused and drop the presses.
TEST_F(Pc0Moves, EachWindowTakesThePressTheKeysAndLearnedSkillsToTheNextMotion) {
    struct Case {
        const char* name;
        int type;
        int motion;
        int moment;
        unsigned keys;
        std::vector<int> skills;
        int want_timeline;  // -1: the move runs on
        eng::Real want_facing;
    };
    const std::vector<int> all = {kSkillUpper,      kSkillRushKick, kSkillAdditional,
                                  kSkillSwordPress, kSkillAirDash,  kSkillBoulder};
    const Case cases[] = {
        // The air attack: down and attack, down and jump.
        {"air: down + attack casts Sword Press", 0, kAirAttack, 4, kPressed | kDown, all,
         kTlSwordPress, 1},
        {"air: attack without down", 0, kAirAttack, 4, kPressed, all, -1, 1},
        {"air: Sword Press not learned",
         0,
         kAirAttack,
         4,
         kPressed | kDown,
         {kSkillBoulder},
         -1,
         1},
        {"air: auto fire only at moment 5", 0, kAirAttack, 4, kAuto | kDown, all, -1, 1},
        {"air: auto fire at moment 5", 0, kAirAttack, 5, kAuto | kDown, all, kTlSwordPress, 1},
        {"air: down + jump casts Earth Boulder", 0, kAirAttack, 4, kJump | kDown, all, kTlBoulder,
         1},
        {"air: Earth Boulder once per airtime", 0, kAirAttack, 5, kJump | kDown | kUsedAirtime, all,
         -1, 1},
        {"air: Earth Boulder not learned",
         0,
         kAirAttack,
         4,
         kJump | kDown,
         {kSkillSwordPress},
         -1,
         1},
        {"air: the attack press comes first", 0, kAirAttack, 4, kPressed | kJump | kDown, all,
         kTlSwordPress, 1},
        {"air: the double's Sword Press is refused", 1040, kAirAttack, 4, kPressed | kDown, all, -1,
         1},
        {"air: the double's Earth Boulder is refused", 1040, kAirAttack, 5, kJump | kDown, all, -1,
         1},
        // Rush Kick's window to the running attack.
        {"kick: a press", 0, kRushKick, 6, kPressed, {}, kTlRunAttack, 1},
        {"kick: auto fire only at moment 7", 0, kRushKick, 6, kAuto, {}, -1, 1},
        {"kick: auto fire at moment 7", 0, kRushKick, 7, kAuto, {}, kTlRunAttack, 1},
        {"kick: the last window", 0, kRushKick, 10, kPressed, {}, kTlRunAttack, 1},
        {"kick: the double's running attack", 1040, kRushKick, 8, kPressed, {}, kTlRunAttack, 1},
        // Additional Attack's window.
        {"additional: a press is step 3", 0, kAdditional, 5, kPressed, all, kTlStep3, 1},
        {"additional: no press", 0, kAdditional, 5, kNone, all, -1, 1},
        {"additional: auto fire at moment 6", 0, kAdditional, 6, kAuto, all, kTlStep3, 1},
        {"additional: auto fire at moment 7 is no press", 0, kAdditional, 7, kAuto, all, -1, 1},
        {"additional: up with Upper Attack", 0, kAdditional, 7, kPressed | kUp, all, kTlUpper, 1},
        {"additional: up without Upper Attack",
         0,
         kAdditional,
         5,
         kPressed | kUp,
         {kSkillRushKick},
         kTlStep3,
         1},
        {"additional: a recent direction casts Rush Kick", 0, kAdditional, 5,
         kPressed | kRecentDirection, all, kTlRushKick, 1},
        {"additional: Rush Kick turns to the held direction", 0, kAdditional, 6,
         kPressed | kRecentDirection | kHoldLeft, all, kTlRushKick, -1},
        {"additional: a recent direction without Rush Kick is step 3 even with up",
         0,
         kAdditional,
         5,
         kPressed | kRecentDirection | kUp,
         {kSkillUpper},
         kTlStep3,
         1},
        {"additional: the double's Rush Kick is refused", 1040, kAdditional, 5,
         kPressed | kRecentDirection, all, -1, 1},
        // The Air Dash's follow-up.
        {"air dash: Rush Kick when learned", 0, kAirDash, 12, kHoldLeft, all, kTlRushKick, -1},
        {"air dash: the running attack without it", 0, kAirDash, 12, kNone, {}, kTlRunAttack, 1},
        {"air dash: the double's Rush Kick is refused", 1040, kAirDash, 12, kPressed, all, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = actor(c.type, 400, c.type == 0 ? 0 : 1, c.type == 0 ? 1 : 0);
        for (const int s : c.skills) learn(e, s);
        start(e, c.motion);
        const int own = e.timeline_index;
        e.key_input_attack_pressed = (c.keys & kPressed) ? 1 : 0;
        e.key_input_attack_auto = (c.keys & kAuto) ? 1 : 0;
        e.key_input_up = (c.keys & kUp) ? 1 : 0;
        e.key_input_down = (c.keys & kDown) ? 1 : 0;
        e.key_input_jump_pressed = (c.keys & kJump) ? 1 : 0;
        e.key_input_left = (c.keys & kHoldLeft) ? 1 : 0;
        e.e_skill_limit = (c.keys & kUsedAirtime) ? 1 : 0;
        e.temp_double_key = (c.keys & kRecentDirection) ? g2().key_right : 0;
        moment(e, c.moment);
        EXPECT_EQ(e.timeline_index, c.want_timeline < 0 ? own : c.want_timeline);
        EXPECT_EQ(e.e_stand, 5);
        EXPECT_EQ(e.e_direction, c.want_facing);
        if (c.want_timeline >= 0) {
            EXPECT_EQ(e.timeline_position.value(), 0);
        }
        const bool refused = c.type == 1040 && c.want_timeline < 0;
        if (refused) {
            EXPECT_EQ(e.key_input_attack_pressed, 0) << "a refused cast drops the presses";
            EXPECT_EQ(e.key_input_jump_pressed, 0);
        }
        run.world.destroy(e.id());
    }
}

// The Air Dash's glide holds at time 2 in the air, goes to the follow-up at
// 50 on an attack press and to the skid at 55 on the ground; the skid keeps
// the token a press of the opposite direction leaves and the running top
// speed.
TEST_F(Pc0Moves, TheAirDashGlideWaitsForAPressOrTheGroundAndSkidsWithTheOppositeToken) {
    struct Case {
        const char* name;
        int moment;
        unsigned keys;
        bool airborne;
        eng::Real want_position;
    };
    const Case cases[] = {
        {"in the air it holds", 2, kNone, true, 2},
        {"a press", 2, kPressed, true, 50},
        {"auto fire is no press at moment 2", 2, kAuto, true, 2},
        {"auto fire at moment 3", 3, kAuto, true, 50},
        {"on the ground", 2, kNone, false, 55},
        {"a press comes before the ground", 2, kPressed, false, 50},
        {"moment 4 on the ground", 4, kPressed, false, 55},
        {"moment 4 in the air", 4, kPressed, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc0();
        e.is_ground = c.airborne ? 0 : 1;
        start(e, kAirDash);
        e.key_input_attack_pressed = (c.keys & kPressed) ? 1 : 0;
        e.key_input_attack_auto = (c.keys & kAuto) ? 1 : 0;
        moment(e, c.moment);
        EXPECT_EQ(e.timeline_index, kTlAirDash);
        EXPECT_EQ(e.timeline_position.value(), c.want_position);
        run.world.destroy(e.id());
    }
    for (const eng::Real f : {1.0, -1.0}) {
        SCOPED_TRACE(f);
        sys_entity& e = pc0();
        e.e_direction = f;
        start(e, kAirDash);
        e.key_input_attack_pressed = 1;
        moment(e, 13);
        EXPECT_EQ(e.timeline_index, kTlSkid);
        EXPECT_EQ(e.e_stand, 2.5);
        EXPECT_EQ(e.ratio_sspeed, 2);
        EXPECT_EQ(e.temp_double_key, f > 0 ? g2().key_right : g2().key_left);
        EXPECT_EQ(e.key_input_attack_pressed, 0);
        run.world.destroy(e.id());
    }
}

// The running attack's dash is 12 x (1 + attack-speed bonus) forward; the
// streak of Rush Kick rides ahead of the actor and shoots forward, its rates
// times the attack speed; Earth Boulder's rock flies the way the actor faces.
TEST_F(Pc0Moves, TheDashStreakAndRockFollowTheFacingAndTheAttackSpeed) {
    struct Case {
        eng::Real facing, attack_speed, want_dash;
    };
    for (const Case& c : {Case{1, 1, 12}, Case{1, 1.3, 15.6}, Case{-1, 1.3, -15.6}}) {
        SCOPED_TRACE(testing::Message() << c.facing << " at " << c.attack_speed);
        sys_entity& e = pc0();
        e.e_direction = c.facing;
        e.e_status_3[4] = c.attack_speed;
        start(e, kRunAttack);
        moments(e, 0, 3);
        EXPECT_NEAR(e.sspeed, c.want_dash, 1e-9);
        run.world.destroy(e.id());
    }
    for (const eng::Real f : {1.0, -1.0}) {
        SCOPED_TRACE(f);
        sys_entity& e = pc0();
        e.e_direction = f;
        e.e_status_3[4] = 1.5;
        e.e_status_item[0][12] = 2;
        start(e, kRushKick);
        moments(e, 0, 3);
        const auto* s = run.world.first<slash_upper_effect_obj>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->x.value(), e.x.value() + 50 * f);
        EXPECT_EQ(s->y.value(), e.y.value() + 25);
        EXPECT_EQ(s->x_offset, 50 * f);
        EXPECT_EQ(s->shot_dir, f > 0 ? 0 : 180);
        EXPECT_DOUBLE_EQ(s->move_speed, -6);
        EXPECT_DOUBLE_EQ(s->image_alpha_speed, 0.21);
        EXPECT_EQ(s->follow_check, e.id());
        EXPECT_EQ(s->image_blend_2, slash_colours(2).bright);
        run.world.destroy(s->id());

        learn(e, kSkillBoulder);
        start(e, kBoulder);
        moments(e, 0, 4);
        const auto* rock = run.world.first<pro_boulder_rock>();
        ASSERT_NE(rock, nullptr);
        EXPECT_EQ(rock->x_power, 8 * f);
        EXPECT_EQ(rock->creater_id, e.id());
        EXPECT_EQ(rock->damage, 100);
        EXPECT_EQ(e.e_skill_limit, 1);
        run.world.destroy(rock->id());
        run.world.destroy(e.id());
    }
}

// Sword Press cast just above the ground arms the dive box and reaches the
// impact at once, turning the box into the ground wave; a dive longer than
// the box's life reaches the impact without one, and the wave hits nobody.
TEST_F(Pc0Moves, SwordPressImpactsWithTheDiveBoxOrWithoutOneAfterALongFall) {
    struct Case {
        const char* name;
        eng::Real height;
        int held_frames;  // frames the actor is kept in the air after the dive
        bool want_wave;
    };
    const Case cases[] = {
        {"just above the ground", 6, 0, true},
        {"a fall longer than the box's life", 200, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc0();
        learn(e, kSkillSwordPress);
        sys_entity& m = dummy(440);
        lift(e, kFloorY - c.height);
        e.key_input_down = 1;
        e.key_input_attack_pressed = 1;
        game.frames(1);
        ASSERT_EQ(e.timeline_index, kTlSwordPress);
        e.key_input_down = 0;
        bool dived = false;
        for (int n = 0; n < 200 && e.timeline_position.value() < 5; ++n) game.frames(1);
        for (int n = 0; n < c.held_frames; ++n) {
            e.y = kFloorY - c.height;
            game.frames(1);
            dived = dived || e.timeline_position.value() == 7;
        }
        const eng::Real hp = m.e_status_1[1];
        bool wave = false, impact = false;
        for (int n = 0; n < 200 && e.timeline_index == kTlSwordPress; ++n) {
            game.frames(1);
            // The frame after the jump to 50 runs the impact.
            if (e.timeline_position.value() > 50 && !impact) {
                impact = true;
                const sys_deter* b = box_of(e);
                wave = b != nullptr && b->d_trans_x_scale == 110;
                EXPECT_EQ(e.image_index, 3);
                EXPECT_EQ(e.is_ground, 1);
            }
        }
        EXPECT_TRUE(impact);
        EXPECT_EQ(wave, c.want_wave);
        if (c.held_frames > 0) {
            EXPECT_TRUE(dived) << "moments 7 and 8 held the dive";
            EXPECT_EQ(m.e_status_1[1], hp) << "no box, no wave";
        }
        EXPECT_EQ(e.timeline_index, -1);
        EXPECT_EQ(e.e_stand, 0.5);
        for (const sys_entity* x : {&e, &m}) run.world.destroy(x->id());
    }
}

// Sword Press's landing sound takes a random pitch in 0.9..1.1 when it
// starts; with the sound off nothing plays and no pitch is drawn.
TEST_F(Pc0Moves, SwordPressDrawsTheLandingPitchOnlyWhenItsSoundStarts) {
    sys_entity& e = pc0();
    start(e, kSwordPress);
    ASSERT_EQ(e.is_ground, 1);
    g2().sound_option = 1;
    run.audio.clear_calls();
    moment(e, 6);
    EXPECT_EQ(e.timeline_position.value(), 50);
    ASSERT_GE(run.audio.calls().size(), 2u);
    const std::string& last = run.audio.calls().back();
    ASSERT_EQ(last.rfind("pitch ", 0), 0u) << last;
    const eng::Real pitch = std::stod(last.substr(last.rfind(' ') + 1));
    EXPECT_GE(pitch, 0.9);
    EXPECT_LT(pitch, 1.1);

    g2().sound_option = 0;
    run.audio.clear_calls();
    eng::Rng before = eng::game_rng();
    start(e, kSwordPress);
    moment(e, 7);
    EXPECT_EQ(e.timeline_position.value(), 50);
    EXPECT_TRUE(run.audio.calls().empty());
    EXPECT_EQ(eng::game_rng().next_u64(), before.next_u64()) << "no pitch drawn";
}

// Down and jump in the air casts Earth Boulder once per airtime, from the
// air poses or from the air attack's window; the move hands over to the
// landing in mid-air, the logic tick puts the air pose back, and the landing
// gives the skill back.
TEST_F(Pc0Moves, EarthBoulderComesOncePerAirtime) {
    sys_entity& e = pc0();
    learn(e, kSkillBoulder);
    lift(e, kFloorY - 250);
    e.key_input_down = 1;
    e.key_input_jump_pressed = 1;
    game.frames(1);
    ASSERT_EQ(e.timeline_index, kTlBoulder);
    for (int n = 0; n < 60 && e.timeline_index == kTlBoulder; ++n) game.frames(1);
    EXPECT_EQ(e.timeline_index, kTlLanding);
    EXPECT_EQ(e.e_skill_limit, 1);
    EXPECT_EQ(count<pro_boulder_rock>(), 1);
    game.frames(1);
    EXPECT_EQ(e.e_stand, 3) << "the air pose";

    e.key_input_jump_pressed = 1;
    game.frames(1);
    EXPECT_NE(e.timeline_index, kTlBoulder);
    // Nor from the air attack's window.
    e.key_input_down = 0;
    e.key_input_attack_pressed = 1;
    game.frames(1);
    ASSERT_EQ(e.timeline_index, kTlAirAttack);
    e.key_input_down = 1;
    for (int n = 0; n < 20 && e.timeline_position.value() < 4; ++n) game.frames(1);
    e.key_input_jump_pressed = 1;
    game.frames(2);
    EXPECT_EQ(e.timeline_index, kTlAirAttack);

    for (int n = 0; n < 300 && e.e_stand != 0; ++n) game.frames(1);
    ASSERT_EQ(e.e_stand, 0);
    EXPECT_EQ(e.e_skill_limit, 0);
    lift(e, kFloorY - 250);
    e.key_input_jump_pressed = 1;
    game.frames(1);
    EXPECT_EQ(e.timeline_index, kTlBoulder);
}

// The Air Dash from a double tap in the air: an attack press in the glide
// ends it in Rush Kick when learned, else in the running attack, both still
// in the air; without a press the landing ends it in the skid, from which a
// press of the opposite direction runs at once.
TEST_F(Pc0Moves, TheAirDashEndsByAPressOrByLanding) {
    struct Case {
        const char* name;
        bool rush_kick;
        bool press;
        int want_timeline;
    };
    const Case cases[] = {
        {"a press with Rush Kick", true, true, kTlRushKick},
        {"a press without Rush Kick", false, true, kTlRunAttack},
        {"the landing", true, false, kTlSkid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc0();
        learn(e, kSkillAirDash);
        if (c.rush_kick) learn(e, kSkillRushKick);
        lift(e, kFloorY - 120);
        // Two presses of right: the double tap.
        e.key_input_right_pressed = 1;
        game.frames(1);
        e.key_input_right_pressed = 1;
        game.frames(1);
        ASSERT_EQ(e.timeline_index, kTlAirDash);
        EXPECT_GT(e.sspeed, 10);
        for (int n = 0; n < 20 && e.timeline_position.value() < 2; ++n) game.frames(1);
        game.frames(2);
        ASSERT_EQ(e.timeline_position.value(), 2) << "gliding";
        ASSERT_EQ(e.is_ground, 0);
        if (c.press) e.key_input_attack_pressed = 1;
        int follow_up = -1;
        bool airborne_follow_up = false;
        for (int n = 0; n < 200 && follow_up < 0; ++n) {
            game.frames(1);
            if (e.timeline_index != kTlAirDash) {
                follow_up = e.timeline_index;
                airborne_follow_up = e.is_ground == 0;
            }
        }
        EXPECT_EQ(follow_up, c.want_timeline);
        if (c.press) {
            EXPECT_TRUE(airborne_follow_up);
        } else {
            EXPECT_EQ(e.e_stand, 2.5);
            EXPECT_EQ(e.ratio_sspeed, 2);
            EXPECT_EQ(e.temp_double_key, g2().key_right);
            e.key_input_left_pressed = 1;
            e.key_input_left = 1;
            game.frames(1);
            EXPECT_EQ(e.e_stand, 2) << "running";
            EXPECT_EQ(e.e_direction, -1);
        }
        run.world.destroy(e.id());
    }
}

}  // namespace
}  // namespace vm
