/*
 * Checks character 1's attack moves against tables: which motion a window starts, what the hit
 * boxes, weapon trails and streaks hold after a given moment, and when the cancels open. The table
 * tests share one path: create an actor, set its facing, skills or stats, start a motion, run
 * chosen moments of its timeline directly, compare the fields, then destroy the actor so that the
 * next row begins clean. Only the chain test plays whole game frames with the attack pressed. The
 * moments communicate through fields on the actor, such as the key latches, the box id and the
 * trail id, so the order of setup, start and moments matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// These are motion numbers, the ones start() takes, and not timeline numbers. Steps 1 to 3 are
// motions 20 to 22 but play timelines 30 to 32, so a comparison with timeline_index has to go
// through timeline_of() or use the timeline numbers.
constexpr int kStep1 = 20, kStep2 = 21, kStep3 = 22, kRunAttack = 23, kAirAttack = 24;
constexpr int kAxeHeel = 25, kUpper = 26, kExtra = 27, kSecondAir = 28, kStingKick = 29;
constexpr int kDoubleJump = 43;
// Skill ids for learn() are a third numbering that overlaps the others: 30 is the Upper Attack
// skill here and also the timeline of step 1, while the motion of the Upper Attack is 26.
constexpr int kSkillUpper = 30, kSkillSting = 31, kSkillAxe = 32, kSkillAdditional = 33;
constexpr int kSkillDoubleJump = 36;

// The actor comes without an explicit attack speed; the trail and streak tests write e_status_3[4]
// themselves because their expected values depend on knowing it.
class Pc1Moves : public MoveRoom {
  protected:
    // Character 1, the player's actor.
    sys_entity& pc1(eng::Real x = 400) { return actor(1, x, 0, 1); }
};

// One bit per key so that a row can combine them: kPressed | kUp is 1 + 4 = 5, and the loop tests
// each bit on its own. A new key needs the next free power of two.
enum Keys : unsigned {
    kNone = 0,
    kPressed = 1,
    // Auto fire has its own latch, apart from the attack press, because some window moments accept
    // a press but not auto fire.
    kAuto = 2,
    kUp = 4,
    kDown = 8,
    kJump = 16,
};

// Each window moment, the keys and the learned skills, to the motion that
// starts (-1: none, the move runs on).
TEST_F(Pc1Moves, EachWindowTakesThePressTheKeysAndLearnedSkillsToTheNextMotion) {
    struct Case {
        const char* name;
        int move;
        // The single moment that is run, counted from 0 within the move's timeline.
        int moment;
        unsigned keys;
        std::vector<int> skills;
        int want_motion;
        // Read only when want_motion is -1; in a row that starts a motion the value has no effect.
        bool press_left;  // the attack press still latched afterwards
    };
    // Many rows differ from a neighbour in one input, to pin the edge of a window. For step 1,
    // auto fire leads on at moment 5 but not at moment 6, where a press still does. When adding a
    // window, add the row just outside it as well.
    const Case cases[] = {
        {"step 1 with auto fire at moment 5", kStep1, 5, kAuto, {}, kStep2, false},
        {"step 1 at moment 6 needs a press", kStep1, 6, kAuto, {}, -1, false},
        {"step 1 at moment 6", kStep1, 6, kPressed, {}, kStep2, false},
        {"step 2 without command skills", kStep2, 4, kPressed, {}, kStep3, false},
        {"step 2 takes auto fire only at moment 5", kStep2, 4, kAuto, {}, -1, false},
        {"step 2 at moment 5 with auto fire", kStep2, 5, kAuto, {kSkillAdditional}, kExtra, false},
        {"up with Upper Attack", kStep2, 6, kPressed | kUp, {kSkillUpper}, kUpper, false},
        {"up without Upper Attack is step 3, also with skill 33",
         kStep2,
         6,
         kPressed | kUp,
         {kSkillAdditional},
         kStep3,
         false},
        {"no up: the extra step",
         kStep2,
         7,
         kPressed,
         {kSkillUpper, kSkillAdditional},
         kExtra,
         false},
        {"no up and no skill 33: step 3", kStep2, 7, kPressed, {kSkillUpper}, kStep3, false},
        {"the extra step's auto at moment 6", kExtra, 6, kAuto, {}, kStep3, false},
        {"the extra step at moment 7 needs a press", kExtra, 7, kAuto, {}, -1, false},
        {"the extra step with up to the Upper Attack",
         kExtra,
         8,
         kPressed | kUp,
         {kSkillUpper},
         kUpper,
         false},
        {"the extra step with up, no Upper Attack", kExtra, 8, kPressed | kUp, {}, kStep3, false},
        {"the running attack to Sting Kick",
         kRunAttack,
         7,
         kPressed,
         {kSkillSting},
         kStingKick,
         false},
        {"without Sting Kick the press is dropped", kRunAttack, 8, kPressed, {}, -1, false},
        {"Sting Kick's auto at moment 9", kRunAttack, 9, kAuto, {kSkillSting}, kStingKick, false},
        {"at moment 10 auto starts nothing", kRunAttack, 10, kAuto, {kSkillSting}, -1, false},
        {"the air attack to the second",
         kAirAttack,
         4,
         kPressed,
         {kSkillAdditional},
         kSecondAir,
         false},
        {"the air attack's auto at moment 5",
         kAirAttack,
         5,
         kAuto,
         {kSkillAdditional},
         kSecondAir,
         false},
        {"down casts Axe Heel",
         kAirAttack,
         6,
         kPressed | kDown,
         {kSkillAxe, kSkillAdditional},
         kAxeHeel,
         false},
        {"down without Axe Heel: the second air attack",
         kAirAttack,
         6,
         kPressed | kDown,
         {kSkillAdditional},
         kSecondAir,
         false},
        {"an unused press stays latched", kAirAttack, 7, kPressed, {}, -1, true},
        {"a latched press keeps the Double jump back",
         kAirAttack,
         7,
         kPressed | kJump,
         {kSkillDoubleJump},
         -1,
         true},
        {"no press: the Double jump", kAirAttack, 4, kJump, {kSkillDoubleJump}, kDoubleJump, false},
        {"the Double jump wants its skill", kAirAttack, 4, kJump, {}, -1, false},
        {"the second air attack has no third",
         kSecondAir,
         3,
         kPressed,
         {kSkillAdditional},
         -1,
         true},
        {"the second air attack's auto casts Axe Heel",
         kSecondAir,
         4,
         kAuto | kDown,
         {kSkillAxe},
         kAxeHeel,
         false},
        {"the second air attack to the Double jump",
         kSecondAir,
         7,
         kJump,
         {kSkillDoubleJump},
         kDoubleJump,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc1();
        for (const int s : c.skills) learn(e, s);
        // The move starts before the keys are set, so the latches hold the row's values when the
        // window moment reads them.
        start(e, c.move);
        e.key_input_attack_pressed = (c.keys & kPressed) ? 1 : 0;
        e.key_input_attack_auto = (c.keys & kAuto) ? 1 : 0;
        e.key_input_up = (c.keys & kUp) ? 1 : 0;
        e.key_input_down = (c.keys & kDown) ? 1 : 0;
        e.key_input_jump_pressed = (c.keys & kJump) ? 1 : 0;
        // Only the window's own moment runs. Playing the move from moment 0 would pass its strike,
        // which clears the press, and the window would find nothing to take.
        moment(e, c.moment);
        // With no motion expected, the actor must still be on the timeline it started: a row with
        // kStep1 and -1 compares with the timeline of motion 20.
        const int want = c.want_motion < 0 ? c.move : c.want_motion;
        EXPECT_EQ(e.timeline_index, timeline_of(e, want));
        // This holds for both outcomes: a newly started motion begins at 0, and running a moment
        // directly does not advance the position of a move that runs on.
        EXPECT_EQ(e.timeline_position.value(), 0);
        EXPECT_EQ(e.e_stand, 5);
        // A started move keeps the press until its strike clears it.
        if (c.want_motion < 0) {
            EXPECT_EQ(e.key_input_attack_pressed, c.press_left ? 1 : 0);
        }
        // Starting the Double jump uses up the airtime's single use by setting the limit to 1;
        // every other outcome, a refused Double jump included, must leave it at 0.
        EXPECT_EQ(e.e_skill_limit, c.want_motion == kDoubleJump ? 1 : 0);
        run.world.destroy(e.id());
    }

    // Sting Kick not learned: auto fire taken at moment 9 is dropped too.
    sys_entity& e = pc1();
    // The same actor runs moments 8 and 9 in turn with the latch set once, which shows that moment
    // 8 leaves auto fire alone and that moment 9 is the one that clears it.
    start(e, kRunAttack);
    e.key_input_attack_auto = 1;
    moment(e, 8);
    EXPECT_EQ(e.key_input_attack_auto, 1);
    moment(e, 9);
    EXPECT_EQ(e.key_input_attack_auto, 0);
    EXPECT_EQ(e.timeline_index, timeline_of(e, kRunAttack));
}

// A press made before a move's strike clears the presses does not count:
// the step runs through its windows and settles. With no command skill the
// chain is always steps 1, 2 and 3.
TEST_F(Pc1Moves, APressBeforeTheStrikeIsDroppedAndThePlainChainIsThreeSteps) {
    {
        sys_entity& e = pc1();
        start(e, kStep1);
        e.key_input_attack_pressed = 1;
        // Step 1 has eight moments, so 0 to 7 is the whole move, strike and windows included. The
        // press is set once and not renewed, so after the strike no window has one to take.
        moments(e, 0, 7);
        EXPECT_EQ(e.e_stand, 0.5);
        EXPECT_EQ(e.timeline_index, -1);
        run.world.destroy(e.id());
    }
    sys_entity& e = pc1();
    start(e, kStep1);
    std::vector<int> chain = {e.timeline_index};
    for (int n = 0; n < 200 && e.e_stand != 0; ++n) {
        // The press is renewed before each frame because a strike clears it; pressed just once,
        // the chain would end after the first step.
        e.key_input_attack_pressed = 1;
        game.frames(1);
        // Records a timeline only when it changes, and skips -1, which means that no timeline is
        // running.
        if (e.timeline_index >= 0 && chain.back() != e.timeline_index)
            chain.push_back(e.timeline_index);
        // Ends the run once step 3 has settled. A settled step stands at 0.5 and not 0, so the
        // loop condition alone would go on pressing. A fourth motion chained straight from step 3
        // makes the size 4, misses this exit and fails the comparison.
        if (chain.size() == 3 && e.timeline_index == -1) break;
    }
    EXPECT_EQ(chain, (std::vector<int>{30, 31, 32}));
}

// The boxes after their arm and re-arms, in both facings: x offsets, knock
// directions and side filters mirror, but the air slashes stay 5 px ahead of
// the origin; the hit effects 8 and 9 swap; D, E and the air slashes are
// tilted and keep their tilt; R2 is a new box, not R1 re-armed.
TEST_F(Pc1Moves, BoxFieldsAfterArmAndRearmFollowTheFacing) {
    struct Case {
        const char* name;
        int move;
        // Moments 0 up to and including this one run in order, so a re-armed row has passed
        // through the first arm too.
        int last_moment;
        eng::Real facing;
        eng::Real xoffset, yoffset, xscale, yscale, angle;
        int effect;
        eng::Real knock_dir, x_ignore, damage;
        int target_max;
        eng::Real target_stiff, creater_stiff, y_knock, y_knock_air;
    };
    // Step 1 facing right shows a re-arm: at moment 2 the box is 62 by 48 scale at x offset -62,
    // behind the actor, with damage 70; at moment 3 it is 96 by 64 at +96, in front, with damage
    // 90. Facing left negates the x offset, knock direction and side filter, while the y offset,
    // scales, damage and stiffness stay the same.
    const Case cases[] = {
        {"A", kStep1, 2, 1, -62, 0, 62, 48, 0, 9, -1, 0, 70, 1, 6, 4, 0, 5},
        {"A left", kStep1, 2, -1, 62, 0, 62, 48, 0, 8, 1, 0, 70, 1, 6, 4, 0, 5},
        {"A re-armed", kStep1, 3, 1, 96, 0, 96, 64, 0, 8, 1, -1, 90, 7, 6, 4, 0, 5},
        {"A re-armed left", kStep1, 3, -1, -96, 0, 96, 64, 0, 9, -1, 1, 90, 7, 6, 4, 0, 5},
        {"B", kStep2, 3, 1, 80, 28, 90, 56, 0, 7, 1, 0, 90, 8, 5, 4, 0, 5},
        {"B left", kStep2, 3, -1, -80, 28, 90, 56, 0, 7, -1, 0, 90, 8, 5, 4, 0, 5},
        {"C", kStep3, 3, 1, 90, -8, 90, 72, 0, 7, 1, 0, 120, 8, 14, 12, 8, 4},
        {"C re-armed left", kStep3, 4, -1, 74, -8, 74, 72, 0, 7, 1, -1, 100, 8, 10, 8, 6, 4},
        {"D", kExtra, 3, 1, -32, -56, 64, 48, 35, 6, -1, 1, 100, 1, 8, 7, 0, 5},
        {"D left", kExtra, 3, -1, 32, -56, 64, 48, -35, 6, 1, -1, 100, 1, 8, 7, 0, 5},
        {"D re-armed", kExtra, 4, 1, 96, -12, 96, 96, 35, 6, 1, 0, 100, 7, 9, 7, 0, 5},
        {"E", kUpper, 1, 1, 70, -20, 60, 140, 35, 6, 1, -1, 100, 8, 8, 8, 18, 10},
        {"E wider left", kUpper, 2, -1, -20, -20, 100, 140, -35, 6, 0, 0, 100, 8, 8, 8, 18, 10},
        {"E low behind", kUpper, 3, 1, -70, 40, 60, 70, 35, 6, -1, 1, 60, 1, 6, 6, 2, -14},
        {"R1", kRunAttack, 5, 1, 60, 24, 60, 48, 0, 7, 1, 0, 40, 8, 8, 7, 0, 0},
        {"R2 left", kRunAttack, 6, -1, -60, 24, 80, 48, 0, 7, -1, 1, 80, 8, 10, 8, 2, 5},
        {"R2 re-armed left", kRunAttack, 7, -1, -80, 24, 96, 48, 0, 7, -1, 1, 80, 8, 10, 8, 2, 5},
        {"K", kStingKick, 3, 1, 35, 0, 70, 64, 0, 0, 1, 0, 80, 7, 10, 8, 16, 8},
        {"K left", kStingKick, 3, -1, -35, 0, 70, 64, 0, 0, -1, 0, 80, 7, 10, 8, 16, 8},
        {"V1", kAirAttack, 3, 1, 5, 0, 112, 96, 45, 8, 0, 0, 100, 7, 8, 6, 0, 8},
        {"V1 left", kAirAttack, 3, -1, 5, 0, 112, 96, -45, 9, 0, 0, 100, 7, 8, 6, 0, 8},
        {"V2", kSecondAir, 2, 1, 5, 0, 112, 96, 45, 9, 0, 0, 50, 7, 8, 6, 12, 7},
        {"V2 left", kSecondAir, 2, -1, 5, 0, 112, 96, -45, 8, 0, 0, 50, 7, 8, 6, 12, 7},
        {"X", kAxeHeel, 3, 1, 32, -32, 114, 114, 0, 0, 0, 0, 125, 8, 10, 8, -24, 0},
        {"X left", kAxeHeel, 3, -1, -32, -32, 114, 114, 0, 0, 0, 0, 125, 8, 10, 8, -24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc1();
        // The facing has to be set before the moments run, since the arming moments derive
        // offsets, signs and the tilt from it.
        e.e_direction = c.facing;
        start(e, c.move);
        moments(e, 0, c.last_moment);
        const sys_deter* b = box_of(e);
        ASSERT_NE(b, nullptr);
        // The fields up to the team are the same for every move and both facings, so they are not
        // in the table. The box belongs to the actor and also follows it.
        EXPECT_EQ(b->d_id_creater, e.id());
        EXPECT_EQ(b->d_coord_follow, e.id());
        EXPECT_EQ(b->d_trans_shape, 1);
        EXPECT_EQ(b->d_type_priority, 3);
        EXPECT_EQ(b->d_type_team, kTeamOthers);
        EXPECT_EQ(b->d_coord_xoffset, c.xoffset);
        EXPECT_EQ(b->d_coord_yoffset, c.yoffset);
        EXPECT_EQ(b->d_trans_x_scale, c.xscale);
        EXPECT_EQ(b->d_trans_y_scale, c.yscale);
        // The tilt is compared as a signed value: facing left gives -35 and not the equal angle
        // 325.
        EXPECT_EQ(b->image_angle.value(), c.angle);
        EXPECT_EQ(b->d_type_effect, c.effect);
        EXPECT_EQ(b->d_target_x_knock_dir, c.knock_dir);
        EXPECT_EQ(b->d_target_x_ignore, c.x_ignore);
        EXPECT_DOUBLE_EQ(b->d_target_damage, c.damage);
        EXPECT_EQ(b->d_target_max, c.target_max);
        EXPECT_EQ(b->d_target_stiff, c.target_stiff);
        EXPECT_EQ(b->d_creater_stiff, c.creater_stiff);
        EXPECT_EQ(b->d_target_y_knock, c.y_knock);
        EXPECT_EQ(b->d_target_y_knock_air, c.y_knock_air);
        // Axe Heel alone carries a hit code, the one that makes its strike jump the timeline to
        // the bounce.
        EXPECT_EQ(b->d_event_hit, c.move == kAxeHeel ? kHitCodeJumpTimeline : 0);
        run.world.destroy(e.id());
    }

    // The running attack's second strike replaces the first: one box, a new one.
    sys_entity& e = pc1();
    start(e, kRunAttack);
    moments(e, 0, 5);
    // The id is taken after the first strike has armed its box, because moment 6 overwrites the
    // slot.
    const eng::InstId first = e.deter_id[0];
    const int boxes = count<sys_deter>();
    moment(e, 6);
    EXPECT_NE(e.deter_id[0], first);
    // The old box must be gone within the same moment. If it lived on beside the new one, both
    // could strike, and the count below would be one higher.
    EXPECT_EQ(run.world.get<sys_deter>(first), nullptr);
    EXPECT_EQ(count<sys_deter>(), boxes);
}

// The weapon trails take the weapon's element, Axe Heel's the fixed white
// colour id 7, and mirror their offset and direction; step 3's switches
// sides at phase 25 and speeds up at the strike.
TEST_F(Pc1Moves, WeaponTrailsMirrorTheirOffsetAndDirection) {
    struct Case {
        int move;
        int moment;
        eng::Real facing;
        eng::Real dx, dy, direction, depth_scale, effect_speed;
        int colour;
    };
    // The direction equals the facing for step 1, the Upper Attack and the second air attack, and
    // is its opposite for step 3, the extra step, the first air attack and Axe Heel. The two step
    // 3 rows stop at moments 2 and 3, where the speed goes from 6 to 9.
    const Case cases[] = {
        {kStep1, 1, 1, 20, 0, 1, 45, 8, 3},       {kStep1, 1, -1, -20, 0, -1, 45, 8, 3},
        {kStep3, 2, 1, 20, -20, -1, 25, 6, 3},    {kStep3, 3, -1, -20, -20, 1, 25, 9, 3},
        {kExtra, 2, -1, -35, 0, 1, 45, 10, 3},    {kUpper, 1, 1, 10, -10, 1, 45, 9, 3},
        {kAirAttack, 2, -1, 0, -15, 1, 45, 9, 3}, {kSecondAir, 1, 1, 0, -15, 1, 45, 9, 3},
        {kAxeHeel, 0, 1, 20, -10, -1, 45, 8, 7},  {kAxeHeel, 0, -1, -20, -10, 1, 45, 8, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move << " facing " << c.facing);
        sys_entity& e = pc1();
        e.e_direction = c.facing;
        // An attack speed of 1 leaves the table's speeds unscaled.
        e.e_status_3[4] = 1;
        // Element 3 on the weapon differs from Axe Heel's fixed 7, so a trail that took its colour
        // from the wrong source would fail.
        e.e_status_item[0][12] = 3;
        start(e, c.move);
        moments(e, 0, c.moment);
        // The move leaves the id of its trail in j_temp, so the trail is found by that id and
        // leftovers from earlier rows do not matter.
        const auto* t = run.world.get<eff_trail_slash>(e.j_temp);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x.value() - e.x.value(), c.dx);
        EXPECT_EQ(t->y.value() - e.y.value(), c.dy);
        EXPECT_EQ(t->angle_check, c.direction);
        EXPECT_EQ(t->depth_scale, c.depth_scale);
        EXPECT_EQ(t->effect_speed, c.effect_speed);
        EXPECT_EQ(t->follow_check, e.id());
        EXPECT_EQ(t->image_blend_0, slash_colours(c.colour).bright);
        run.world.destroy(e.id());
    }
}

// Step 2 and the running attack send a streak from 100 px ahead, riding on
// the actor: level for step 2, rising 10 degrees for the running attack, in
// the weapon's colours, its rates times the attack speed.
TEST_F(Pc1Moves, StreaksRideAheadOfTheActorInBothFacings) {
    struct Case {
        const char* name;
        int move;
        int moment;
        eng::Real facing;
        eng::Real dx, dy, dir;
    };
    // Facing left mirrors the angle as 180 minus the right-facing one: 0 becomes 180 and 10
    // becomes 170, which still rises. The x offset changes sign and the y offset does not.
    const Case cases[] = {
        {"step 2", kStep2, 2, 1, 100, 50, 0},
        {"step 2, facing left", kStep2, 2, -1, -100, 50, 180},
        {"running attack", kRunAttack, 4, 1, 100, 60, 10},
        {"running attack, facing left", kRunAttack, 4, -1, -100, 60, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc1();
        e.e_direction = c.facing;
        // A speed other than 1 makes the scaling visible: the streak's move speed, for example,
        // must be -5 * 1.5 = -7.5.
        e.e_status_3[4] = 1.5;
        e.e_status_item[0][12] = 1;
        start(e, c.move);
        moments(e, 0, c.moment);
        const auto* k = run.world.first<slash_upper_effect_obj>();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->x.value() - e.x.value(), c.dx);
        EXPECT_EQ(k->y.value() - e.y.value(), c.dy);
        EXPECT_EQ(k->x_offset, c.dx);
        EXPECT_EQ(k->y_offset, c.dy);
        EXPECT_EQ(k->shot_dir, c.dir);
        EXPECT_EQ(k->creater_id, e.id());
        EXPECT_EQ(k->follow_check, e.id());
        // The scale stays positive in both facings; the mirroring is in shot_dir and the offset
        // alone.
        EXPECT_EQ(k->image_xscale.value(), 1);
        EXPECT_EQ(k->image_yscale.value(), 1.2);
        EXPECT_DOUBLE_EQ(k->image_xscale_speed, 0.065 * 1.5);
        EXPECT_DOUBLE_EQ(k->image_yscale_speed, 0.1 * 1.5);
        EXPECT_DOUBLE_EQ(k->image_alpha_speed, 0.14 * 1.5);
        EXPECT_DOUBLE_EQ(k->move_speed, -5 * 1.5);
        EXPECT_EQ(k->ele_id, 1);
        EXPECT_EQ(k->image_blend_2, slash_colours(1).bright);
        EXPECT_EQ(k->image_blend_1, slash_colours(1).dark);
        EXPECT_EQ(count<slash_upper_effect_obj>(), 1);
        // The streak is looked up as the first of its type, so it has to be removed here, or the
        // next row could find this one and the count of 1 would fail.
        run.world.destroy(k->id());
        run.world.destroy(e.id());
    }
}

// The skill cancel is open from moment 0 of every ground and running move;
// the jump cancel from the moments of the table; settling closes both.
TEST_F(Pc1Moves, CancelFlagsOpenAtTheirMoments) {
    struct Case {
        int move;
        const char* flags;  // skill and jump cancel after each moment
    };
    // One pair per moment, skill cancel first: in step 1 the pairs 10 10 10 11 mean that the jump
    // cancel opens at moment 3. The number of pairs also fixes the number of moments, so adding a
    // moment to a timeline means changing its row.
    const Case cases[] = {
        {kStep1, "10 10 10 11 11 11 11 00"},    {kStep2, "10 10 10 11 11 11 11 11 00"},
        {kStep3, "10 10 10 10 11 11 11 00"},    {kExtra, "10 10 10 10 11 11 11 11 11 00"},
        {kUpper, "10 11 11 11 11 11 11 11 00"}, {kRunAttack, "10 10 10 10 10 10 11 11 11 11 11 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        sys_entity& e = pc1();
        start(e, c.move);
        // The count is read before the loop because the last moment settles the move, after which
        // timeline_index no longer names its timeline.
        const std::size_t n = run.timelines.get(e.timeline_index)->moments.size();
        std::string seen;
        for (std::size_t k = 0; k < n; ++k) {
            // The moments run one at a time, with the flags sampled after each, so a flag that
            // opens a moment early or late changes the string.
            moment(e, static_cast<int>(k));
            if (k > 0) seen += ' ';
            seen += std::to_string(e.e_mc_skill) + std::to_string(e.e_mc_jump);
        }
        EXPECT_EQ(seen, c.flags);
        EXPECT_EQ(e.e_stand, 0.5);
        run.world.destroy(e.id());
    }
}

}  // namespace
}  // namespace vm
