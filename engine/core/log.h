#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Debug log: one line per state change ("SAVED!", "PERLOW SET"). Lines are
// kept in memory so tests can read them; --log also prints them to stderr.
// Lines are kept and printed escaped (str::escaped): they may carry bytes
// read from a damaged file.
void log_debug(std::string_view line);
// A failure that loses or refuses the player's data (a save that could not be
// written, an unreadable save set aside): kept with the debug lines and always
// printed on the error stream as "vesmire: <line>", with or without --log.
void log_error(std::string_view line);
void set_log_to_stderr(bool on);
// Where log_error prints (stderr unless the program was handed another).
void set_log_error_stream(std::FILE* stream);
const std::vector<std::string>& log_lines();
void clear_log();

}  // namespace eng
