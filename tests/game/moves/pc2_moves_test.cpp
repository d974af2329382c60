/*
 * Checks character 2's ground steps, kick, air attack and bow moves by the state they leave on the
 * actor and the boxes, trails, arrows and wisp balls they spawn. Most tests are tables: a row
 * spawns an actor, puts it in a move with start, runs chosen timeline moments by hand with moment
 * or moments, and compares fields. Two tests advance whole frames instead, because what they check
 * is decided by the game's tick and by timing. Rows share one room, so each ends by destroying its
 * actor, and also the projectiles and streaks where the next row counts them or looks up the first
 * one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/actors/projectiles/elf_arrow.h"
#include "game/actors/projectiles/wisp_ball.h"
#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "game/moves/move_vocabulary.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// Motion numbers, not timeline indices: start takes them as they are, while checks against
// timeline_index must go through timeline_of for the actor first.
constexpr int kStep1 = 20, kStep2 = 21, kStep3 = 22, kRunAttack = 23, kAirAttack = 24;
constexpr int kUpperKick = 25, kFlurry = 26, kMultiShot = 27;
// Skill ids for learn, a numbering apart from the motions: Flurry Shot is motion 26 but skill 61.
constexpr int kSkillUpperKick = 60, kSkillFlurry = 61, kSkillMultiShot = 62;

// Adds to MoveRoom a way to spawn the actor under test and a way to list its arrows. The tests
// drive moves through the helpers inherited from MoveRoom.
class Pc2Moves : public MoveRoom {
  protected:
    // Character 2, the player's actor.
    sys_entity& pc2(eng::Real x = 400) {
        sys_entity& e = actor(2, x, 0, 1);
        // Attack-speed rate 1 leaves speeds unscaled, so the tables can hold plain numbers. Tests
        // about scaling overwrite it after the spawn.
        e.e_status_3[4] = 1;
        return e;
    }
    // The arrows in the room by creation, with their damage.
    std::vector<const pro_elf_arrow*> arrows() const {
        // The pointers are borrowed from the world and hold only while the arrows exist, so
        // callers fetch a new list after running frames instead of keeping an old one.
        std::vector<const pro_elf_arrow*> out;
        // The Multi Shot test compares headings as an ordered list, so the visiting order matters
        // here, not just the set of arrows.
        run.world.for_each<pro_elf_arrow>([&](const pro_elf_arrow& a) { out.push_back(&a); });
        return out;
    }
};

// Bit flags, so a row can hold several keys in one number: kPressed | kDown is 1 + 8 = 9. A new
// key needs the next free power of two and a line in set_keys.
enum Keys : unsigned {
    kNone = 0,
    kPressed = 1,
    kAuto = 2,
    kUp = 4,
    kDown = 8,
};

// Writes all four key fields, so a key missing from the mask is cleared rather than left as it
// was. With kAuto | kDown, auto fire and down become 1 while the press and up become 0.
void set_keys(sys_entity& e, unsigned keys) {
    e.key_input_attack_pressed = (keys & kPressed) ? 1 : 0;
    e.key_input_attack_auto = (keys & kAuto) ? 1 : 0;
    e.key_input_up = (keys & kUp) ? 1 : 0;
    e.key_input_down = (keys & kDown) ? 1 : 0;
}

// Each window moment, the keys, the learned command skills and the airtime's
// skill limit, to the motion that starts (-1: none, the move runs on and the
// press stays latched).
TEST_F(Pc2Moves, EachWindowTakesThePressTheKeysAndLearnedSkillsToTheNextMotion) {
    // One window check: the move to start, the single moment to run in it, and the motion expected
    // afterwards. A want_motion of -1 means no hand-over.
    struct Case {
        const char* name;
        int move;
        int moment;
        unsigned keys;
        std::vector<int> skills;
        int want_motion;
        // Defaults to 0, Multi Shot still available in this airtime, so rows can leave it out.
        // Just the last row sets it to 1.
        eng::Real skill_limit = 0;
    };
    // Learning everything shows that the keys or the moment decided a row, since a missing skill
    // cannot be the reason.
    const std::vector<int> all = {kSkillUpperKick, kSkillFlurry, kSkillMultiShot};
    const Case cases[] = {
        {"step 1 at moment 4", kStep1, 4, kPressed, {}, kStep2},
        {"step 1 takes auto fire only at moment 5", kStep1, 4, kAuto, {}, -1},
        {"step 1's auto at moment 5", kStep1, 5, kAuto, {}, kStep2},
        {"step 1 at moment 7", kStep1, 7, kPressed, {}, kStep2},
        {"step 1, down: Flurry Shot", kStep1, 6, kPressed | kDown, {kSkillFlurry}, kFlurry},
        {"step 1, down unlearned: step 2", kStep1, 6, kPressed | kDown, {kSkillUpperKick}, kStep2},
        {"step 1, up: step 2", kStep1, 6, kPressed | kUp, all, kStep2},
        {"step 2's auto not at moment 5", kStep2, 5, kAuto, {}, -1},
        {"step 2's auto at moment 6", kStep2, 6, kAuto, {}, kStep3},
        {"step 2 with up and down: Upper Kick", kStep2, 4, kPressed | kUp | kDown, all, kUpperKick},
        {"step 2, up unlearned, down: Flurry Shot",
         kStep2,
         5,
         kPressed | kUp | kDown,
         {kSkillFlurry},
         kFlurry},
        {"step 2, nothing learned: step 3", kStep2, 7, kPressed | kUp | kDown, {}, kStep3},
        {"step 2 without keys: step 3", kStep2, 7, kPressed, all, kStep3},
        {"Upper Kick, down: Flurry Shot", kUpperKick, 7, kPressed | kDown, {kSkillFlurry}, kFlurry},
        {"Upper Kick, down unlearned: it runs on", kUpperKick, 7, kPressed | kDown, {}, -1},
        {"Upper Kick without down runs on", kUpperKick, 8, kPressed, all, -1},
        {"Upper Kick's auto at moment 8", kUpperKick, 8, kAuto | kDown, all, kFlurry},
        {"Upper Kick's auto not at moment 9", kUpperKick, 9, kAuto | kDown, all, -1},
        {"air attack, down: Multi Shot", kAirAttack, 3, kAuto | kDown, all, kMultiShot},
        {"air attack at moment 4 with a press", kAirAttack, 4, kPressed | kDown, all, kMultiShot},
        {"air attack's auto not at moment 4", kAirAttack, 4, kAuto | kDown, all, -1},
        {"air attack without down", kAirAttack, 5, kPressed, all, -1},
        {"air attack, Multi Shot unlearned", kAirAttack, 5, kPressed | kDown, {kSkillFlurry}, -1},
        {"air attack after a Multi Shot this airtime", kAirAttack, 3, kPressed | kDown, all, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new actor per row keeps skills apart. "Step 1, down unlearned" follows a row that
        // learned Flurry Shot and would fail if that skill carried over.
        sys_entity& e = pc2();
        for (const int s : c.skills) learn(e, s);
        start(e, c.move);
        // The limit and the keys are written after start and right before the moment, so the
        // window sees the row's values whatever start does to those fields.
        e.e_skill_limit = c.skill_limit;
        set_keys(e, c.keys);
        // Runs just this moment and skips the earlier ones, among them the one that drops an early
        // press. That is why the press is still there when the window looks at it.
        moment(e, c.moment);
        // A row that expects no hand-over is checked against the move it began with. For step 1
        // with auto fire at moment 4, want becomes 20, so the timeline must still be step 1's.
        const int want = c.want_motion < 0 ? c.move : c.want_motion;
        EXPECT_EQ(e.timeline_index, timeline_of(e, want));
        // Zero fits both outcomes: a motion just begun is at its start, and running a moment by
        // hand does not advance the position of a move that runs on.
        EXPECT_EQ(e.timeline_position.value(), 0);
        EXPECT_EQ(e.e_stand, 5);
        // A refused press must stay latched for a later moment. In the auto-only rows the expected
        // value is 0, which shows that auto fire does not turn into a press.
        if (c.want_motion < 0) {
            EXPECT_EQ(e.key_input_attack_pressed, (c.keys & kPressed) ? 1 : 0);
        }
        run.world.destroy(e.id());
    }
}

// The logic tick on an attack press: in the Dash on the ground the running
// attack or, down held, Flurry Shot; in the Dash in the air the running
// attack or, down held and once per airtime, Multi Shot; airborne outside
// it the air attack or Multi Shot.
TEST_F(Pc2Moves, AnAttackInTheDashOnTheGroundAndInTheAir) {
    // Dash and air are separate switches, which gives ground Dash, air Dash and plain airborne.
    // Each row sets the skill limit explicitly because it decides between Multi Shot and the
    // fallback attack.
    struct Case {
        const char* name;
        bool dash;
        bool air;
        unsigned keys;
        std::vector<int> skills;
        eng::Real skill_limit;
        int want_motion;
    };
    const std::vector<int> all = {kSkillFlurry, kSkillMultiShot};
    const Case cases[] = {
        {"ground Dash", true, false, kPressed, all, 0, kRunAttack},
        {"ground Dash, down", true, false, kPressed | kDown, all, 0, kFlurry},
        {"ground Dash, down unlearned", true, false, kPressed | kDown, {}, 0, kRunAttack},
        {"ground Dash, auto fire", true, false, kAuto, all, 0, kRunAttack},
        {"air Dash", true, true, kPressed, all, 0, kRunAttack},
        {"air Dash, down", true, true, kPressed | kDown, all, 0, kMultiShot},
        {"air Dash, down after a Multi Shot", true, true, kPressed | kDown, all, 1, kRunAttack},
        {"air Dash, down, Flurry only",
         true,
         true,
         kPressed | kDown,
         {kSkillFlurry},
         0,
         kRunAttack},
        {"airborne", false, true, kPressed, all, 0, kAirAttack},
        {"airborne, down", false, true, kPressed | kDown, all, 0, kMultiShot},
        {"airborne, down after a Multi Shot", false, true, kPressed | kDown, all, 1, kAirAttack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc2();
        for (const int s : c.skills) learn(e, s);
        if (c.air) {
            // Height, ground flag and stand change together, so that the tick finds a consistent
            // airborne actor in its very first frame.
            e.y = 200;
            e.is_ground = 0;
            e.e_stand = 3;
        }
        if (c.dash) {
            // Comes after the airborne setup on purpose: an air Dash keeps the height and the
            // cleared ground flag, but its stand must be 5 and not the 3 set above.
            e.e_stand = 5;
            re_e_motion(e, motion::kRun, 1, 0, 1);
            moment(e, 0);
        }
        e.e_skill_limit = c.skill_limit;
        set_keys(e, c.keys);
        // A single frame is enough for the tick to read the keys and start the attack. More frames
        // would let the new move advance before it is checked.
        game.frames(1);
        EXPECT_EQ(e.timeline_index, timeline_of(e, c.want_motion));
        EXPECT_EQ(e.e_stand, 5);
        run.world.destroy(e.id());
    }

    // In the run-stop skid down and attack start step 1, not Flurry Shot.
    sys_entity& e = pc2();
    // With Flurry Shot learned, getting step 1 shows that the skid itself rules the skill out, not
    // a missing skill.
    learn(e, kSkillFlurry);
    to_skid(e);
    e.sspeed = 6;
    set_keys(e, kPressed | kDown);
    game.frames(1);
    EXPECT_EQ(e.timeline_index, timeline_of(e, kStep1));
}

// The boxes after their arm and re-arms, in both facings: x offsets, tilts
// and knock directions mirror, the hit effects 8 and 9 swap and the
// finishers show 7 either way.
TEST_F(Pc2Moves, BoxFieldsAfterArmAndRearmFollowTheFacing) {
    // A row names the last moment to run and then the box as it should stand after it. Several
    // rows may use one move to follow its box through successive moments, as the kick does at 3, 4
    // and 5.
    struct Case {
        const char* name;
        int move;
        int last_moment;
        eng::Real facing;
        eng::Real xoffset, yoffset, xscale, yscale, angle;
        int effect, sound;
        eng::Real knock_dir, damage;
        int target_max;
        eng::Real x_knock, y_knock, y_knock_air, motion, target_stiff, creater_stiff, time;
    };
    // Right and left rows come in pairs. Step 1's first box goes from offset 32 and effect 8 to
    // -32 and 9, while step 2 starts from effect 9 and swaps to 8. The kick's tilt goes from 35 to
    // -35. Scales, damage, knock strengths and stiffs are the same in both, so a tuning change has
    // to be made in both rows.
    const Case cases[] = {
        {"1A", kStep1, 2, 1, 32, 0, 128, 64, 0, 8, 109, 0, 50, 7, 4, 0, 5, 4, 4, 3, 10},
        {"1A left", kStep1, 2, -1, -32, 0, 128, 64, 0, 9, 109, 0, 50, 7, 4, 0, 5, 4, 4, 3, 10},
        {"1B", kStep1, 3, 1, 32, 0, 88, 64, 0, 8, 109, 0, 50, 7, 4, 0, 5, 4, 4, 3, 10},
        {"1B left", kStep1, 3, -1, -32, 0, 88, 64, 0, 9, 109, 0, 50, 7, 4, 0, 5, 4, 4, 3, 10},
        {"2A", kStep2, 1, 1, 0, 0, 128, 64, 0, 9, 102, 0, 50, 7, 4, 0, 5, 4, 4, 3, 10},
        {"2A left", kStep2, 1, -1, 0, 0, 128, 64, 0, 8, 102, 0, 50, 7, 4, 0, 5, 4, 4, 3, 10},
        {"2B", kStep2, 2, 1, 32, 0, 88, 64, 0, 9, 109, 0, 50, 7, 4, 0, 5, 4, 4, 3, 10},
        {"2B left", kStep2, 2, -1, -32, 0, 88, 64, 0, 8, 109, 0, 50, 7, 4, 0, 5, 4, 4, 3, 10},
        {"3A", kStep3, 4, 1, 0, 0, 128, 64, 0, 8, 109, 0, 20, 8, 4, 0, 5, 6, 6, 6, 10},
        {"3A left", kStep3, 4, -1, 0, 0, 128, 64, 0, 9, 109, 0, 20, 8, 4, 0, 5, 6, 6, 6, 10},
        {"3B", kStep3, 5, 1, 16, 0, 144, 64, 0, 7, 103, 0, 100, 8, 12, 8, 4, 14, 14, 12, 10},
        {"3B left", kStep3, 5, -1, -16, 0, 144, 64, 0, 7, 103, 0, 100, 8, 12, 8, 4, 14, 14, 12, 10},
        {"run", kRunAttack, 2, 1, 0, 0, 128, 64, 0, 7, 103, 1, 90, 8, 8, 12, 8, 10, 9, 6, 12},
        {"run left", kRunAttack, 2, -1, 0,  0, 128, 64, 0, 7, 103,
         -1,         90,         8, 8,  12, 8, 10,  9,  6, 12},
        {"air", kAirAttack, 2, 1, 0, 5, 112, 96, 0, 8, 102, 0, 100, 7, 6, 0, 8, 10, 8, 6, 12},
        {"air left", kAirAttack, 2, -1, 0, 5, 112, 96, 0, 9, 102, 0, 100, 7, 6, 0, 8, 10, 8, 6, 12},
        {"kick", kUpperKick, 3, 1, 70, -20, 60, 120, 35, 0, 107, 0, 85, 8, 4, 18, 10, 10, 8, 8, 10},
        {"kick left", kUpperKick, 3, -1, -70, -20, 60, 120, -35, 0, 107,
         0,           85,         8, 4,  18,  10,  10, 8,   8,   10},
        {"kick top", kUpperKick, 4, 1, 20, -20, 100, 120, 35, 0, 107,
         0,          85,         8, 4, 18, 10,  10,  8,   8,  10},
        {"kick heel", kUpperKick, 5, 1, -70, 50,  40, 60, 35, 0, 107,
         0,           60,         1, 8, 2,   -14, 10, 8,  8,  10},
        {"kick heel left",
         kUpperKick,
         5,
         -1,
         70,
         50,
         40,
         60,
         -35,
         0,
         107,
         0,
         60,
         1,
         8,
         2,
         -14,
         10,
         8,
         8,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc2();
        e.e_direction = c.facing;
        start(e, c.move);
        // Runs from moment 0 and not just the last one, because a later moment may only change
        // some fields of a box that an earlier one armed.
        moments(e, 0, c.last_moment);
        const sys_deter* b = box_of(e);
        // Stops the test here if no box is armed, as the checks below read through the pointer.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->d_id_creater, e.id());
        EXPECT_EQ(b->d_coord_follow, e.id());
        EXPECT_EQ(b->d_trans_shape, 1);
        EXPECT_EQ(b->d_type_priority, 3);
        EXPECT_EQ(b->d_type_team, kTeamOthers);
        EXPECT_EQ(b->d_coord_xoffset, c.xoffset);
        EXPECT_EQ(b->d_coord_yoffset, c.yoffset);
        EXPECT_EQ(b->d_trans_x_scale, c.xscale);
        EXPECT_EQ(b->d_trans_y_scale, c.yscale);
        EXPECT_EQ(b->image_angle.value(), c.angle);
        EXPECT_EQ(b->d_type_effect, c.effect);
        EXPECT_EQ(b->d_type_sound, c.sound);
        EXPECT_EQ(b->d_target_x_knock_dir, c.knock_dir);
        // Damage is compared with a small rounding tolerance, the other fields exactly.
        EXPECT_DOUBLE_EQ(b->d_target_damage, c.damage);
        EXPECT_EQ(b->d_target_max, c.target_max);
        EXPECT_EQ(b->d_target_x_knock, c.x_knock);
        EXPECT_EQ(b->d_target_y_knock, c.y_knock);
        EXPECT_EQ(b->d_target_y_knock_air, c.y_knock_air);
        EXPECT_EQ(b->d_target_motion, c.motion);
        EXPECT_EQ(b->d_target_stiff, c.target_stiff);
        EXPECT_EQ(b->d_creater_stiff, c.creater_stiff);
        EXPECT_EQ(b->d_time, c.time);
        run.world.destroy(e.id());
    }

    // Each step's second box replaces its first: a new box, the first gone.
    for (const auto& [move, second] : std::map<int, int>{{kStep1, 3}, {kStep2, 2}, {kStep3, 5}}) {
        SCOPED_TRACE(move);
        sys_entity& e = pc2();
        start(e, move);
        // Stops one moment short of the replacement, so the first box is still the current one.
        // For step 1 that is moments 0 to 2, with moment 3 run below.
        moments(e, 0, second - 1);
        // Keeps the id and not a pointer: the box is expected to be destroyed, and looking the id
        // up again is how its absence is seen.
        const eng::InstId first = e.deter_id[0];
        ASSERT_NE(run.world.get<sys_deter>(first), nullptr);
        // Taken while the first box lives. An equal count afterwards means one box went for the
        // one that came, so a leftover box would show up here.
        const int boxes = count<sys_deter>();
        moment(e, second);
        EXPECT_NE(e.deter_id[0], first);
        EXPECT_EQ(run.world.get<sys_deter>(first), nullptr);
        EXPECT_EQ(count<sys_deter>(), boxes);
        run.world.destroy(e.id());
    }
}

// The blade trails mirror their offset and direction and carry the third
// layer 252; Upper Kick's is the fixed white id 7 without it.
TEST_F(Pc2Moves, WeaponTrailsMirrorAndCarryTheThirdLayer) {
    // Offsets are relative to the actor. A top_layer of -1 means that the third layer is not
    // checked for that row.
    struct Case {
        int move;
        int moment;
        eng::Real facing;
        eng::Real dx, dy, direction, effect_speed;
        int colour, top_layer;
    };
    const Case cases[] = {
        {kStep1, 1, 1, 20, 0, 1, 9, 3, 252},         {kStep1, 2, -1, -20, -20, -1, 8, 3, 252},
        {kStep2, 1, 1, 0, -20, -1, 9, 3, 252},       {kStep2, 2, -1, 0, 0, 1, 8, 3, 252},
        {kStep3, 2, 1, 20, 0, -1, 12, 3, 252},       {kStep3, 4, -1, -20, 10, -1, 11, 3, 252},
        {kRunAttack, 1, -1, -20, 20, 1, 11, 3, 252}, {kAirAttack, 1, -1, 0, -15, 1, 9, 3, 252},
        {kUpperKick, 2, 1, -20, -10, 1, 7, 7, -1},   {kUpperKick, 2, -1, 20, -10, -1, 7, 7, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move << " at " << c.moment << " facing " << c.facing);
        sys_entity& e = pc2();
        e.e_direction = c.facing;
        // The equipped colour that most rows expect back as 3. The kick rows expect 7 despite it,
        // which shows that the kick ignores this value.
        e.e_status_item[0][12] = 3;
        start(e, c.move);
        moments(e, 0, c.moment);
        // The move leaves its newest trail's id in j_temp, a slot that later moments overwrite:
        // step 1 expects speed 9 after moment 1 and 8 after moment 2. Looking up by id also keeps
        // trails left from earlier rows out of the way.
        const auto* t = run.world.get<eff_trail_slash>(e.j_temp);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x.value() - e.x.value(), c.dx);
        EXPECT_EQ(t->y.value() - e.y.value(), c.dy);
        EXPECT_EQ(t->angle_check, c.direction);
        EXPECT_EQ(t->effect_speed, c.effect_speed);
        EXPECT_EQ(t->image_blend_0, slash_colours(c.colour).bright);
        if (c.top_layer >= 0) {
            EXPECT_EQ(t->slash_index_2, c.top_layer);
        }
        run.world.destroy(e.id());
    }
}

// The skill cancel opens at moment 0 (Upper Kick's at 1), the jump cancel
// at the moments of the table; settling or a hand-over closes both.
TEST_F(Pc2Moves, CancelFlagsOpenAtTheirMoments) {
    // One two-digit pair per moment, so the string also fixes how many moments the move has. Step
    // 1's "10 10 10 11 ..." reads: skill cancel open from moment 0, jump cancel from moment 3,
    // both closed at 8.
    struct Case {
        int move;
        const char* flags;  // skill and jump cancel after each moment
    };
    const Case cases[] = {
        {kStep1, "10 10 10 11 11 11 11 11 00"},           {kStep2, "10 11 11 11 11 11 11 11 00"},
        {kStep3, "10 10 10 10 10 10 11 11 00"},           {kRunAttack, "10 10 10 10 11 00"},
        {kUpperKick, "00 10 10 10 11 11 11 11 11 11 00"}, {kMultiShot, "10 10 10 10 10 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        sys_entity& e = pc2();
        start(e, c.move);
        // The count comes from the timeline itself, so a moment added to or removed from the move
        // changes the string and fails the row.
        const std::size_t n = run.timelines.get(e.timeline_index)->moments.size();
        std::string seen;
        for (std::size_t k = 0; k < n; ++k) {
            moment(e, static_cast<int>(k));
            if (k > 0) seen += ' ';
            // Read after each moment has run, so a pair shows what that moment left behind and not
            // what it started with.
            seen += std::to_string(e.e_mc_skill) + std::to_string(e.e_mc_jump);
        }
        EXPECT_EQ(seen, c.flags);
        run.world.destroy(e.id());
    }
}

// A press before a step's clearing moment is dropped there and the step
// settles; step 3 always hands over to the skid with a push forward.
TEST_F(Pc2Moves, AnEarlyPressIsDroppedAndStepThreeEndsInTheSkid) {
    for (const int move : {kStep1, kStep2}) {
        SCOPED_TRACE(move);
        sys_entity& e = pc2();
        start(e, move);
        // Latched before moment 0, well ahead of the window. All moments then run in order,
        // including the one that clears the press, so the window finds nothing to take.
        e.key_input_attack_pressed = 1;
        moments(e, 0, 8);
        EXPECT_EQ(e.e_stand, 0.5);
        EXPECT_EQ(e.timeline_index, -1);
        run.world.destroy(e.id());
    }
    for (const eng::Real facing : {1.0, -1.0}) {
        sys_entity& e = pc2();
        e.e_direction = facing;
        start(e, kStep3);
        moments(e, 0, 7);
        // Sampled after moment 7, so that just the last moment's push is measured. Facing left,
        // the speed must change by -2.
        const eng::Real before = e.sspeed;
        moment(e, 8);
        EXPECT_EQ(e.sspeed, before + 2 * facing);
        EXPECT_EQ(e.e_stand, 2.5);
        EXPECT_EQ(e.timeline_index, timeline_of(e, 8));
        run.world.destroy(e.id());
    }
}

// Flurry Shot in real frames, with no target in front: arrows fly straight
// ahead. A press per shot gives three arrows and the strong shot; no press
// closes after the first; auto fire held fires all four by itself; a press
// made early in a wind-up stays latched until the decision takes it.
TEST_F(Pc2Moves, FlurryShotFiresByPressesOrAutoFire) {
    // How the attack input is fed on each frame while the move runs.
    enum class Play { each_shot, none, stop_after_two, auto_fire, early_press };
    struct Case {
        const char* name;
        Play play;
        eng::Real facing;
        std::vector<eng::Real> damages;
    };
    const Case cases[] = {
        {"a press per shot", Play::each_shot, 1, {50, 50, 60, 80}},
        {"a press per shot, facing left", Play::each_shot, -1, {50, 50, 60, 80}},
        {"no press", Play::none, 1, {50}},
        {"stopping after two", Play::stop_after_two, 1, {50, 50}},
        {"auto fire", Play::auto_fire, 1, {50, 50, 60, 80}},
        {"presses early in each wind-up", Play::early_press, 1, {50, 50, 60, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc2();
        e.e_direction = c.facing;
        learn(e, kSkillFlurry);
        // Enters Flurry Shot the way a player does, with down and a press read by the tick,
        // instead of calling start. Down is released right after, so the later shots depend on the
        // attack input alone.
        e.key_input_down = 1;
        e.key_input_attack_pressed = 1;
        game.frames(1);
        e.key_input_down = 0;
        ASSERT_EQ(e.timeline_index, timeline_of(e, kFlurry));
        // Arrows live for many frames and are listed again on each, so the ids already seen keep
        // an arrow from being recorded twice. Its size is also the number of shots so far.
        std::map<eng::InstId, eng::Real> fired;
        std::vector<eng::Real> damages;
        // Ends when the actor leaves the move. The limit of 300 frames keeps a move that fails to
        // close from hanging the test.
        for (int n = 0; n < 300 && e.timeline_index == timeline_of(e, kFlurry); ++n) {
            const eng::Real t = e.timeline_position.value();
            // After the shot, before the decision at 5.
            const bool deciding = t > 4 && t < 5;
            switch (c.play) {
                case Play::each_shot:
                    // Writes 0 outside the gap, so no press is left over to count for the next
                    // shot.
                    e.key_input_attack_pressed = deciding ? 1 : 0;
                    break;
                case Play::none:
                    break;
                case Play::stop_after_two:
                    // After the first arrow the size is 1 and the press is given. After the second
                    // it is 2 and the press is withheld, so the move closes with damages 50 and
                    // 50.
                    e.key_input_attack_pressed = deciding && fired.size() < 2 ? 1 : 0;
                    break;
                case Play::auto_fire:
                    e.key_input_attack_auto = 1;
                    break;
                case Play::early_press:
                    // Sets the press but does not clear it, leaving that to the move. If the latch
                    // were lost before the decision, the row would end after one arrow.
                    if (t >= 1.5 && t < 2.5) e.key_input_attack_pressed = 1;
                    break;
            }
            game.frames(1);
            for (const pro_elf_arrow* a : arrows()) {
                if (fired.contains(a->id())) continue;
                fired[a->id()] = a->damage;
                damages.push_back(a->damage);
                // With nothing to aim at, the heading is level: 0 to the right, 180 to the left.
                EXPECT_EQ(a->direction, c.facing == 1 ? 0 : 180);
                EXPECT_EQ(a->creater_id, e.id());
            }
        }
        EXPECT_EQ(damages, c.damages);
        // Auto fire is let go before the last frame, so that a held attack does not interfere with
        // the settling checked below.
        e.key_input_attack_auto = 0;
        game.frames(1);
        EXPECT_EQ(e.e_stand, 0) << "settled after the close";
        // The record of seen ids starts empty in each row, so arrows left flying would be taken
        // for shots of the next one.
        run.world.destroy_type(eng::type_of<pro_elf_arrow>());
        run.world.destroy(e.id());
    }
}

// The shots by the flurry count: the third hits harder, the strong shot
// harder still and aimed within 10 degrees; each leaves its streak at the
// bow along the arrow's heading. Moments 7 to 11 do nothing.
TEST_F(Pc2Moves, FlurryShotsAndTheirStreaks) {
    // Expected values are for rate 1. The streak's two speeds are multiplied by the row's rate in
    // the checks, while damage, hurt and knock are compared unscaled.
    struct Case {
        const char* name;
        int count_left;  // e_skill_cast[0] when the shot moment runs
        int moment;
        eng::Real damage, hurt, knock, streak_xscale, streak_yscale, alpha_speed;
        eng::Real heading;  // at an actor straight above the bow point
    };
    // The target is straight up from the bow, yet the expected headings turn just 15 degrees from
    // level for the counted shots and 10 for the strong one. They are written as 360 + 15 = 375
    // and 360 + 10 = 370, so the comparison needs the unwrapped angle.
    const Case cases[] = {
        {"first", 2, 4, 50, 2, 3, 0.8, 1, 0.14, 375},
        {"second", 1, 4, 50, 2, 3, 0.8, 1, 0.14, 375},
        {"third", 0, 4, 60, 4, 6, 0.8, 1, 0.14, 375},
        {"strong", 0, 19, 80, 8, 10, 1, 1.2, 0.12, 370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = pc2();
        // A rate other than 1 shows which values scale: the fade becomes 0.14 * 1.5 = 0.21 and the
        // streak's speed -5 * 1.5 = -7.5.
        e.e_status_3[4] = 1.5;
        // Shares the x of the arrow's spawn point, 35 ahead of the actor, and is set higher below.
        // The direction to it is therefore vertical, far outside the turn a shot may make.
        sys_entity& above = monster(1002, e.x + 35);
        above.y = e.y - 99;
        start(e, kFlurry);
        moment(e, 0);
        // Written after moment 0, so that whatever that moment does to the counter cannot replace
        // the row's value.
        e.e_skill_cast[0] = c.count_left;
        moment(e, c.moment);
        const auto shot = arrows();
        // Requires exactly one arrow before the list is indexed, which also shows that the shot
        // moment fires once.
        ASSERT_EQ(shot.size(), 1u);
        const pro_elf_arrow& a = *shot[0];
        EXPECT_EQ(a.x.value(), e.x.value() + 35);
        EXPECT_EQ(a.y.value(), e.y.value() - 20);
        EXPECT_EQ(a.direction, c.heading);
        EXPECT_EQ(a.image_angle.value(), c.heading);
        EXPECT_DOUBLE_EQ(a.damage, c.damage);
        EXPECT_EQ(a.sitff_motion, c.hurt);
        EXPECT_EQ(a.knockback_x, c.knock);
        EXPECT_EQ(a.hp, 600);
        EXPECT_EQ(a.t_id, e.t_id);
        const auto* k = run.world.first<slash_upper_effect_obj>();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->x.value(), e.x.value() + 30);
        EXPECT_EQ(k->y_offset, 5);
        EXPECT_EQ(k->shot_dir, c.heading);
        EXPECT_EQ(k->image_xscale.value(), c.streak_xscale);
        EXPECT_EQ(k->image_yscale.value(), c.streak_yscale);
        EXPECT_DOUBLE_EQ(k->image_alpha_speed, c.alpha_speed * 1.5);
        EXPECT_DOUBLE_EQ(k->move_speed, -5 * 1.5);
        run.world.destroy_type(eng::type_of<pro_elf_arrow>());
        run.world.destroy_type(eng::type_of<slash_upper_effect_obj>());
        run.world.destroy(above.id());
        run.world.destroy(e.id());
    }

    // The first wind-up at 1.5 times the attack-speed rate, then the base rate.
    sys_entity& e = pc2();
    e.e_status_3[4] = 2;
    start(e, kFlurry);
    // Taken before moment 0, so the wind-up is checked relative to the speed the move started
    // with. The later check is absolute: 0.4 at rate 2.
    const eng::Real started = e.timeline_speed_orig;
    moment(e, 0);
    EXPECT_DOUBLE_EQ(e.timeline_speed_orig, started * 1.5);
    moment(e, 3);
    EXPECT_DOUBLE_EQ(e.timeline_speed_orig, 0.4);
    const eng::Real sspeed = e.sspeed;
    // The speed and the timeline position together show that these moments neither push the actor
    // nor move the timeline.
    moments(e, 7, 11);
    EXPECT_EQ(e.sspeed, sspeed);
    EXPECT_EQ(e.timeline_position.value(), 0);
}

// Multi Shot fans three arrows down and forward and hops back; only its
// last moment sets the airtime's limit.
TEST_F(Pc2Moves, MultiShotFansThreeArrowsAndSetsTheLimitAtItsEnd) {
    for (const eng::Real facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        sys_entity& e = pc2();
        e.e_direction = facing;
        start(e, kMultiShot);
        moments(e, 0, 3);
        std::vector<eng::Real> dirs;
        for (const pro_elf_arrow* a : arrows()) {
            dirs.push_back(a->direction);
            EXPECT_EQ(a->x.value(), e.x.value() + 35 * facing);
            EXPECT_EQ(a->y.value(), e.y.value() - 15);
            EXPECT_DOUBLE_EQ(a->damage, 40);
        }
        // Order counts: the middle arrow first, then the steeper, then the flatter. Facing left,
        // each heading is 180 minus the right-hand one: 180 + 45 = 225, 180 + 65 = 245, 180 + 25 =
        // 205.
        EXPECT_EQ(dirs, facing == 1 ? (std::vector<eng::Real>{-45, -65, -25})
                                    : (std::vector<eng::Real>{225, 245, 205}));
        const auto* k = run.world.first<slash_upper_effect_obj>();
        ASSERT_NE(k, nullptr);
        // The single streak follows the middle arrow's heading, not one per arrow.
        EXPECT_EQ(k->shot_dir, facing == 1 ? -45 : 225);
        EXPECT_EQ(k->x_offset, 35 * facing);
        EXPECT_EQ(k->y_offset, 20);
        // Opposite in sign to the facing, so the hop goes backwards: -8 when facing right, 8 when
        // facing left.
        EXPECT_EQ(e.sspeed, -8 * facing);
        EXPECT_EQ(e.wspeed, -6);
        moment(e, 4);
        // Still 0 one moment before the end, so a Multi Shot cut short before moment 5 does not
        // use up the airtime.
        EXPECT_EQ(e.e_skill_limit, 0);
        moment(e, 5);
        EXPECT_EQ(e.e_skill_limit, 1);
        EXPECT_EQ(e.e_stand, 0.5);
        run.world.destroy_type(eng::type_of<pro_elf_arrow>());
        run.world.destroy_type(eng::type_of<slash_upper_effect_obj>());
        run.world.destroy(e.id());
    }
}

// Every step, attack and command move fires one wisp shot, at its wind-up,
// while the wisp is up; none without it.
TEST_F(Pc2Moves, EachAttackFiresOneWispShotInItsWindUp) {
    // The moment is the last one to run, the one by which the move's wisp shot must be out: 1 for
    // the kick and Flurry Shot, 0 for the others.
    struct Case {
        int move;
        int moment;
    };
    const Case cases[] = {{kStep1, 0},     {kStep2, 0},     {kStep3, 0},  {kRunAttack, 0},
                          {kAirAttack, 0}, {kUpperKick, 1}, {kFlurry, 1}, {kMultiShot, 0}};
    for (const bool wisp : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.move << (wisp ? " with the wisp" : ""));
            sys_entity& e = pc2();
            // Given before the move starts, so the wisp is already up when the wind-up moment
            // looks for it.
            if (wisp) re_entity_buff(e.id(), kBuffWisp, 1, 600, 2, -1, -1, -1);
            start(e, c.move);
            moments(e, 0, c.moment);
            // Counts every ball in the room after moments 0 to c.moment. A second shot fails as
            // surely as none, and so would a ball left from the row before, which is why they are
            // destroyed below.
            EXPECT_EQ(count<pro_wisp_ball>(), wisp ? 1 : 0);
            run.world.destroy_type(eng::type_of<pro_wisp_ball>());
            run.world.destroy(e.id());
        }
    }
}

}  // namespace
}  // namespace vm
