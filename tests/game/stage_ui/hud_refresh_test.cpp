/*
 * Checks how the stage HUD's gauges, skill buttons and experience fill follow the status arrays of
 * the controlled actor. A test writes the actor's numbers, calls one of the refresh functions and
 * reads the widths, tints and timers left on the stage interface. The refreshes find their actor
 * through the global interface_id, so it has to name one before they have an effect. Widths are
 * shares of fixed lengths, 150 for HP and SP and 60 for fury, where 61 marks the full state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/actors/buff.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"
#include "tests/game/stage_ui/hud_fixture.h"

namespace vm {
namespace {

constexpr eng::Colour kDarkGrey = 3355443;

class HudRefresh : public test::HudStage {
  protected:
    sys_interface& hud() const { return *stage_interface(); }

    // Counts over the whole recorded call log, so a test either compares growing totals or clears
    // the log first.
    int fever_cues() const {
        const std::string cue = "play " + std::to_string(sound_of_code(10));
        int n = 0;
        for (const std::string& c : run().audio.calls())
            if (c.rfind(cue, 0) == 0) ++n;
        return n;
    }

    // The status array holds pairs, maximum first: HP in 0 and 1, SP in 2 and 3, fury in 4 and 5.
    static void set_hp(sys_entity& e, eng::Real hp, eng::Real max) {
        e.e_status_1[0] = max;
        e.e_status_1[1] = hp;
    }
};

TEST_F(HudRefresh, SettingTheTargetJumpsTheGaugesToTheActorWithAFlashAndNoLagBar) {
    sys_entity& a = actor(300);
    a.e_status_1[5] = a.e_status_1[4] = 100;  // full fury
    a.e_status_0[2][0] = 400;
    a.e_status_0[2][1] = 100;
    // Negative ids are slots without a skill. The 11 in the fourth slot, on the second page, goes
    // with a skill_changer_check of 1; with that page empty it is 0.
    a.e_skill = {10, -1, -1, 11, -2, -2};
    g2().consume_limit = {3, 1};
    g2().interface_id = a.id();
    re_hud_set_target(a.id());

    const sys_interface& h = hud();
    EXPECT_EQ(h.target_id, a.id());
    EXPECT_EQ(h.hp, 150);
    EXPECT_EQ(h.sp, 150);
    EXPECT_EQ(h.hp_p, 0);  // below the fill: no lag bar shows
    EXPECT_EQ(h.sp_p, 0);
    EXPECT_EQ(h.alarm[10], 5);
    EXPECT_EQ(h.alarm[11], 5);
    EXPECT_EQ(h.fever, 61);
    EXPECT_EQ(fever_cues(), 1);
    // 100 of the 400 points needed is a quarter of the bar.
    EXPECT_DOUBLE_EQ(h.exp_, 0.25 * h.exp_bar_max);
    EXPECT_EQ(h.item_0, "3");
    EXPECT_EQ(h.item_1, "1");
    EXPECT_EQ(h.target_line, a.e_status_0_name + " " + loc().LANG_LV + "1");
    EXPECT_EQ(h.skill_id[0], 10);
    EXPECT_EQ(h.skill_id[3], 11);
    EXPECT_EQ(h.skill_icon[0], g2().db_skill.num(10, SkillCol::skill_icon));
    EXPECT_EQ(h.skill_changer_check, 1);

    // A full gauge announces itself again on a new target, and the page
    // starts at the first.
    hud().skill_toggle = 1;
    re_hud_set_target(a.id());
    EXPECT_EQ(fever_cues(), 2);
    EXPECT_EQ(h.skill_toggle, 0);
}

TEST_F(HudRefresh, ALagBarDrainingFromADropKeepsItsWidthAndARiseRestartsItFromTheShownWidth) {
    sys_entity& p = player();
    sys_interface& h = hud();
    // 600 of 1000 gives 150 * 0.6 = 90, while the lag keeps the 150 shown until now.
    set_hp(p, 600, 1000);
    re_hud_refresh_hp();
    EXPECT_EQ(h.hp, 90);
    EXPECT_EQ(h.hp_p, 150);

    // A second drop while the first still drains: the lag keeps 150.
    set_hp(p, 400, 1000);
    re_hud_refresh_hp();
    EXPECT_EQ(h.hp, 60);
    EXPECT_EQ(h.hp_p, 150);

    // Drained; a rise shows no lag, and the next drop lags from the risen width.
    h.hp_p = 60;
    // 800 of 1000 gives 120. The lag was put at 60, below that, so the drop to 75 has to take 120
    // as its new start.
    set_hp(p, 800, 1000);
    re_hud_refresh_hp();
    EXPECT_EQ(h.hp, 120);
    EXPECT_LT(h.hp_p, h.hp);
    set_hp(p, 500, 1000);
    re_hud_refresh_hp();
    EXPECT_EQ(h.hp, 75);
    EXPECT_EQ(h.hp_p, 120);

    // Once the lag has drained, an unchanged value no longer flashes; HP
    // below 0 gives an empty gauge.
    h.hp_p = 75;
    // The timer is cleared by hand so that a flash started by the next refresh would show.
    h.alarm[10] = -1;
    re_hud_refresh_hp();
    EXPECT_EQ(h.hp, 75);
    EXPECT_EQ(h.alarm[10], -1);
    set_hp(p, -30, 1000);
    re_hud_refresh_hp();
    EXPECT_EQ(h.hp, 0);
}

TEST_F(HudRefresh, EmptyMaximaGiveEmptyGaugesAndTheLevelCapAnEmptyExperienceFill) {
    sys_entity& p = player();
    sys_interface& h = hud();
    ASSERT_GT(h.exp_bar_max, 0);
    p.e_status_0[2][0] = 100;
    p.e_status_0[2][1] = 50;
    re_hud_refresh_exp();
    EXPECT_GT(h.exp_, 0);

    // Each maximum is 0 with a current value of 10, so a plain division would not give a usable
    // width.
    p.e_status_1 = {0, 10, 0, 10, 0, 10};
    p.e_status_0[2][0] = -1;  // the level cap
    p.e_status_0[2][1] = 500;
    // A latched fury gauge ignores refreshes, so it is emptied first to let the zero maximum
    // decide.
    h.fever = 0;
    re_hud_refresh();
    for (const eng::Real v : {h.hp, h.sp, h.fever, h.exp_}) {
        EXPECT_FALSE(std::isnan(v));
        EXPECT_EQ(v, 0);
    }
    p.e_status_0[2][0] = 0;
    re_hud_refresh_exp();
    EXPECT_EQ(h.exp_, 0);
}

TEST_F(HudRefresh, TheFuryGaugeLatchesFullWhenItReachesItsHeightAndCuesOnce) {
    sys_entity& p = player();
    sys_interface& h = hud();
    p.e_status_1[4] = 100;
    run().audio.clear_calls();

    // 99 of 100 is 59.4 of 60 and shows as 59, just short of the latch.
    p.e_status_1[5] = 99;
    re_hud_refresh_fp();
    EXPECT_EQ(h.fever, 59);
    EXPECT_EQ(fever_cues(), 0);

    p.e_status_1[5] = 100;
    re_hud_refresh_fp();
    EXPECT_EQ(h.fever, 61);
    EXPECT_EQ(fever_cues(), 1);

    // Latched: nothing moves it until fever runs (which empties it).
    p.e_status_1[5] = 40;
    re_hud_refresh_fp();
    EXPECT_EQ(h.fever, 61);
    // Emptying the gauge by hand releases the latch; 40 of 100 then gives 60 * 0.4 = 24, with no
    // new cue.
    h.fever = 0;
    re_hud_refresh_fp();
    EXPECT_EQ(h.fever, 24);
    EXPECT_EQ(fever_cues(), 1);

    // From part-full straight past the top (fury above its maximum): the
    // crossing cues once and latches like an exact fill.
    p.e_status_1[5] = 150;
    re_hud_refresh_fp();
    EXPECT_EQ(h.fever, 61);
    EXPECT_EQ(fever_cues(), 2);
    re_hud_refresh_fp();
    EXPECT_EQ(h.fever, 61);
    EXPECT_EQ(fever_cues(), 2);
}

TEST_F(HudRefresh, TheAutomaticPotionCheckIsArmedOnEveryRefreshOutsideFeverWhenItsOptionIsOn) {
    struct Case {
        int option;
        bool fever;
        int armed;
    };
    for (const Case c : {Case{1, false, 2}, Case{1, true, -1}, Case{0, false, -1}}) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.fever);
        sys_entity& p = player();
        sys_interface& h = hud();
        g2().auto_hppotion_option = g2().auto_mppotion_option = c.option;
        // A buff time of -1 means fever is not running; 300 means it is.
        p.e_buff[kBuffFever][0] = c.fever ? 300 : -1;
        h.auto_potion = {-1, -1};
        re_hud_refresh_hp();
        EXPECT_EQ(h.auto_potion[0], c.armed);
        // The HP refresh arms only the first entry. The second stays at rest until the SP refresh.
        EXPECT_EQ(h.auto_potion[1], -1);
        re_hud_refresh_sp();
        EXPECT_EQ(h.auto_potion[1], c.armed);
    }
}

TEST_F(HudRefresh, SkillButtonsTintByTheirSpCostAndSlotsWithoutASkillKeepIconAndTint) {
    sys_entity& p = player();
    sys_interface& h = hud();
    const int cost_10 = g2().db_skill.num(10, SkillCol::skill_sp_cost);
    const int cost_18 = g2().db_skill.num(18, SkillCol::skill_sp_cost);
    // The tint test needs one skill that costs more than the other, since the SP is set to exactly
    // the lower cost. Having just enough must count as enough.
    ASSERT_LT(cost_10, cost_18);
    h.skill_icon[1] = 777;
    h.skill_blend[1] = 12345;
    p.e_skill = {10, -1, 18, -2, -2, -2};
    p.e_status_1[2] = 1000;
    p.e_status_1[3] = cost_10;  // covers the first, not the third
    re_hud_refresh_skill();
    re_hud_refresh_sp();
    EXPECT_EQ(h.skill_blend[0], eng::kWhite);
    EXPECT_EQ(h.skill_blend[2], kDarkGrey);
    // The id of an empty slot is still written, but its old icon and tint stay.
    EXPECT_EQ(h.skill_blend[1], 12345);
    EXPECT_EQ(h.skill_icon[1], 777);
    EXPECT_EQ(h.skill_id[1], -1);
    EXPECT_EQ(h.skill_id[3], -2);
    EXPECT_EQ(h.skill_changer_check, 0);
}

TEST_F(HudRefresh, TheExperienceFillFlashesForFiveFramesLikeTheOtherGauges) {
    sys_entity& p = player();
    sys_interface& h = hud();
    p.e_status_0[2][0] = 200;
    p.e_status_0[2][1] = 50;
    re_hud_refresh_exp();
    EXPECT_DOUBLE_EQ(h.exp_, 0.25 * h.exp_bar_max);
    EXPECT_NE(h.exp_image_blend, eng::kWhite);
    // After four frames the tint is still there; the fifth brings back white.
    game().frames(4);
    EXPECT_NE(h.exp_image_blend, eng::kWhite);
    game().frames(1);
    EXPECT_EQ(h.exp_image_blend, eng::kWhite);
}

TEST_F(HudRefresh, WithoutTheControlledActorOrOutsideAStageTheRefreshesDoNothing) {
    sys_entity& p = player();
    sys_interface& h = hud();
    // Had the refresh run, 100 of 1000 would have shrunk the bar to 15; it stays at 150.
    set_hp(p, 100, 1000);
    g2().interface_id = eng::kNoone;
    re_hud_refresh();
    EXPECT_EQ(h.hp, 150);

    run().world.destroy(h.id());
    // The actor is restored so that the missing stage interface is the only reason left for doing
    // nothing. From here on h refers to a destroyed instance and must not be read.
    g2().interface_id = p.id();
    re_hud_set_target(p.id());  // no stage interface: harmless
    re_hud_refresh();
}

}  // namespace
}  // namespace vm
