#pragma once

#include <array>
#include <string_view>

namespace vm {

// Every move timeline by number: the number a motion table row names.
inline constexpr int kMoveTimelineCount = 118;

// The timeline's name, "" for a number outside 0-117.
std::string_view move_timeline_name(int number);
// The timeline's number, -1 for a name no timeline has.
int find_move_timeline(std::string_view name);

const std::array<std::string_view, kMoveTimelineCount>& move_timeline_names();

}  // namespace vm
