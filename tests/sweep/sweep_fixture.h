#pragma once

#include <string>

namespace vm::sweep {

// What one sweep run plays: a story map (rooms 13-84) or a challenge mode
// room (85 defence, 86 survival), with a character (0-2), on a difficulty
// (0-2; a mode is always started on easy, the difficulty only chooses the
// level the character has), at a character level.
struct RunPlan {
    int room = 13;
    int character = 0;
    int difficulty = 0;
    int level = 1;
};

bool is_mode_room(int room);
// "story", "defence" or "survival".
std::string run_kind(int room);
// A run of that room, character and difficulty at the level of the sweep's
// level table.
RunPlan plan_for(int room, int character, int difficulty);

// The save a player of the run's level would bring, set up on the current
// run before its first frame (the start-up has run and the launch's fade to
// the room is under way): the character at the level with its stat points
// spent, the skills a player of the level has learned in its open slots,
// equipment of the level's shop band, potions and gold; then the stage
// start's own fields (difficulty, a mode's start step). Nothing of this is
// play: it is what the lobby would have left.
void prepare_save(const RunPlan& plan);

}  // namespace vm::sweep
