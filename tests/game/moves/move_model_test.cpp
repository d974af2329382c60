#include <gtest/gtest.h>

#include <vector>

#include "game/actors/buff.h"
#include "game/effects/slash_trail.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

class MoveModel : public MoveRoom {};

// Started at attack speed 1.5, step 1 advances 1.5 times faster until its
// speed phase (moment 5), then at the base rate 0.35.
TEST_F(MoveModel, AMoveStartedAtAttackSpeedRunsFasterUntilItsSpeedPhase) {
    sys_entity& e = fighter();
    re_e_motion(e, motion::kAttack1, 1.5, 1, 1);
    e.e_stand = 5;
    std::vector<eng::Real> rates;
    while (e.timeline_index == timeline_of(e, motion::kAttack1)) {
        game.frames(1);
        if (rates.empty() || rates.back() != e.timeline_speed_orig)
            rates.push_back(e.timeline_speed_orig);
    }
    ASSERT_EQ(rates.size(), 3u);
    EXPECT_NEAR(rates[0], 0.525, 1e-12);
    EXPECT_NEAR(rates[1], 0.35, 1e-12);
    EXPECT_EQ(rates[2], 0);  // settled: the reset clears it
}

// The attacker's hit-stop holds its move and its frame; the move goes on
// where it stopped once the hit-stop is over.
TEST_F(MoveModel, HitStopStandsTheMoveAndItsFrameStill) {
    sys_entity& e = fighter();
    start(e, motion::kAttack1);
    game.frames(6);
    const eng::Real position = e.timeline_position.value();
    const eng::Real shown = e.image_index;
    e.e_stiff = 5;
    game.frames(5);
    EXPECT_EQ(e.timeline_position.value(), position);
    EXPECT_EQ(e.image_index, shown);
    EXPECT_FALSE(e.timeline_running);
    game.frames(2);
    EXPECT_GT(e.timeline_position.value(), position);
}

// A frozen actor's move stands at speed 0. Once the freeze is over the move
// gets back the speed it had, so a motion of base rate 0 started after it
// runs at that speed, as on an actor never frozen (1 for a new one), instead
// of standing for good.
TEST_F(MoveModel, AFrozenMoveStandsAtSpeedZeroAndARateZeroRowRunsOnceTheFreezeEnds) {
    // A row of base rate 0 naming a timeline that never ends by itself.
    constexpr int kRateZero = 44;
    for (const bool frozen_first : {false, true}) {
        SCOPED_TRACE(frozen_first ? "after a freeze" : "never frozen");
        sys_entity& e = fighter();
        e.e_sprite.set(kRateZero, {kSpriteKeep, find_move_timeline("tl_pc_fall_empty"), 0});
        eng::Real want_speed = 1;
        if (frozen_first) {
            start(e, motion::kAttack1);
            game.frames(4);
            want_speed = e.timeline_speed;
            ASSERT_GT(want_speed, 0.3);
            e.e_mc_skill = e.e_mc_jump = e.motion_blur = 1;
            // Applying the freeze stops the move at once and shuts its cancels.
            ASSERT_EQ(re_entity_buff(e.id(), kBuffFrozen, 0, 3, 5, 0, -1, -1), 1);
            EXPECT_EQ(e.timeline_speed, 0);
            EXPECT_EQ(e.e_mc_skill + e.e_mc_jump + e.motion_blur, 0);
            const eng::Real position = e.timeline_position.value();
            game.frames(2);
            EXPECT_EQ(e.timeline_speed, 0);
            EXPECT_FALSE(e.timeline_running);
            EXPECT_EQ(e.image_speed, 0);
            EXPECT_EQ(e.timeline_position.value(), position);
            e.e_buff[kBuffFrozen][0] = -1;
        }
        start(e, kRateZero);
        game.frames(3);
        EXPECT_EQ(e.timeline_speed, want_speed);
        EXPECT_NEAR(e.timeline_position.value(), 3 * want_speed, 1e-12);
        run.world.destroy(e.id());
    }
}

// A hold loop: a moment that jumps to its own time runs again in every
// frame, however many frames the condition takes.
TEST_F(MoveModel, AHoldLoopRunsItsMomentAgainEveryFrame) {
    sys_entity& e = fighter();
    ASSERT_EQ(re_entity_skill_cast(e, 57), 1);
    // Moment 3 of the back step stands at time 4; put the actor there in the
    // air, out of the hop.
    e.timeline_position = 4;
    e.wspeed = -3;
    e.is_ground = 0;
    e.y = kFloorY - 100;
    int frames_at_4 = 0;
    for (int n = 0; n < 10; ++n) {
        game.frames(1);
        if (e.timeline_position.value() == 4) ++frames_at_4;
    }
    EXPECT_EQ(frames_at_4, 10);
    EXPECT_EQ(e.timeline_index, timeline_of(e, motion::kBackStep));
}

// Box settings write only what they name, by the facing; a re-arm of a box
// that is gone does nothing.
TEST_F(MoveModel, ABoxSettingsWritesOnlyWhatItNamesByTheFacing) {
    constexpr BoxSettings kSettings = {.xoffset = {-40, 60},
                                       .angle = 20,
                                       .more_targets = 2,
                                       .x_ignore = 1,
                                       .damage = 0.5,
                                       .x_knock_dir = -1,
                                       .effect = {8, 9}};
    struct Case {
        eng::Real facing;
        eng::Real xoffset, angle, x_ignore, knock_dir;
        int effect;
    };
    const Case cases[] = {{1, -40, 20, 1, -1, 8}, {-1, 60, -20, -1, 1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        sys_entity& e = fighter();
        e.e_direction = c.facing;
        sys_deter& b = new_box(e, kSettings);
        EXPECT_EQ(e.deter_id[0], b.id());
        EXPECT_EQ(b.d_coord_xoffset, c.xoffset);
        EXPECT_EQ(b.d_trans_angle, c.angle);
        EXPECT_EQ(b.d_target_x_ignore, c.x_ignore);
        EXPECT_EQ(b.d_target_x_knock_dir, c.knock_dir);
        EXPECT_EQ(b.d_type_effect, c.effect);
        EXPECT_EQ(b.d_target_max, 2);
        EXPECT_EQ(b.d_target_damage, 50);
        // Left out: the box's defaults.
        EXPECT_EQ(b.d_trans_x_scale, 16);
        EXPECT_EQ(b.d_time, 1);
        EXPECT_EQ(b.d_type_sound, 0);
        EXPECT_EQ(b.d_hud_number, 1);
        run.world.destroy(b.id());
        rearm_box(e, kSettings);
        EXPECT_EQ(count<sys_deter>(), 0);
        run.world.destroy(e.id());
    }
}

// Each step's trail scales its phase speed by its pace.
TEST_F(MoveModel, TrailPhaseSpeedFollowsItsPace) {
    struct Case {
        TrailPace pace;
        eng::Real want;
    };
    const Case cases[] = {
        {TrailPace::attack_speed, 7 * 1.5},
        {TrailPace::attack_bonus, 7 * 1.25},
        {TrailPace::fixed, 7},
    };
    for (const Case& c : cases) {
        sys_entity& e = fighter();
        e.e_status_3[4] = 1.5;
        e.e_status_3_orig[4] = 1.25;
        const eff_trail_slash* t = weapon_trail(e, {.speed = 7, .pace = c.pace});
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->effect_speed, c.want);
        EXPECT_EQ(e.j_temp, t->id());
        run.world.destroy(e.id());
    }
}

// A move whose moments are not written yet plays the book's stand-in:
// started, it holds for a while and ends like a finished move, and the
// character walks on. The stand-in is put under a number of its own, as no
// move of the game is left unwritten for good.
TEST_F(MoveModel, AMoveWithoutWrittenMomentsEndsAndLeavesTheActorFree) {
    const MoveBook unwritten;
    const std::vector<eng::Moment> stand_in =
        unwritten.moments(find_move_timeline("tl_pc_1_5_s_0_0"));
    ASSERT_EQ(stand_in.size(), 1U);
    constexpr int kProbe = kMoveTimelineCount + 10;
    ASSERT_TRUE(run.timelines.define(kProbe, "unwritten_move_probe", stand_in));
    sys_entity& e = actor(1, 400, 0, 1);
    start(e, motion::kAttack1);
    e.timeline_index = kProbe;
    e.timeline_position = 0;
    game.frames(10);
    EXPECT_EQ(e.e_stand, 5) << "it plays a while";
    int frames = 10;
    while (e.e_stand == 5 && frames < 600) {
        game.frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 600) << "it never ended";
    EXPECT_EQ(e.timeline_index, -1);
    // The poses that hold their sprite keep no moments.
    EXPECT_TRUE(run.timelines.get(find_move_timeline("tl_pc_fall_empty"))->moments.empty());
}

}  // namespace
}  // namespace vm
