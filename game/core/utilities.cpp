/*
 * Small helpers for numbers, text, colours, time left, pointer tests and title drawing. They keep
 * no state of their own: most work from their arguments alone, x_calculate_expire also reads the
 * current language table, and the store, pointer and title helpers go through the runtime. The two
 * text converters that can refuse their input answer nullopt, whereas string_extract answers an
 * empty string.
 */
#include "game/core/utilities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "game/text/languages.h"

namespace vm {

// A value that is not finite gives 0. The rounding happens twice, in the print and then on the
// first decimal: 2.4999999 still prints as such and gives 2.
std::int64_t round2(eng::Real x) {
    if (!std::isfinite(x)) return 0;
    // Beyond this the text form has no fraction worth reading.
    constexpr eng::Real kLimit = 9.0e15;
    if (std::fabs(x) >= kLimit) return eng::to_int64(x);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.7f", x);
    const std::string_view s(text.data());
    const auto dot = s.find('.');
    const std::int64_t whole = std::strtoll(std::string(s.substr(0, dot)).c_str(), nullptr, 10);
    const int first_decimal = s[dot + 1] - '0';
    return first_decimal < 5 ? whole : whole + 1;
}

// Skips index separators, then cuts up to the next one or the end: field 1 of "a,b,c" starts at 2
// and ends at 3, giving "b".
std::string string_extract(std::string_view text, std::string_view separator, int index) {
    // An empty separator would match at every position without moving start forward.
    if (separator.empty() || index < 0) return "";
    if (text.find(separator) == std::string_view::npos) return "";
    std::size_t start = 0;
    for (int field = 0; field < index; ++field) {
        const auto next = text.find(separator, start);
        if (next == std::string_view::npos) return "";
        start = next + separator.size();
    }
    const auto end = text.find(separator, start);
    return std::string(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
}

int get_flag(std::int64_t value, int bit) {
    if (bit < 0 || bit > 62) return 0;
    return static_cast<int>((value >> bit) & 1);
}

std::int64_t set_flag(int bit) {
    // Stopping at 62 leaves the sign bit out, so a mask is never negative.
    if (bit < 0 || bit > 62) return 0;
    return std::int64_t{1} << bit;
}

eng::Colour merge_color(eng::Colour a, eng::Colour b, eng::Real f) {
    f = std::clamp(f, 0.0, 1.0);
    // Halves round away from zero: 0 to 255 at 0.5 is 127.5 and becomes 128.
    auto mix = [f](int ca, int cb) { return static_cast<int>(std::lround(ca + (cb - ca) * f)); };
    return eng::make_colour(mix(eng::colour_red(a), eng::colour_red(b)),
                            mix(eng::colour_green(a), eng::colour_green(b)),
                            mix(eng::colour_blue(a), eng::colour_blue(b)));
}

eng::Colour merge_color3(eng::Colour c1, eng::Colour c2, eng::Colour c3, eng::Real t) {
    // Each half is stretched to a full 0..1 blend: t = 0.75 mixes c2 and c3 at 0.5. Both halves
    // give c2 at t = 0.5, and merge_color clamps a t outside the range.
    return t < 0.5 ? merge_color(c1, c2, 2 * t) : merge_color(c2, c3, 2 * t - 1);
}

// The cubic is nested so that it needs no powers of t. The slope at p1 is (p2 - p0) / 2, which
// lets neighbouring segments join smoothly. t is not clamped.
eng::Real x_catmull_rom(eng::Real p0, eng::Real p1, eng::Real p2, eng::Real p3, eng::Real t) {
    return 0.5 *
           ((((-p0 + 3 * p1 - 3 * p2 + p3) * t + 2 * p0 - 5 * p1 + 4 * p2 - p3) * t - p0 + p2) * t +
            2 * p1);
}

eng::Real x_number_chase(eng::Real shown, eng::Real target) {
    if (shown == target) return shown;
    const eng::Real gap = std::fabs(target - shown);
    // For whole numbers the step never exceeds the gap, so the counter lands exactly on target. A
    // gap of 1500 falls to 711, then by 89 down to 88, then by 9 down to 7, then by 1.
    const eng::Real step = gap > 10000  ? 6789
                           : gap > 1000 ? 789
                           : gap > 100  ? 89
                           : gap > 10   ? 9
                                        : 1;
    return shown < target ? shown + step : shown - step;
}

std::string x_string_fill_length(std::string_view text, std::string_view fill, int length) {
    const auto have = static_cast<std::int64_t>(eng::str::length(text));
    std::string out;
    // One copy of fill stands for one missing character, so fill should be a single character: "7"
    // with "0" and 3 gives "007". Longer text comes back uncut.
    for (std::int64_t i = have; i < length; ++i) out += fill;
    out += text;
    return out;
}

int x_to_boolean(std::string_view value) {
    const std::string v = eng::str::lower_ascii(value);
    return (v == "true" || v == "1") ? 1 : 0;
}

int x_to_boolean(eng::Real value) {
    // The number is judged by its text, so 2 is not true here, unlike in a C++ condition.
    return x_to_boolean(eng::str::from_real(value));
}

std::optional<std::string> x_uu_encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Works on character codes, not UTF-8 bytes: a space becomes %20 and code 233 becomes %E9.
    for (const char32_t c : eng::str::to_u32(text)) {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c < 256) {
            out += '%';
            out += kHex[(c >> 4) & 15];
            out += kHex[c & 15];
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::string> base64_decode2(std::string_view text) {
    const std::string s = eng::str::replace_all(text, "\\/", "/");
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    unsigned bits = 0;
    int count = 0;
    bool padding = false;
    for (const char c : s) {
        if (c == '=') {
            padding = true;
            continue;
        }
        const int v = value(c);
        // After the first "=" only more "=" may follow.
        if (v < 0 || padding) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        // Each character adds 6 bits and a byte leaves once 8 are waiting: "TQ" brings 12 bits,
        // gives "M" and drops the last 4. Older bits shifted out at the top have already been
        // written.
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFFu);
        }
    }
    return out;
}

std::string x_calculate_expire(eng::Real seconds) {
    const auto& t = loc();
    auto whole = [](eng::Real v) { return std::to_string(eng::to_int64(std::floor(v))); };
    // Units are tested from the largest down and rounded down: 90000 seconds shows 1 day, 45
    // seconds shows 0 minutes.
    if (seconds >= 86400) return whole(seconds / 86400) + t.LANG_POPUP_DEC[46];
    if (seconds >= 3600) return whole(seconds / 3600) + t.LANG_POPUP_DEC[47];
    if (seconds > 0) return whole(seconds / 60) + t.LANG_POPUP_DEC[48];
    return t.LANG_POPUP_DEC[49];
}

void x_store_webpage() {
    if (!eng::has_rt()) return;
    auto& os = eng::rt().os;
    if (os.type() == eng::OsType::Ios) {
        os.open_link(eng::BuildLink::StoreIos);
    } else if (os.type() == eng::OsType::Android) {
        os.open_link(eng::BuildLink::StoreAndroid);
    }
}

int in_rectangle(eng::Real x1, eng::Real y1, eng::Real x2, eng::Real y2) {
    const eng::Real px = eng::rt().pointer_room_x();
    const eng::Real py = eng::rt().pointer_room_y();
    // The comparisons are strict, so a rectangle without width or height never holds the pointer.
    return px > std::min(x1, x2) && px < std::max(x1, x2) && py > std::min(y1, y2) &&
                   py < std::max(y1, y2)
               ? 1
               : 0;
}

void x_log(std::string_view text) {
    eng::log_debug(text);
}

void x_draw_title(int sprite, eng::Real frame, std::string_view caption) {
    if (!eng::has_rt()) return;
    auto& run = eng::rt();
    auto& g = run.gfx;
    const auto& view = run.rooms.view();
    g.draw_sprite(sprite, frame, view.x + 60, view.y + 70);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts opts;
    opts.xscale = 1.8;
    opts.yscale = 1.8;
    // The shadow goes first, 2 units lower, so that the white text covers it. Alignment and white
    // colour stay set afterwards.
    g.set_colour(eng::kBlack);
    g.draw_text_ext(110, 72, caption, opts);
    g.set_colour(eng::kWhite);
    g.draw_text_ext(110, 70, caption, opts);
}

}  // namespace vm
