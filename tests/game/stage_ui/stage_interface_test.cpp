/*
 * Runs the stage interface inside a headless game and checks its layout, on-screen keys, pause
 * button, view states and enemy radar. A test calls enter() first, which boots the game, goes into
 * a bare stage room and fills the hud pointer that later steps read. Most tests then change
 * globals, options or HUD fields, fire an event or advance frames, and compare what the interface
 * left in its own fields, in the globals or in the input system. The radar tests use a derived
 * fixture that also supplies a controlled actor, a wave manager and a view fixed at the origin.
 */
#include "game/stage_ui/stage_interface.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/stage/game_over.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/control_pad.h"
#include "game/widgets/button.h"
#include "game/widgets/zui_main.h"
#include "tests/game/stage_ui/stage_room.h"

namespace vm {
namespace {

using eng::Real;

// Adds a touch probe to the room fixture. The probe reads run().input, so enter() has to come
// before it.
class StageInterface : public test::StageRoom {
  protected:
    // The key codes held while one touch point is down at (x, y), GUI pixels
    // at one display pixel each.
    std::vector<int> codes_at(Real x, Real y) {
        // The frame after the press lets the virtual keys react before the scan. The scan goes up
        // through the codes, so the result is sorted and a point that hits two keys returns both.
        eng::Input& in = run().input;
        in.touch_down(1, x, y);
        run().frame();
        std::vector<int> held;
        for (int code = 0; code < eng::kKeyCount; ++code)
            if (in.key_held(code)) held.push_back(code);
        // Releasing and running one more frame leaves no key held, so a later probe in the same
        // test starts from a clean state.
        in.touch_up(1);
        run().frame();
        return held;
    }
};

// --- layout -----------------------------------------------------------------

TEST_F(StageInterface, LayoutFollowsTheViewWidthTheSizeOptionsAndTheAttackKeySide) {
    // One set of options and the positions it must give. a, m and t go to enter() as the action,
    // move and item sizes, in that order; action_key 1 exchanges the sides of attack and jump.
    struct Case {
        const char* name;
        eng::SizeI display;
        Real a, m, t;
        int action_key;
        Real attack_x, attack_y, jump_x, backstep_y, skill_0_x, skill_1_y, skill_2_x;
        Real change_x, change_y;
        Real pad_x, pad_y, radius, dead_band, arrow_w;
        Real potion_1_x, potion_2_x, potion_y;
        Real tray_potion_2_x, tray_skill_0_x, tray_backstep_y;
        Real pause_x, exp_max, ratio_x;
    };
    // The view is 480 high and its width follows the display's proportions: 1800 x 1000 gives 1800
    // * 480 / 1000 = 864. At full size attack stays 152 from the right edge, so its x is 648 at
    // 800 wide and 712 at 864.
    const Case cases[] = {
        {"800 wide at full size",
         {800, 480},
         1,
         1,
         1,
         0,
         648,
         428,
         748,
         340,
         560,
         348,
         668,
         764,
         268,
         112,
         392,
         144,
         30,
         65,
         293,
         365,
         432,
         124,
         626,
         371,
         777,
         800,
         1},
        {"864 wide: the pad grows and the potions move with it",
         {1800, 1000},
         1,
         1,
         1,
         0,
         712,
         428,
         812,
         340,
         624,
         348,
         732,
         828,
         268,
         112,
         392,
         156,
         30,
         65,
         305,
         377,
         432,
         124,
         690,
         371,
         841,
         864,
         0.48},
        {"small buttons, attack on the outside",
         {800, 480},
         0.8,
         0.9,
         0.8,
         1,
         757.6,
         437.6,
         677.6,
         367.2,
         607.2,
         373.6,
         693.6,
         770.4,
         309.6,
         100.8,
         400.8,
         129.6,
         27,
         58.5,
         261,
         318.6,
         441.6,
         100,
         660,
         392,
         777,
         800,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row boots and enters again, which replaces hud, so the reference below must be
        // taken after this call.
        enter(c.display, c.a, c.m, c.t, c.action_key);
        const sys_interface& h = *hud;
        EXPECT_DOUBLE_EQ(h.action_attack_x, c.attack_x);
        EXPECT_DOUBLE_EQ(h.action_attack_y, c.attack_y);
        EXPECT_DOUBLE_EQ(h.action_jump_x, c.jump_x);
        EXPECT_DOUBLE_EQ(h.action_jump_y, c.attack_y);
        // Back step sits above whichever of the two keys is nearer the right edge: jump at 748 in
        // the first row, attack at 757.6 in the last.
        EXPECT_DOUBLE_EQ(h.action_backstep_x, c.action_key == 0 ? c.jump_x : c.attack_x);
        EXPECT_DOUBLE_EQ(h.action_backstep_y, c.backstep_y);
        EXPECT_DOUBLE_EQ(h.skill_0_x, c.skill_0_x);
        EXPECT_DOUBLE_EQ(h.skill_1_y, c.skill_1_y);
        EXPECT_DOUBLE_EQ(h.skill_2_x, c.skill_2_x);
        EXPECT_DOUBLE_EQ(h.skill_change_x, c.change_x);
        EXPECT_DOUBLE_EQ(h.skill_change_y, c.change_y);
        EXPECT_DOUBLE_EQ(h.stick_offset_x, c.pad_x);
        EXPECT_DOUBLE_EQ(h.stick_offset_y, c.pad_y);
        EXPECT_DOUBLE_EQ(h.pad_radius, c.radius);
        EXPECT_DOUBLE_EQ(h.y_input_range, c.dead_band);
        EXPECT_DOUBLE_EQ(h.arrow_width, c.arrow_w);
        // At full size the first potion lies 37 beyond the pad's radius: 112 + 144 + 37 = 293, and
        // with the wider view's pad 112 + 156 + 37 = 305.
        EXPECT_DOUBLE_EQ(h.item_bar_1_x, c.potion_1_x);
        EXPECT_DOUBLE_EQ(h.item_bar_2_x, c.potion_2_x);
        EXPECT_DOUBLE_EQ(h.item_bar_1_y, c.potion_y);
        // The tray does not follow the pad as the potion bar does: its second potion stays at 432
        // at both widths, while its first skill moves with the right edge from 626 to 690.
        EXPECT_DOUBLE_EQ(h.tray_item_bar_2_x, c.tray_potion_2_x);
        EXPECT_DOUBLE_EQ(h.tray_skill_0_x, c.tray_skill_0_x);
        EXPECT_DOUBLE_EQ(h.tray_backstep_y, c.tray_backstep_y);
        EXPECT_DOUBLE_EQ(h.pause_x, c.pause_x);
        EXPECT_DOUBLE_EQ(h.exp_bar_max, c.exp_max);
        // GUI pixels per display pixel: 864 / 1800 = 0.48 in the second row, and 1 where the view
        // is as wide as the display.
        EXPECT_DOUBLE_EQ(h.pad_ratio_x, c.ratio_x);
        EXPECT_DOUBLE_EQ(h.warnning_hp, 52.5);
    }
}

// enter() has already run a frame in the room, so these values must also survive the first step.
// -1 and kNoone stand for nothing chosen or nothing found.
TEST_F(StageInterface, CreationStartsTheViewStateAndEveryShownValueEmpty) {
    enter();
    const global2& g = g2();
    EXPECT_EQ(g.interface_view, 1);
    EXPECT_EQ(g.interface_id, eng::kNoone);
    EXPECT_EQ(g.key_analog_direct, -1);
    EXPECT_EQ(g.key_analog_direct_pressed, -1);
    EXPECT_EQ(hud->__parent, zui_main()->id());
    EXPECT_EQ(hud->stick_active, -1);
    EXPECT_EQ(hud->angle, -1);
    EXPECT_EQ(hud->auto_potion, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(hud->skill_cooltime_clock, 1);
    for (const eng::InstId slot : hud->last_stand_id) EXPECT_EQ(slot, eng::kNoone);
    auto* pause = run().world.get<o_zui_button>(hud->button_pause);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->__parent, hud->id());
    EXPECT_EQ(pause->__width, 50);
    // The view state is still 1 here, and the button is visible only in state 2.
    EXPECT_EQ(pause->__visible, 0);
}

// --- the on-screen keys -------------------------------------------------------

TEST_F(StageInterface, EachKeyPressesItsBindingAndTheActionStripsRunToTheBottom) {
    enter();
    const sys_interface& h = *hud;
    const global2& g = g2();
    struct Case {
        const char* name;
        Real x, y;
        std::vector<int> codes;
    };
    // The expected lists are compared whole, so a point that also pressed a neighbouring key would
    // fail. The edge rows use W = 800: attack covers 604 to 697 and jump 698 to 792, which leaves
    // 697.5 in the gap. Points at y 479 show that both strips reach far below their centres at
    // 428.
    const Case cases[] = {
        {"attack centre", h.action_attack_x, h.action_attack_y, {g.key_attack}},
        {"jump centre", h.action_jump_x, h.action_jump_y, {g.key_jump}},
        {"back step centre", h.action_backstep_x, h.action_backstep_y, {g.key_sp}},
        {"first skill", h.skill_0_x, h.skill_0_y, {g.key_skill_0}},
        {"second skill", h.skill_1_x, h.skill_1_y, {g.key_skill_1}},
        {"third skill", h.skill_2_x, h.skill_2_y, {g.key_skill_2}},
        {"skill page", h.skill_change_x, h.skill_change_y, {g.key_skill_change}},
        {"fever gauge", h.fever_x, h.fever_y, {g.key_fever}},
        {"HP potion", h.item_bar_1_x, h.item_bar_1_y, {g.key_item_use_1}},
        {"SP potion", h.item_bar_2_x, h.item_bar_2_y, {g.key_item_use_2}},
        // Attack spans W - 196 .. W - 103 and jump W - 102 .. W - 8.
        {"attack's left edge", 604, 400, {g.key_attack}},
        {"attack's right edge at the screen's foot", 697, 479, {g.key_attack}},
        {"between attack and jump", 697.5, 400, {}},
        {"jump's left edge", 698, 479, {g.key_jump}},
        {"jump's right edge", 792, 479, {g.key_jump}},
        {"right of jump", 793, 479, {}},
        {"above attack", 650, 383, {}},
        {"the pad", h.stick_offset_x, h.stick_offset_y, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(codes_at(c.x, c.y), c.codes) << c.name;
}

TEST_F(StageInterface, PotionKeysFollowThePotionSizeAndTheRestTheActionSize) {
    enter({800, 480}, 0.8, 1, 1);
    const global2& g = g2();
    // The fever key is 56 wide at 0.8; the potion keys stay 70.
    EXPECT_EQ(codes_at(hud->fever_x - 28, hud->fever_y), std::vector<int>{g.key_fever});
    // Half of 56 is 28, so a touch 28 left of the centre still hits and one at 29 misses. The
    // potion probe below uses half of 70, which is 35.
    EXPECT_EQ(codes_at(hud->fever_x - 29, hud->fever_y), std::vector<int>{});
    EXPECT_EQ(codes_at(hud->item_bar_1_x - 35, hud->item_bar_1_y),
              std::vector<int>{g.key_item_use_1});
}

TEST_F(StageInterface, KeysComeWithTheRoomAndTakingThemAwayTwiceChangesNothing) {
    enter();
    eng::Input& in = run().input;
    EXPECT_EQ(g2().control_check, 1);
    EXPECT_EQ(in.virtual_key_count(), 10u);
    const int first_attack = g2().vk_key_attack;

    // The second call finds no keys left and still answers 1; the answer tells that the interface
    // was there, not that anything changed.
    EXPECT_EQ(re_control_pad(0), 1);
    EXPECT_EQ(re_control_pad(0), 1);
    EXPECT_EQ(g2().control_check, 0);
    EXPECT_EQ(in.virtual_key_count(), 0u);

    // Put up again (a resume), and again: never more than the ten.
    EXPECT_EQ(re_control_pad(1), 1);
    EXPECT_EQ(re_control_pad(1), 1);
    EXPECT_EQ(g2().control_check, 1);
    EXPECT_EQ(in.virtual_key_count(), 10u);
    // A different id shows that the attack key was made anew, so an id kept from before the keys
    // were taken away no longer names the current one.
    EXPECT_NE(g2().vk_key_attack, first_attack);

    // Frozen (the pause), the interface answers nothing and the keys stay.
    run().world.deactivate_all_except({});
    EXPECT_EQ(re_control_pad(0), 0);
    EXPECT_EQ(g2().control_check, 1);
    EXPECT_EQ(in.virtual_key_count(), 10u);
    // Everything is active again before the room change, so the end of the room is tried on a
    // running interface and not on a frozen one.
    run().world.activate_type(eng::kAll);

    // The room's end takes the keys and the widget with its pause button.
    const eng::InstId pause = hud->button_pause;
    eng::RoomDef next;
    next.number = kStageRoom + 1;
    next.name = "after_the_stage";
    next.width = 800;
    next.height = 480;
    run().rooms.define(std::move(next));
    ASSERT_TRUE(run().rooms.goto_room(kStageRoom + 1));
    // The room change takes effect during a frame, as in enter(). From here hud points to an
    // instance that is gone, which is why the button's id was copied beforehand.
    run().frame();
    ASSERT_EQ(run().rooms.current(), kStageRoom + 1);
    EXPECT_EQ(run().input.virtual_key_count(), 0u);
    EXPECT_EQ(g2().control_check, 0);
    EXPECT_FALSE(run().world.exists(pause));
    EXPECT_EQ(run().world.first<sys_interface>(), nullptr);
    // With no interface in the room even a request to put the keys up answers 0 and leaves
    // control_check at 0.
    EXPECT_EQ(re_control_pad(1), 0);
    EXPECT_EQ(g2().control_check, 0);
}

// --- pause button and view states ---------------------------------------------

TEST_F(StageInterface, ThePauseButtonPausesOnlyWhileTheHudIsShownAndNoGameOverIsUp) {
    enter();
    sys_game& controller = *run().world.first<sys_game>();
    struct Case {
        const char* name;
        int view;
        bool game_over;
        bool pause_button;
        bool want_pause;
    };
    // Only the first row meets all three conditions; each other row breaks exactly one of them, so
    // a failure names the condition that was missed.
    const Case cases[] = {
        {"shown", 2, false, true, true},
        {"not yet shown", 1, false, true, false},
        {"hidden", 0, false, true, false},
        {"game over banner up", 2, true, true, false},
        {"another button", 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the row before may have left: inactive instances, a game over banner, or a
        // pause timer already set to 1.
        run().world.activate_type(eng::kAll);
        run().world.destroy_type(eng::type_of<sys_gameover_obj>());
        controller.time[kTimerPause] = -1;
        g2().interface_view = c.view;
        if (c.game_over) run().world.create<sys_gameover_obj>(0, 0);
        // The HUD's own id stands in for some other button, since the event compares lastbutton
        // with the pause button.
        hud->lastbutton = c.pause_button ? hud->button_pause : hud->id();
        hud->event_user(0);
        // No frame runs inside the loop, so a timer set by the event still reads 1 here and the
        // pause itself never begins.
        EXPECT_EQ(controller.time[kTimerPause] == 1, c.want_pause);
    }
}

TEST_F(StageInterface, ThePauseButtonShowsOnlyInTheShownState) {
    enter();
    auto* pause = run().world.get<o_zui_button>(hud->button_pause);
    ASSERT_NE(pause, nullptr);
    // Visibility is renewed in the frame after the state changes. The final 2 shows that the
    // button comes back after being hidden.
    for (const int view : {2, 1, 0, 2}) {
        g2().interface_view = view;
        run().frame();
        EXPECT_EQ(pause->__visible, view == 2 ? 1 : 0) << view;
    }
}

TEST_F(StageInterface, ControlsShownAgainBrightenTheMarkersAndShowTheHudOnlyByTouch) {
    struct Case {
        const char* name;
        bool pad;
        int view;
        Real want_alpha;
        int want_view;
    };
    // The gamepad row must stay last: the pad remains connected once it is plugged in, and enter()
    // is called only once for all rows.
    const Case cases[] = {
        {"touch, made", false, 1, 0.75, 2},
        {"touch, hidden", false, 0, 0.75, 0},
        {"gamepad", true, 1, 0.5, 1},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pad) {
            g2().pad_option = 1;
            run().input.pad_connect(0, 16);
            // Gamepad mode is checked after 61 frames with the pad connected. The assert stops the
            // test if the mode is not on, as the row would otherwise repeat the touch case.
            run().run(61);
            ASSERT_TRUE(stage_gamepad_mode());
        }
        // Starting from 0.5 tells the two outcomes apart: touch raises it to 0.75, gamepad mode
        // leaves it alone.
        hud->controller_alpha = 0.5;
        g2().interface_view = c.view;
        hud->event_user(6);
        EXPECT_DOUBLE_EQ(hud->controller_alpha, c.want_alpha);
        EXPECT_EQ(g2().interface_view, c.want_view);
    }
}

TEST_F(StageInterface, AlarmFiveShowsTheHud) {
    enter();
    // An alarm of 3 fires in the third frame, so after two frames the state must still be 1.
    hud->alarm[5] = 3;
    run().run(2);
    EXPECT_EQ(g2().interface_view, 1);
    run().frame();
    EXPECT_EQ(g2().interface_view, 2);
}

// --- radar ---------------------------------------------------------------------

class Radar : public StageInterface {
  protected:
    // The player's actor is created before any enemy so that it takes slot 0; enemies then fill
    // the slots from 1 in the order a test makes them. The view at the origin lets tests place
    // actors on or off screen by plain coordinates.
    void SetUp() override {
        enter();
        player = &controlled();
        run().world.create<sys_wave_maneger>(0, 0);
        run().rooms.view().x = 0;
        run().rooms.view().y = 0;
    }
    sys_entity& enemy(Real x, Real y, int team = 1) {
        auto* e = run().world.get<sys_entity>(re_entity_create(x, y, 1000, team, 0, -1));
        // Writes the position directly after creation, so the on-screen checks work with exactly
        // the coordinates the test asked for.
        e->x = x;
        e->y = y;
        return *e;
    }
    // Two radar periods, then the slots.
    std::array<eng::InstId, 4> slots() {
        run().run(2);
        return hud->last_stand_id;
    }
    sys_entity* player = nullptr;
};

TEST_F(Radar, PointsAtTheFewLastEnemiesOffScreenAmongTheFirstFourActors) {
    // The first four actors: the player's (slot 0), then these three.
    sys_entity& left = enemy(-300, 300);
    enemy(-200, 300, 0);                                // of the player's side
    // A position exactly on the edge counts as on screen, so this enemy gets no slot.
    enemy(run().rooms.view().w, run().rooms.view().h);  // on the view's corner
    enemy(-500, 100);                                   // the fifth: off screen, never looked at
    // The count is set by hand and need not match the actors made. Three left is still few enough
    // for the radar; four is too many.
    g2().entity_count = 3;
    const std::array<eng::InstId, 4> want = {eng::kNoone, left.id(), eng::kNoone, eng::kNoone};
    EXPECT_EQ(slots(), want);
    // The enemy at (-300, 300) is level with the player at (400, 300) and to the left, which is
    // 180 degrees. The direction shares its index with the slot.
    EXPECT_NEAR(hud->last_stand_direction[1], 180, 1e-9);

    // Renewed every period: the enemy walks on screen.
    left.x = 100;
    EXPECT_EQ(slots()[1], eng::kNoone);

    // More enemies left than the radar follows: every slot cleared.
    left.x = -300;
    // The slot has to be filled again first, or the clearing below would prove nothing.
    EXPECT_EQ(slots()[1], left.id());
    g2().entity_count = 4;
    for (const eng::InstId slot : slots()) EXPECT_EQ(slot, eng::kNoone);
}

TEST_F(Radar, WithoutAControlledActorOrAWaveManagerTheSlotsKeepTheirValues) {
    sys_entity& left = enemy(-300, 300);
    g2().entity_count = 1;
    ASSERT_EQ(slots()[1], left.id());
    // On screen, this enemy would lose its slot if the radar ran. The slot keeping its id
    // therefore shows that the radar did not run at all.
    left.x = 100;
    g2().interface_id = eng::kNoone;
    EXPECT_EQ(slots()[1], left.id());
    // The controlled actor is put back so that the missing wave manager is the only thing that can
    // hold the radar still.
    g2().interface_id = player->id();
    run().world.destroy_type(eng::type_of<sys_wave_maneger>());
    EXPECT_EQ(slots()[1], left.id());
}

}  // namespace
}  // namespace vm
