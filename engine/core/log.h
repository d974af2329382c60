#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Debug log: one line per state change ("SAVED!", "PERLOW SET"). Lines are
// kept in memory so tests can read them; --log also prints them to stderr.
void log_debug(std::string_view line);
void set_log_to_stderr(bool on);
const std::vector<std::string>& log_lines();
void clear_log();

}  // namespace eng
