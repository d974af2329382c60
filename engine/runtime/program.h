#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Runtime;

// The whole program behind main(): reads the platform options (see
// options.h), makes the runtime, lets the game register its types, assets,
// timelines and rooms, enters the first room and runs frames until the frame
// count is reached or the game quits. Answers the exit code: 0 after a run,
// 2 with a one-line message on `err` for an unknown option or a bad value.
// Without --headless (no window backend yet) it says so on `out` and runs
// headless, 600 frames unless --frames says otherwise.
int run_program(const std::vector<std::string>& args,
                const std::function<void(Runtime&)>& game_register, std::FILE* out = stdout,
                std::FILE* err = stderr);

}  // namespace eng
