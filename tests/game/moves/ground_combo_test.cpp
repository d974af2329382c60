/*
 * Checks the three-step ground combo moment by moment: which motion each input window leads to,
 * when the cancels open, what the hit box holds and how the weapon trail is placed. Each test
 * walks a table of cases, and each case creates an actor, starts a step on it, runs chosen moments
 * directly instead of letting frames pass, compares the actor or what it spawned, and destroys it
 * so the next case begins fresh. Inputs, facing and element must be set before the moment that
 * reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/effects/slash_trail.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

class GroundCombo : public MoveRoom {};

// Motion numbers as start() takes them. They are not timeline indices, which is why the checks
// convert them with timeline_of() before comparing with timeline_index.
constexpr int kStep1 = 20, kStep2 = 21, kStep3 = 22;
constexpr int kUpper = 26, kAdditional = 27, kRushKick = 28;
constexpr int kSkillUpper = 2, kSkillRushKick = 3, kSkillAdditional = 4;

// Bits that a case combines with |, so each value must stay a distinct power of two. For example
// kPressed | kUp is 5, which sets the press and the up key and leaves the other inputs at 0.
enum Keys : unsigned {
    kNone = 0,
    kPressed = 1,
    kAuto = 2,
    kUp = 4,
    kRecentDirection = 8,
    kHoldLeft = 16,
};

// Each window moment, the pressed state and the learned skills, to the
// motion that starts (-1: none, the step runs on).
TEST_F(GroundCombo, EachWindowTakesThePressTheKeysAndLearnedSkillsToTheNextMotion) {
    struct Case {
        const char* name;
        int type;
        int step;
        int moment;
        unsigned keys;
        std::vector<int> skills;
        // A motion number, or -1 when the window must start nothing; the check then expects the
        // timeline of the step itself.
        int want_motion;
        eng::Real want_facing;
    };
    const Case cases[] = {
        {"step 1 takes a press at its first window", 0, kStep1, 6, kPressed, {}, kStep2, 1},
        {"step 1 takes auto fire at its first window", 0, kStep1, 6, kAuto, {}, kStep2, 1},
        {"step 1's second window needs a press", 0, kStep1, 7, kAuto, {}, -1, 1},
        {"step 1's second window", 0, kStep1, 7, kPressed, {}, kStep2, 1},
        {"no press, no next step", 0, kStep1, 6, kNone, {}, -1, 1},
        {"step 2 without command skills goes to step 3", 0, kStep2, 4, kPressed, {}, kStep3, 1},
        {"step 2 takes auto fire only at moment 5", 0, kStep2, 4, kAuto, {}, -1, 1},
        {"step 2 at moment 5 with auto fire", 0, kStep2, 5, kAuto, {}, kStep3, 1},
        {"up with Upper Attack", 0, kStep2, 6, kPressed | kUp, {kSkillUpper}, kUpper, 1},
        {"up without Upper Attack is step 3, not Additional Attack",
         0,
         kStep2,
         6,
         kPressed | kUp,
         {kSkillAdditional},
         kStep3,
         1},
        {"Additional Attack without up",
         0,
         kStep2,
         7,
         kPressed,
         {kSkillAdditional},
         kAdditional,
         1},
        {"up chooses Upper Attack over Additional Attack",
         0,
         kStep2,
         7,
         kPressed | kUp,
         {kSkillUpper, kSkillAdditional},
         kUpper,
         1},
        {"step 3 with a recent direction casts Rush Kick",
         0,
         kStep3,
         6,
         kPressed | kRecentDirection,
         {kSkillRushKick},
         kRushKick,
         1},
        {"step 3 without a recent direction runs on",
         0,
         kStep3,
         6,
         kPressed,
         {kSkillRushKick},
         -1,
         1},
        {"step 3 without Rush Kick runs on", 0, kStep3, 6, kPressed | kRecentDirection, {}, -1, 1},
        {"step 3 takes auto fire at moment 8",
         0,
         kStep3,
         8,
         kAuto | kRecentDirection,
         {kSkillRushKick},
         kRushKick,
         1},
        {"step 3 at moment 9 needs a press",
         0,
         kStep3,
         9,
         kAuto | kRecentDirection,
         {kSkillRushKick},
         -1,
         1},
        {"Rush Kick turns to the held direction",
         0,
         kStep3,
         7,
         kPressed | kRecentDirection | kHoldLeft,
         {kSkillRushKick},
         kRushKick,
         -1},
        {"the double's Rush Kick is refused and step 3 runs on",
         1040,
         kStep3,
         6,
         kPressed | kRecentDirection,
         {kSkillRushKick},
         -1,
         1},
        {"the double runs the combo's steps", 1040, kStep1, 6, kPressed, {}, kStep2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = actor(c.type, 400, c.type == 0 ? 0 : 1, c.type == 0 ? 1 : 0);
        for (const int s : c.skills) learn(e, s);
        start(e, c.step);
        // Every input is written for every case, zeros included, and before the moment runs,
        // because the window decides on the values it finds at that time.
        e.key_input_attack_pressed = (c.keys & kPressed) ? 1 : 0;
        e.key_input_attack_auto = (c.keys & kAuto) ? 1 : 0;
        e.key_input_up = (c.keys & kUp) ? 1 : 0;
        e.key_input_left = (c.keys & kHoldLeft) ? 1 : 0;
        // The recent direction is always the left key, yet the Rush Kick cases without kHoldLeft
        // still expect facing 1. The recent key only permits the cast; the turn to -1 comes from
        // key_input_left.
        e.temp_double_key = (c.keys & kRecentDirection) ? g2().key_left : 0;
        moment(e, c.moment);
        // With want_motion -1 and step 20 the expected timeline is that of motion 20, so a step
        // that runs on is checked as strictly as a change of motion.
        const int want = c.want_motion < 0 ? c.step : c.want_motion;
        EXPECT_EQ(e.timeline_index, timeline_of(e, want));
        // Holds for both outcomes: a new motion begins at 0, and a step that runs on is still at 0
        // because moment() runs the moment's code without advancing the timeline.
        EXPECT_EQ(e.timeline_position.value(), 0);
        EXPECT_EQ(e.e_stand, 5);
        EXPECT_EQ(e.e_direction, c.want_facing);
        // A refused cast drops the presses; an ignored press stays latched.
        if (c.type == 1040 && c.step == kStep3) {
            // The double's press was set to 1 for this case, so 0 here shows that the refused cast
            // itself consumed it.
            EXPECT_EQ(e.key_input_attack_pressed, 0);
        } else if (c.want_motion < 0) {
            // Compared with the input of the case and not with a fixed 1, since some of these
            // cases fail for lack of a press and start with 0.
            EXPECT_EQ(e.key_input_attack_pressed, (c.keys & kPressed) ? 1 : 0);
        }
        run.world.destroy(e.id());
    }
}

// The skill cancel is open from moment 0 of every step; the jump cancel from
// step 1's re-arm, step 2's box and step 3's last re-arm; settling closes
// both.
TEST_F(GroundCombo, CancelFlagsOpenAtTheirMomentsAndCloseWhenTheStepSettles) {
    struct Case {
        int step;
        const char* flags;  // skill and jump cancel after each moment
    };
    // One pair per moment, skill digit first. In step 1 the pair at moment 4 turns from 10 to 11,
    // so the jump cancel opens there, and the ninth pair, moment 8, is 00 because the step
    // settles. The number of pairs must equal the number of moments in the timeline.
    const Case cases[] = {
        {kStep1, "10 10 10 10 11 11 11 11 00"},
        {kStep2, "10 10 11 11 11 11 11 11 00"},
        {kStep3, "10 10 10 10 10 10 10 11 11 11 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        sys_entity& e = fighter();
        start(e, c.step);
        // Read before the loop, because the last moment leaves timeline_index at -1 and the
        // timeline could no longer be looked up through the actor.
        const std::size_t n = run.timelines.get(e.timeline_index)->moments.size();
        std::string seen;
        for (std::size_t k = 0; k < n; ++k) {
            moment(e, static_cast<int>(k));
            if (k > 0) seen += ' ';
            seen += std::to_string(e.e_mc_skill) + std::to_string(e.e_mc_jump);
        }
        EXPECT_EQ(seen, c.flags);
        // The state after the last moment has settled the step: no timeline is left and e_stand is
        // 0.5, no longer the 5 of a running attack.
        EXPECT_EQ(e.e_stand, 0.5);
        EXPECT_EQ(e.timeline_index, -1);
        run.world.destroy(e.id());
    }
}

// The boxes of the steps after their arm and re-arms, in both facings: every
// offset, knock direction and side filter mirrors except step 3's high cut,
// which names its left place and tilt; the re-arms keep the tilt, the hit
// list and the life, and step 3's last one adds a target and a tick.
TEST_F(GroundCombo, BoxFieldsAfterArmAndRearmFollowTheFacing) {
    struct Case {
        const char* name;
        int step;
        // Inclusive. Step 1 stopped at 3 shows the box behind the fighter, and stopped at 4 the
        // same box moved in front by the re-arm.
        int last_moment;
        eng::Real facing;
        eng::Real xoffset, yoffset, angle;
        int effect;
        eng::Real knock_dir, x_ignore, damage;
        int target_max;
        eng::Real life, target_stiff, creater_stiff, y_knock_air;
    };
    // Facing left flips the sign of a mirrored offset, so -62 becomes 62, and swaps effects 8 and
    // 9, while effect 6 of the slam stays. The high cut is the exception: -40 becomes 60 and not
    // 40, and its tilt goes from -15 to 35, which the slam and the low hit then inherit.
    const Case cases[] = {
        {"step 1 behind", kStep1, 3, 1, -62, 0, 0, 9, -1, 1, 70, 1, 10, 5, 3, 5},
        {"step 1 behind, facing left", kStep1, 3, -1, 62, 0, 0, 8, 1, -1, 70, 1, 10, 5, 3, 5},
        {"step 1 in front", kStep1, 4, 1, 96, 0, 0, 8, 1, 0, 90, 7, 10, 5, 3, 5},
        {"step 1 in front, facing left", kStep1, 4, -1, -96, 0, 0, 9, -1, 0, 90, 7, 10, 5, 3, 5},
        {"step 2 in front", kStep2, 2, 1, 80, -10, 0, 9, 1, 0, 90, 7, 5, 7, 5, 8},
        {"step 2 low behind, facing left", kStep2, 3, -1, 64, 20, 0, 9, 1, -1, 70, 1, 5, 7, 5, 8},
        {"step 3 high cut", kStep3, 4, 1, -40, -104, -15, 8, -1, 1, 100, 1, 11, 7, 6, 0},
        {"step 3 high cut, facing left", kStep3, 4, -1, 60, -104, 35, 9, 1, -1, 100, 1, 11, 7, 6,
         0},
        {"step 3 slam", kStep3, 5, 1, 75, 16, -15, 6, 1, 0, 120, 8, 11, 14, 12, -15},
        {"step 3 slam, facing left", kStep3, 5, -1, -75, 16, 35, 6, -1, 0, 120, 8, 11, 14, 12, -15},
        {"step 3 low hit", kStep3, 7, 1, -36, 20, -15, 8, -1, 1, 100, 1, 12, 14, 12, -15},
        {"step 3 low hit, facing left", kStep3, 7, -1, 36, 20, 35, 9, 1, -1, 100, 1, 12, 14, 12,
         -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = fighter();
        e.e_direction = c.facing;
        start(e, c.step);
        // All moments from 0 are run, not just the last, because a re-arm changes the box an
        // earlier moment created and leaves some of its fields as they were.
        moments(e, 0, c.last_moment);
        const sys_deter* b = box_of(e);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->d_id_creater, e.id());
        EXPECT_EQ(b->d_coord_follow, e.id());
        EXPECT_EQ(b->d_coord_xoffset, c.xoffset);
        EXPECT_EQ(b->d_coord_yoffset, c.yoffset);
        // No frame has passed since the arm, so the box must be moved to its offset by the moment
        // itself and not only by following the actor later.
        EXPECT_EQ(b->x.value(), e.x.value() + c.xoffset);
        EXPECT_EQ(b->y.value(), e.y.value() + c.yoffset);
        EXPECT_EQ(b->image_angle.value(), c.angle);
        EXPECT_EQ(b->d_type_effect, c.effect);
        EXPECT_EQ(b->d_target_x_knock_dir, c.knock_dir);
        EXPECT_EQ(b->d_target_x_ignore, c.x_ignore);
        // The damage alone is compared with a tolerance of a few rounding steps; the other fields
        // must match exactly.
        EXPECT_DOUBLE_EQ(b->d_target_damage, c.damage);
        EXPECT_EQ(b->d_target_max, c.target_max);
        EXPECT_EQ(b->effect_count, c.life);
        EXPECT_EQ(b->d_target_stiff, c.target_stiff);
        EXPECT_EQ(b->d_creater_stiff, c.creater_stiff);
        EXPECT_EQ(b->d_target_y_knock_air, c.y_knock_air);
        EXPECT_EQ(b->d_type_team, kTeamOthers);
        run.world.destroy(e.id());
    }
}

// The weapon trails take the weapon's element and mirror their offset and
// direction; step 3's switches sides at phase 25.
TEST_F(GroundCombo, WeaponTrailsMirrorTheirOffsetAndDirection) {
    struct Case {
        int step;
        int moment;
        eng::Real facing;
        eng::Real dx, dy, direction, depth_scale;
    };
    // In step 1 the trail's direction equals the facing, while in steps 2 and 3 it is the
    // opposite: facing 1 gives -1. The vertical offset stays the same for both facings.
    const Case cases[] = {
        {kStep1, 2, 1, 20, -10, 1, 45}, {kStep1, 2, -1, -20, -10, -1, 45},
        {kStep2, 1, 1, -10, 0, -1, 45}, {kStep2, 1, -1, 10, 0, 1, 45},
        {kStep3, 3, 1, 30, 0, -1, 25},  {kStep3, 3, -1, -30, 0, 1, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " facing " << c.facing);
        sys_entity& e = fighter();
        e.e_direction = c.facing;
        // The element is set before the step starts, so that the trail picks it up when its moment
        // creates it; the colour check below uses the same 3.
        e.e_status_item[0][12] = 3;
        start(e, c.step);
        moments(e, 0, c.moment);
        // The actor keeps the id of its newest trail in j_temp, so the lookup has to come right
        // after the moment that creates it.
        const auto* t = run.world.get<eff_trail_slash>(e.j_temp);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x.value() - e.x.value(), c.dx);
        EXPECT_EQ(t->y.value() - e.y.value(), c.dy);
        EXPECT_EQ(t->angle_check, c.direction);
        EXPECT_EQ(t->depth_scale, c.depth_scale);
        EXPECT_EQ(t->follow_check, e.id());
        EXPECT_EQ(t->image_blend_0, slash_colours(3).bright);
        run.world.destroy(e.id());
    }
}

}  // namespace
}  // namespace vm
