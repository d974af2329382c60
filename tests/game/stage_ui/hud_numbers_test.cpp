/*
 * Steps the floating feedback of a fight tick by tick and checks the fields of each piece together
 * with the texts and sprites it draws. Pieces are made by the game's request functions. Damage
 * numbers are separate instances, while a repeated combo or gold request goes to the counter
 * already there and restarts its animation. Pieces destroy themselves when their time is over, so
 * the tests look them up again after running frames. frame_making is used where the drawing of the
 * very first frame counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/items/gold_booking.h"
#include "game/stage_ui/hud_combo.h"
#include "game/stage_ui/hud_num_coin.h"
#include "game/stage_ui/hud_num_exp.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/stage_ui/hud_number.h"
#include "tests/game/stage_ui/hud_feedback.h"

namespace vm {
namespace {

using HudNumbers = test::HudFeedback;

// Gives null once no number is left, which is how the tests see that one has faded out.
sys_hud_num* number(eng::Runtime& r) {
    return r.world.first<sys_hud_num>();
}

TEST_F(HudNumbers, AFloatingNumberHoldsThenRisesOrArcsAndFades) {
    // Frames after the one that made the number; y is its offset from the
    // spot it was made at.
    struct Seen {
        int frame;
        bool alive;
        eng::Real y, alpha;
    };
    struct Case {
        int flow;
        std::vector<Seen> seen;
    };
    // With k ticks after the hold, flow 0 has risen 6k - 0.15k(k - 1): 11.7 for k = 2 and 62.7 for
    // k = 19. Flow 1 takes gravity off before each move, so after n frames it is 8n - 0.2n(n + 1)
    // up: 7.6 for 1, 76 for 20, where it turns, and 58 for 29.
    const Case cases[] = {
        // Still for the 20-tick hold; then up 6 px a tick slowing by 0.3 a
        // tick, fading 0.05 a tick: about 60 px and gone 20 ticks later.
        {0,
         {{20, true, 0, 1},
          {21, true, -6, 0.95},
          {22, true, -11.7, 0.9},
          {39, true, -62.7, 0.05},
          {40, false, 0, 0}}},
        // Up at 8 px a tick at once, back down under gravity 0.4 a frame;
        // after the hold it fades 0.1 a tick.
        {1,
         {{1, true, -7.6, 1},
          {20, true, -76, 1},
          {21, true, -75.6, 0.9},
          {29, true, -58, 0.1},
          {31, false, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        run().world.destroy_type<sys_hud_num>();
        re_hud_number_create(400, 300, kNumberNormal, c.flow, 1, 1, 25);
        sys_hud_num* n = number(run());
        ASSERT_NE(n, nullptr);
        n->sspeed = 0;  // flow 1's sideways speed is random
        int at = 0;
        for (const Seen& s : c.seen) {
            // Rows hold absolute frames, so only the gap from the row before is run: 20, 1, 1, 17
            // and 1 for flow 0.
            frames(s.frame - at);
            at = s.frame;
            SCOPED_TRACE(s.frame);
            n = number(run());
            ASSERT_EQ(n != nullptr, s.alive);
            if (!s.alive) continue;
            EXPECT_EQ(n->x, 400);
            EXPECT_NEAR(n->y - 300, s.y, 1e-6);
            EXPECT_NEAR(n->image_alpha, s.alpha, 1e-6);
        }
    }
}

TEST_F(HudNumbers, AnArcGoesSidewaysAtItsRandomSpeedSlowingToAStop) {
    re_hud_number_create(400, 300, kNumberNormal, 1, 1, 1, 25);
    sys_hud_num* n = number(run());
    ASSERT_NE(n, nullptr);
    EXPECT_GE(n->sspeed, -2);
    EXPECT_LE(n->sspeed, 2);
    // Once its range is checked, the random speed is replaced by its largest value to make the
    // path exact.
    n->sspeed = 2;
    frames(1);
    // The move comes before the loss: the first tick goes the full 2 px and leaves 1.95 for the
    // next.
    EXPECT_DOUBLE_EQ(n->x, 402);
    EXPECT_DOUBLE_EQ(n->sspeed, 1.95);
    frames(19);
    // 2 + 1.95 + ... + 1.05 in 20 ticks, losing 0.05 a tick.
    EXPECT_NEAR(n->x, 430.5, 1e-6);
    EXPECT_NEAR(n->sspeed, 1, 1e-9);
}

TEST_F(HudNumbers, ANumberSettlesToItsScaleAndIsDrawnWhiteForItsFirstTenTicks) {
    struct Case {
        eng::Real factor, size;
        eng::Real start, settled;
        int settle_ticks;
    };
    // Size 1 settles from 1.5 to 0.8 in 14 ticks; a critical (factor 1.2,
    // size 1.5) starts at 2.25 and is drawn at 2.7.
    const Case cases[] = {{1, 1, 1.5, 0.8, 14}, {1.2, 1.5, 2.25, 0.8, 29}};
    // Both cases come to 0.05 a tick: (1.5 - 0.8) / 0.05 = 14 and (2.25 - 0.8) / 0.05 = 29. The
    // size sets the start and not the settled scale.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // The case before ends 17 ticks into its number's 20-tick hold, so that number is still
        // alive, and both number() and texts() would find it.
        run().world.destroy_type<sys_hud_num>();
        frame_making(
            [&] { re_hud_number_create(400, 300, kNumberNormal, 0, c.factor, c.size, 7); });
        sys_hud_num* n = number(run());
        ASSERT_NE(n, nullptr);
        EXPECT_DOUBLE_EQ(n->image_xscale, c.start);
        auto drawn = texts("7");
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_DOUBLE_EQ(drawn[0].xscale, c.start * c.factor);
        EXPECT_TRUE(white(drawn[0]));
        EXPECT_EQ(drawn[0].state.font, g2().normal_number_fnt);
        for (int tick = 1; tick <= 10; ++tick) {
            frames(1);
            drawn = texts("7");
            ASSERT_EQ(drawn.size(), 1u);
            // The frame that made the number and ticks 1 to 9 are the ten white draws; tick 10 is
            // the first in plain colour.
            EXPECT_EQ(white(drawn[0]), tick < 10) << tick;
        }
        // Ten ticks have run, so this stops one short of settling: 14 - 11 = 3 more reach tick 13,
        // where the scale is still 0.85.
        frames(c.settle_ticks - 11);
        EXPECT_GT(n->image_xscale, c.settled + 0.01);
        frames(1);
        EXPECT_NEAR(n->image_xscale, c.settled, 1e-9);
        frames(3);
        EXPECT_NEAR(n->image_xscale, c.settled, 1e-9);
        EXPECT_NEAR(texts("7")[0].xscale, c.settled * c.factor, 1e-9);
    }
}

TEST_F(HudNumbers, ANewerNumberIsDrawnInFrontOfAnOlderOne) {
    re_hud_number_create(400, 300, kNumberNormal, 0, 1, 1, 1);
    frames(5);
    re_hud_number_create(400, 300, kNumberNormal, 0, 1, 1, 2);
    frames(1);
    const auto drawn = draws(eng::DrawOp::text);
    std::vector<std::string> order;
    for (const eng::DrawCmd& d : drawn)
        if (d.text == "1" || d.text == "2") order.push_back(d.text);
    // Commands are kept in drawing order and a later draw covers an earlier one, so the newer "2"
    // has to come last.
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));
}

// A monster's box that lands one hit of 10 on the player.
void hit_player(eng::Runtime& r, const sys_entity& player) {
    const eng::InstId id = re_entity_create(player.x + 20, player.y, 1002, 1, 0, -1);
    auto* monster = r.world.get<sys_entity>(id);
    auto* b = r.world.create<sys_deter>(monster->x, monster->y);
    b->d_id_creater = monster->id();
    b->d_tid_creater = 1;
    b->d_trans_shape = 1;
    b->d_trans_x_scale = b->d_trans_y_scale = 500;
    b->d_target_max = 10;
    b->d_type_team = kTeamOthers;
    b->d_caster_stat = 1;
    b->d_target_damage = 10;
    // The fields must be complete before the events are raised. Raising both by hand lands the hit
    // inside this call, so a test can check its effect without running a frame.
    b->event_user(0);
    b->event_user(4);
    // Removed only after the hit, which names it as its creator, and before it can take part in
    // the frames that follow.
    monster->instance_destroy();
}

TEST_F(HudNumbers, TheComboCounterSlidesInOnEveryHitAndSquashes90TicksAfterTheLast) {
    sys_entity& player = controlled();
    player.e_stiff = -1;
    // Enough HP for the player to outlive the hit of 10 further down.
    player.e_status_1[0] = player.e_status_1[1] = 10000;
    global2& g = g2();
    g.record = 1;
    g.stage_score[2][2] = 0;

    re_hud_combo_create(-1, 1);
    sys_hud_num_combo* combo = first<sys_hud_num_combo>();
    ASSERT_NE(combo, nullptr);
    const eng::Real rest = g.device_w - 120;
    frames(1);
    // 60 px in from the right, fast at first: (1 - 0.1)^2 of it after a tick.
    EXPECT_NEAR(combo->dx, rest + 60 * 0.81, 1e-9);
    EXPECT_NEAR(combo->image_alpha, 0.1, 1e-9);
    // After ten ticks of 0.1 the slide is over: (1 - 1)^2 leaves nothing of the 60 px.
    frames(9);
    EXPECT_NEAR(combo->dx, rest, 1e-9);
    frames(40);
    re_hud_combo_create(-1, 1);  // 50 ticks after the first
    EXPECT_EQ(first<sys_hud_num_combo>(), combo);
    EXPECT_EQ(combo->value, 2);
    EXPECT_EQ(g.stage_score[2][2], 2);
    frames(1);
    EXPECT_NEAR(combo->dx, rest + 60 * 0.81, 1e-9) << "slides in again";
    // 1 + 89 makes 90 ticks since the second hit, the last at full height. The 50 ticks before
    // that hit no longer count, so the hold was started afresh.
    frames(89);
    EXPECT_EQ(combo->image_yscale, 1);
    frames(1);
    // The hold is over: flatter and wider each tick, gone below 0.
    EXPECT_NEAR(combo->image_yscale, 0.8, 1e-9);
    EXPECT_NEAR(combo->image_xscale, 1.1, 1e-9);
    // The height loses 0.2 a tick and is down to about 0 after these four, with the counter still
    // there; the next tick takes it below.
    frames(4);
    EXPECT_EQ(count<sys_hud_num_combo>(), 1);
    frames(1);
    EXPECT_EQ(count<sys_hud_num_combo>(), 0);

    // A hit on the player in between ends the chain; the next hit starts at 1
    // and the best combo stays what the chain reached.
    g.stage_score[2][2] = 0;
    re_hud_combo_create(-1, 1);
    frames(25);
    hit_player(run(), player);
    EXPECT_EQ(count<sys_hud_num_combo>(), 0);
    // 25 + 25 frames are well inside the 90-tick hold. Without the hit on the player the next
    // request would have raised the count to 2.
    frames(25);
    re_hud_combo_create(-1, 1);
    combo = first<sys_hud_num_combo>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->value, 1);
    // A chain of one is not entered as a best combo. Both chains since the reset stopped at 1, so
    // the 0 stands.
    EXPECT_EQ(g.stage_score[2][2], 0);
}

TEST_F(HudNumbers, TheGoldCounterCountsUpEveryThreeTicksWaitsAndFadesAndABumpCountsOnlyTheNewGold) {
    controlled();
    // The amounts the counter shows over the next ticks.
    const auto counted = [this](const sys_hud_num_coin& c, int ticks) {
        // Records a value only when it changes, so the ticks between two steps leave no entry.
        std::vector<eng::Real> shown;
        for (int i = 0; i < ticks; ++i) {
            const eng::Real before = c.past_gold;
            frames(1);
            if (c.past_gold != before) shown.push_back(c.past_gold);
        }
        return shown;
    };
    re_get_coin(nullptr, 150);
    sys_hud_num_coin* c = first<sys_hud_num_coin>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->past_gold, 0);
    EXPECT_EQ(c->image_xscale, 1.5);
    run().audio.clear_calls();
    frames(1);
    EXPECT_EQ(c->past_gold, 89);
    const std::vector<eng::Real> rest = counted(*c, 39);
    // The step depends on the gap left. 150 takes 89 on frame 1; the remaining 61 goes down by
    // nines to 7 in six steps, then by ones in seven. That is 14 steps, 3 ticks apart, the last on
    // frame 40.
    EXPECT_EQ(rest, (std::vector<eng::Real>{98, 107, 116, 125, 134, 143, 144, 145, 146, 147, 148,
                                            149, 150}));
    int ticks = 0;
    for (const std::string& call : run().audio.calls())
        if (call.rfind("play ", 0) == 0) ++ticks;
    EXPECT_EQ(ticks, 14) << "a coin tick with every step";

    // The total shows at frame 40 and the 60-tick wait starts the next one;
    // then it fades from 2, 0.025 a tick: opaque for 40 more ticks, gone 40
    // after that.
    frames(59);
    EXPECT_EQ(c->close_check, 1);
    frames(1);
    EXPECT_EQ(c->close_check, 2);
    // Sixty ticks of fading bring the alpha to about 2 - 60 * 0.025 = 0.5, between the two bounds
    // below.
    frames(60);
    ASSERT_EQ(first<sys_hud_num_coin>(), c);
    EXPECT_LT(c->image_alpha, 1);
    EXPECT_GT(c->image_alpha, 0);

    // 20 more while it fades: full size and opacity, 150 shown, then 20 counted.
    re_get_coin(nullptr, 20);
    EXPECT_EQ(c->past_gold, 150);
    EXPECT_EQ(c->image_alpha, 2);
    EXPECT_EQ(c->image_xscale, 1.5);
    EXPECT_EQ(c->close_check, 0);
    // Gaps of 20 and 11 take 9 each and the last 2 go by ones: four steps in 12 ticks.
    EXPECT_EQ(counted(*c, 12), (std::vector<eng::Real>{159, 168, 169, 170}));
    // The wait of 60 and the fade of 80 need 140 ticks, so 200 see the counter out.
    frames(200);
    EXPECT_EQ(count<sys_hud_num_coin>(), 0);
}

TEST_F(HudNumbers, TheGoldCounterStepsByTheGapThatIsLeft) {
    struct Case {
        eng::Real gap, step;
    };
    // Steps are taken only when the gap is above the limit.
    const Case cases[] = {{1001, 789}, {1000, 89}, {101, 89}, {100, 9}, {11, 9}, {10, 1}, {1, 1}};
    controlled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // A counter left alive would take the next amount as a bump, and the gap under test would
        // not start from 0.
        run().world.destroy_type<sys_hud_num_coin>();
        re_get_coin(nullptr, static_cast<int>(c.gap));
        frames(1);
        EXPECT_EQ(first<sys_hud_num_coin>()->past_gold, c.step);
    }
}

TEST_F(HudNumbers, TheGoldCounterRidesAboveTheControlledActorAndGoesWithIt) {
    sys_entity& actor = controlled();
    re_get_coin(nullptr, 5);
    frames(1);
    sys_hud_num_coin* c = first<sys_hud_num_coin>();
    ASSERT_NE(c, nullptr);
    const eng::View& v = run().rooms.view();
    // Room coordinates become screen coordinates by taking off the view's corner and then scaling.
    // The 100 px lift is added after the scaling, so it does not change with the view's scale.
    EXPECT_DOUBLE_EQ(c->x, (actor.x - v.x) * g2().x_view_scale_ratio);
    EXPECT_DOUBLE_EQ(c->y, (actor.y - v.y) * g2().y_view_scale_ratio - 100);
    actor.instance_destroy();
    frames(1);
    EXPECT_EQ(count<sys_hud_num_coin>(), 0);
}

TEST_F(HudNumbers, APopFlashesWhiteSettlesHoldsAndSquashesAway) {
    // The scale falls from 1.5 by 0.05 a tick and stops at 1 on frame 10; the shake falls from 12
    // by 0.5, reaching 0 on frame 24. From frame 36 the pop widens by 0.1 and flattens by 0.2 a
    // tick, so its height would be used up on frame 40.
    struct Seen {
        int frame;
        bool alive, white;
        eng::Real xscale, yscale, shake;
    };
    // Frame 0 made it; the flash and the hold count frames, the rest ticks.
    const Seen seen[] = {
        {0, true, true, 1.5, 1.5, 12},     {4, true, true, 1.3, 1.3, 10},
        {5, true, false, 1.25, 1.25, 9.5}, {10, true, false, 1, 1, 7},
        {35, true, false, 1, 1, 0},        {36, true, false, 1.1, 0.8, 0},
        {39, true, false, 1.4, 0.2, 0},    {40, false, false, 0, 0, 0},
    };
    frame_making([] {
        sys_hud_num_msg* pop = re_hud_number_msg_create(400, 300, 1, "Burn", 12);
        // As the status pop sets them after the request.
        pop->image_blend = 255;
        // Set within the step that made the pop, so even the draw of frame 0 already has the
        // colour and scale.
        pop->text_xscale = pop->text_yscale = 1.2;
    });
    int at = 0;
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.frame);
        frames(s.frame - at);
        at = s.frame;
        sys_hud_num_msg* pop = first<sys_hud_num_msg>();
        ASSERT_EQ(pop != nullptr, s.alive);
        if (!s.alive) continue;
        EXPECT_NEAR(pop->image_xscale, s.xscale, 1e-9);
        EXPECT_NEAR(pop->image_yscale, s.yscale, 1e-9);
        EXPECT_EQ(pop->shake_val, s.shake);
        const auto drawn = texts("Burn");
        ASSERT_EQ(drawn.size(), 5u) << "four black copies around, then the text";
        for (const eng::DrawCmd& d : drawn) {
            EXPECT_EQ(white(d), s.white);
            EXPECT_NEAR(d.xscale, s.xscale * 1.2, 1e-9);
            EXPECT_EQ(d.state.font, g2().FONT_BUFFNAME_16);
        }
        const eng::Real around[4][2] = {{0, -2}, {0, 2}, {-2, 0}, {2, 0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(drawn[i].state.colour, eng::kBlack);
            // Measured from the text itself and not from 400, because the shake moves all five
            // draws together.
            EXPECT_EQ(drawn[i].x - drawn[4].x, around[i][0]);
            EXPECT_EQ(drawn[i].y - drawn[4].y, around[i][1]);
        }
        // The caller's colour at the top fading to white at the bottom.
        EXPECT_EQ(drawn[4].corners,
                  (std::array<eng::Colour, 4>{255, 255, eng::kWhite, eng::kWhite}));
        // The shake is known only by its limit. With shake_val at 0, from the row of frame 35 on,
        // the text has to be exactly at 400.
        EXPECT_LE(std::abs(drawn[4].x - 400), s.shake);
    }
}

TEST_F(HudNumbers, ACriticalBadgeIsAFrameOfThePopImageInThePopsColour) {
    // A third argument of 0 makes the pop an image, with the fourth as its frame; the test above
    // passes 1 and a text.
    frame_making([] { re_hud_number_msg_create(400, 300, 0, 0, 12); });
    // Five frames are past the white flash and bring the scale to 1.5 - 5 * 0.05 = 1.25.
    frames(5);
    const auto badge = sprites("i_info_num_msg_spr");
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0].frame, 0);
    EXPECT_FALSE(white(badge[0]));
    EXPECT_EQ(badge[0].colour, eng::kWhite);
    EXPECT_DOUBLE_EQ(badge[0].xscale, 1.25);
}

TEST_F(HudNumbers, TheExperienceLabelFadesInHoldsSixtyTicksAndFlattensAway) {
    struct Seen {
        int tick;
        bool alive;
        eng::Real alpha, yscale;
    };
    // The alpha gains 0.2 a tick and is full at tick 5. From tick 61 alpha and height lose 0.2 a
    // tick and reach 0 at 65, where the label still exists; it goes on the tick after.
    const Seen seen[] = {{1, true, 0.2, 1},    {5, true, 1, 1},  {60, true, 1, 1},
                         {61, true, 0.8, 0.8}, {65, true, 0, 0}, {66, false, 0, 0}};
    re_hud_exp_create(400, 300, 40, eng::kNoone);
    int at = 0;
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.tick);
        frames(s.tick - at);
        at = s.tick;
        sys_hud_num_exp* label = first<sys_hud_num_exp>();
        ASSERT_EQ(label != nullptr, s.alive);
        if (!s.alive) continue;
        EXPECT_NEAR(label->image_alpha, s.alpha, 1e-9);
        EXPECT_NEAR(label->image_yscale, s.yscale, 1e-9);
    }
}

TEST_F(HudNumbers, TheExperienceLabelClimbsByItselfOrRidesOnItsTargetsHead) {
    re_hud_exp_create(400, 300, 40, eng::kNoone);
    sys_hud_num_exp* label = first<sys_hud_num_exp>();
    frames(30);
    // 4 px a frame losing 0.2 a frame, the loss taken before each move: 38
    // px in 19 frames, then still.
    EXPECT_NEAR(label->y, 300 - 38, 1e-9);
    // The icon and the value centred on the point, the shadow under the value.
    const eng::Real icon_w = label->getexp_size;
    ASSERT_GT(icon_w, 0);
    const auto value = texts("40");
    ASSERT_EQ(value.size(), 1u);
    EXPECT_EQ(value[0].state.font, g2().exp_number_fnt);
    EXPECT_EQ(value[0].state.valign, eng::VAlign::middle);
    const eng::View& v = run().rooms.view();
    const eng::Real px = (400 - v.x) * g2().x_view_scale_ratio;
    // The pair begins c_length to the left of the point: first the icon, icon_w wide, then the
    // value. The icon is placed by its middle, hence the half width further down.
    EXPECT_NEAR(value[0].x, px - label->c_length + icon_w, 1e-9);
    const auto icon = sprites("i_info_getexp_spr");
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_NEAR(icon[0].x, px - label->c_length + icon_w / 2, 1e-9);
    const auto shadow = sprites("sys_dec_shadow_spr");
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_NEAR(shadow[0].xscale, label->c_length * 0.1, 1e-9);
    EXPECT_EQ(shadow[0].alpha, 0.8);

    run().world.destroy_type<sys_hud_num_exp>();
    sys_entity& head = controlled();
    // With a target the position passed in is not used: 0, 0 here, yet the label is found at the
    // actor's x and the top of its box.
    re_hud_exp_create(0, 0, 40, head.id());
    frames(1);
    label = first<sys_hud_num_exp>();
    EXPECT_EQ(label->x, head.x);
    EXPECT_EQ(label->y, head.bbox_top());
}

TEST_F(HudNumbers, TheComboCounterDrawsItsImageRibbonAndCountOnlyWhileTheHudShows) {
    // A first argument of 0 gives the count its ribbon, -1 takes it away.
    re_hud_combo_create(0, 1);
    re_hud_combo_create(0, 1);
    // Past the ten-tick slide and well inside the 90-tick hold.
    frames(20);
    const sys_hud_num_combo* combo = first<sys_hud_num_combo>();
    const auto image = sprites("i_info_combo_spr");
    ASSERT_EQ(image.size(), 1u);
    EXPECT_EQ(image[0].x, combo->dx);
    EXPECT_EQ(image[0].y, 96);
    const auto ribbon = sprites("i_info_combo_m_spr");
    ASSERT_EQ(ribbon.size(), 1u);
    EXPECT_EQ(ribbon[0].y, 96 - 25);
    const auto count = texts("2");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].x, combo->dx - 80);
    EXPECT_EQ(count[0].state.halign, eng::HAlign::right);
    EXPECT_EQ(count[0].state.font, g2().combo_number_fnt);

    re_hud_combo_create(-1, 1);  // a grounded hit clears the ribbon
    // Hiding the HUD does not end the counter: it is drawn again once the view is back at 2.
    g2().interface_view = 0;
    frames(1);
    EXPECT_TRUE(sprites("i_info_combo_spr").empty());
    EXPECT_TRUE(texts("3").empty());
    g2().interface_view = 2;
    frames(1);
    EXPECT_EQ(sprites("i_info_combo_spr").size(), 1u);
    EXPECT_TRUE(sprites("i_info_combo_m_spr").empty());
}

TEST_F(HudNumbers, TheGoldCounterDrawsItsNumberEndingBeforeItsIcon) {
    controlled();
    re_get_coin(nullptr, 5);
    // Five steps of 1, three ticks apart, have shown the whole 5 by frame 13, and the 60-tick wait
    // keeps the fade from starting yet.
    frames(20);
    const sys_hud_num_coin* c = first<sys_hud_num_coin>();
    const auto icon = sprites("item_gold_spr");
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_DOUBLE_EQ(icon[0].x, c->x + c->c_length);
    EXPECT_DOUBLE_EQ(icon[0].xscale, 0.75 * c->image_xscale);
    const auto number = texts("5");
    ASSERT_EQ(number.size(), 1u);
    // The text is right-aligned, so x is where the number ends, gold_spr_size - 14 to the left of
    // the icon's x; more digits grow away from the icon.
    EXPECT_DOUBLE_EQ(number[0].x, c->x + c->c_length - (c->gold_spr_size - 14));
    EXPECT_DOUBLE_EQ(number[0].xscale, 0.8 * c->image_xscale);
    EXPECT_EQ(number[0].state.halign, eng::HAlign::right);
    EXPECT_EQ(number[0].state.font, g2().item_number_fnt);
}

}  // namespace
}  // namespace vm
