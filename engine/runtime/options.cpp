#include "engine/runtime/options.h"

#include <cstdlib>

namespace eng {
namespace {

bool printable(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool language_code(std::string_view s) {
    if (s.empty() || s.size() > 16) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::int64_t> whole_number(std::string_view s) {
    if (s.empty() || s.size() > 12) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

OsType os_from_name(std::string_view name) {
    if (name == "android") return OsType::Android;
    if (name == "ios") return OsType::Ios;
    if (name == "windows") return OsType::Windows;
    if (name == "macos") return OsType::MacOs;
    return OsType::Linux;
}

}  // namespace

Environment system_environment() {
    return {[](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (v == nullptr) return std::nullopt;
        return std::string(v);
    }};
}

std::string default_data_dir(const Environment& env) {
    if (auto xdg = env.get("XDG_DATA_HOME"); xdg && !xdg->empty()) return *xdg + "/vesmire";
    if (auto home = env.get("HOME"); home && !home->empty()) return *home + "/.local/share/vesmire";
    return "./vesmire-data";
}

std::string default_language(const Environment& env) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto v = env.get(var);
        if (!v || v->empty()) continue;
        std::string code = v->substr(0, v->find_first_of(".@"));
        if (code == "C" || code == "POSIX" || !language_code(code)) return "en";
        return code;
    }
    return "en";
}

ParsedOptions parse_platform_options(const std::vector<std::string>& args, const Environment& env) {
    PlatformOptions o;
    o.data_dir = default_data_dir(env);
    o.language = default_language(env);
    auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a == "--log") {
            o.log = true;
            continue;
        }
        const bool takes_value = a == "--frames" || a == "--data-dir" || a == "--os" ||
                                 a == "--lang" || a == "--config" || a == "--input" ||
                                 a == "--screenshot";
        if (!takes_value)
            return fail("unknown option: " + (printable(a) ? a : std::string("(unprintable)")));
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--frames") {
            auto n = whole_number(v);
            if (!n)
                return fail("--frames needs a whole number of 0 or more, not: " +
                            (printable(v) ? v : "?"));
            o.frames = *n;
        } else if (a == "--data-dir") {
            if (v.empty() || !printable(v)) return fail("--data-dir needs a folder name");
            o.data_dir = v;
            o.data_dir_given = true;
        } else if (a == "--os") {
            if (v.empty() || !printable(v)) return fail("--os needs a name");
            o.os_name = v;
            o.os = os_from_name(v);
        } else if (a == "--lang") {
            if (!language_code(v))
                return fail("--lang needs a language code such as en, ko or zh_TW");
            o.language = v;
        } else if (a == "--config") {
            if (!printable(v)) return fail("--config needs a printable name");
            o.config_name = v;
        } else if (a == "--screenshot") {
            if (v.empty() || !printable(v)) return fail("--screenshot needs a file name");
            o.screenshot = v;
        } else {
            if (v.empty() || !printable(v)) return fail("--input needs a file name");
            o.input_file = v;
        }
    }
    return {o, {}};
}

}  // namespace eng
