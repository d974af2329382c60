/*
 * Runs the real stage and reads back from the recorder's draw commands what the HUD painted. A
 * test writes its values into the actor, the globals or the interface itself, calls the matching
 * refresh where the HUD takes them from the actor, runs frames and filters the commands by sprite.
 * Gauges are compared as strips in pixels, buttons by position, scale and tint. The refresh has to
 * come before the frame that is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/gfx.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/stage_interface.h"
#include "game/widgets/zui_main.h"
#include "tests/game/stage_ui/hud_fixture.h"

namespace vm {
namespace {

// All three have equal channels, 0xCCCCCC, 0x999999 and 0x333333, so they read the same in
// whichever order a colour keeps its channels.
constexpr eng::Colour kLagGrey = 13421772;
constexpr eng::Colour kGrey = 10066329;
constexpr eng::Colour kDarkGrey = 3355443;
// The headless clock's HUD tick is a hair above one frame.
constexpr eng::Real kTick = 0.01;

// The player's actor shown by the HUD, with the game clock stopped; each
// test runs frames and reads what the last one drew.
class HudDraw : public test::HudStage {
  protected:
    void SetUp() override {
        test::HudStage::SetUp();
        pc = &player();
        hud = stage_interface();
        // Only the HUD clock runs: the actor stays where it is made.
        re_set_game_speed(0);
    }

    int sprite(std::string_view name) const { return run().assets.find_sprite(name); }

    // Searches commands of one kind: a sprite drawn in part is not found unless the caller passes
    // sprite_part.
    std::vector<eng::DrawCmd> draws(int spr, eng::DrawOp op = eng::DrawOp::sprite) const {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& d : run().recorder.commands(op))
            if (d.sprite == spr) out.push_back(d);
        return out;
    }
    std::vector<eng::DrawCmd> draws(std::string_view name) const { return draws(sprite(name)); }

    // The HP strips' lengths in pixels and their tints, in drawing order.
    struct Strip {
        eng::Real length;
        eng::Colour colour;
        bool additive;
    };
    // Horizontal scale times the sprite's own width gives the length, so a 10 px sprite drawn at
    // scale 9 counts as 90 and can be compared with a gauge value directly.
    std::vector<Strip> strips(std::string_view name) const {
        std::vector<Strip> out;
        const eng::Real w = run().assets.sprite(sprite(name))->width;
        for (const eng::DrawCmd& d : draws(name))
            out.push_back({d.xscale * w, d.colour, d.state.blend == eng::BlendMode::add});
        return out;
    }

    bool drew_text(std::string_view text) const {
        const auto cmds = run().recorder.commands(eng::DrawOp::text);
        return std::any_of(cmds.begin(), cmds.end(),
                           [&](const eng::DrawCmd& d) { return d.text == text; });
    }

    // With the maximum at 1000, one HP is 0.15 px of the 150 px gauge, so 600 gives 90. The
    // refresh then carries the new values to the interface.
    void set_hp(eng::Real hp) {
        pc->e_status_1[0] = 1000;
        pc->e_status_1[1] = hp;
        re_hud_refresh_hp();
    }

    sys_entity* pc = nullptr;
    sys_interface* hud = nullptr;
};

TEST_F(HudDraw, AnHpDropShowsTheNewFillAtOnceALagBarShrinkingAPixelATickAndAFiveFrameFlash) {
    // A flash lasts 5 frames, so 6 put the one from the set-up behind.
    game().frames(6);
    std::vector<Strip> s = strips("spr_hud_hp");
    ASSERT_EQ(s.size(), 2u);  // shadow and fill, the set-up's flash over
    EXPECT_EQ(s[0].length, 150);
    EXPECT_EQ(s[0].colour, 0);
    EXPECT_EQ(s[1].length, 150);
    EXPECT_EQ(s[1].colour, eng::kWhite);

    set_hp(600);
    game().frames(1);
    s = strips("spr_hud_hp");
    // The drawing order is shadow, lag bar, fill, flash. Shadow and fill jump to 90 at once, while
    // the lag bar starts from 150 and reads 149, 148 and, after six frames in all, 144.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].length, 90);
    EXPECT_NEAR(s[1].length, 149, kTick);
    EXPECT_EQ(s[1].colour, kLagGrey);
    EXPECT_EQ(s[2].length, 90);
    EXPECT_TRUE(s[3].additive);
    game().frames(1);
    EXPECT_NEAR(strips("spr_hud_hp")[1].length, 148, kTick);
    game().frames(4);
    s = strips("spr_hud_hp");
    ASSERT_EQ(s.size(), 3u);  // the flash ended with its 5 frames
    EXPECT_NEAR(s[1].length, 144, kTick);

    // The frame shows the HP frame, the SP gauge keeps full.
    EXPECT_EQ(draws("spr_hud_bar").size(), 2u);
    EXPECT_EQ(strips("spr_hud_sp").back().length, 150);
}

// HP or SP above its maximum (a buff's, a level's change mid-stage) stays as
// it is, but its gauge is drawn no longer than its frame, the lag bar of a
// drop from there included.
TEST_F(HudDraw, AGaugeAboveItsMaximumFillsItsFrameAndNoMore) {
    // The cells index e_status_1, HP in 0 and 1, SP in 2 and 3. The refresh function and the
    // member pointer let one loop body serve both gauges.
    struct Case {
        const char* strip;
        std::size_t max_cell, cell;
        void (*refresh)();
        eng::Real sys_interface::*fill;
    };
    for (const Case& c : {Case{"spr_hud_hp", 0, 1, re_hud_refresh_hp, &sys_interface::hp},
                          Case{"spr_hud_sp", 2, 3, re_hud_refresh_sp, &sys_interface::sp}}) {
        SCOPED_TRACE(c.strip);
        // These are 225 px and 180 px, both past the 150 px frame. Going from the first to the
        // second is the drop whose lag bar has to be cut as well.
        for (const eng::Real value : {1500.0, 1200.0}) {
            pc->e_status_1[c.max_cell] = 1000;
            pc->e_status_1[c.cell] = value;
            c.refresh();
            game().frames(1);
            EXPECT_EQ(pc->e_status_1[c.cell], value);
            EXPECT_EQ(hud->*c.fill, 0.15 * value) << "the gauge's own value is not cut";
            const std::vector<Strip> s = strips(c.strip);
            ASSERT_GE(s.size(), 2u);
            for (const Strip& st : s) EXPECT_EQ(st.length, 150) << "a strip past the frame";
        }
    }
}

TEST_F(HudDraw, LowHpBlinksGreyOneFrameInSixBelowItsThresholdOnly) {
    // The threshold is 35 percent of the 150 px gauge; the widths 52 and 53 lie on either side of
    // it.
    ASSERT_EQ(hud->warnning_hp, 52.5);
    for (const auto& [width, blinks] : {std::pair{52.0, 2}, std::pair{53.0, 0}}) {
        SCOPED_TRACE(width);
        // Equal values leave no gap between the old and the new width, so no lag bar is in play.
        hud->hp = hud->hp_p = width;
        int grey = 0;
        // Twelve frames span two rounds of six, so exactly 2 grey frames are due wherever in its
        // round the blink happens to stand.
        for (int f = 0; f < 12; ++f) {
            game().frames(1);
            for (const Strip& s : strips("spr_hud_hp")) grey += s.colour == kGrey ? 1 : 0;
        }
        EXPECT_EQ(grey, blinks);
    }
}

TEST_F(HudDraw, TheFeverGaugeRisesByItsValueAndPulsesWithTheGuideArrowWhenFull) {
    // One short of full, the icon is still drawn in part: 59 px high, with yscale -1 making it run
    // upward from fever_eff_y.
    hud->fever = 59;
    game().frames(1);
    const auto fills = draws(sprite("i_info_fever_spr"), eng::DrawOp::sprite_part);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].part_w, 60);
    EXPECT_EQ(fills[0].part_h, 59);
    EXPECT_EQ(fills[0].yscale, -1);
    EXPECT_EQ(fills[0].x, hud->fever_eff_x);
    EXPECT_EQ(fills[0].y, hud->fever_eff_y);
    EXPECT_TRUE(draws("s_ingame_guide_arrow").empty());

    // Exactly full and past full must give the same look, so a test for equality with 60 would not
    // be enough in the drawing code.
    for (const eng::Real full : {60.0, 61.0}) {
        hud->fever = full;
        game().frames(1);
        EXPECT_TRUE(draws(sprite("i_info_fever_spr"), eng::DrawOp::sprite_part).empty());
        const auto icons = draws("i_info_fever_spr");
        ASSERT_EQ(icons.size(), 2u);
        EXPECT_EQ(icons[1].state.blend, eng::BlendMode::add);
        const auto arrow = draws("s_ingame_guide_arrow");
        ASSERT_EQ(arrow.size(), 2u);
        EXPECT_EQ(arrow[0].frame, 0);
        EXPECT_EQ(arrow[1].frame, 1);
        // The arrow's height varies, so it is held to a range, from fever_y to 50 px below it, and
        // not to one value.
        EXPECT_GE(arrow[0].y, hud->fever_y);
        EXPECT_LE(arrow[0].y, hud->fever_y + 50);
    }
}

TEST_F(HudDraw, TheExperienceBarDrawsItsBackgroundAndAnEmptyFillAtTheLevelCap) {
    // Cell 0 is the experience needed and cell 1 the experience held: 100 of 200 fills half the
    // bar.
    pc->e_status_0[2][0] = 200;
    pc->e_status_0[2][1] = 100;
    re_hud_refresh_exp();
    game().frames(6);
    std::vector<Strip> s = strips("i_info_exp_spr");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].length, hud->exp_bar_max);
    EXPECT_EQ(s[0].colour, kDarkGrey);
    EXPECT_DOUBLE_EQ(s[1].length, hud->exp_bar_max / 2);
    EXPECT_EQ(s[1].colour, eng::kWhite);

    // At the level cap the need is -1. Dividing 100 by it would give a negative length; the fill
    // is expected at length 0 instead, and still drawn, so that two strips are counted.
    pc->e_status_0[2][0] = -1;
    re_hud_refresh_exp();
    game().frames(1);
    s = strips("i_info_exp_spr");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].length, 0);
}

TEST_F(HudDraw, SkillButtonsShowTheirPageTheOtherPagesCooldownsAndTheReadyLook) {
    // Slot 0 ready, slot 4 (the second button's on the other page) cooling.
    pc->e_skill = {10, -1, -1, -1, 11, -2};
    pc->e_skill_time[0] = 29;  // rounds to 0 seconds: already the ready look
    // At 60 to the second this is the 5 seconds checked below.
    pc->e_skill_time[4] = 300;
    re_hud_refresh_skill();
    const int icon_0 = hud->skill_icon[0];
    const int icon_4 = hud->skill_icon[4];
    // The refresh chose these icon numbers, so sprites can be defined under them only now, and
    // before the first frame that draws them.
    for (const int icon : {icon_0, icon_4}) {
        eng::SpriteInfo s;
        s.number = icon;
        s.name = "test_skill_icon_" + std::to_string(icon);
        s.width = s.height = 64;
        run().assets.define_sprite(s);
    }
    game().frames(2);

    const eng::Real a = g2().action_size_option;
    const auto ready = draws(icon_0);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].x, hud->skill_0_x);
    EXPECT_EQ(ready[0].xscale, 0.9 * a);
    EXPECT_EQ(ready[0].colour, hud->skill_blend[0]);
    const auto small = draws(icon_4);
    ASSERT_EQ(small.size(), 1u);
    // With three buttons to a page, slot 4 falls on button 1 of the second page. While page 0 is
    // up it is a small icon 24 px to the right of that button and 24 px above it.
    EXPECT_EQ(small[0].x, hud->skill_1_x + 24);
    EXPECT_EQ(small[0].y, hud->skill_1_y - 24);
    EXPECT_EQ(small[0].xscale, 0.4);
    EXPECT_EQ(small[0].colour, kGrey);
    EXPECT_EQ(small[0].alpha, 0.5);
    EXPECT_EQ(hud->skill_time[4], 5);
    EXPECT_TRUE(drew_text("5"));

    // On page 1 the cooling slot is the button itself, greyed with its seconds.
    hud->skill_changer_check = 1;
    pc->pc_skill_switch = 1;
    game().frames(1);
    const auto cooling = draws(icon_4);
    ASSERT_EQ(cooling.size(), 1u);
    EXPECT_EQ(cooling[0].x, hud->skill_1_x);
    EXPECT_EQ(cooling[0].colour, kGrey);
    EXPECT_EQ(draws("i_keypad_skill_switch_spr").size(), 1u);
    // Pages are shown counted from 1, so page 1 reads as 2.
    EXPECT_TRUE(drew_text("2"));  // the page number
}

TEST_F(HudDraw, PotionButtonsShowOnlyWhileTheRunAllowsThemAndTheTrayHasNoReadyBackStep) {
    // The first cell governs the HP potion and the second the SP potion: 2 shows the button, 0
    // leaves it out.
    g2().consume_limit = {2, 0};
    re_hud_refresh_item();
    game().frames(1);
    EXPECT_EQ(draws("i_hp_potion_spr").size(), 1u);
    EXPECT_TRUE(draws("i_sp_potion_spr").empty());
    EXPECT_EQ(draws("i_item_win_spr").size(), 1u);
    EXPECT_EQ(draws("i_keypad_backstep_spr").size(), 1u);
    EXPECT_EQ(draws("i_keypad_arrow_up_spr").size(), 2u);
    EXPECT_EQ(draws("i_keypad_arrow_left_spr").size(), 2u);

    g2().pad_option = 1;
    run().input.pad_connect(0, 16);
    // The change to the gamepad layout may take several frames. The loop stops once it has
    // happened and gives up after 200, so a failure ends in the assertion below and not in a hang.
    for (int i = 0; i < 200 && !stage_gamepad_mode(); ++i) game().frames(1);
    ASSERT_TRUE(stage_gamepad_mode());
    game().frames(1);
    // No cooldown is running, which is why the tray leaves the back step out.
    EXPECT_EQ(hud->sp_time, 0);
    EXPECT_TRUE(draws("i_keypad_backstep_spr").empty());
    EXPECT_TRUE(draws("i_keypad_arrow_up_spr").empty());
    EXPECT_TRUE(draws("i_keypad_attack_spr").empty());
    const auto potion = draws("i_hp_potion_spr");
    ASSERT_EQ(potion.size(), 1u);
    EXPECT_EQ(potion[0].x, hud->tray_item_bar_1_x);

    // A cooling back step shows in the tray, small and grey.
    pc->e_sp_time = 180;
    game().frames(8);
    const auto back = draws("i_keypad_backstep_spr");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].x, hud->tray_backstep_x);
    EXPECT_EQ(back[0].xscale, 0.6 * g2().action_size_option);
    EXPECT_EQ(back[0].colour, kGrey);
}

TEST_F(HudDraw, BeforeTheHudIsShownNothingIsDrawnAndThePauseButtonIsHidden) {
    g2().interface_view = 1;
    game().frames(1);
    EXPECT_TRUE(draws("spr_hud_hp").empty());
    EXPECT_TRUE(draws("i_keypad_attack_spr").empty());
    // The widget exists in both view states and only its __visible changes, so the same pointer
    // can be read again after the view is shown.
    const ZuiWidget* pause = zui_get(hud->button_pause);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->__visible, 0);
    g2().interface_view = 2;
    game().frames(1);
    EXPECT_EQ(pause->__visible, 1);
    EXPECT_FALSE(draws("spr_hud_hp").empty());
}

}  // namespace
}  // namespace vm
