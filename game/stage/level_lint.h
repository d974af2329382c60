#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/stage/stage_rooms.h"

namespace vm {

// The rules a stage room's level data must keep so that the room plays to its
// end, beyond what the reader already refuses (read_level): one stage
// controller, one room controller and one player spawn; waves that follow on
// from each other, gates at the borders of their waves' regions, veils and
// door glows with a gate, kill counts a wave can give, the exit portal where
// the map leads on, floors under everything that settles and no pit to fall
// out of the room; the mode rooms' and the tutorial rooms' own needs.
//
// Answers one line per broken rule, "file:line: what is wrong" (the line of
// the instance at fault, or of the file's start), nothing for a sound room.
// Rules about an object type the program does not have are left out.
std::vector<std::string> lint_level(const StageRoom& room, std::string_view file);

}  // namespace vm
