#pragma once

#include <array>
#include <string_view>

#include "engine/world/timeline.h"

namespace vm {

// Every move timeline by number: the number a motion table row names.
inline constexpr int kMoveTimelineCount = 118;

// The timeline's name, "" for a number outside 0-117.
std::string_view move_timeline_name(int number);
// The timeline's number, -1 for a name no timeline has.
int find_move_timeline(std::string_view name);

const std::array<std::string_view, kMoveTimelineCount>& move_timeline_names();

// Defines the 118 move timelines in `into` by number and name, each with the
// moments its move set fills (move_book.h); a timeline no move set fills has
// none: it runs and does nothing. Answers 0 and defines nothing more once a
// number or name is refused (already defined).
int register_move_timelines(eng::Timelines& into);
// The same into the current run's timelines; start-up calls this once.
int register_move_timelines();

}  // namespace vm
