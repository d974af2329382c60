#pragma once

#include <array>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// Command codes of the combo trainer.
enum TutoCommand : int {
    kCmdLeft = 0,
    kCmdRight = 1,
    kCmdUp = 2,
    kCmdDown = 3,
    kCmdAttack = 4,
    kCmdJump = 5,
    kCmdBackStep = 6,
    kCmdFever = 7,
    kCmdSkill0 = 8,
    kCmdSkill1 = 9,
    kCmdSkill2 = 10,
    kCmdCount = 11
};

// Records the player's control presses as command codes and tests them
// against a target sequence; a match shows the entered commands as a row of
// control markers. A stage room places one and fills its target.
class sys_tuto_combo final : public eng::Instance {
  public:
    // Icon of each command code (-1 none) and its scales.
    std::array<int, kCmdCount> icon_sprite{};
    std::array<eng::Real, kCmdCount> icon_xscale{};
    std::array<eng::Real, kCmdCount> icon_yscale{};
    // The target and the entered sequences, each with its length; position
    // 0 holds -1 while empty.
    std::vector<int> icon_stack{-1};
    int stack_count = 0;
    std::vector<int> command_stack{-1};
    int command_count = 0;

    // Alarm 0 empties the entry after a while without input; alarm 1 is a
    // pause in which no input is read.
    static void events(eng::EventTable<sys_tuto_combo>& e) {
        e.alarm(0, &sys_tuto_combo::reset_entry);
    }

    // Sets the target sequence.
    void set_target(const std::vector<int>& codes);
    // The codes pressed this frame, in the order they are entered.
    std::vector<int> pressed_commands() const;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx&) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void reset_entry() { command_count = 0; }
    void append(int code);
    // Whether the entry is still on the target's way; a complete match marks
    // success.
    bool entry_matches() const;
    void show_success();
};

}  // namespace vm
