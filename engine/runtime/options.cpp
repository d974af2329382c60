/*
 * Turns the command line, the environment and the game's own facts into one set of options, and
 * writes the help text from the same facts. Defaults from the environment are filled in first,
 * then the arguments are read from left to right over them, so a repeated option keeps its last
 * value. A malformed argument ends the parsing with an error and no options, while a language the
 * game lacks or shows in English only adds a warning. The locale variables and --lang share one
 * matching routine, so both accept the same spellings.
 */
#include "engine/runtime/options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/str.h"

namespace eng {
namespace {

// Refuses ASCII control characters but lets UTF-8 bytes through. The empty string passes, so
// callers that need a value test for that themselves.
bool printable(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// A locale name or a language code: letters, digits and the separators of
// "ll_RR", "ll-Ssss-RR", ".encoding" and "@modifier".
bool language_code(std::string_view s) {
    if (s.empty() || s.size() > 32) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '@';
        if (!ok) return false;
    }
    return true;
}

// Digits only: a sign, a blank or a point gives nullopt. The limit of 12 characters keeps v below
// 10^12, so the sum cannot overflow; leading zeros count towards it.
std::optional<std::int64_t> whole_number(std::string_view s) {
    if (s.empty() || s.size() > 12) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Matches exact lower-case names, so "Android" is refused. The spellings are those os_name()
// returns; keep the two in step.
std::optional<OsType> os_from_name(std::string_view name) {
    if (name == "android") return OsType::Android;
    if (name == "ios") return OsType::Ios;
    if (name == "windows") return OsType::Windows;
    if (name == "macos") return OsType::MacOs;
    if (name == "linux") return OsType::Linux;
    return std::nullopt;
}

std::string joined(std::span<const std::string> codes) {
    std::string out;
    for (const auto& c : codes) out += (out.empty() ? "" : ", ") + c;
    return out;
}

// Regions whose Chinese is written in traditional characters.
constexpr std::string_view kTraditionalRegions[] = {"tw", "hk", "mo"};

}  // namespace

// An unset variable gives nullopt and one set to nothing gives an empty string; callers treat the
// two alike. The value is copied because later changes to the environment may overwrite what
// getenv points to.
Environment system_environment() {
    return {[](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (v == nullptr) return std::nullopt;
        return std::string(v);
    }};
}

// Only names the folder; the caller creates it. HOME is not checked for being absolute, unlike
// XDG_DATA_HOME.
std::string default_data_dir(const Environment& env) {
    if (auto xdg = env.get("XDG_DATA_HOME"); xdg && xdg->starts_with('/')) return *xdg + "/vesmire";
    if (auto home = env.get("HOME"); home && !home->empty()) return *home + "/.local/share/vesmire";
    return "./vesmire-data";
}

// Works from the most exact match to the loosest. With "zh" and "zh_tw" known, "zh_HK.UTF-8"
// becomes "zh_hk", which is not known; its region hk then selects "zh_tw".
std::optional<std::string> language_for(std::string_view code, std::span<const std::string> known) {
    if (!language_code(code)) return std::nullopt;
    // Drops the encoding and modifier; with neither present, find_first_of gives npos and substr
    // keeps the whole code.
    std::string norm = str::lower_ascii(code.substr(0, code.find_first_of(".@")));
    std::replace(norm.begin(), norm.end(), '-', '_');
    // Answers "en" without looking at the known codes.
    if (norm == "c" || norm == "posix") return "en";
    // A code such as ".UTF-8" passes the character check but has nothing left once the encoding is
    // cut.
    if (norm.empty()) return std::nullopt;
    auto knows = [&](std::string_view c) { return std::ranges::find(known, c) != known.end(); };
    if (known.empty() || knows(norm)) return norm;

    const std::string lang = norm.substr(0, norm.find('_'));
    std::string script, region;
    // Walks the parts after the language. A part of four characters counts as the script, one of
    // another length as the region, and a later part replaces an earlier one of its kind:
    // "zh_hant_hk" gives script hant and region hk.
    for (std::size_t at = norm.find('_'); at != std::string::npos;) {
        const std::size_t next = norm.find('_', at + 1);
        const std::string part =
            norm.substr(at + 1, next == std::string::npos ? next : next - at - 1);
        (part.size() == 4 ? script : region) = part;
        at = next;
    }
    if (lang == "zh") {
        // A script outranks the region: "zh_hans_tw" is simplified although tw is in the table.
        // The region decides only when no script is given.
        const bool traditional =
            script == "hant" || (script.empty() && std::ranges::find(kTraditionalRegions, region) !=
                                                       std::end(kTraditionalRegions));
        const char* chinese = traditional ? "zh_tw" : "zh";
        // If the chosen form is not known, the plain language is still tried below, so "zh_tw" can
        // end as "zh". The reverse does not happen: "zh_cn" never ends as "zh_tw".
        if (knows(chinese)) return chinese;
    }
    if (knows(lang)) return lang;
    return std::nullopt;
}

std::string default_language(const Environment& env, std::span<const std::string> known) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto v = env.get(var);
        if (!v || v->empty()) continue;
        // The first variable that is not empty decides, even when the game does not know its
        // language: LC_ALL=xx with LANG=ko_KR gives "en" if xx is unknown, not "ko".
        return language_for(*v, known).value_or("en");
    }
    return "en";
}

ParsedOptions parse_platform_options(const std::vector<std::string>& args, const Environment& env,
                                     const GameInfo& game) {
    PlatformOptions o;
    o.data_dir = default_data_dir(env);
    o.language = default_language(env, game.languages);
    ParsedOptions result;
    // Builds a fresh result, so warnings gathered before the error are dropped with the options.
    auto fail = [](std::string message) {
        return ParsedOptions{std::nullopt, std::move(message), {}};
    };
    const std::string codes =
        game.languages.empty() ? std::string() : " (" + joined(game.languages) + ")";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        struct Flag {
            const char* name;
            bool PlatformOptions::*field;
        };
        // Pairs each switch with the member it sets; a new switch without a value needs only a
        // field and a row here, besides its help line.
        static constexpr Flag kFlags[] = {{"--headless", &PlatformOptions::headless},
                                          {"--log", &PlatformOptions::log},
                                          {"--help", &PlatformOptions::help},
                                          {"--version", &PlatformOptions::version}};
        const auto flag = std::ranges::find_if(kFlags, [&](const Flag& f) { return a == f.name; });
        if (flag != std::end(kFlags)) {
            o.*flag->field = true;
            continue;
        }
        // Each name here needs its own branch below: one without a branch would land in the last
        // else and be stored as the input file.
        const bool takes_value = a == "--frames" || a == "--data-dir" || a == "--os" ||
                                 a == "--lang" || a == "--config" || a == "--input" ||
                                 a == "--screenshot" || a == "--room" || a == "--character" ||
                                 a == "--seed";
        if (!takes_value) return fail("unknown option: " + str::escaped(a) + " (see --help)");
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        // Takes the next argument whatever it looks like and steps past it: "--input --log" names
        // a file "--log" and does not switch the log on.
        const std::string& v = args[++i];
        if (a == "--frames") {
            auto n = whole_number(v);
            // 0 is accepted and means a run without any frame, which differs from leaving the
            // option out.
            if (!n)
                return fail("--frames needs a whole number of 0 or more, not: " + str::escaped(v));
            o.frames = *n;
        } else if (a == "--data-dir") {
            if (v.empty() || !printable(v)) return fail("--data-dir needs a folder name");
            o.data_dir = v;
        } else if (a == "--os") {
            const auto os = os_from_name(v);
            if (!os)
                return fail("--os needs android, ios, windows, macos or linux, not: " +
                            str::escaped(v));
            o.os_name = v;
            o.os = *os;
        } else if (a == "--lang") {
            // Two levels of refusal: text that cannot be a language code is an error, while a
            // well-formed code the game does not know only warns.
            if (!language_code(v))
                return fail("--lang needs a language code such as en, ko_KR or zh_TW" + codes);
            if (auto code = language_for(v, game.languages)) {
                o.language = *code;
                if (std::ranges::find(game.languages_in_english, *code) !=
                    game.languages_in_english.end())
                    result.warnings.push_back("--lang " + v + ": the game has no texts in " +
                                              *code + " yet; it shows them in English");
            } else {
                // Set outright, because o.language still holds the locale's language, or that of
                // an earlier --lang.
                o.language = "en";
                result.warnings.push_back("--lang " + v +
                                          ": the game has no such language; it knows " +
                                          joined(game.languages) + "; going on in English");
            }
        } else if (a == "--config") {
            // An empty name is allowed here, unlike the folder and file names.
            if (!printable(v)) return fail("--config needs a printable name");
            o.config_name = v;
        } else if (a == "--room" || a == "--character") {
            auto n = whole_number(v);
            // The range is tested on the 64-bit value, before the cast to int.
            if (!n || *n > 9999)
                return fail(a + " needs a whole number from 0 to 9999, not: " + str::escaped(v));
            (a == "--room" ? o.room : o.character) = static_cast<int>(*n);
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            // whole_number() stops at 12 digits, too few for a seed. from_chars reports a value
            // past 2^64 - 1 through ec and takes no minus sign for an unsigned type; the test of
            // end refuses trailing text such as "12x".
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (v.empty() || ec != std::errc{} || end != v.data() + v.size())
                return fail("--seed needs a whole number from 0 to 2^64 - 1, not: " +
                            str::escaped(v));
            o.seed = n;
        } else if (a == "--screenshot") {
            if (v.empty() || !printable(v)) return fail("--screenshot needs a file name");
            o.screenshot = v;
        } else {
            if (v.empty() || !printable(v)) return fail("--input needs a file name");
            o.input_file = v;
        }
    }
    // Tested after the loop so that --character may stand before --room. Since parsing always runs
    // to the end, --help does not excuse a bad argument elsewhere on the line.
    if (o.character && !o.room) return fail("--character needs --room");
    // The only place where options is set, so a caller can tell success from failure by it alone.
    result.options = o;
    return result;
}

// Takes the frame count, the language codes and the exit codes from the constants and the game's
// facts; the option list itself is plain text and must be kept in step with the parser by hand.
std::string help_text(const GameInfo& game) {
    std::string text =
        "Usage: vesmire [OPTION]...\n"
        "Runs the game in a window (SDL2 and OpenGL; F11 toggles full screen).\n"
        "\n"
        "Options:\n"
        "  --headless         no window and no sound (a build without a window backend\n"
        "                     always runs so, " +
        std::to_string(kFramesWithoutWindow) +
        " frames unless --frames is given)\n"
        "  --frames N         stop after N frames (N >= 0)\n"
        "  --data-dir DIR     the folder of the save and the other files the game writes\n"
        "                     (default: $XDG_DATA_HOME/vesmire, else ~/.local/share/vesmire);\n"
        "                     one running copy per folder\n"
        "  --os NAME          the OS the game is told it runs on: android (default), ios,\n"
        "                     windows, macos or linux; the game runs only on android and ios\n"
        "  --lang CODE        the language at the first start (default: from the locale);\n"
        "                     a locale name such as ko_KR or pt_BR.UTF-8 is understood too\n"
        "  --config NAME      the build configuration name (\"Paid\" reads and writes the\n"
        "                     paid edition's saves)\n"
        "  --input FILE       scripted input for the headless run, one event per line\n"
        "  --room N           enter room N straight after the start-up, as if its stage\n"
        "                     had been started from the adventure map (development)\n"
        "  --character C      play the --room with character C (0, 1 or 2)\n"
        "  --seed N           seed the game's randomness with N instead of the clock, so\n"
        "                     that a scripted run plays the same way each time\n"
        "  --log              print the debug log lines on standard error\n"
        "  --screenshot FILE  with --frames N and a window: write frame N as a PNG\n"
        "  --help             print this text and exit\n"
        "  --version          print the version and exit\n";
    if (!game.languages.empty()) text += "\nLanguage codes: " + joined(game.languages) + "\n";
    if (!game.languages_in_english.empty())
        text += "(shown in English for now: " + joined(game.languages_in_english) + ")\n";
    std::vector<std::pair<int, std::string>> exits = {
        {kExitOk, "the run ended"},
        {kExitNoWindow, "no window could be opened, or the screenshot could not be written"},
        {kExitBadCommandLine,
         "an unknown option, a bad value, or a data folder that cannot be made"},
        {kExitFolderInUse,
         "another copy of the game is running on the same data folder, or its lock file is no "
         "regular file"},
    };
    // Listed only for a game that can end with this code.
    if (game.needs_assets)
        exits.emplace_back(kExitNoAssets, "the game's assets folder is missing (a broken install)");
    exits.insert(exits.end(), game.exit_codes.begin(), game.exit_codes.end());
    // Pairs sort by code first, so the game's codes fall in among the program's own: a game code 3
    // would print between 2 and 4. Equal codes are not merged; both lines appear, ordered by their
    // text.
    std::ranges::sort(exits);
    text += "\nExit codes:\n";
    for (const auto& [code, what] : exits) text += "  " + std::to_string(code) + "  " + what + "\n";
    text +=
        "\nFailures that lose or refuse data are printed on standard error, with or without "
        "--log.\n";
    return text;
}

}  // namespace eng
