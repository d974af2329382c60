/*
 * Checks the functions through which the game asks for HUD elements: floating numbers, labels, the
 * combo counter, HP bars, messages, banners and the title card. A test makes a request and
 * inspects the instance it leaves in the world, through the returned pointer or by type. Some
 * requests make a new instance, while others find a live one and restart, refill or queue behind
 * it. Hiding the HUD stops the numbers and labels but not the other requests.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/global2.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_combo.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/stage_ui/hud_hpbar.h"
#include "game/stage_ui/hud_num_exp.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/stage_ui/hud_number.h"
#include "game/stage_ui/hud_stage_dec.h"
#include "game/text/languages.h"
#include "tests/game/stage_ui/hud_fixture.h"

namespace vm {
namespace {

// The stage may already hold elements of these types. They are removed before a test starts, so
// that counts begin at zero and first() finds the one the test asked for.
class HudRequests : public test::HudStage {
  protected:
    void SetUp() override {
        test::HudStage::SetUp();
        for (eng::TypeId t : {eng::type_of<sys_hud_num>(), eng::type_of<sys_hud_num_msg>(),
                              eng::type_of<sys_hud_num_exp>(), eng::type_of<sys_hud_num_combo>(),
                              eng::type_of<sys_hud_hpbar>(), eng::type_of<sys_hud_game_msg>(),
                              eng::type_of<sys_hud_game_hmsg>(), eng::type_of<sys_hud_stagedec>()})
            run().world.destroy_type(t);
    }
};

TEST_F(HudRequests, PopsAndLabelsAreMadeOnlyWhileTheHudIsNotHiddenTheRestAlways) {
    for (const int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        // Setting up again gives each view a stage without the elements of the pass before, which
        // the counts of exactly one depend on.
        SetUp();
        g2().interface_view = view;
        const bool made = view != 0;
        re_hud_number_create(100, 100, 1, 0, 1, 1, 25);
        EXPECT_EQ(count<sys_hud_num>(), made ? 1 : 0);
        EXPECT_EQ(re_hud_number_msg_create(100, 100, 0, 0, 12) != nullptr, made);
        EXPECT_EQ(re_hud_number_msg_create(100, 100, 1, "Burn", 12) != nullptr, made);
        EXPECT_EQ(re_hud_exp_create(100, 100, 40, eng::kNoone) != nullptr, made);

        re_hud_combo_create(-1, 1);
        EXPECT_EQ(count<sys_hud_num_combo>(), 1);
        // The bar request takes the holder's id variable, here a local one that holds no bar, so a
        // new bar is made.
        eng::InstId g_id = eng::kNoone;
        EXPECT_NE(
            re_hud_gage(eng::kNoone, g_id, 0, 120, 5, 10, 0, 0, 0, 0, 64, 1, -100, eng::kNoone),
            nullptr);
        re_hud_game_msg(0, "Warning", 255, 0);
        EXPECT_EQ(count<sys_hud_game_msg>(), 1);
        EXPECT_NE(re_hud_game_hmsg(0, "Boss", eng::kWhite, 1118498, 255, 1, 120), nullptr);
        EXPECT_NE(re_hud_stage_dec(0, "Act 1", "1-1", eng::kWhite), nullptr);
    }
}

TEST_F(HudRequests, FloatingNumbersTakeTheirStylesFontAndScale) {
    struct Case {
        int style;
        int global2::*font;
    };
    // Style 9 has no font of its own and falls back to the normal one.
    const Case cases[] = {{1, &global2::normal_number_fnt}, {2, &global2::heal_number_fnt},
                          {3, &global2::mpheal_number_fnt}, {4, &global2::damage_number_fnt},
                          {5, &global2::skill_number_fnt},  {9, &global2::normal_number_fnt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        re_hud_number_create(100, 200, c.style, 1, 1.2, 1.5, 30);
        auto* n = run().world.first<sys_hud_num>();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->font, g2().*c.font);
        EXPECT_EQ(n->value, "30");
        EXPECT_EQ(n->flow_type, 1);
        EXPECT_EQ(n->image_scale_facter, 1.2);
        // The requested scale of 1.5 gives an image_xscale of 1.5 * 1.5 = 2.25; the factor 1.2 is
        // only stored here.
        EXPECT_DOUBLE_EQ(n->image_xscale, 2.25);
        // The number is removed so that first() finds the next style's number and not this one.
        run().world.destroy(n->id());
    }
}

TEST_F(HudRequests, AnExperienceLabelFollowsItsTargetOrRisesByItsOwnMotion) {
    const sys_entity& a = actor(300);
    auto* follows = re_hud_exp_create(300, 200, 393, a.id());
    ASSERT_NE(follows, nullptr);
    EXPECT_EQ(follows->value, "393");
    EXPECT_EQ(follows->target_id, a.id());
    EXPECT_EQ(follows->y_offset, 0);
    // A label with a target has no speed of its own. Without one it starts upwards at 4, slowed by
    // a friction of 0.2.
    EXPECT_EQ(follows->vspeed, 0);
    auto* rises = re_hud_exp_create(300, 200, 5, eng::kNoone);
    ASSERT_NE(rises, nullptr);
    EXPECT_EQ(rises->vspeed, -4);
    EXPECT_EQ(rises->friction, 0.2);
}

TEST_F(HudRequests, TheFirstHitMakesTheCounterAndLaterHitsRestartItAndRaiseTheBestCombo) {
    global2& g = g2();
    // Hits enter the stage score only while record is set: the combo count in [2][0], the best
    // combo in [2][2].
    g.record = 1;
    g.stage_score[2][0] = 0;
    g.stage_score[2][2] = 0;
    re_hud_combo_create(0, 1);
    auto* combo = run().world.first<sys_hud_num_combo>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->value, 1);
    EXPECT_EQ(combo->msg[0], 0);
    EXPECT_EQ(combo->time[0], 90);
    EXPECT_EQ(combo->dx, g.device_w - 120);
    EXPECT_EQ(combo->orig_x, combo->dx);
    EXPECT_EQ(g.stage_score[2][0], 1);
    EXPECT_EQ(g.stage_score[2][2], 0);  // the hit that makes the counter leaves it

    // Halfway through its hold, a hit on a grounded target: the count grows,
    // the hold and slide start again and the ribbon goes.
    combo->time[0] = 40;
    combo->animate = 1;
    combo->opening = 0;
    g.interface_view = 0;  // counted while hidden too
    re_hud_combo_create(-1, 1);
    EXPECT_EQ(run().world.first<sys_hud_num_combo>(), combo);
    EXPECT_EQ(combo->value, 2);
    EXPECT_EQ(combo->msg[0], -1);
    EXPECT_EQ(combo->time[0], 90);
    EXPECT_EQ(combo->animate, 0);
    EXPECT_EQ(combo->opening, 1);
    EXPECT_EQ(combo->image_alpha, 0);
    EXPECT_EQ(g.stage_score[2][0], 2);
    EXPECT_EQ(g.stage_score[2][2], 2);

    // A best combo above the count stays; outside the record nothing counts.
    g.stage_score[2][2] = 9;
    re_hud_combo_create(0, 1);
    EXPECT_EQ(combo->msg[0], 0);
    EXPECT_EQ(g.stage_score[2][2], 9);
    // The fourth hit still raises the counter on screen to 4, but the recorded count stays at 3.
    g.record = 0;
    re_hud_combo_create(-1, 1);
    EXPECT_EQ(combo->value, 4);
    EXPECT_EQ(g.stage_score[2][0], 3);
}

TEST_F(HudRequests, AnHpBarIsReusedWhileItsActorHoldsItAndItsLagKeepsTheWidthBeforeADrop) {
    sys_entity& monster = actor(400, 1002, 1, 0);
    // The actor's g_id is passed as the variable that remembers its bar. A request writes the
    // bar's id there, and the next one uses it to find the same bar.
    auto request = [&](eng::Real hp, eng::Real max) {
        return re_hud_gage(monster.id(), monster.g_id, 0, 120, hp, max, monster.x, monster.y, 0, 20,
                           64, 1, -100, monster.id());
    };
    sys_hud_hpbar* bar = request(100, 100);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(monster.g_id, bar->id());
    EXPECT_EQ(bar->x, monster.x);
    EXPECT_EQ(bar->depth, -100);
    EXPECT_EQ(bar->target_id, monster.id());
    EXPECT_EQ(bar->follow_id, monster.id());
    EXPECT_EQ(bar->width_half, 32);
    // Half the width of 64 is 32, and the fill starts 3 further out at 35. A full fill is
    // therefore 2 * 35 = 70.
    EXPECT_EQ(bar->gage_start_x, 35);
    EXPECT_EQ(bar->output_val, 70);  // the fill runs past both ends
    EXPECT_EQ(bar->time[0], 120);
    EXPECT_EQ(bar->time[1], 5);
    EXPECT_EQ(bar->hp_splash, 1);

    struct Step {
        eng::Real hp;
        eng::Real fill, lag;
    };
    // A drop keeps the old width as the lag; a rise in between leaves the
    // larger lag; a bar of no maximum is empty.
    const Step steps[] = {{50, 35, 70}, {20, 14, 70}, {80, 56, 70}, {100, 70, 70}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hp);
        // The flash timer and flag are cleared before each request, so the flag read afterwards
        // comes from this step alone.
        bar->time[1] = -1;
        bar->hp_splash = 0;
        EXPECT_EQ(request(s.hp, 100), bar);
        EXPECT_DOUBLE_EQ(bar->output_val, s.fill);
        EXPECT_DOUBLE_EQ(bar->output_val_p, s.lag);
        // The flash is on only while the fill differs from the lag. In the last step both are 70,
        // so it stays off.
        EXPECT_EQ(bar->hp_splash, s.fill != s.lag ? 1 : 0);
    }
    request(10, 0);
    EXPECT_EQ(bar->output_val, 0);

    // Once the bar is gone the next request makes a new one.
    run().world.destroy(bar->id());
    sys_hud_hpbar* fresh = request(60, 100);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->id(), bar->id());
    // The new bar's id replaces the old one in g_id, and its lag starts at 0, not at the 70 of the
    // bar before.
    EXPECT_EQ(monster.g_id, fresh->id());
    EXPECT_EQ(fresh->output_val_p, 0);
}

TEST_F(HudRequests, TheFirstMessageShowsAtOnceAndLaterOnesQueueBehindIt) {
    re_hud_game_msg(1, "Sword", 16761949, 0);
    re_hud_game_msg(2, "Attack up", 65280, 0);
    re_hud_game_msg(0, "Warning", 255, 0);
    // Three requests make one panel; the other two wait inside it, as its count of 2 shows.
    ASSERT_EQ(count<sys_hud_game_msg>(), 1);
    auto* panel = run().world.first<sys_hud_game_msg>();
    EXPECT_EQ(panel->hud_string, "Sword");
    EXPECT_EQ(panel->hud_type, 1);
    EXPECT_EQ(panel->hud_color, 16761949u);
    EXPECT_EQ(panel->hud_get_msg, " " + loc().LANG_GET);
    EXPECT_EQ(panel->time, 135);  // nothing was waiting when it started
    EXPECT_EQ(panel->count, 2);

    // This event moves the panel on to the next message. How long a message stays is settled when
    // it starts: 90 if others are still waiting, as for "Attack up", and 135 if it is the last.
    panel->event_user(1);
    EXPECT_EQ(panel->hud_string, "Attack up");
    EXPECT_EQ(panel->time, 90);
    EXPECT_EQ(panel->count, 1);
    panel->event_user(1);
    EXPECT_EQ(panel->hud_string, "Warning");
    EXPECT_EQ(panel->hud_color, 255u);
    EXPECT_EQ(panel->time, 135);
    EXPECT_EQ(panel->count, 0);
}

TEST_F(HudRequests, ABannerKeepsLine120ForNoYAndATallTextGrowsItsBandAndShrinksAtEachMeasure) {
    for (const eng::Real y : {0.0, -5.0}) {
        auto* banner = re_hud_game_hmsg(y, "Boss", eng::kWhite, 1118498, 255, 1, 120);
        EXPECT_EQ(banner->dy, 120);
        EXPECT_EQ(banner->dx, run().rooms.view().port_w / 2.0);
        EXPECT_EQ(banner->w_height, 48);
        EXPECT_DOUBLE_EQ(banner->string_xscale, 1.2);
    }
    EXPECT_EQ(re_hud_game_hmsg(80, "Boss", eng::kWhite, 1118498, 255, 1, 120)->dy, 80);

    auto* tall = re_hud_game_hmsg(-1, "Wave 3#Start#Now", eng::kWhite, 1118498, 255, 1, 180);
    EXPECT_GT(tall->w_height, 48);
    EXPECT_DOUBLE_EQ(tall->string_xscale, 1.2 * 0.85);
    EXPECT_DOUBLE_EQ(tall->string_yscale, 1.1 * 0.85);
    EXPECT_EQ(tall->time, 180);
    // Measuring again shrinks the scale once more, from 1.2 * 0.85 = 1.02 to 0.867, so one banner
    // should be measured only as often as intended.
    tall->event_user(0);
    EXPECT_DOUBLE_EQ(tall->string_xscale, 1.2 * 0.85 * 0.85);
}

TEST_F(HudRequests, TheStagesTitleCardShowsTheHudWhenItEnds) {
    auto* card = re_hud_stage_dec(0, "Act 1 - Forest(Easy)", "Stage 1-1", 65329);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->dec_main_x, g2().device_gui_w / 2);
    EXPECT_EQ(card->dec_main_y, g2().device_gui_h / 2);
    // The card is gone by the end of the test, so its id is kept and the pointer is not used after
    // the frames.
    const eng::InstId id = card->id();
    g2().interface_view = 1;
    // At 60 frames the card is still up and the view is untouched; by 70 it has gone and has set
    // the view to 2.
    game().frames(60);
    EXPECT_TRUE(run().world.exists(id));
    EXPECT_EQ(g2().interface_view, 1);
    game().frames(10);
    EXPECT_FALSE(run().world.exists(id));
    EXPECT_EQ(g2().interface_view, 2);
}

}  // namespace
}  // namespace vm
