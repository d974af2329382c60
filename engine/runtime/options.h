#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/os.h"

namespace eng {

// The program's options. They are platform settings: the game reads them
// only through the engine (the OS facts, the data folder, the frame count).
//   --headless         the headless backend (no window, no sound)
//   --frames N         stop after N frames (N >= 0)
//   --data-dir DIR     where the save and other files live
//   --os NAME          the OS type reported: android (default), ios, windows,
//                      macos, linux; any other name is an unsupported OS
//                      (reported as linux)
//   --lang CODE        the OS language code (default: the system locale's)
//   --config NAME      the build configuration name (default empty)
//   --input FILE       scripted input for the headless backend
//   --log              print the debug log lines to standard error
//   --screenshot FILE  the window backend writes the last frame run (see
//                      --frames) to FILE as a PNG
struct PlatformOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::string data_dir;
    bool data_dir_given = false;  // else the window backend may pick the OS's own folder
    OsType os = OsType::Android;
    std::string os_name = "android";
    std::string language;
    std::string config_name;
    std::string input_file;
    std::string screenshot;
    bool log = false;
};

// What the defaults come from, so that a test can fix them.
struct Environment {
    std::function<std::optional<std::string>(const char*)> get;
};
Environment system_environment();

// The per-user data folder: $XDG_DATA_HOME/vesmire, else
// $HOME/.local/share/vesmire, else ./vesmire-data.
std::string default_data_dir(const Environment& env);
// The language of LC_ALL, LC_MESSAGES or LANG (the first set), without its
// encoding and modifier ("zh_TW.UTF-8" -> "zh_TW"); "en" for C, POSIX or none.
std::string default_language(const Environment& env);

struct ParsedOptions {
    std::optional<PlatformOptions> options;
    std::string error;  // one line, set when options is empty
};
ParsedOptions parse_platform_options(const std::vector<std::string>& args, const Environment& env);

}  // namespace eng
