#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/world/timeline.h"

namespace vm {

// Every move timeline by number: the number a motion table row names.
inline constexpr int kMoveTimelineCount = 118;

// The timeline's name, "" for a number outside 0-117.
std::string_view move_timeline_name(int number);
// The timeline's number, -1 for a name no timeline has.
int find_move_timeline(std::string_view name);

const std::array<std::string_view, kMoveTimelineCount>& move_timeline_names();

// The moments of one move timeline, in any order (the engine sorts them by
// time). A timeline without a source has no moments yet: it runs, and does
// nothing, until its move is written.
using MoveMoments = std::vector<eng::Moment>;
using MoveMomentSource = MoveMoments (*)();
MoveMomentSource move_timeline_source(int number);

// Defines the 118 move timelines in `into` by number and name. Answers 0 and
// defines nothing more once a number or name is refused (already defined).
int register_move_timelines(eng::Timelines& into);
// The same into the current run's timelines; start-up calls this once.
int register_move_timelines();

}  // namespace vm
