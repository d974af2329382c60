/*
 * Checks how the control schemes turn an actor's controller flags into motions, speeds, skill
 * casts and potion use. A test puts an actor on the fixture's floor, writes its state, cooldowns
 * and key flags, and runs one scheme directly, or a whole logic tick where collisions or counters
 * at the tick's end matter. Besides the motion and the state, the flags themselves are results: a
 * press still set is waiting for a later tick, a cleared one was either used or dropped. The rows
 * of a table share one world, so a row destroys its actor before the next begins. The potion tests
 * also replace a global hook and have to put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/actors/actor_control.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/actors/attack_box.h"
#include "game/actors/blocks.h"
#include "game/actors/buff.h"
#include "game/effects/fever.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"
#include "game/widgets/tooltip.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

// No motion row has a negative index, so -1 can serve twice: motion_of returns it when no row
// matches, and a case uses it to say that the motion seen beforehand must stay.
constexpr int kNoMotion = -1;

// What a case sets besides its state, as bits.
enum Mod : unsigned {
    kNone = 0,
    kDown = 1u << 0,         // down held
    kInAir = 1u << 1,        // not on the ground
    kDash = 1u << 2,         // character 2's dash (the run timeline) running
    kAuto = 1u << 3,         // auto fire instead of a press
    kSkillLimit = 1u << 4,   // an air command already used
    kAttackLimit = 1u << 5,  // attacks held back after a bounce
    kCooling = 1u << 6,      // the cooldown still runs (0)
    kSkillCancel = 1u << 7,  // the move's skill cancel window is open
    kNotLearned = 1u << 8,
    kHitStop = 1u << 9,
    kRight = 1u << 10,  // right held
};

// Rows combine several bits with |, which gives a plain unsigned number and no longer a Mod, so
// the whole set is passed as unsigned and only the bit asked for is a Mod.
bool has(unsigned mods, Mod m) {
    return (mods & m) != 0;
}

// Actors on a floor at y 400, driven by writing their flags and running the
// control blocks of the logic tick.
class Controls : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
    }

    // An actor that is not the player has an AI decision timer whose end
    // clears the whole controller; these actors are driven by hand.
    sys_entity& driven(int type, Real x, Real y, int team) {
        sys_entity& e = actor_at(type, x, y, team);
        e.e_ai_time = -1;
        return e;
    }

    // Standing, enough SP for any cast, not in hit-stop.
    sys_entity& standing(int type, int team = 0) {
        // The checks confirm the starting point that the tables build on. Many rows then overwrite
        // the state, is_ground or e_stiff to describe another situation.
        sys_entity& e = driven(type, 400, 400, team);
        e.e_status_1[3] = 10000;
        EXPECT_EQ(e.is_ground, 1);
        EXPECT_FALSE(e.in_hit_stop());
        return e;
    }

    static void learn(sys_entity& e, const std::vector<int>& skills) {
        for (const int s : skills) entity_skill_add(e, s, 1, 0);
    }

    // The motion the actor shows: the first row whose sprite and timeline it
    // has; kNoMotion when none matches.
    static int motion_of(const sys_entity& e) {
        // Rows that share both sprite and timeline cannot be told apart and give the lowest
        // number, so an expected motion has to be the first of such a group.
        for (int m = 0; m < e.e_sprite.row_count(); ++m) {
            const MotionRow& r = e.e_sprite.row(m);
            if (r.sprite == e.sprite_index && r.timeline == e.timeline_index) return m;
        }
        return kNoMotion;
    }

    // A walk or run lasts only while its direction is held.
    static void hold_the_walk(sys_entity& e) {
        // Without a held direction the scheme would settle a walk or run to state 0.5, where an
        // attack press is kept for later, and the row would no longer test the state it names.
        if (e.e_stand == 1 || e.e_stand == 2) e.key_input_right = 1;
    }

    static void scheme(sys_entity& e, int n = 1) {
        // Only the scheme runs here, so no gravity, collision or cooldown count changes what a
        // test has set up between two calls.
        for (int i = 0; i < n; ++i) re_entity_control_character(e);
    }
};

// --- the character scheme's attack trees -------------------------------------

TEST_F(Controls, EachCharactersAttackTreeTakesItsStateAndKeysToTheNextMotion) {
    struct Case {
        const char* name;
        int type;
        // The e_stand values in these tables are 0 standing, 0.5 settling, 1 walking, 2 running,
        // 2.5 skidding, 3 airborne, 3.5 jump start, 4 hurt and 5 acting. A started attack shows as
        // 5.
        Real stand;
        std::vector<int> skills;
        unsigned mods;
        int want_motion;  // kNoMotion: the motion shown stays
        Real want_stand;
    };
    const Case cases[] = {
        {"0 standing: combo step 1", 0, 0, {}, kNone, 20, 5},
        {"0 walking: combo step 1", 0, 1, {}, kNone, 20, 5},
        {"0 skidding: combo step 1", 0, 2.5, {}, kNone, 20, 5},
        {"0 auto fire counts as a press", 0, 0, {}, kAuto, 20, 5},
        {"0 running: dash attack", 0, 2, {}, kNone, 23, 5},
        {"0 running with Rush Kick", 0, 2, {3}, kNone, 28, 5},
        {"0 airborne: air attack", 0, 3, {}, kInAir, 24, 5},
        {"0 airborne down with Sword Press", 0, 3, {5}, kInAir | kDown, 25, 5},
        {"0 airborne down without it", 0, 3, {}, kInAir | kDown, 24, 5},
        {"0 settling keeps it for later", 0, 0.5, {}, kNone, kNoMotion, 0.5},
        {"0 jump start keeps it for later", 0, 3.5, {}, kNone, kNoMotion, 3.5},
        {"0 acting keeps it for later", 0, 5, {}, kNone, kNoMotion, 5},
        {"0 hurt keeps it for later", 0, 4, {}, kNone, kNoMotion, 4},

        {"1 standing: combo step 1", 1, 0, {}, kNone, 20, 5},
        {"1 running: dash attack", 1, 2, {}, kNone, 23, 5},
        {"1 airborne: air attack", 1, 3, {}, kInAir, 24, 5},
        {"1 airborne down with Axe Heel", 1, 3, {32}, kInAir | kDown, 25, 5},
        {"1 after its bounce attacks wait", 1, 0, {}, kAttackLimit, kNoMotion, 0},

        {"2 standing: combo step 1", 2, 0, {}, kNone, 20, 5},
        {"2 running: dash attack", 2, 2, {}, kNone, 23, 5},
        {"2 standing down with Flurry Shot", 2, 0, {61}, kDown, 26, 5},
        {"2 skidding down with Flurry Shot: combo step 1", 2, 2.5, {61}, kDown, 20, 5},
        {"2 airborne: air attack", 2, 3, {}, kInAir, 24, 5},
        {"2 airborne down with Multi Shot", 2, 3, {62}, kInAir | kDown, 27, 5},
        {"2 airborne down, Multi Shot used", 2, 3, {62}, kInAir | kDown | kSkillLimit, 24, 5},
        {"2 dashing on the ground: dash attack", 2, 2, {}, kDash, 23, 5},
        {"2 dashing down with Flurry Shot", 2, 2, {61}, kDash | kDown, 26, 5},
        {"2 dashing in the air: dash attack", 2, 3, {}, kDash | kInAir, 23, 5},
        {"2 dashing in the air down with Multi Shot", 2, 3, {62}, kDash | kInAir | kDown, 27, 5},

        {"the double has no attack tree", 1040, 0, {}, kNone, kNoMotion, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(c.type);
        learn(e, c.skills);
        // The dash is recognised by the run timeline, so the motion starts before the state is
        // written: a dash in the air is this timeline together with state 3. It also has to come
        // before the next line reads the motion to compare with.
        if (has(c.mods, kDash)) re_e_motion(e, motion::kRun, 1, 1, 1);
        const int before = motion_of(e);
        e.e_stand = c.stand;
        hold_the_walk(e);
        // The actor still stands at the floor's height. Clearing the flag is enough because no
        // collision step runs to set it again.
        if (has(c.mods, kInAir)) e.is_ground = 0;
        e.key_input_down = has(c.mods, kDown) ? 1 : 0;
        e.e_skill_limit = has(c.mods, kSkillLimit) ? 1 : 0;
        e.e_attack_limit = has(c.mods, kAttackLimit) ? 1 : 0;
        // The reference picks the flag that plays the part of the press, so the check after the
        // run covers auto fire and a real press alike.
        int& attack = has(c.mods, kAuto) ? e.key_input_attack_auto : e.key_input_attack_pressed;
        attack = 1;
        scheme(e);
        EXPECT_EQ(motion_of(e), c.want_motion == kNoMotion ? before : c.want_motion);
        EXPECT_EQ(e.e_stand, c.want_stand);
        // The started move takes the press, not the scheme.
        EXPECT_EQ(attack, 1);
        run.world.destroy(e.id());
    }
}

TEST_F(Controls, AirJumpCommandsTakeTheJumpPressWhetherOrNotTheyStart) {
    struct Case {
        const char* name;
        int type;
        std::vector<int> skills;
        int down;
        int skill_limit;
        int want_motion;
        int want_skill_limit;
    };
    const Case cases[] = {
        {"0 down with Earth Boulder", 0, {7}, 1, 0, 40, 0},
        {"0 down without it", 0, {}, 1, 0, kNoMotion, 0},
        {"0 down after an air command", 0, {7}, 1, 1, kNoMotion, 1},
        {"1 double jump", 1, {36}, 0, 0, 43, 1},
        {"1 without the double jump", 1, {}, 0, 0, kNoMotion, 0},
        {"1 second double jump", 1, {36}, 0, 1, kNoMotion, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(c.type);
        learn(e, c.skills);
        const int before = motion_of(e);
        e.e_stand = 3;
        e.is_ground = 0;
        e.key_input_down = c.down;
        e.e_skill_limit = c.skill_limit;
        e.key_input_jump_pressed = 1;
        scheme(e);
        const bool started = c.want_motion != kNoMotion;
        EXPECT_EQ(motion_of(e), started ? c.want_motion : before);
        EXPECT_EQ(e.e_stand, started ? 5 : 3);
        // The double jump uses up the one air command and sets the limit to 1, while Earth Boulder
        // starts without setting it.
        EXPECT_EQ(e.e_skill_limit, c.want_skill_limit);
        // The press stays set in a single row, character 0 after an air command. A command that is
        // not learned still takes its press, and so does a refused second double jump.
        EXPECT_EQ(e.key_input_jump_pressed, c.type == 0 && c.skill_limit == 1 ? 1 : 0);
        run.world.destroy(e.id());
    }
}

// --- steering ---------------------------------------------------------------

TEST_F(Controls, SteeringAcceleratesToTheTopSpeedOfItsRatioAndCutsAFasterPushTheSameWay) {
    // Character 0: acceleration 1, top walking speed 4.
    struct Case {
        const char* name;
        Real ratio;
        Real sspeed;
        int right;  // 1 right held, 0 left held
        std::vector<Real> want;
    };
    // The top speed is 4 times the ratio. At ratio 2 the speed climbs by 1 a run, 5, 6, 7, 8, and
    // stays at 8. A push of 12 in the held direction drops to 4 in one run, but against it only
    // the acceleration works, giving 11 and then 10. From -3.5 a full step would pass -4, so it
    // stops there.
    const Case cases[] = {
        {"walking at 4 stays at 4", 1, 4, 1, {4, 4}},
        {"after a double tap it rises to 8", 2, 4, 1, {5, 6, 7, 8, 8}},
        {"a knock-back of 12 is cut to 4", 1, 12, 1, {4}},
        {"a knock-back away is slowed by the acceleration", 1, 12, 0, {11, 10}},
        {"left is the mirror image", 1, -3.5, 0, {-4, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(0);
        e.ratio_sspeed = c.ratio;
        e.sspeed = c.sspeed;
        (c.right == 1 ? e.key_input_right : e.key_input_left) = 1;
        // Each wanted value is one more run on the same actor, so a wrong step also shifts the
        // values after it.
        for (const Real want : c.want) {
            scheme(e);
            EXPECT_EQ(e.sspeed, want);
        }
        EXPECT_EQ(e.e_direction, c.right == 1 ? 1 : -1);
        // The ratio alone decides between walk and run here; states 1 and 2 have the same numbers
        // as their motions.
        EXPECT_EQ(e.e_stand, c.ratio == 2 ? 2 : 1);
        EXPECT_EQ(motion_of(e), c.ratio == 2 ? 2 : 1);
        run.world.destroy(e.id());
    }
}

TEST_F(Controls, ARunLetGoSkidsAtSpeedAndWalksBelowTheCapLessHalfAPixel) {
    struct Case {
        const char* name;
        Real sspeed;
        bool has_skid;
        int want_motion;
        Real want_stand;
        Real want_ratio;
        bool want_sound;
    };
    // Character 0 runs at up to 4 x 2 = 8.
    const Case cases[] = {
        {"at full speed it skids", 8, true, 8, 2.5, 1, true},
        {"at the threshold it still skids", 7.5, true, 8, 2.5, 1, true},
        {"leftward at full speed it skids", -8, true, 8, 2.5, 1, true},
        {"just below the threshold it walks", 7.4, true, 1, 1, 1, false},
        {"without a skid motion it walks and keeps the ratio", 8, false, 1, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(0);
        // A blank row takes the skid away from this actor, so even at full speed the scheme has to
        // fall back on the walk.
        if (!c.has_skid) e.e_sprite.set(motion::kSkid, kBlankMotionRow);
        re_e_motion(e, motion::kRun, 1, 1, 1);
        e.e_stand = 2;
        e.ratio_sspeed = 2;
        e.sspeed = c.sspeed;
        // Playing sounds are recorded from here on, so anything heard while the actor was set up
        // does not count as the skid's sound.
        run.audio.clear_calls();
        scheme(e);
        EXPECT_EQ(motion_of(e), c.want_motion);
        EXPECT_EQ(e.e_stand, c.want_stand);
        // A skid and a slow walk both put the ratio back to 1 at once. Only the walk that stands
        // in for a missing skid keeps 2, until the next run settles it.
        EXPECT_EQ(e.ratio_sspeed, c.want_ratio);
        EXPECT_EQ(!plays().empty(), c.want_sound);
        // The walk ends at the next tick without a direction, and the run with it.
        scheme(e);
        // Only the walking rows are checked further, since a skid does not depend on a held
        // direction. After the second run both walks are at state 0.5 with ratio 1, the one that
        // had kept 2 included.
        if (c.want_stand == 1) {
            EXPECT_EQ(e.e_stand, 0.5);
            EXPECT_EQ(e.ratio_sspeed, 1);
        }
        run.world.destroy(e.id());
    }
}

// --- the double tap ---------------------------------------------------------

TEST_F(Controls, TheDoubleTapTokenHoldsTheKeyOppositeTheLastDirectionPressed) {
    sys_entity& e = standing(0);
    e.key_input_right_pressed = 1;
    scheme(e);
    // A run starts when the key pressed is the opposite of the one stored. After a press of right
    // the token is the left key, so a second right finds what it needs, while a left press would
    // need the right key there and only replaces the token.
    EXPECT_EQ(e.temp_double_key, g2().key_left);
    EXPECT_EQ(e.e_ai_run_time, 20);
    EXPECT_EQ(e.key_input_right_pressed, 0);
    e.key_input_left_pressed = 1;
    scheme(e);
    EXPECT_EQ(e.temp_double_key, g2().key_right);
    // Two different directions start no run.
    EXPECT_EQ(e.e_stand, 0);
    EXPECT_EQ(e.ratio_sspeed, 1);
}

// Whole logic ticks: a press comes with its direction held, walks, settles
// when let go, and the run window counts down at the end of each tick.
TEST_F(Controls, TwoPressesOfOneDirectionRunOnlyWithinTheRunWindow) {
    struct Case {
        const char* name;
        int gap;            // ticks from the first press to the second
        bool left_between;  // a left tap halfway
        bool hold_between;  // right held from the first press on
        bool want_run;
    };
    const Case cases[] = {
        {"19 ticks apart runs", 19, false, false, true},
        {"20 ticks apart walks", 20, false, false, false},
        {"a left tap in between breaks it", 10, true, false, false},
        {"holding the first press keeps the window open", 40, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(0);
        e.key_input_right = 1;
        e.key_input_right_pressed = 1;
        tick(e);
        // The first press used one tick already, so the loop adds gap - 1 more and the second
        // press falls exactly gap ticks after the first.
        for (int t = 1; t < c.gap; ++t) {
            e.key_input_right = c.hold_between ? 1 : 0;
            // For a gap of 10 the tap comes at tick 5, well inside the window, so only the changed
            // token can prevent the run.
            const bool tap = c.left_between && t == c.gap / 2;
            e.key_input_left = tap ? 1 : 0;
            e.key_input_left_pressed = tap ? 1 : 0;
            tick(e);
        }
        e.key_input_left = 0;
        e.key_input_right = 1;
        e.key_input_right_pressed = 1;
        tick(e);
        EXPECT_EQ(e.e_stand, c.want_run ? 2 : 1);
        EXPECT_EQ(motion_of(e), c.want_run ? motion::kRun : motion::kWalk);
        EXPECT_EQ(e.ratio_sspeed, c.want_run ? 2 : 1);
        run.world.destroy(e.id());
    }
}

TEST_F(Controls, ADoubleTapInTheAirIsCharacter0sAirDashAndCharacter2sDash) {
    struct Case {
        const char* name;
        int type;
        std::vector<int> skills;
        int want_motion;
        Real want_stand;
    };
    const Case cases[] = {
        {"0 with the air dash", 0, {6}, 31, 5},
        {"0 without it", 0, {}, kNoMotion, 3},
        {"1 only runs faster", 1, {}, kNoMotion, 3},
        {"2 dashes in the air", 2, {}, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(c.type);
        learn(e, c.skills);
        const int before = motion_of(e);
        e.e_stand = 3;
        e.is_ground = 0;
        // The token is written as if right had been pressed a moment ago, so the single press
        // below counts as the second of a double tap.
        e.temp_double_key = g2().key_left;
        e.key_input_right_pressed = 1;
        scheme(e);
        EXPECT_EQ(motion_of(e), c.want_motion == kNoMotion ? before : c.want_motion);
        EXPECT_EQ(e.e_stand, c.want_stand);
        // The speed ratio rises in every row, also where the tap starts no motion of its own.
        EXPECT_EQ(e.ratio_sspeed, 2);
        run.world.destroy(e.id());
    }
}

TEST_F(Controls, TheRunWindowClosesAfterTwentyTicksAndEndsTheRun) {
    sys_entity& e = standing(0);
    // This press opens the window at 20 and stores the left key; the ratio is then set by hand, so
    // the loop sees a run in progress without needing a second press.
    e.key_input_right_pressed = 1;
    scheme(e);
    e.ratio_sspeed = 2;
    for (int t = 1; t <= 20; ++t) {
        re_entity_run_window(e);
        // The count shows 19 down to 1 and then -1, never 0. In that same tick the ratio falls
        // back to 1 and the token is cleared to 0, so all three have to change together.
        EXPECT_EQ(e.e_ai_run_time, t < 20 ? 20 - t : -1) << t;
        EXPECT_EQ(e.ratio_sspeed, t < 20 ? 2 : 1) << t;
        EXPECT_EQ(e.temp_double_key, t < 20 ? g2().key_left : 0) << t;
    }
}

// --- the back step, the jump, drop-through and jump cancel -------------------

TEST_F(Controls, TheBackStepWaitsForItsCooldownAndAFreeMoment) {
    struct Case {
        const char* name;
        int type;
        Real stand;
        int mc_skill;
        Real cooldown;
        bool in_air;
        bool want_cast;
        int want_press;
    };
    // A cooldown of -1 means ready, while 0 still counts as running. Only a running cooldown keeps
    // the press for later; a press refused because of the state is dropped. The skill cancel lets
    // an acting actor step back, but not one in its jump start.
    const Case cases[] = {
        {"0 standing", 0, 0, 0, -1, false, true, 0},
        {"1 running", 1, 2, 0, -1, false, true, 0},
        {"2 walking", 2, 1, 0, -1, false, true, 0},
        {"acting with the skill cancel", 0, 5, 1, -1, false, true, 0},
        {"acting without it", 0, 5, 0, -1, false, false, 0},
        {"in the jump start", 0, 3.5, 1, -1, false, false, 0},
        {"in the air", 0, 3, 0, -1, true, false, 0},
        {"cooling down keeps the press", 0, 0, 0, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(c.type);
        e.e_stand = c.stand;
        e.e_mc_skill = c.mc_skill;
        e.e_sp_time = c.cooldown;
        hold_the_walk(e);
        if (c.in_air) e.is_ground = 0;
        e.key_input_sp_pressed = 1;
        scheme(e);
        EXPECT_EQ(motion_of(e) == motion::kBackStep, c.want_cast);
        // A cast starts a cooldown of 180, while a refused press must leave the cooldown as it
        // was.
        EXPECT_EQ(e.e_sp_time, c.want_cast ? 180 : c.cooldown);
        EXPECT_EQ(e.key_input_sp_pressed, c.want_press);
        run.world.destroy(e.id());
    }
}

TEST_F(Controls, DownAndJumpDropThroughAPlatformAndJumpFromAFloor) {
    struct Case {
        const char* name;
        bool platform;
        bool solid_under;  // a solid block at the platform's top, right under the feet
        int down;
        bool want_drop;
        int want_press;
    };
    const Case cases[] = {
        {"down and jump on a platform drops through it", true, false, 1, true, 0},
        {"jump alone on a platform jumps", true, false, 0, false, 1},
        {"down and jump on a floor jumps", false, false, 1, false, 1},
        // The drop takes the press and starts the jump start, but the actor
        // cannot step into the solid, stays on the platform and takes off.
        {"down and jump over a solid under the platform jumps", true, true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A platform 100 px above the floor.
        block_jt_0* platform = c.platform ? &place<block_jt_0>(300, 300, 500, 316) : nullptr;
        // The solid has the same top as the platform, so the 1 px step down that begins a drop
        // would end inside it.
        block_0* under = c.solid_under ? &place<block_0>(300, 300, 500, 304) : nullptr;
        const Real top = c.platform ? 300 : 400;
        sys_entity& e = driven(0, 400, top, 0);
        // One tick of collision puts the actor on the platform, or on the floor, before the keys
        // are set. Without it the press could be read as a jump in the air.
        tick(e);
        ASSERT_EQ(e.is_ground, 1);
        e.key_input_down = c.down;
        e.key_input_jump_pressed = 1;
        tick(e);
        // A drop and an ordinary jump look the same at first, with the same state, motion and jump
        // speed. What tells them apart is the height: a drop has moved the actor 1 px below the
        // platform's top, past the point where it still carries.
        EXPECT_EQ(e.e_stand, 3.5);
        EXPECT_EQ(motion_of(e), motion::kJumpStart);
        EXPECT_EQ(e.temp_max_jump, 16.2);
        EXPECT_EQ(e.y, top + (c.want_drop ? 1 : 0));
        // An ordinary jump leaves its press to the jump start's first moment.
        EXPECT_EQ(e.key_input_jump_pressed, c.want_press);
        e.key_input_down = 0;
        if (c.want_drop) {
            // 60 ticks are enough to fall the 100 px to the floor at y 400.
            tick(e, 60);
            // On the floor below, give or take the landing's whole-pixel contact.
            EXPECT_NEAR(e.y, 400, 1);
            EXPECT_EQ(e.is_ground, 1);
        } else {
            // Still standing where it was: no fall replaces the jump start,
            // which goes on to its take-off.
            tick(e);
            EXPECT_EQ(e.y, top);
            EXPECT_EQ(e.is_ground, 1);
            EXPECT_EQ(motion_of(e), motion::kJumpStart);
        }
        run.world.destroy(e.id());
        if (platform != nullptr) run.world.destroy(platform->id());
        if (under != nullptr) run.world.destroy(under->id());
    }
}

TEST_F(Controls, AJumpCancelsAMoveOnlyInItsJumpWindowAndThenFlashesAndDropsItsBox) {
    struct Case {
        const char* name;
        Real stand;
        int mc_jump;
        bool in_air;
        bool want_jump;
    };
    // e_mc_jump is the open jump window and counts only while acting: in the jump start or in the
    // air it allows nothing. Standing needs no window.
    const Case cases[] = {
        {"acting in the jump window", 5, 1, false, true},
        {"acting outside it", 5, 0, false, false},
        {"standing", 0, 0, false, true},
        {"in the jump start", 3.5, 1, false, false},
        {"in the air", 3, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The double: the character scheme without an attack tree to take the press.
        sys_entity& e = standing(1040);
        // Two separate boxes show the difference below: the one in deter_id[0] goes with every
        // jump that starts, the one in j_temp only when the jump cancels a move.
        e.deter_id[0] = run.world.create<sys_deter>(e.x, e.y)->id();
        e.j_temp = run.world.create<sys_deter>(e.x, e.y)->id();
        e.e_stand = c.stand;
        e.e_mc_jump = c.mc_jump;
        if (c.in_air) e.is_ground = 0;
        e.key_input_attack_pressed = 1;
        e.key_input_jump_pressed = 1;
        scheme(e);
        // A jump from standing starts as well but cancels nothing, so the flash, the j_temp box
        // and the dropped attack press are expected only when the window was open.
        const bool cancel = c.want_jump && c.mc_jump == 1;
        EXPECT_EQ(e.e_stand, c.want_jump ? 3.5 : c.stand);
        EXPECT_EQ(run.world.exists(e.deter_id[0]), !c.want_jump);
        EXPECT_EQ(run.world.exists(e.j_temp), !cancel);
        EXPECT_EQ(e.e_light_flash, cancel ? 5 : -1);
        // An ordinary jump keeps the attack for an air attack later.
        EXPECT_EQ(e.key_input_attack_pressed, cancel ? 0 : 1);
        run.world.destroy(e.id());
    }
}

// --- latching ---------------------------------------------------------------

TEST_F(Controls, LatchedPressesWaitAcrossTicksAndEdgeFlagsAreTakenAtOnce) {
    sys_entity& e = standing(0);
    // In the middle of an attack no press can start anything, which separates the flags that wait
    // from those that are cleared even though nothing came of them.
    re_e_motion(e, motion::kAttack2, 1, 1, 1);
    e.e_stand = 5;
    e.key_input_attack_pressed = 1;
    e.key_input_jump_released = 1;
    e.key_input_fever_pressed = 1;
    e.key_input_left_pressed = 1;
    tick(e, 3);
    EXPECT_EQ(e.key_input_attack_pressed, 1);
    // The flags are 0 or 1, so a sum of 0 shows that all three were cleared.
    EXPECT_EQ(e.key_input_jump_released + e.key_input_fever_pressed + e.key_input_left_pressed, 0);
    // The move ends: the first tick standing starts the next ground attack.
    e.e_stand = 0.5;
    re_timeline_reset(e);
    tick(e);
    // The waiting press starts the first attack step and does not continue from the second one,
    // because the reset ended the old move before the press was used.
    EXPECT_EQ(motion_of(e), motion::kAttack1);
    EXPECT_EQ(e.e_stand, 5);
    // The step's first strike takes the press, so the step settles to
    // standing instead of starting another.
    game.frames(40);
    EXPECT_EQ(e.key_input_attack_pressed, 0);
    EXPECT_EQ(motion_of(e), motion::kIdle);
    EXPECT_EQ(e.e_stand, 0);

    // Pressed in the jump start, it becomes an air attack once airborne.
    sys_entity& j = standing(0);
    j.e_stand = 3.5;
    j.key_input_attack_pressed = 1;
    // Two runs in the jump start show that the press outlasts more than one of them and that it
    // does not break the take-off.
    scheme(j, 2);
    EXPECT_EQ(j.e_stand, 3.5);
    j.e_stand = 3;
    j.is_ground = 0;
    scheme(j);
    EXPECT_EQ(motion_of(j), motion::kAirAttack);
}

// --- slot skills, the skill page and fever ------------------------------------

TEST_F(Controls, ASlotSkillIsCastOnlyWhenReadyLearnedOnTheGroundAndFreeToAct) {
    // Rising Slash (10): character 0's, cooldown 180, motion 29.
    struct Case {
        const char* name;
        int slot;
        int value;
        Real stand;
        unsigned mods;
        bool want_cast;
        int want_press;
    };
    // Slots 0 to 2 are the first page and 3 to 5 the second; -1 is an empty slot and -2 a locked
    // one. A filled slot drops a press it cannot use, except in hit-stop, where the press waits.
    // Slots without a skill leave it untouched.
    const Case cases[] = {
        {"ready", 0, 10, 0, kNone, true, 0},
        {"on the second page", 4, 10, 0, kNone, true, 0},
        {"turns to the held direction", 1, 10, 0, kRight, true, 0},
        {"acting with the skill cancel", 0, 10, 5, kSkillCancel, true, 0},
        {"cooling down is dropped", 0, 10, 0, kCooling, false, 0},
        {"in the air is dropped", 0, 10, 3, kInAir, false, 0},
        {"hurt is dropped", 0, 10, 4, kNone, false, 0},
        {"acting without the skill cancel is dropped", 0, 10, 5, kNone, false, 0},
        {"not learned is dropped", 0, 10, 0, kNotLearned, false, 0},
        {"in hit-stop it waits", 0, 10, 0, kHitStop, false, 1},
        {"an empty first-page slot keeps the press", 0, -1, 0, kNone, false, 1},
        {"a locked second-page slot keeps the press", 3, -2, 0, kNone, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(0);
        if (!has(c.mods, kNotLearned)) learn(e, {10});
        const auto slot = static_cast<std::size_t>(c.slot);
        // 0 is the last value that still blocks a cast; ready is -1.
        const Real cooldown = has(c.mods, kCooling) ? 0 : -1;
        e.e_skill[slot] = c.value;
        e.e_skill_time[slot] = cooldown;
        e.e_stand = c.stand;
        e.e_mc_skill = has(c.mods, kSkillCancel) ? 1 : 0;
        if (has(c.mods, kHitStop)) e.e_stiff = 3;
        if (has(c.mods, kInAir)) e.is_ground = 0;
        // The actor starts facing left, so the row that holds right can show the turn made before
        // the cast.
        e.e_direction = -1;
        e.key_input_right = has(c.mods, kRight) ? 1 : 0;
        // kSkillUsePressed holds pointers to the flag members, so the slot number picks the
        // matching key flag without a switch.
        e.*kSkillUsePressed[slot] = 1;
        scheme(e);
        EXPECT_EQ(motion_of(e) == 29, c.want_cast);
        EXPECT_EQ(e.e_skill_time[slot], c.want_cast ? 180 : cooldown);
        if (c.want_cast) {
            EXPECT_EQ(e.e_stand, 5);
            // The cast closes the cancel window that allowed it, so a second skill cannot cancel
            // this one straight away.
            EXPECT_EQ(e.e_mc_skill, 0);
        }
        EXPECT_EQ(e.e_direction, has(c.mods, kRight) ? 1 : -1);
        EXPECT_EQ(e.*kSkillUsePressed[slot], c.want_press);
        run.world.destroy(e.id());
    }
}

TEST_F(Controls, TheSkillPageTurnsOnlyWithASecondPageSkillAndAlwaysDropsSlotPresses) {
    struct Case {
        const char* name;
        SkillSlots slots;
        // The result after two presses comes first in a row: {0, 1} means page 1 after the first
        // press and back on page 0 after the second.
        int want_switch_after_two;
        int want_switch_after_one;
    };
    const Case cases[] = {
        {"second page locked", {10, -1, -1, -2, -2, -2}, 0, 0},
        {"second page open and empty", {10, -1, -1, -1, -1, -1}, 0, 0},
        {"a skill on the second page", {-1, -1, -1, -2, 12, -2}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(0);
        e.e_skill = c.slots;
        for (int press = 1; press <= 2; ++press) {
            // All six presses are set again before each turn of the page, because the previous
            // turn has cleared them.
            for (ControllerFlag f : kSkillUsePressed) e.*f = 1;
            e.key_input_skill_change_pressed = 1;
            e.e_stiff = 3;  // so the slot presses would wait
            scheme(e);
            EXPECT_EQ(e.pc_skill_switch,
                      press == 1 ? c.want_switch_after_one : c.want_switch_after_two);
            EXPECT_EQ(e.key_input_skill_change_pressed, 0);
            // The presses go even when the page cannot turn; one that stayed could otherwise cast
            // from a slot the player did not mean.
            for (ControllerFlag f : kSkillUsePressed) EXPECT_EQ(e.*f, 0);
        }
        run.world.destroy(e.id());
    }
}

TEST_F(Controls, FeverStartsOnlyWithFullFuryAndThePressIsDroppedEitherWay) {
    for (const Real short_by : {0.0, 1.0}) {
        SCOPED_TRACE(short_by);
        sys_entity& e = standing(0);
        // e_status_1[4] is the full fury and [5] the current one, so the two rounds test 100 of
        // 100 and 99 of 100. Being 1 short is enough to refuse.
        e.e_status_1[4] = 100;
        e.e_status_1[5] = 100 - short_by;
        e.key_input_fever_pressed = 1;
        scheme(e);
        EXPECT_EQ(e.key_input_fever_pressed, 0);
        const bool fever = short_by == 0;
        // Fever fills only the first column, with 600. A row of five -1 is a buff that is not
        // running.
        const std::array<Real, kBuffColumns> want_row =
            fever ? std::array<Real, kBuffColumns>{600, -1, -1, -1, -1}
                  : std::array<Real, kBuffColumns>{-1, -1, -1, -1, -1};
        EXPECT_EQ(e.e_buff[kBuffFever], want_row);
        // An ASSERT, because the next check reads through the object that first() returns and must
        // not be reached if there is none.
        ASSERT_EQ(count<sys_fever_obj>(), fever ? 1 : 0);
        if (fever) {
            EXPECT_EQ(run.world.first<sys_fever_obj>()->creater_id, e.id());
        }
        run.world.destroy(e.id());
        // The fever object is a separate instance, removed here so that the next round, which
        // expects none, starts from zero.
        run.world.destroy_type(eng::type_of<sys_fever_obj>());
    }
}

TEST_F(Controls, AFrozenActorSteersAndActsOnNothingButStillLooksAhead) {
    sys_entity& e = standing(0);
    // The look-ahead is expected only from the actor the camera follows, so the test makes this
    // actor that one.
    g2().camera_id = e.id();
    e.e_direction = -1;
    // A buff is off at -1, so 0 in the first column still counts as frozen.
    e.e_buff[kBuffFrozen][0] = 0;
    e.key_input_right = 1;
    e.key_input_attack_pressed = 1;
    e.key_input_fever_pressed = 1;
    scheme(e);
    EXPECT_EQ(g2().char_watch_leftright, -1);
    EXPECT_EQ(e.sspeed, 0);
    EXPECT_EQ(e.e_stand, 0);
    // While frozen not even the fever press is dropped, although an actor free to act clears it
    // whether or not fever starts.
    EXPECT_EQ(e.key_input_fever_pressed, 1);
    e.e_buff[kBuffFrozen][0] = -1;
    // The same flags are still set, so one run after the thaw is enough to turn right and start
    // the attack.
    scheme(e);
    EXPECT_EQ(e.e_direction, 1);
    EXPECT_EQ(e.e_stand, 5);
    // One more run passes the facing that the previous run changed on to the look-ahead.
    scheme(e);
    EXPECT_EQ(g2().char_watch_leftright, 1);
}

// --- the simple monster scheme ----------------------------------------------

TEST_F(Controls, TheMonsterSchemeSteersJumpsAndAttacksFromItsFlags) {
    // These bits are local to this test and unrelated to Mod; a row adds kAir to a key to press it
    // off the ground.
    enum Input : unsigned { kLeft = 1, kJump = 2, kAttack = 4, kAir = 8 };
    struct Case {
        const char* name;
        int type;
        Real stand;
        unsigned input;
        Real want_stand;
        int want_motion;  // kNoMotion: unchanged
        Real want_sspeed;
        Real want_wspeed;
        int want_attack;
    };
    // 1002: acceleration 1 and a jump-start timeline; 1000: none, base jump 16.
    const Case cases[] = {
        {"left from standing walks", 1002, 0, kLeft, 1, 1, -1, 0, 0},
        {"left while acting does nothing", 1002, 5, kLeft, 5, kNoMotion, 0, 0, 0},
        {"a jump with a jump start", 1002, 0, kJump, 3.5, 3, 0, 0, 0},
        {"a jump without one takes off at the base speed", 1000, 0, kJump, 0, kNoMotion, 0, -16, 0},
        {"a jump in the air does nothing", 1002, 3, kJump | kAir, 3, kNoMotion, 0, 0, 0},
        {"an attack on the ground", 1002, 0, kAttack, 5, 20, 0, 0, 0},
        {"an attack in the air is dropped", 1002, 3, kAttack | kAir, 3, kNoMotion, 0, 0, 0},
        {"an attack while running is dropped", 1002, 2, kAttack, 2, kNoMotion, 0, 0, 0},
        {"hurt keeps the attack press", 1002, 4, kAttack, 4, kNoMotion, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = standing(c.type, 1);
        // A slow or haste changes the live jump speed, not the base one.
        e.e_physics[6] = 4;
        // The motion is read before the state is written, for the rows that must leave it
        // unchanged.
        const int before = motion_of(e);
        e.e_stand = c.stand;
        if ((c.input & kAir) != 0) e.is_ground = 0;
        e.key_input_left = (c.input & kLeft) != 0 ? 1 : 0;
        e.key_input_jump = (c.input & kJump) != 0 ? 1 : 0;
        e.key_input_attack_pressed = (c.input & kAttack) != 0 ? 1 : 0;
        // Creation decides the first facing, so it is kept here and compared with later; only the
        // row that steers left, the one with a negative speed, is expected to change it.
        const Real facing = e.e_direction;
        re_entity_control_monster(e);
        EXPECT_EQ(e.e_stand, c.want_stand);
        EXPECT_EQ(motion_of(e), c.want_motion == kNoMotion ? before : c.want_motion);
        EXPECT_EQ(e.sspeed, c.want_sspeed);
        // The take-off without a jump start comes out as -16, upward at the base speed. A value of
        // -4 would mean that the live speed set above had been used.
        EXPECT_EQ(e.wspeed, c.want_wspeed);
        EXPECT_EQ(e.e_direction, c.want_sspeed < 0 ? -1 : facing);
        // This scheme reads the held jump key and clears it in every row, even where no jump was
        // possible, while an attack press outlasts the hurt state.
        EXPECT_EQ(e.key_input_jump, 0);
        EXPECT_EQ(e.key_input_attack_pressed, c.want_attack);
        run.world.destroy(e.id());
    }
}

TEST_F(Controls, AMonstersSlotPressCastsInAnyStateAndWaitsOnAnEmptySlot) {
    // 1007 carries skills 108 and 111 in slots 0 and 1; slot 2 is empty.
    sys_entity& e = standing(1007, 1);
    // The test depends on what the game data puts in these slots, so it stops here if that changes
    // instead of failing in a misleading way later.
    ASSERT_EQ(e.e_skill[0], 108);
    ASSERT_EQ(e.e_skill[2], -1);
    // Hurt and in the air are both reasons for the character scheme to drop a slot press; here the
    // skill has to start all the same.
    e.e_stand = 4;
    e.is_ground = 0;
    e.key_input_skill_use_1_pressed = 1;
    e.key_input_skill_use_3_pressed = 1;
    re_entity_control_monster(e);
    EXPECT_EQ(e.e_stand, 5);
    EXPECT_EQ(e.key_input_skill_use_1_pressed, 0);
    EXPECT_EQ(e.key_input_skill_use_3_pressed, 1);
    re_entity_control_monster(e);
    // A second run shows that the press on the empty slot stays for good and was not merely
    // delayed by the cast.
    EXPECT_EQ(e.key_input_skill_use_3_pressed, 1);
}

// --- potions ----------------------------------------------------------------

struct PotionLog {
    // Holds the kinds of potion the hook was asked for, in order, and the answer it is to give: 1
    // for a potion drunk, 0 for none owned.
    std::vector<int> kinds;
    int answer = 1;
};
// The hook is a plain function and cannot carry the fixture with it, so it reaches the log through
// this pointer. It is valid only between SetUp and TearDown, and drink must not be called outside
// that time.
PotionLog* g_potions = nullptr;

int drink(sys_entity& /*self*/, int kind) {
    g_potions->kinds.push_back(kind);
    return g_potions->answer;
}

class Potions : public Controls {
  protected:
    void SetUp() override {
        Controls::SetUp();
        // The hooks are global, so the old set is copied before one of them is replaced, and
        // TearDown can then restore them all.
        saved = actor_hooks();
        actor_hooks().re_item_use = drink;
        g_potions = &log;
        auto* hud = run.world.create<sys_interface>(0, 0);
        // The potion code writes the remaining count into the interface named by this id, so the
        // test creates one and registers it.
        g2().sys_interface_id = hud->id();
    }
    void TearDown() override {
        // Without this a later test in the same process would still call drink, with g_potions
        // already null.
        actor_hooks() = saved;
        g_potions = nullptr;
    }

    PotionLog log;
    ActorHooks saved;
};

TEST_F(Potions, APotionIsDrunkOnlyByTheLivingPlayerWithinTheAllowanceAndOutsideItsLock) {
    struct Case {
        const char* name;
        int kind;
        bool player;
        Real hp;
        int allowance;
        Real lock;
        int answer;  // what drinking answers
        bool want_drink;
        bool want_used;
    };
    // A lock of 1 still blocks, even though it runs out in this very tick. With none owned the
    // hook is asked but answers 0, and then nothing may be used up: no allowance, no lock, no
    // tooltip.
    const Case cases[] = {
        {"an HP potion", 0, true, 100, 3, 0, 1, true, true},
        {"an SP potion", 1, true, 100, 3, 0, 1, true, true},
        {"the last one the stage allows", 0, true, 100, 1, 0, 1, true, true},
        {"none left of the allowance", 0, true, 100, 0, 0, 1, false, false},
        {"the last potion's lock still runs", 1, true, 100, 3, 1, 1, false, false},
        {"dead", 0, true, 0, 3, 0, 1, false, false},
        {"none owned", 0, true, 100, 3, 0, 0, true, false},
        {"not the player", 0, false, 100, 3, 0, 1, false, false},
    };
    auto* hud = run.world.first<sys_interface>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The interface outlives the rows, so the last row's count and tooltip have to go, or a
        // row that expects none would find them.
        hud->item_0.clear();
        hud->item_1.clear();
        run.world.destroy_type(eng::type_of<sys_ui_tooltip>());
        sys_entity& e = standing(0);
        g2().player_id = c.player ? e.id() : eng::kNoone;
        g2().interface_id = e.id();
        const auto k = static_cast<std::size_t>(c.kind);
        // The other kind keeps an allowance of 5, so a row with 0 cannot be refused because of it
        // and has to fail on its own kind.
        g2().consume_limit = {5, 5};
        g2().consume_limit[k] = c.allowance;
        e.e_status_1[1] = c.hp;
        Real& lock = c.kind == 0 ? e.item_delay_0 : e.item_delay_1;
        lock = c.lock;
        e.pc_auto_string = 1;
        (c.kind == 0 ? e.key_input_item_use_1_released : e.key_input_item_use_2_released) = 1;
        // The log is assigned in place: g_potions points at this member, so the hook sees the
        // emptied list and the new answer at once.
        log = {{}, c.answer};
        re_entity_potion_use(e);

        EXPECT_EQ(log.kinds, c.want_drink ? std::vector<int>{c.kind} : std::vector<int>{});
        EXPECT_EQ(g2().consume_limit[k], c.allowance - (c.want_used ? 1 : 0));
        // Locked for 30 ticks, the first of them counted in the same tick.
        EXPECT_EQ(lock, c.want_used ? 29 : std::max<Real>(0, c.lock - 1));
        // The interface shows what is left after the drink, so an allowance of 3 gives "2" and the
        // last potion gives "0"; a refused one leaves the text empty.
        EXPECT_EQ(c.kind == 0 ? hud->item_0 : hud->item_1,
                  c.want_used ? std::to_string(c.allowance - 1) : "");
        bool tooltip = false;
        // Other tooltips may be open as well, so the loop looks for one with the right text
        // instead of counting them.
        run.world.for_each<sys_ui_tooltip>([&](sys_ui_tooltip& t) {
            tooltip = tooltip || t.tooltip_string == loc().LANG_AUTO_POTION;
        });
        EXPECT_EQ(tooltip, c.want_used);
        // The auto potion's mark goes with every release the player's actor sees.
        EXPECT_EQ(e.pc_auto_string, c.player ? 0 : 1);
        run.world.destroy(e.id());
    }
}

}  // namespace
}  // namespace vm
