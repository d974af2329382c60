/*
 * Feeds scripted key presses and gamepad masks to a sys_tuto_combo in an empty room and checks the
 * commands it makes of them. The keyboard tests run frames and read back the entry's length, the
 * sys_tuto_interface markers and the timer in alarm[0]. The gamepad test runs no frames: it writes
 * the masks into g2() and asks pressed_commands() directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/tutorial/tuto_combo.h"
#include "game/tutorial/tuto_manager.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

class TutoCombo : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.boot_to_empty_room();
        combo_ = game_.run().world.create<sys_tuto_combo>(100, 200);
    }
    // Presses and lets go of a key on the next frame, then runs one more.
    void press(int code) {
        game_.feed("0 key down " + std::to_string(code) + "\n1 key up " + std::to_string(code) +
                   "\n");
        // Two frames take in both events, the down at offset 0 and the up at offset 1, so the key
        // is no longer held when the next press is fed.
        game_.frames(2);
    }
    int markers() { return game_.run().world.count(eng::type_of<sys_tuto_interface>()); }

    test::GameRun game_;
    sys_tuto_combo* combo_ = nullptr;
};

TEST_F(TutoCombo, TheTargetEnteredInOrderShowsItsRowOfMarkersAndPausesInput) {
    const global2& g = g2();
    combo_->set_target({kCmdLeft, kCmdAttack});
    press(g.key_left);
    EXPECT_EQ(combo_->command_count, 1);
    press(g.key_attack);
    ASSERT_EQ(markers(), 2);
    const auto* first = game_.run().world.first<sys_tuto_interface>();
    EXPECT_EQ(first->x, 100);
    EXPECT_EQ(first->image_xscale, 0.8);
    EXPECT_EQ(first->effect_size, 0.6);
    EXPECT_EQ(first->image_blend, 65280u);
    // Input rests, the markers go and the entry empties.
    press(g.key_left);
    // Still the two commands of the finished entry: the press made during the rest was not
    // appended.
    EXPECT_EQ(combo_->command_count, 2);
    game_.frames(30);
    EXPECT_EQ(markers(), 0);
    EXPECT_EQ(combo_->command_count, 0);
}

TEST_F(TutoCombo, AWrongPressOrTimeWithoutInputStartsTheEntryOver) {
    const global2& g = g2();
    combo_->set_target({kCmdLeft, kCmdAttack});
    press(g.key_left);
    // Jump does not follow left in the target, so the entry empties and the wrong key is not kept
    // either.
    press(g.key_jump);
    EXPECT_EQ(combo_->command_count, 0);
    press(g.key_left);
    EXPECT_EQ(combo_->command_count, 1);
    game_.frames(180);
    EXPECT_EQ(combo_->command_count, 0);
    EXPECT_EQ(markers(), 0);
}

TEST_F(TutoCombo, AnEmptyTargetMakesNoMarkerAndASkillWithoutASlotAppendsNothing) {
    const global2& g = g2();
    press(g.key_left);
    press(g.key_attack);
    EXPECT_EQ(markers(), 0);
    combo_->set_target({kCmdSkill1});
    // Earlier presses may have left this timer running; at -1 it is off, so a restart would show.
    combo_->alarm[0] = -1;
    press(g.key_skill_1);
    EXPECT_EQ(combo_->command_count, 0);
    EXPECT_EQ(combo_->alarm[0], -1) << "no timer restarted";
}

TEST_F(TutoCombo, GamepadChordsAppendTheirCommandsInTheFixedOrder) {
    global2& g = g2();
    g.gamepad_enabled = 1;
    struct Case {
        int held, pressed;
        std::vector<int> codes;
    };
    // The vectors compare in order. Held buttons can be enough: 512 | 16 | 32 with nothing newly
    // pressed still gives kCmdFever.
    for (const Case& c :
         {Case{8, 32, {kCmdJump, kCmdBackStep}}, Case{512 | 16 | 32, 0, {kCmdFever}},
          Case{0, 4096 | 4 | 2, {kCmdUp, kCmdRight, kCmdFever}},
          Case{0, 16 | 1, {kCmdLeft, kCmdAttack}}}) {
        g.gamepad_button = c.held;
        g.gamepad_button_p = c.pressed;
        EXPECT_EQ(combo_->pressed_commands(), c.codes) << c.held << " " << c.pressed;
    }
    g.gamepad_enabled = 0;
}

}  // namespace
}  // namespace vm
