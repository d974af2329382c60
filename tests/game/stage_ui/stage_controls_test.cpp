/*
 * Drives touches, mouse, keys and gamepad bits through the stage controls and reads the flags they
 * write on the controlled actor. Input is set first, a frame or a direct HUD tick is run, and then
 * the actor's flags, the stick fields on the HUD and the global direction code are compared.
 * Presses of attack, jump and skills stay until the actor takes them, while other presses last one
 * tick, so tests clear latched ones by hand. Automatic potions and cooldown seconds are counted by
 * the same HUD tick. Turning the controls off clears the flags and stops those counters.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/input/input.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/actor_controls.h"
#include "game/stage_ui/control_pad.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/game/stage_ui/stage_room.h"

namespace vm {
namespace {

using eng::Real;
using Flag = ControllerFlag;

// Codes run anticlockwise in steps of 45 degrees: 1 is up-right, 2 up, 4 left, 6 down and 8 right,
// which also covers the wrap at 360. In eight-way mode 20 still belongs to 8 and 30 already to 1.
// Two-way mode gives only 8 for the right half and 4 for the left. An unknown mode gives -1.
TEST(AngleScript, EightWayOwnsTheSectorAroundEachCodeAndTwoWaySplitsAtTheVertical) {
    struct Case {
        int mode;
        Real angle;
        int want;
    };
    const Case cases[] = {
        {kAngleEightWay, 0, 8},   {kAngleEightWay, 20, 8},  {kAngleEightWay, 30, 1},
        {kAngleEightWay, 45, 1},  {kAngleEightWay, 100, 2}, {kAngleEightWay, 135, 3},
        {kAngleEightWay, 180, 4}, {kAngleEightWay, 225, 5}, {kAngleEightWay, 270, 6},
        {kAngleEightWay, 315, 7}, {kAngleEightWay, 340, 8}, {kAngleEightWay, 359.9, 8},
        {kAngleTwoWay, 0, 8},     {kAngleTwoWay, 30, 8},    {kAngleTwoWay, 89, 8},
        {kAngleTwoWay, 100, 4},   {kAngleTwoWay, 180, 4},   {kAngleTwoWay, 269, 4},
        {kAngleTwoWay, 271, 8},   {kAngleTwoWay, 350, 8},   {1, 90, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Angle_Script(c.mode, c.angle), c.want) << c.mode << " at " << c.angle;
}

class StageControls : public test::StageRoom {
  protected:
    void SetUp() override {
        enter();
        // The pointer belongs to the stage just entered. A test that calls enter() again must
        // fetch it again.
        pc = &controlled();
    }

    // The touch pad's centre is (112, 392), its radius 144 and its dead band
    // 30 at full size on the 800-wide view.
    void touch(int i, Real dx, Real dy, bool down = false) {
        eng::Input& in = run().input;
        // Offsets are from the pad's centre with y growing downwards, so a negative dy is above
        // it.
        const Real x = hud->stick_offset_x + dx, y = hud->stick_offset_y + dy;
        down ? in.touch_down(i, x, y) : in.touch_move(i, x, y);
    }
    // The three words are replaced together and stay until the next call. A press therefore needs
    // its bit in both held and pressed, and a second call to drop it from pressed for the
    // following frame.
    void pad_bits(int held, int pressed = 0, int released = 0) {
        global2& g = g2();
        g.gamepad_button = held;
        g.gamepad_button_p = pressed;
        g.gamepad_button_r = released;
    }
    // A pad plugged in with the gamepad option on: its next option check
    // switches the stage to the gamepad.
    void use_gamepad() {
        g2().pad_option = 1;
        run().input.pad_connect(0, 16);
        // The switch comes some frames later, so the loop runs until it happens. The limit of 200
        // turns a switch that never comes into a failure instead of an endless loop.
        for (int i = 0; i < 200 && !stage_gamepad_mode(); ++i) run().frame();
        ASSERT_TRUE(stage_gamepad_mode());
    }
    // The code is 1 to 8 as in Angle_Script, or -1 when no direction is held.
    int direction() const { return g2().key_analog_direct; }
    // The four direction flags as up, down, left, right.
    std::vector<int> held_directions() const {
        return {pc->key_input_up, pc->key_input_down, pc->key_input_left, pc->key_input_right};
    }
    // Seeing the actor as its set of control flags lets tests reset it, compare it whole or reach
    // one flag through a Flag pointer.
    VirtualController& controller() { return *pc; }
    // The stage controls' own HUD tick, n times, between frames: a frame may
    // run more than one HUD tick.
    void hud_ticks(int n) {
        for (int i = 0; i < n; ++i) hud->event_user(1);
    }

    sys_entity* pc = nullptr;
};

// --- the touch pad ------------------------------------------------------------

TEST_F(StageControls, APadFingerSteersUntilItLiftsAndANewFingerInTheCircleTakesOver) {
    // Down inside the circle: taken, with its press.
    touch(0, 50, 0, true);
    run().frame();
    EXPECT_EQ(hud->stick_active, 0);
    EXPECT_EQ(hud->angle, 0);
    EXPECT_EQ(direction(), 8);
    EXPECT_EQ(pc->key_input_right, 1);
    EXPECT_EQ(pc->key_input_right_pressed, 1);
    // The finger is still down, so the direction stays held, but its press lasted only one frame.
    run().frame();
    EXPECT_EQ(pc->key_input_right_pressed, 0);
    EXPECT_EQ(g2().key_analog_direct_pressed, 0);

    // Up to the dead band steers left and right only; beyond it, eight ways.
    touch(0, 10, -30);
    // At 30 above the centre the finger is still in the dead band. The angle is about 72 degrees,
    // yet it steers right.
    run().frame();
    EXPECT_EQ(direction(), 8);
    EXPECT_EQ(held_directions(), (std::vector<int>{0, 0, 0, 1}));
    touch(0, 10, -31);
    // One pixel further the angle is almost the same, but now the eight sectors apply and 72 is
    // nearer to 90 than to 45, so it steers up.
    run().frame();
    EXPECT_EQ(direction(), 2);
    EXPECT_EQ(held_directions(), (std::vector<int>{1, 0, 0, 0}));
    // Down-left is 225 degrees, code 5, and a diagonal sets two direction flags at once.
    touch(0, -60, 60);
    run().frame();
    EXPECT_EQ(direction(), 5);
    EXPECT_EQ(held_directions(), (std::vector<int>{0, 1, 1, 0}));

    // Dragged far out, the holder keeps steering from the centre.
    touch(0, 500, 0);
    run().frame();
    EXPECT_EQ(hud->stick_active, 0);
    EXPECT_EQ(direction(), 8);

    // A second finger down in the circle takes the pad from one outside it.
    touch(1, -50, 0, true);
    run().frame();
    EXPECT_EQ(hud->stick_active, 1);
    EXPECT_EQ(direction(), 4);
    EXPECT_EQ(pc->key_input_left_pressed, 1);

    // With that one dragged out, a new finger at a lower index takes it too.
    run().input.touch_up(0);
    // Finger 1 still holds the pad here, though it is 300 below the centre, well outside the
    // radius.
    touch(1, 0, 300);
    run().frame();
    touch(0, 50, 10, true);
    run().frame();
    EXPECT_EQ(hud->stick_active, 0);
    EXPECT_EQ(direction(), 8);

    // The holder lifts; the finger left outside takes nothing.
    run().input.touch_up(0);
    // Finger 1 is still down outside the circle, so the pad becomes free and does not pass back to
    // it.
    run().frame();
    EXPECT_EQ(hud->stick_active, -1);
    EXPECT_EQ(hud->angle, -1);
    EXPECT_EQ(direction(), -1);
    EXPECT_EQ(held_directions(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(StageControls, AFingerSlidingIntoTheCircleTakesThePadWithoutAPress) {
    touch(2, 200, 0, true);
    run().frame();
    EXPECT_EQ(hud->stick_active, -1);
    // 143 is just inside the radius of 144. The direction is held at once, but no press is given
    // because the finger came down elsewhere.
    touch(2, 143, 0);
    run().frame();
    EXPECT_EQ(hud->stick_active, 2);
    EXPECT_EQ(pc->key_input_right, 1);
    EXPECT_EQ(pc->key_input_right_pressed, 0);
    // The radius itself is outside.
    run().input.touch_up(2);
    run().frame();
    touch(3, 0, 144, true);
    run().frame();
    EXPECT_EQ(hud->stick_active, -1);
}

TEST_F(StageControls, RawTouchesAreScaledIntoGuiPixels) {
    enter({1600, 960});
    // Entering again builds a new stage, so the actor has to be fetched again.
    pc = &controlled();
    // The screen is twice the 800-wide view, so raw positions are doubled: 100 raw pixels left of
    // the centre are 50 in the view and steer left.
    run().input.touch_down(0, (hud->stick_offset_x - 50) * 2, hud->stick_offset_y * 2);
    run().frame();
    EXPECT_EQ(hud->stick_active, 0);
    EXPECT_EQ(direction(), 4);
}

TEST_F(StageControls, OnADesktopTheMouseWorksThePad) {
    eng::Input& in = run().input;
    in.mouse_move(hud->stick_offset_x, hud->stick_offset_y - 100);
    in.mouse_down(eng::MouseButton::Left);
    run().frame();
    EXPECT_EQ(direction(), 2);
    EXPECT_EQ(pc->key_input_up, 1);
    in.mouse_up(eng::MouseButton::Left);
    run().frame();
    EXPECT_EQ(direction(), -1);
}

TEST_F(StageControls, APotionKeyTappedWhileThePadIsHeldDrinksNothing) {
    eng::Input& in = run().input;
    const int q = g2().key_item_use_1;
    touch(0, 50, 0, true);
    // The second finger lands on the potion button while the first still holds the pad.
    in.touch_down(1, hud->item_bar_1_x, hud->item_bar_1_y);
    run().frame();
    in.touch_up(1);
    run().frame();
    // Neither the press nor the release may reach the actor, since the release is what has a
    // potion drunk.
    EXPECT_EQ(pc->key_input_item_use_1_pressed, 0);
    EXPECT_EQ(pc->key_input_item_use_1_released, 0);

    // With the pad free, the potion's key does write both flags, so the zeros above were read from
    // flags that can change.
    in.touch_up(0);
    in.key_down(q);
    run().frame();
    EXPECT_EQ(pc->key_input_item_use_1_pressed, 1);
    in.key_up(q);
    run().frame();
    EXPECT_EQ(pc->key_input_item_use_1_released, 1);
}

// --- buttons ------------------------------------------------------------------

// A button's flags: held (null: none), pressed, released (null: none), and
// whether its press is latched.
struct ButtonRow {
    const char* name;
    int global2::*binding;  // null: no key (a gamepad chord)
    int bit;                // 0: no pad bit
    Flag held, pressed, released;
    bool latched;
};

// On the pad each button with a bit has one of its own, from 16 for attack to 4096 for fever. The
// back step has 0 because it comes from a chord there, and the gamepad pass skips it. Attack, jump
// and the three skills are latched.
const ButtonRow kButtons[] = {
    {"attack", &global2::key_attack, 16, &VirtualController::key_input_attack,
     &VirtualController::key_input_attack_pressed, &VirtualController::key_input_attack_released,
     true},
    {"jump", &global2::key_jump, 32, &VirtualController::key_input_jump,
     &VirtualController::key_input_jump_pressed, &VirtualController::key_input_jump_released, true},
    {"first skill", &global2::key_skill_0, 64, &VirtualController::key_input_skill_use_1,
     &VirtualController::key_input_skill_use_1_pressed,
     &VirtualController::key_input_skill_use_1_released, true},
    {"second skill", &global2::key_skill_1, 128, &VirtualController::key_input_skill_use_2,
     &VirtualController::key_input_skill_use_2_pressed,
     &VirtualController::key_input_skill_use_2_released, true},
    {"third skill", &global2::key_skill_2, 256, &VirtualController::key_input_skill_use_3,
     &VirtualController::key_input_skill_use_3_pressed,
     &VirtualController::key_input_skill_use_3_released, true},
    {"skill page", &global2::key_skill_change, 512, nullptr,
     &VirtualController::key_input_skill_change_pressed, nullptr, false},
    {"fever", &global2::key_fever, 4096, nullptr, &VirtualController::key_input_fever_pressed,
     nullptr, false},
    {"HP potion", &global2::key_item_use_1, 1024, nullptr,
     &VirtualController::key_input_item_use_1_pressed,
     &VirtualController::key_input_item_use_1_released, false},
    {"SP potion", &global2::key_item_use_2, 2048, nullptr,
     &VirtualController::key_input_item_use_2_pressed,
     &VirtualController::key_input_item_use_2_released, false},
    {"back step", &global2::key_sp, 0, nullptr, &VirtualController::key_input_sp_pressed, nullptr,
     false},
};

class Buttons : public StageControls {
  protected:
    // Press, hold, release, rest: one frame each, through the button's key
    // or (gamepad) its bit, checking the flags after each.
    void press_hold_release(const ButtonRow& b, bool by_pad) {
        SCOPED_TRACE(b.name);
        eng::Input& in = run().input;
        VirtualController& c = controller();
        // The flags start clear, so a press latched by the button before cannot leak into this
        // one.
        re_control_key_input_init(c);
        // A button without a held or released flag has a null pointer in its row, which must not
        // be followed, so that check is left out.
        const auto expect = [&](int held, int pressed, int released) {
            if (b.held != nullptr) {
                EXPECT_EQ(c.*b.held, held);
            }
            EXPECT_EQ(c.*b.pressed, pressed);
            if (b.released != nullptr) {
                EXPECT_EQ(c.*b.released, released);
            }
        };
        const int code = g2().*b.binding;
        // Through the pad the same bit goes into held and pressed, as on the first frame of a real
        // press.
        by_pad ? pad_bits(b.bit, b.bit) : in.key_down(code);
        run().frame();
        expect(1, 1, 0);
        // The bit stays held but leaves pressed; otherwise the second frame would look like
        // another new press.
        if (by_pad) pad_bits(b.bit);
        run().frame();
        // Latched: the press waits for the actor; plain: gone.
        expect(1, b.latched ? 1 : 0, 0);
        c.*b.pressed = 0;  // the actor consumed it
        by_pad ? pad_bits(0, 0, b.bit) : in.key_up(code);
        run().frame();
        // This would fail for a latched button had its press not been cleared above, because
        // letting go does not clear it.
        expect(0, 0, 1);
        if (by_pad) pad_bits(0);
        // A frame of rest shows that the release, too, lasts only one frame.
        run().frame();
        expect(0, 0, 0);
    }
};

TEST_F(Buttons, EachKeyWritesItsFlagsPlainOrLatched) {
    for (const ButtonRow& b : kButtons) press_hold_release(b, false);
}

TEST_F(Buttons, EachGamepadBitWritesTheSameFlagsAndTheKeysStillWork) {
    use_gamepad();
    for (const ButtonRow& b : kButtons)
        if (b.bit != 0) press_hold_release(b, true);
    // The keys run a second time with the gamepad still in use.
    for (const ButtonRow& b : kButtons) press_hold_release(b, false);
}

TEST_F(Buttons, ALatchedPressSurvivesHudTicksWithoutAGameTick) {
    eng::Input& in = run().input;
    in.key_down(g2().key_attack);
    run().frame();
    in.key_up(g2().key_attack);
    // Five frames pass without the actor taking the press. It is still there, while the release,
    // which is not latched, has come and gone.
    run().run(5);
    EXPECT_EQ(pc->key_input_attack_pressed, 1);
    EXPECT_EQ(pc->key_input_attack_released, 0);
}

TEST_F(Buttons, GamepadDirectionsComeFromTheBitsAndThePadIsNotRead) {
    use_gamepad();
    // The 4 is a marker: gamepad steering must leave the touch pad's direction code alone, so it
    // is still 4 at the end despite the finger in the circle.
    g2().key_analog_direct = 4;
    touch(0, 50, 0, true);
    struct Case {
        int held, pressed;
        std::vector<int> want;  // up, down, left, right
        int want_left_pressed, want_right_pressed;
    };
    // Bits 1, 2, 4 and 8 are left, right, up and down. Holding 2 | 4 with only 2 newly pressed
    // gives up and right held, but a press for right alone.
    const Case cases[] = {
        {1, 1, {0, 0, 1, 0}, 1, 0}, {1, 0, {0, 0, 1, 0}, 0, 0}, {2 | 4, 2, {1, 0, 0, 1}, 0, 1},
        {8, 0, {0, 1, 0, 0}, 0, 0}, {0, 0, {0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        pad_bits(c.held, c.pressed);
        run().frame();
        EXPECT_EQ(held_directions(), c.want) << c.held;
        EXPECT_EQ(pc->key_input_left_pressed, c.want_left_pressed) << c.held;
        EXPECT_EQ(pc->key_input_right_pressed, c.want_right_pressed) << c.held;
    }
    EXPECT_EQ(hud->stick_active, -1);
    EXPECT_EQ(direction(), 4);
}

TEST_F(Buttons, GamepadChordsGiveFeverAndTheBackStepBesideTheirButtonsOwnFlags) {
    use_gamepad();
    // Skill page, attack and jump together make the fever chord, and the three buttons still write
    // their own flags.
    pad_bits(512 | 16 | 32, 512 | 16 | 32);
    run().frame();
    EXPECT_EQ(pc->key_input_fever_pressed, 1);
    EXPECT_EQ(pc->key_input_skill_change_pressed, 1);
    EXPECT_EQ(pc->key_input_attack_pressed, 1);
    EXPECT_EQ(pc->key_input_jump_pressed, 1);
    pad_bits(512 | 16 | 32);
    run().frame();
    EXPECT_EQ(pc->key_input_fever_pressed, 1) << "in every tick the three are held";
    EXPECT_EQ(pc->key_input_skill_change_pressed, 0);
    // Letting go of jump alone breaks the chord and ends the flag.
    pad_bits(512 | 16);
    run().frame();
    EXPECT_EQ(pc->key_input_fever_pressed, 0);

    // Attack and jump are latched and still set from the first chord, so they are cleared before
    // the second.
    re_control_key_input_init(controller());
    pad_bits(8 | 32, 32);
    run().frame();
    EXPECT_EQ(pc->key_input_sp_pressed, 1);
    EXPECT_EQ(pc->key_input_jump_pressed, 1);
    // Down with jump gives the back step only in the frame where jump is pressed. Unlike fever,
    // holding the chord does not repeat it.
    pad_bits(8 | 32);
    run().frame();
    EXPECT_EQ(pc->key_input_sp_pressed, 0);
}

TEST_F(Buttons, PullingThePadOutPlaysByTouchAgain) {
    use_gamepad();
    // The finger is inside the circle but ignored while the gamepad is in use. It stays down, so
    // it takes the pad as soon as touch is back.
    touch(0, -50, 0, true);
    run().frame();
    EXPECT_EQ(hud->stick_active, -1);
    run().input.pad_disconnect(0);
    run().run(2);
    EXPECT_FALSE(stage_gamepad_mode());
    EXPECT_EQ(hud->stick_active, 0);
    EXPECT_EQ(pc->key_input_left, 1);
}

TEST_F(Buttons, TheSecondSkillPageTakesTheSkillKeysAndLeavesTheFirstAlone) {
    eng::Input& in = run().input;
    pc->pc_skill_switch = 1;
    // The first page's flags are set by hand beforehand, so that a write or a clear by the second
    // page would show.
    pc->key_input_skill_use_1 = 1;
    pc->key_input_skill_use_1_released = 1;
    in.key_down(g2().key_skill_0);
    run().frame();
    // On the second page the first skill key stands for skill 4, the same key shifted by three.
    EXPECT_EQ(pc->key_input_skill_use_4, 1);
    EXPECT_EQ(pc->key_input_skill_use_4_pressed, 1);
    EXPECT_EQ(pc->key_input_skill_use_1, 1);
    EXPECT_EQ(pc->key_input_skill_use_1_pressed, 0);
    EXPECT_EQ(pc->key_input_skill_use_1_released, 1);
    EXPECT_EQ(hud->skill_toggle, 1);
    in.key_up(g2().key_skill_0);
    run().frame();
    EXPECT_EQ(pc->key_input_skill_use_4_released, 1);
}

TEST_F(Buttons, AutoFireFollowsAHeldAttackOnceItsPressIsConsumed) {
    for (const int option : {1, 0}) {
        SCOPED_TRACE(option);
        g2().auto_fire_option = option;
        // The second pass needs clean flags, or the first pass's state would carry into it.
        re_control_key_input_init(controller());
        eng::Input& in = run().input;
        in.key_down(g2().key_attack);
        run().frame();
        EXPECT_EQ(pc->key_input_attack_pressed, 1);
        EXPECT_EQ(pc->key_input_attack_auto, 0);
        run().frame();
        EXPECT_EQ(pc->key_input_attack_auto, 0) << "the press not yet consumed";
        // Clearing the press stands in for the actor. Only then may the automatic flag follow the
        // held key, and only if the option is on.
        pc->key_input_attack_pressed = 0;
        run().run(2);
        EXPECT_EQ(pc->key_input_attack_auto, option);
        EXPECT_EQ(pc->key_input_attack_pressed, 0);
        in.key_up(g2().key_attack);
        run().frame();
        EXPECT_EQ(pc->key_input_attack_auto, 0);
    }
}

// --- cooldowns, automatic potions, controls off ------------------------------

TEST_F(StageControls, CooldownSecondsRoundEverySixthHudTick) {
    // The last slot has no skill, so its displayed 7 must survive although a time of 300 is set
    // for it.
    pc->e_skill = {1, 2, 3, 4, 5, -1};
    pc->e_skill_time = {89, 31, 29, -1, 600, 300};
    pc->e_sp_time = 89;
    hud->skill_time[5] = 7;
    // A clock of 1 makes the very next tick do the update, after which it starts again from 6.
    hud->skill_cooltime_clock = 1;
    hud_ticks(1);
    // Times are in sixtieths of a second and are rounded: 89 / 60 = 1.48 gives 1, 31 gives 1, 29
    // gives 0 and 600 gives 10. A time of -1 shows as 0.
    const std::array<Real, 6> want = {1, 1, 0, 0, 10, 7};
    EXPECT_EQ(hud->skill_time, want);
    EXPECT_EQ(hud->sp_time, 1);
    EXPECT_EQ(hud->skill_cooltime_clock, 6);

    pc->e_skill_time[0] = 300;
    pc->e_sp_time = -1;
    // Five ticks are one short of an update, so the new time of 300 does not show yet; the sixth
    // turns it into 5.
    hud_ticks(5);
    EXPECT_EQ(hud->skill_time[0], 1);
    hud_ticks(1);
    EXPECT_EQ(hud->skill_time[0], 5);
    EXPECT_EQ(hud->sp_time, 0);
}

TEST_F(StageControls, AnArmedAutomaticPotionChecksOnTwoTicksThenRests) {
    auto& s = pc->e_status_1;
    // Exactly a quarter of the maximum is low enough; the next test shows that 0.26 is not.
    s[1] = s[0] * 0.25;
    g2().consume_limit = {3, 3};
    hud->auto_potion[0] = 2;
    std::vector<int> releases;
    for (int i = 0; i < 8; ++i) {
        hud_ticks(1);
        // The flag is read after each tick because a release lasts only one. Armed at 2, the first
        // tick passes without one, the next two release, and the counter then rests at -1.
        releases.push_back(pc->key_input_item_use_1_released);
    }
    EXPECT_EQ(releases, (std::vector<int>{0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pc->pc_auto_string, 1);
    EXPECT_EQ(hud->auto_potion[0], -1);
    EXPECT_EQ(pc->key_input_item_use_2_released, 0);
}

TEST_F(StageControls, NoAutomaticPotionForAnotherActorAHealthyOneTheDeadOrNoneLeft) {
    struct Case {
        const char* name;
        bool other_target;
        Real hp_share;
        int left;
    };
    const Case cases[] = {
        {"the HUD shows another actor", true, 0.1, 3},
        {"above a quarter", false, 0.26, 3},
        {"dead", false, 0, 3},
        {"none left in this run", false, 0.1, 0},
    };
    // The second actor is there for the first case and gets the same low values, so that a potion
    // given to either of them would be noticed.
    sys_entity& other = *run().world.get<sys_entity>(re_entity_create(500, 300, 0, 0, 0, -1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (sys_entity* e : {pc, &other}) {
            // HP and SP get the same share, so both potions are tested at once. A share of 0 is
            // below a quarter too, yet the dead get none.
            e->e_status_1[1] = e->e_status_1[0] * c.hp_share;
            e->e_status_1[3] = e->e_status_1[2] * c.hp_share;
        }
        hud->target_id = c.other_target ? other.id() : pc->id();
        g2().consume_limit = {c.left, c.left};
        // Armed at 1, the check falls on the very next tick, so a single tick is enough.
        hud->auto_potion = {1, 1};
        hud_ticks(1);
        for (const sys_entity* e : {pc, &other}) {
            EXPECT_EQ(e->key_input_item_use_1_released, 0);
            EXPECT_EQ(e->key_input_item_use_2_released, 0);
        }
    }
}

TEST_F(StageControls, TheAutomaticPotionIsDrunkOnce) {
    // Drinking is done by the actor, so game ticks have to run here beside the HUD ticks.
    re_set_game_speed(60);
    auto& s = pc->e_status_1;
    s[1] = s[0] * 0.25;
    x_set_character(0);
    constexpr int owned = 110;  // character 0's HP potions
    sv_set(owned, 5);
    g2().consume_limit = {3, 3};
    // From 1 the check can fall on two ticks, but only one potion may go: the run's limit drops
    // from 3 to 2 and the stock from 5 to 4.
    hud->auto_potion[0] = 1;
    run().run(10);
    EXPECT_EQ(g2().consume_limit[0], 2);
    EXPECT_EQ(sv_get(owned), 4);
    EXPECT_GT(s[1], s[0] * 0.25);
}

TEST_F(StageControls, ControlsOffClearEveryFlagAndLetThePadGo) {
    touch(0, 50, 0, true);
    run().frame();
    ASSERT_EQ(hud->stick_active, 0);
    re_control_pad(0);
    hud->auto_potion = {2, 2};
    const int clock = hud->skill_cooltime_clock;
    VirtualController& c = controller();
    // These are set after the controls go off, so the zeros found below must come from clearing
    // and not from a lack of input.
    for (const Flag f :
         {&VirtualController::key_input_right, &VirtualController::key_input_attack,
          &VirtualController::key_input_attack_pressed, &VirtualController::key_input_jump_pressed,
          &VirtualController::key_input_skill_use_6_pressed,
          &VirtualController::key_input_item_use_2_released})
        c.*f = 1;
    for (int i = 0; i < 3; ++i) {
        run().frame();
        EXPECT_EQ(c, VirtualController{});
        // Finger 0 is still down inside the circle, but it must not take the pad again while the
        // controls are off.
        EXPECT_EQ(hud->stick_active, -1);
        EXPECT_EQ(hud->angle, -1);
        EXPECT_EQ(direction(), -1);
    }
    // Both counters stand still during the three frames, so an armed potion check is still waiting
    // afterwards.
    EXPECT_EQ(hud->auto_potion, (std::array<int, 2>{2, 2}));
    EXPECT_EQ(hud->skill_cooltime_clock, clock);
}

}  // namespace
}  // namespace vm
