/*
 * Runs effect objects inside a booted game and checks their motion, fading, depth and lifetime
 * against values worked out by hand, tick by tick. Each test makes an effect through its spawn
 * call or straight in the world, keeps its id, advances the game with the fixture's frame helper
 * and compares the fields with a closed formula of the tick number. The id is taken first because
 * an effect removes itself in a known tick, after which its pointer may no longer be read. Some
 * tests stop the game clock, put an actor in hit stop or change global settings, and set these
 * back where later steps in the same test need them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/blocks.h"
#include "game/actors/projectile.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/effects/afterimage.h"
#include "game/effects/boss_marker.h"
#include "game/effects/buff_visuals.h"
#include "game/effects/death_effects.h"
#include "game/effects/dust_puff.h"
#include "game/effects/effect_common.h"
#include "game/effects/light_ray.h"
#include "game/effects/magic_circle.h"
#include "game/effects/rings.h"
#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "game/effects/spawn_flash.h"
#include "tests/game/effects/effect_thing.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

using eng::Real;

// The real game, booted, in an empty room of the test's own; each frame is
// exactly one game tick and one HUD tick (the clock counts ticks, not the
// frame time).
class EffectObjects : public ::testing::Test {
  protected:
    // Every test needs this boot first, since the helpers below all go through `run`, which is
    // null until here.
    void SetUp() override {
        run = &game.boot_to_empty_room();
        g2().sync_option = 0;
    }

    // The depth matters to callers that check drawing order: an effect's expected depth is often
    // the thing's depth plus or minus a small step, as 9 or 11 for a thing at 10.
    test::effect_test_thing& thing(Real x, Real y, Real depth = 0) {
        return test::effect_thing(*run, x, y, depth);
    }
    // The id from the create call is looked up at once and dereferenced, so the arguments must be
    // ones for which an actor is made.
    sys_entity& monster(Real x, Real y) {
        const eng::InstId id = re_entity_create(x, y, 1002, 1, 0, -1);
        return *run->world.get<sys_entity>(id);
    }
    // A count of 0 or less runs nothing.
    void frames(int n) {
        for (int i = 0; i < n; ++i) run->frame();
    }
    // Asks by id and not by pointer, so it can be called after the instance has removed itself.
    bool alive(eng::InstId id) const { return run->world.exists(id); }

    test::GameRun game;
    // Points into `game` and does not own the runtime.
    eng::Runtime* run = nullptr;
};

TEST_F(EffectObjects, ATrailSweepsFadesPassesRoundItsCreatorAndEndsPastPhase90) {
    struct Case {
        const char* name;
        Real yscale, depth_scale;
        // Holds for upright trails only. The front begins at the first tick whose phase exceeds
        // the threshold: at 8 a tick, 45 is passed in tick 6 (48) and 25 in tick 4 (32).
        int first_tick_in_front;  // 0: never
    };
    const Case cases[] = {
        {"upright: round at 45", 1.4, 45, 6},
        {"a caller's threshold of 25", 1.4, 25, 4},
        {"upside down: in front first", -1.4, 45, 0},
    };
    for (const Case& c : cases) {
        const test::effect_test_thing& creator = thing(400, 240, 10);
        // The width goes in as -1.5 and is expected back as 1.5, while the sign of the height is
        // kept and decides which half of the sweep lies in front.
        eff_trail_slash* t = re_effect_slash_call(creator, 0, 400, 240, 0, 0, 30, -1.5, c.yscale, 8,
                                                  360, 1, eng::kNoone);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->image_xscale, 1.5) << c.name;
        // Set before the first frame so that every tick of the sweep is judged by this threshold.
        t->depth_scale = c.depth_scale;
        const eng::InstId id = t->id();
        // Eleven ticks bring the phase to 88, the last multiple of 8 below 90, so the trail must
        // still exist throughout the loop.
        for (int tick = 1; tick <= 11; ++tick) {
            frames(1);
            ASSERT_TRUE(alive(id)) << c.name << " tick " << tick;
            const Real phase = 8.0 * tick;
            EXPECT_DOUBLE_EQ(t->effect_power, phase) << c.name;
            EXPECT_NEAR(t->image_angle, 30 + std::fabs(360 * eng::dsin(phase)), 1e-9) << c.name;
            // The doubled phase makes the opacity rise and fall once within the sweep: close to 1
            // at phase 48 and down to about 0.07 at phase 88.
            EXPECT_NEAR(t->image_alpha, std::fabs(eng::dsin(2 * phase)), 1e-12) << c.name;
            bool in_front = c.first_tick_in_front > 0 && tick >= c.first_tick_in_front;
            // An upside-down trail reverses the order, so the table's 0 is overridden here: it is
            // in front for ticks 1 to 5 (phase 40) and behind from tick 6 (48).
            if (c.yscale < 0) in_front = phase <= c.depth_scale;
            // The creator stands at depth 10 and a lower depth draws in front, so 9 is before it
            // and 11 behind it.
            EXPECT_EQ(t->depth, in_front ? 9 : 11) << c.name << " tick " << tick;
        }
        frames(1);
        EXPECT_FALSE(alive(id)) << c.name << ": gone in its 12th tick (phase 96)";
    }
}

TEST_F(EffectObjects, ATrailStandsStillWhileItsActorIsInHitStopButNeverForAProjectile) {
    struct Case {
        const char* name;
        bool actor;
    };
    // Both cases run the same frames. Only the actor has an `e_stiff` to set, so `actor` stays
    // null for the projectile.
    for (const Case c : {Case{"an actor's swing", true}, Case{"a projectile's", false}}) {
        eng::Instance* creator = nullptr;
        sys_entity* actor = nullptr;
        if (c.actor) {
            actor = &monster(400, 240);
            // A value of -1 keeps the actor out of hit stop, so the first two ticks advance the
            // phase by 10 each.
            actor->e_stiff = -1;
            creator = actor;
        } else {
            creator = run->world.create<sys_projectile_parent_obj>(400, 240);
        }
        eff_trail_slash* t =
            re_effect_slash_call(*creator, 8, 400, 240, 0, 0, 0, -1, 1, 10, 360, 1, creator->id());
        frames(2);
        const Real phase = t->effect_power;
        EXPECT_DOUBLE_EQ(phase, 20) << c.name;
        const Real angle = t->image_angle, alpha = t->image_alpha;
        for (int i = 0; i < 3; ++i) {
            // Set again before every frame, so the stop covers all three frames whatever the
            // actor's own step does to the value.
            if (actor != nullptr) actor->e_stiff = 10;
            frames(1);
        }
        if (c.actor) {
            // Compared exactly, not within a tolerance: a held trail must not be recomputed to
            // something merely close.
            EXPECT_EQ(t->effect_power, phase) << c.name;
            EXPECT_EQ(t->image_angle, angle) << c.name;
            EXPECT_EQ(t->image_alpha, alpha) << c.name;
            actor->e_stiff = -1;
            frames(1);
            EXPECT_DOUBLE_EQ(t->effect_power, phase + 10) << c.name << ": resumes where it stopped";
        } else {
            // Three more ticks of 10 take the projectile's trail from 20 to 50, still short of its
            // end.
            EXPECT_DOUBLE_EQ(t->effect_power, phase + 30) << c.name;
        }
        run->world.destroy(t->id());
    }
}

TEST_F(EffectObjects, AStreakShootsFasterEveryTickShrinksAndFadesOut) {
    // Fade 0.14: gone in the 8th tick of animation.
    auto* s = run->world.create<slash_upper_effect_obj>(400, 240);
    // Seven ticks leave an opacity of 0.02, and the eighth takes it below 0, which ends the
    // streak.
    s->image_alpha_speed = 0.14;
    s->shot_dir = 0;
    const eng::InstId id = s->id();
    frames(7);
    ASSERT_TRUE(alive(id));
    EXPECT_NEAR(s->image_alpha, 1 - 7 * 0.14, 1e-12);
    EXPECT_NEAR(s->image_xscale, 1.7 - 7 * 0.075, 1e-12);
    EXPECT_NEAR(s->image_yscale, 1.4 - 7 * 0.09, 1e-12);
    frames(1);
    EXPECT_FALSE(alive(id));

    // The travel speed moves it once a frame before it grows by move_speed:
    // after 8 ticks it moves 32 px a frame and has come 4 x (0 + ... + 7).
    auto* lasting = run->world.create<slash_upper_effect_obj>(400, 240);
    // Without fading the streak outlives the 28 ticks run here, long enough for both scales to run
    // out: 1.4 falls by 0.09 and is used up in tick 16, 1.7 falls by 0.075 and is used up in tick
    // 23.
    lasting->image_alpha_speed = 0;
    lasting->shot_dir = 0;
    frames(8);
    EXPECT_DOUBLE_EQ(lasting->modify_speed, -32);
    EXPECT_DOUBLE_EQ(lasting->x, 400 + 4 * 28);
    frames(20);
    EXPECT_EQ(lasting->image_xscale, 0) << "scales stop at 0";
    EXPECT_EQ(lasting->image_yscale, 0);
}

TEST_F(EffectObjects, AStreakFollowsByItsOffsetAndStandsStillInItsActorsHitStop) {
    sys_entity& a = monster(400, 240);
    a.e_stiff = -1;
    auto* s = run->world.create<slash_upper_effect_obj>(a.x + 30, a.y);
    // The actor is named both as creator and as the one to follow, so this streak is subject to
    // its hit stop and to its position alike.
    s->creater_id = a.id();
    s->follow_check = a.id();
    s->x_offset = 30;
    s->shot_dir = 180;
    // A slow fade, so that the streak is still well visible (0.97) when the hit stop begins.
    s->image_alpha_speed = 0.01;
    frames(3);
    // Forward along 180: the offset grows leftward by 0, 4 and 8 px.
    EXPECT_DOUBLE_EQ(s->x_offset, 30 - 12);
    EXPECT_DOUBLE_EQ(s->x, a.x + s->x_offset);
    a.e_stiff = 10;
    // Taken after the third tick; the frame in hit stop must leave both exactly as they are.
    const Real offset = s->x_offset, alpha = s->image_alpha;
    frames(1);
    EXPECT_EQ(s->x_offset, offset);
    EXPECT_EQ(s->image_alpha, alpha);
}

TEST_F(EffectObjects, AStreaksUserEventZeroTakesTheSlashColoursOfItsElement) {
    struct Case {
        int ele_id;
        eng::Colour bright, dark;
        int doubled;
    };
    // Ids 0 and 12 expect the same three values, so an id without colours of its own gets the
    // common set.
    const Case cases[] = {
        {1, 5748479, 2302975, 1},   {2, 16765069, 16711680, 0}, {7, 3701289, 16777215, 0},
        {8, 16777215, 16777215, 0}, {0, 16767117, 16730202, 1}, {12, 16767117, 16730202, 1},
    };
    for (const Case& c : cases) {
        auto* s = run->world.create<slash_upper_effect_obj>(400, 240);
        s->ele_id = c.ele_id;
        // The event reads `ele_id`, so the id must be set before it. No frame is run: the colours
        // are there as soon as the call returns.
        s->event_user(0);
        EXPECT_EQ(s->image_blend_2, c.bright) << c.ele_id;
        EXPECT_EQ(s->image_blend_1, c.dark) << c.ele_id;
        EXPECT_EQ(s->blend_double_2, c.doubled) << c.ele_id;
        s->instance_destroy();
    }
}

TEST_F(EffectObjects, AfterimagesGrowWobbleAndEndAtTheirDecrease) {
    // The lambda prepares the source once and hands back a reference to the instance the world
    // owns, so the reference stays good after the lambda returns.
    const test::effect_test_thing& src = [&]() -> test::effect_test_thing& {
        test::effect_test_thing& s = thing(300, 300);
        s.sprite_index = run->assets.find_sprite("mask_pc_spr");
        s.image_index = 0;
        return s;
    }();
    struct Case {
        const char* name;
        int type;
        Real power, xscale, yscale;
        int ticks;
        Real want_xscale, want_yscale;
    };
    const Case cases[] = {
        {"plain keeps its scale", 0, 0, -1, 1, 1, -1, 1},
        {"growing: away from 0, sign kept", 1, 0.075, -1, 1, 2, -1.15, 1.15},
        {"jitter keeps its scale", 2, 0, 1, 1, 1, 1, 1},
        {"squash wave starts at 0.5 by -1.5", 3, 0, 1, 1, 1, 0.5, -1.5},
    };
    for (const Case& c : cases) {
        // 0.125 takes eight exact steps to 0.
        eff_afterimage_obj* a = re_effect_afterimage_call(src, 300, 300, c.type, c.power, c.xscale,
                                                          c.yscale, 0.125, 0, 0, 0, -1, -1, 0);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->depth, -3) << c.name;
        const eng::InstId id = a->id();
        frames(c.ticks);
        EXPECT_NEAR(a->image_xscale, c.want_xscale, 1e-12) << c.name;
        EXPECT_NEAR(a->image_yscale, c.want_yscale, 1e-12) << c.name;
        // Brings each case to seven ticks in all, whatever it used above, which leaves exactly one
        // step of 0.125.
        frames(7 - c.ticks);
        EXPECT_TRUE(alive(id)) << c.name;
        EXPECT_NEAR(a->image_alpha, 0.125, 1e-12) << c.name;
        frames(1);
        EXPECT_FALSE(alive(id)) << c.name << ": gone in its 8th tick";
    }

    // With a decrease of 0.001 the 152 ticks run here cost only about 0.15 of opacity, so the wave
    // can settle before the image fades away.
    eff_afterimage_obj* wave =
        re_effect_afterimage_call(src, 300, 300, 3, 0, 1, 1, 0.001, 0, 0, 0, 0, -1, 0);
    frames(2);
    EXPECT_NE(wave->image_xscale, 0.5) << "it wobbles";
    EXPECT_LT(wave->wavepow, 2);
    frames(150);
    EXPECT_EQ(wave->image_xscale, 1) << "settled";
    EXPECT_EQ(wave->image_yscale, 1);
    EXPECT_EQ(wave->wavepow, 0);

    // A new thing has no sprite set. Callers of the spawn call must therefore be ready for a null
    // result.
    EXPECT_EQ(re_effect_afterimage_call(thing(0, 0), 0, 0, 0, 0, 1, 1, 0.1, 0, 0, 0, 0, -1, 0),
              nullptr)
        << "a source without a sprite makes none";
}

TEST_F(EffectObjects, AFrameSyncedAfterimageTurnsWithItsSourceAndStandsStillAtGameSpeed0) {
    sys_entity& a = monster(400, 240);
    a.e_direction = 1;
    test::effect_test_thing& plain = thing(200, 240);
    plain.sprite_index = run->assets.find_sprite("mask_pc_spr");
    plain.image_xscale = 2;
    struct Case {
        const char* name;
        eng::Instance* source;
        Real given_xscale;
    };
    // The given scale supplies only the size, 1.2. The sign comes from `e_direction` for an actor
    // and from the sign of `image_xscale` for anything else, whose own size of 2 is not taken
    // over.
    for (const Case& c : {Case{"an actor, by its facing", &a, -1.2},
                          Case{"anything else, by its scale's sign", &plain, 1.2}}) {
        eff_afterimage_obj* img =
            re_effect_afterimage_call(*c.source, c.source->x, c.source->y, 0, 0, c.given_xscale, 1,
                                      0.02, 0, eng::kWhite, 3, -1, c.source->id(), 1);
        frames(1);
        EXPECT_EQ(img->image_xscale, 1.2) << c.name << ": facing right";
        // The source is turned and moved before the frame, and one frame must be enough for the
        // image to catch up with both.
        if (c.source == &a)
            a.e_direction = -1;
        else
            plain.image_xscale = -2;
        c.source->x = c.source->x + 50;
        frames(1);
        EXPECT_EQ(img->image_xscale, -1.2) << c.name << ": turned round";
        EXPECT_EQ(img->x, c.source->x) << c.name << ": follows";
        EXPECT_EQ(img->sprite_index, c.source->sprite_index) << c.name;
        img->instance_destroy();
    }

    eff_afterimage_obj* held =
        re_effect_afterimage_call(plain, 0, 0, 0, 0, 1, 1, 0.02, 0, 0, 0, 0, -1, 0);
    // At 0.02 a tick, 30 running ticks would have cost 0.6 of opacity; with the clock stopped the
    // image must lose nothing, then exactly one step once it runs again.
    re_set_game_speed(0);
    frames(30);
    EXPECT_EQ(held->image_alpha, 1) << "fully visible while the game stands";
    re_set_game_speed(60);
    frames(1);
    EXPECT_NEAR(held->image_alpha, 0.98, 1e-12);
}

TEST_F(EffectObjects, ADustPuffDriftsToItsReachGrowsFadesAndTakesNoGameRolls) {
    // The puff needs a mode other than 0, since mode 0 makes none, as the first case of the table
    // below shows.
    g2().low_mode = 1;
    const test::effect_test_thing& creator = thing(400, 300);
    // Speed 6: phase 90 exactly at the 15th tick.
    eff_dust_00_obj* d = re_effect_dust_call(creator, 0, 400, 300, 0, 0, 1, 1, 6, 50, 1, 1.5,
                                             std::nullopt, -1, -1, -1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->depth, -4);
    const eng::InstId id = d->id();
    // Five ticks of 6 give phase 30, whose sine is one half: 25 of the 50 px covered, so x is 375,
    // and a height of 0.75 out of 1.5.
    frames(5);
    EXPECT_NEAR(d->x, 400 - 50 * eng::dsin(30), 1e-9);
    EXPECT_NEAR(d->image_yscale, 1.5 * eng::dsin(30), 1e-12);
    EXPECT_EQ(d->image_xscale, 1) << "no width curve keeps the width";
    frames(10);
    EXPECT_NEAR(d->x, 350, 1e-9) << "50 px to the left at the end";
    EXPECT_NEAR(d->image_alpha, 0, 1e-12);
    // The 16th tick would carry the phase to 96, past 90, and the puff goes.
    frames(1);
    EXPECT_FALSE(alive(id));

    struct Case {
        int low_mode;
        Real depth_code, depth;
    };
    // With the creator at depth 0, code 1 gives depth 4 and the -1 used above gives -4, while 7
    // comes through as it is.
    for (const Case c : {Case{0, 1, 0}, Case{1, 1, 4}, Case{2, 7, 7}}) {
        g2().low_mode = c.low_mode;
        // A copy of the generator's state. The next values are later drawn from copies too, so the
        // check itself does not advance the game's sequence; equal draws mean that the call took
        // no roll from it.
        const eng::Rng before = eng::game_rng();
        eff_dust_00_obj* p = re_effect_dust_call(creator, 0, 400, 300, 0, 0, 1, 1, 4, 50, 1, 1,
                                                 std::nullopt, 1, c.depth_code, -1);
        EXPECT_EQ(p != nullptr, c.low_mode != 0) << c.low_mode;
        if (p != nullptr) {
            EXPECT_EQ(p->depth, c.depth);
        }
        eng::Rng after = eng::game_rng();
        eng::Rng expected = before;
        EXPECT_EQ(after.next_u64(), expected.next_u64())
            << "preset " << c.low_mode << ": the game's sequence is where it was";
    }
}

TEST_F(EffectObjects, ASpawnFlashSizesToItsTargetFollowsItAndFadesOverTwentyTicks) {
    // Defined here so that the target's width and height are known numbers. The flash is expected
    // at size 2 both ways, although the sprite is twice as wide as it is high.
    eng::SpriteInfo wide;
    wide.number = 9901;
    wide.name = "test_wide_target";
    wide.width = 290;
    wide.height = 145;
    wide.xorigin = 145;
    wide.yorigin = 72;
    run->assets.define_sprite(wide);
    test::effect_test_thing& target = thing(400, 240, 6);
    target.sprite_index = 9901;
    re_effect_spawn_call(thing(0, 0), target.id());
    // The spawn call's result is not used, so the flash is looked up by type. This finds the right
    // one only while no other exists, which also holds for the second flash because the first has
    // gone by then.
    eff_stage_spawn_obj* f = run->world.first<eff_stage_spawn_obj>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size_xscale, 2);
    EXPECT_EQ(f->size_yscale, 2);
    EXPECT_EQ(f->depth, 5);
    const eng::InstId id = f->id();
    target.x = 420;
    frames(19);
    ASSERT_TRUE(alive(id));
    EXPECT_EQ(f->x, 420);
    // The flash turns 4 degrees and grows by 0.025 a tick, so after 19 ticks it stands at 76
    // degrees and a scale of 1.475.
    EXPECT_NEAR(f->image_angle, 19 * 4, 1e-9);
    EXPECT_NEAR(f->image_xscale, 1 + 19 * 0.025, 1e-12);
    frames(1);
    EXPECT_FALSE(alive(id)) << "gone after 20 game ticks";

    re_effect_spawn_call(thing(0, 0), target.id());
    f = run->world.first<eff_stage_spawn_obj>();
    const eng::InstId held = f->id();
    re_set_game_speed(0);
    frames(5);
    EXPECT_EQ(f->image_alpha, 1) << "no fading while the game stands";
    // The clock is still stopped here, so the flash can only end because it followed its target
    // out of the view, not by fading.
    target.x = 2000;
    frames(2);
    EXPECT_FALSE(alive(held)) << "gone once out of the view";
    re_set_game_speed(60);

    // The champion's aura: behind its target, turning, gone with it.
    target.x = 400;
    auto* aura = run->world.create<eff_champ_effect_4>(0, 0);
    aura->target_id = target.id();
    // The event takes the size from the target, so `target_id` must be set first.
    aura->event_user(0);
    const eng::InstId aura_id = aura->id();
    EXPECT_EQ(aura->size_xscale, 2);
    frames(3);
    EXPECT_EQ(aura->x, 400);
    EXPECT_EQ(aura->depth, 7);
    // Three ticks at 2 degrees each.
    EXPECT_NEAR(aura->image_angle, 6, 1e-12);
    target.instance_destroy();
    frames(1);
    EXPECT_FALSE(alive(aura_id));
}

TEST_F(EffectObjects, TheAlertMarkShakesRightInPlaceAndLeftThenStillAndEndsAt60) {
    test::effect_test_thing& actor = thing(400, 240);
    auto* mark = run->world.create<eff_alert>(400, 200);
    mark->follow_id = actor.id();
    mark->offset_y = -40;
    // Fixes where the three-step shake starts, so that the expected side can be told from the tick
    // number alone.
    mark->shake_count = 0;
    const eng::InstId id = mark->id();
    for (int tick = 1; tick <= 12; ++tick) {
        frames(1);
        // The reach shrinks by 2 a tick and is 0 from tick 10 on. Worked through: tick 2 gives
        // -16, tick 3 gives 14, tick 4 gives 0, tick 5 gives -10 and tick 9 gives 2.
        const Real reach = tick < 10 ? 20 - 2.0 * tick : 0;
        const int turn = tick % 3;  // the counter, from 0
        const Real want = turn == 0 ? reach : (turn == 2 ? -reach : 0);
        EXPECT_NEAR(mark->shake_x, want, 1e-9) << "tick " << tick;
        EXPECT_EQ(mark->y, 200) << "tick " << tick;
    }
    // Together with the 12 ticks above this makes 59, the last tick in which the mark exists.
    frames(47);
    EXPECT_TRUE(alive(id));
    frames(1);
    EXPECT_FALSE(alive(id)) << "gone after 60 HUD ticks";

    auto* short_lived = run->world.create<eff_alert>(400, 200);
    short_lived->follow_id = actor.id();
    const eng::InstId short_id = short_lived->id();
    // The mark is removed in the very next frame, long before its own 60 ticks are over.
    actor.instance_destroy();
    frames(1);
    EXPECT_FALSE(alive(short_id)) << "gone with its actor";
}

TEST_F(EffectObjects, PurpleRingsReachTheirRadiiAsTheyVanish) {
    struct Case {
        int type;
        Real at_end;
    };
    // Type 1 grows with the sine of the phase, from 0 to about 303, and type 0 shrinks with the
    // cosine, from 350 to 175. The phase moves 3 a tick, so it is 57 after 19 ticks.
    for (const Case c : {Case{1, 350 * eng::dsin(60)}, Case{0, 350 * eng::dcos(60)}}) {
        auto* ring = run->world.create<dark_circle_eff_obj>(400, 240);
        ring->effect_type = c.type;
        ring->circle_size = 350;
        EXPECT_NEAR(ring->radius(), c.type == 1 ? 0 : 350, 1e-9);
        const eng::InstId id = ring->id();
        frames(19);
        ASSERT_TRUE(alive(id)) << c.type;
        EXPECT_NEAR(ring->radius(), c.type == 1 ? 350 * eng::dsin(57) : 350 * eng::dcos(57), 1e-9);
        // Its phase reaches 60 in the 20th tick, in which it goes.
        ring->effect_power = 60;
        // The phase was set by hand because the ring is gone by the end of the tick that reaches
        // 60; `radius()` works from the current phase and needs no frame.
        EXPECT_NEAR(ring->radius(), c.at_end, 1e-9) << c.type;
        frames(1);
        EXPECT_FALSE(alive(id)) << c.type;
    }
}

TEST_F(EffectObjects, ALightRaysOpacityPeaksAt45AndItsLengthAt90AsItGoes) {
    auto* ray = run->world.create<eff_light_line>(400, 240);
    // These three fields are fixed by the test, while the maxima are read back from the ray below,
    // so the checks hold whatever maxima it has.
    ray->effect_speed = 5;
    ray->angle_val = 100;
    ray->image_rotaion = -1;
    const eng::InstId id = ray->id();
    // Each tick draws from the phase it starts with, then adds 5.
    frames(10);
    // Ten ticks draw the phases 0, 5 and so on up to 45, and the index itself already stands at
    // 50.
    EXPECT_NEAR(ray->image_alpha, ray->alpha_max, 1e-12) << "phase 45";
    EXPECT_NEAR(ray->image_xscale, ray->xscale_max * eng::dcos(45), 1e-12);
    // The -1 in `image_rotaion` turns the whole angle round, the base of 100 included.
    EXPECT_NEAR(ray->image_angle, -(ray->angle_max * eng::dsin(45) + 100), 1e-9);
    // Eight more ticks bring the index to 90, but the last phase drawn is 85, so the peak has not
    // been shown yet.
    frames(8);
    EXPECT_DOUBLE_EQ(ray->effect_index, 90);
    // Held at phase 90 by a frozen game clock, it shows its peak length.
    re_set_game_speed(0);
    frames(1);
    EXPECT_NEAR(ray->image_yscale, ray->yscale_max, 1e-12);
    EXPECT_NEAR(ray->image_alpha, 0, 1e-12);
    EXPECT_NEAR(ray->image_xscale, 0, 1e-12);
    re_set_game_speed(60);
    // With the clock running again, the ray at phase 90 ends in the next tick.
    frames(1);
    EXPECT_FALSE(alive(id));
}

TEST_F(EffectObjects, DeathDustLandsOnAPlatformMetFromAboveAndBouncesOffAWall) {
    // A platform at y 300 and a wall standing on x 600..632.
    auto* platform = run->world.create<block_jt_0>(200, 300);
    platform->image_xscale = 20;
    auto* wall = run->world.create<block_0>(600, 0);
    wall->image_yscale = 15;

    // The two pieces are kept apart so that each meets one obstacle: this one drops straight onto
    // the platform, the other flies sideways at 8 px a frame towards the wall 40 px away.
    auto* falling = run->world.create<eff_deathdust>(300, 250);
    falling->image_angle = 0;
    falling->wspeed = 0;
    falling->sspeed = 0;
    auto* bouncing = run->world.create<eff_deathdust>(560, 100);
    bouncing->image_angle = 0;
    bouncing->wspeed = -2;
    bouncing->sspeed = 8;
    const Real rest = falling->item_time_max;
    const eng::InstId fid = falling->id();
    bool bounced = false;
    // `item_time` keeps its starting value until the piece rests, so the first change marks the
    // landing. The limit of 40 frames keeps a piece that never lands from looping for ever.
    for (int i = 0; i < 40 && falling->item_time == rest; ++i) {
        frames(1);
        if (bouncing->sspeed < 0) bounced = true;
    }
    ASSERT_TRUE(alive(fid));
    // Moved to contact a whole pixel at a time.
    EXPECT_LE(falling->bbox_bottom(), platform->bbox_top()) << "rests on the platform";
    // With the check above, this pins the lower edge to less than one pixel over the platform's
    // top.
    EXPECT_GT(falling->bbox_bottom(), platform->bbox_top() - 1);
    EXPECT_EQ(falling->wspeed, 0);
    // The landing frame already counts as the first frame of rest.
    EXPECT_EQ(falling->item_time, rest - 1);
    EXPECT_FALSE(platform->solid) << "the platform is solid only for the piece's step";
    EXPECT_TRUE(bounced);
    EXPECT_EQ(bouncing->sspeed, -8) << "back with the same speed";
    EXPECT_LT(bouncing->bbox_right(), wall->bbox_left() + 1);

    // A piece rising through the platform from below passes it.
    auto* rising = run->world.create<eff_deathdust>(300, 320);
    // Starts below the platform's top and moves up 10 px in its first frame; its untouched
    // `item_time` shows that it has not come to rest there.
    rising->wspeed = -10;
    frames(1);
    EXPECT_LT(rising->y, 320);
    EXPECT_EQ(rising->item_time, rising->item_time_max);

    // Resting, it counts its frames down (one went by with the rising
    // piece), then fades 0.1 a frame.
    const int count = g2().death_dust_count;
    // Two frames of rest are already used, one on landing and one with the rising piece, so this
    // brings the countdown to exactly 0 with the fade not yet begun.
    frames(static_cast<int>(rest) - 2);
    EXPECT_EQ(falling->item_time, 0);
    EXPECT_EQ(falling->image_alpha, 1);
    // Ten steps of 0.1 bring the opacity to about 0 with the piece still there; the eleventh frame
    // removes it and takes one off the global count.
    frames(10);
    EXPECT_TRUE(alive(fid));
    frames(1);
    EXPECT_FALSE(alive(fid));
    EXPECT_EQ(g2().death_dust_count, count - 1);
}

TEST_F(EffectObjects, DeathDustAndRaysTakeTheirRollsFromTheEffectsGeneratorNotTheGames) {
    struct Case {
        const char* name;
        int low_mode, live;
    };
    for (const Case c : {Case{"low at the cap: none made", 0, 15}, Case{"middle: 2-5", 1, 0}}) {
        g2().low_mode = c.low_mode;
        // The count is set by hand and no such pieces exist; the burst goes by this number when it
        // decides whether there is room for more.
        g2().death_dust_count = c.live;
        // Covers the burst and the ray together: a single game roll taken by either would shift
        // the next value drawn from the copy.
        const eng::Rng before = eng::game_rng();
        death_dust_burst(400, 240, 3);
        run->world.create<eff_light_line>(400, 240);
        eng::Rng after = eng::game_rng();
        eng::Rng expected = before;
        EXPECT_EQ(after.next_u64(), expected.next_u64()) << c.name;
    }
}

TEST_F(EffectObjects, ACastingCircleFollowsTurnsAndEndsWithItsCreatorsAction) {
    // The circle asks the actors whether its creator acts; here a flag does.
    const auto saved = effect_actor_reads().acting;
    bool acting = true;
    // The lambda refers to the local flag, so the hook must not stay in place after this test; the
    // saved one is put back at the end.
    effect_actor_reads().acting = [&acting](const eng::Instance&) { return acting; };
    test::effect_test_thing& caster = thing(400, 240);
    // The offset is worked out from the positions at creation: 410 less the caster's 400 gives 10,
    // which is then kept when the caster moves to 500. The -1 after the 360 turns the width to
    // -1.5.
    eff_magic_circle_obj* c =
        re_effect_magic_call(caster, 255, 410, 250, 60, 0, 90, 1.5, 1, 10, 360, -1, caster.id());
    ASSERT_NE(c, nullptr);
    const eng::InstId first = c->id();
    EXPECT_EQ(c->image_xscale, -1.5);
    EXPECT_EQ(c->image_blend_0, 255);
    EXPECT_EQ(c->x_offset, 10);
    caster.x = 500;
    // The phase moves 10 a tick, so the change of depth falls between tick 4 (40) and tick 5 (50).
    frames(4);
    EXPECT_EQ(c->x, 510);
    EXPECT_EQ(c->depth, 0) << "phase 40: behind";
    EXPECT_NEAR(c->image_alpha, std::fabs(eng::dsin(80)), 1e-12);
    frames(1);
    EXPECT_EQ(c->depth, -3) << "phase 50: in front";
    acting = false;
    frames(1);
    EXPECT_FALSE(alive(first)) << "its creator stopped acting";

    // Must be true again before the second circle is made, so that only the loss of the caster can
    // end it.
    acting = true;
    const eng::InstId second =
        re_effect_magic_call(caster, 255, 400, 240, 0, 0, 90, 1, 1, 10, 360, 1, -1)->id();
    caster.instance_destroy();
    frames(1);
    EXPECT_FALSE(alive(second)) << "its creator is gone";
    effect_actor_reads().acting = saved;
}

TEST_F(EffectObjects, TheBuffVisualsCountDownAndTheAttackAuraBurstsEveryThirdTick) {
    auto* flow = run->world.create<parent_buff>(0, 0);
    // The time counts down first: 1 is left after the first tick, and the second reaches 0 and
    // sets the speed and its friction.
    flow->time = 2;
    frames(1);
    EXPECT_EQ(flow->wspeed, 0);
    frames(1);
    EXPECT_EQ(flow->wspeed, -3) << "run out: it starts to rise";
    EXPECT_EQ(flow->wspeed_friction, 0.15);

    test::effect_test_thing& target = thing(400, 240);
    target.sprite_index = run->assets.find_sprite("mask_pc_spr");
    auto* atk = run->world.create<buff_atk>(0, 0);
    EXPECT_EQ(atk->buff_id, 0);
    atk->target_id = target.id();
    atk->time = 9;
    const eng::InstId atk_id = atk->id();
    const int front = g2().part_system_front;
    // Empties the shared front system, so that the count below holds only what the aura adds from
    // here on.
    run->particles.system_clear(front);
    frames(1);  // 9: a burst
    frames(2);  // 8, 7: none
    frames(1);  // 6: a burst
    // One particle for each of the two bursts, at times 9 and 6; the first must still be alive
    // three frames later.
    EXPECT_EQ(run->particles.particle_count(front), 2);
    // The event only asks for the end. The aura has time left, so its removal in the next frame
    // comes from this call.
    atk->event_user(0);
    frames(1);
    EXPECT_FALSE(alive(atk_id)) << "ended at the next step";

    auto* orphan = run->world.create<buff_atk>(0, 0);
    orphan->target_id = eng::kNoone;
    // Plenty of time is left, so the missing target is the only reason for it to go in its first
    // frame.
    orphan->time = 30;
    const eng::InstId orphan_id = orphan->id();
    frames(1);
    EXPECT_FALSE(alive(orphan_id)) << "gone without its target";
}

}  // namespace
}  // namespace vm
