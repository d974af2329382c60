#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/os.h"

namespace eng {

// What the game tells the program about itself: its version (--version), the
// OS language codes it knows (--lang, the locale, --help), those of them it
// shows in English, having no texts of their own (a --lang warns), and the
// exit codes it may end with (--help).
struct GameInfo {
    std::string version;
    std::vector<std::string> languages;  // "en" first: the fallback
    std::vector<std::string> languages_in_english;
    std::vector<std::pair<int, std::string>> exit_codes;
    // The files it saves in the data folder: the start-up removes the
    // temporaries that interrupted saves of these left.
    std::vector<std::string> saved_files;
    // Whether the game runs only with its assets folder: without it the
    // start stops with kExitNoAssets, as a window without its fonts and
    // levels would show nothing and say nothing.
    bool needs_assets = false;
    // The assets folder; empty: "assets" beside the program (tests give
    // their own).
    std::filesystem::path asset_dir;
};

// The program's own exit codes (the game adds its own, see GameInfo).
inline constexpr int kExitOk = 0;
inline constexpr int kExitNoWindow = 1;        // no window, or the screenshot failed
inline constexpr int kExitBadCommandLine = 2;  // unknown option, bad value, unusable folder
inline constexpr int kExitFolderInUse =
    4;  // another copy runs on the data folder, or its lock is no file
inline constexpr int kExitNoAssets = 6;  // the game's assets folder is missing

// A build without a window backend runs headless for this many frames unless
// --frames says otherwise.
inline constexpr std::int64_t kFramesWithoutWindow = 600;

// The program's options. They are platform settings: the game reads them
// only through the engine (the OS facts, the data folder, the frame count).
// help_text() describes each for the user.
struct PlatformOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::string data_dir;
    OsType os = OsType::Android;
    std::string os_name = "android";
    std::string language;
    std::string config_name;
    std::string input_file;
    std::string screenshot;
    // --room N [--character C]: the room entered after the start-up.
    std::optional<int> room;
    std::optional<int> character;
    // --seed N: the randomness replays (every reseed draws from N, not the clock).
    std::optional<std::uint64_t> seed;
    bool log = false;
    bool help = false;
    bool version = false;
};

// What the defaults come from, so that a test can fix them.
struct Environment {
    std::function<std::optional<std::string>(const char*)> get;
};
Environment system_environment();

// The per-user data folder, the same for the window and the headless program:
// $XDG_DATA_HOME/vesmire, else $HOME/.local/share/vesmire, else
// ./vesmire-data. An empty or relative XDG_DATA_HOME counts as unset, as the
// XDG base directory rules say.
std::string default_data_dir(const Environment& env);

// The game's code for a locale name or a --lang value ("ko_KR.UTF-8" -> "ko",
// "zh_CN" and "zh_SG" -> "zh", "zh_TW", "zh_HK" and "zh-Hant" -> "zh_tw",
// "pt_BR" and "pt_PT" -> "pt"), compared in lower case with '-' as '_': the
// whole code when the game knows it, else the traditional or simplified
// Chinese code, else the language alone. "C" and "POSIX" are "en". nullopt
// when the game knows none of them. With no known codes every well-formed
// code passes, in lower case, without encoding and modifier.
std::optional<std::string> language_for(std::string_view code, std::span<const std::string> known);

// The language of LC_ALL, LC_MESSAGES or LANG (the first set) as the game's
// code; "en" for C, POSIX, none, or one the game does not know.
std::string default_language(const Environment& env, std::span<const std::string> known = {});

struct ParsedOptions {
    std::optional<PlatformOptions> options;
    std::string error;                  // one line, set when options is empty
    std::vector<std::string> warnings;  // one line each; the options still hold
};
ParsedOptions parse_platform_options(const std::vector<std::string>& args, const Environment& env,
                                     const GameInfo& game = {});

// What --help prints: every option, the language codes and the exit codes.
std::string help_text(const GameInfo& game);

}  // namespace eng
