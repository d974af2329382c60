/*
 * Walks UTF-8 text one code point at a time, with decode_at as the single decoder behind the
 * functions that count or search. Positions come in as code points, byte_offset turns them into
 * bytes, the work is done on bytes, and cp_index turns a found byte back, so a call with a
 * position walks the text from its start. A malformed byte is a step of one, which keeps those
 * walks moving. The number functions at the end stand apart and handle plain ASCII.
 */
#include "engine/core/str.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/math.h"

namespace eng::str {
namespace {

// The defaults are the answer for a malformed byte. A real U+FFFD in the text has the same code
// but takes 3 bytes, and escaped tells the two apart by that.
struct Decoded {
    char32_t code = kReplacement;
    std::size_t bytes = 1;
};

// Decodes the sequence at i. Overlong forms, surrogates, codes past U+10FFFF
// and cut-off sequences all decode as one U+FFFD byte, so the caller always
// advances and never reads past the end.
Decoded decode_at(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1};
    std::size_t n = 0;
    char32_t code = 0;
    // The smallest code that needs n bytes; a smaller result is an overlong form. C0 80 decodes to
    // 0, below 0x80, and is refused.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, code = b0 & 0x1Fu, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, code = b0 & 0x0Fu, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, code = b0 & 0x07u, min = 0x10000;
    } else {
        // A stray continuation byte (80 to BF) or a lead byte from F8 up starts no sequence.
        return {};
    }
    // Must come before the loop, which reads s[i + k] without a check of its own.
    if (i + n > s.size()) return {};
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return {};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (b & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, n};
}

// Byte offset of code point index cp (s.size() when cp is at or past the end).
std::size_t byte_offset(std::string_view s, std::size_t cp) {
    std::size_t i = 0;
    while (cp > 0 && i < s.size()) {
        i += decode_at(s, i).bytes;
        --cp;
    }
    return i;
}

// Counts the code points that start before the given byte; with byte at s.size() that is the
// length of the text.
std::size_t cp_index(std::string_view s, std::size_t byte) {
    std::size_t i = 0, n = 0;
    while (i < byte && i < s.size()) {
        i += decode_at(s, i).bytes;
        ++n;
    }
    return n;
}

// Byte position of needle at or after byte `from`, matching only at code point
// starts so a needle never matches inside another character.
std::size_t find_bytes(std::string_view s, std::string_view needle, std::size_t from) {
    // An empty needle matches at once at from, so callers that step on by the needle's size must
    // refuse it first.
    std::size_t i = from;
    while (i + needle.size() <= s.size()) {
        if (s.compare(i, needle.size(), needle) == 0) return i;
        i += decode_at(s, i).bytes;
    }
    return std::string_view::npos;
}

}  // namespace

std::size_t length(std::string_view s) {
    return cp_index(s, s.size());
}

std::string char_at(std::string_view s, std::int64_t i) {
    return substr(s, i, 1);
}

char32_t ord(std::string_view s) {
    return s.empty() ? 0 : decode_at(s, 0).code;
}

// Each byte after the first carries six bits under the mark 0x80, and the first byte's high bits
// tell the length: 0xE9 becomes C3 A9.
std::string chr(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The end is found by walking count code points from the start already found, not from the
// beginning of the text. A negative start gives "" and is not counted from the end.
std::string substr(std::string_view s, std::int64_t start, std::int64_t count) {
    if (start < 0 || count == 0) return {};
    const std::size_t b = byte_offset(s, static_cast<std::size_t>(start));
    if (b >= s.size()) return {};
    const std::string_view rest = s.substr(b);
    if (count < 0) return std::string(rest);
    return std::string(rest.substr(0, byte_offset(rest, static_cast<std::size_t>(count))));
}

// A negative from reads as 0. In "aéa", looking for "a" from 1 starts at byte 1, matches at byte 3
// and returns position 2.
std::int64_t find(std::string_view s, std::string_view needle, std::int64_t from) {
    if (from < 0) from = 0;
    if (static_cast<std::size_t>(from) > length(s)) return -1;
    const std::size_t b = find_bytes(s, needle, byte_offset(s, static_cast<std::size_t>(from)));
    return b == std::string_view::npos ? -1 : static_cast<std::int64_t>(cp_index(s, b));
}

std::size_t count(std::string_view s, std::string_view needle) {
    // An empty needle would be found at the same byte for ever.
    if (needle.empty()) return 0;
    std::size_t n = 0;
    // Going on after the whole match keeps occurrences apart: "aa" counts once in "aaa".
    for (std::size_t b = find_bytes(s, needle, 0); b != std::string_view::npos;
         b = find_bytes(s, needle, b + needle.size())) {
        ++n;
    }
    return n;
}

// The search runs over s and never over out, so a replacement that itself contains the searched
// text is not replaced again. "aaa" with "aa" to "b" gives "ba".
std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t i = 0;
    for (std::size_t b = find_bytes(s, from, 0); b != std::string_view::npos;
         b = find_bytes(s, from, i)) {
        out.append(s.substr(i, b - i)).append(to);
        i = b + from.size();
    }
    out.append(s.substr(i));
    return out;
}

std::string replace_first(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    const std::size_t b = find_bytes(s, from, 0);
    if (b == std::string_view::npos) return std::string(s);
    std::string out(s.substr(0, b));
    out.append(to).append(s.substr(b + from.size()));
    return out;
}

// Working on bytes is enough: the bytes of a multi-byte character are all 0x80 or above, outside
// A-Z.
std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string escaped(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size());
    auto hex = [&](std::size_t from, std::size_t n) {
        for (std::size_t k = from; k < from + n; ++k) {
            const auto b = static_cast<unsigned char>(s[k]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    };
    for (std::size_t i = 0; i < s.size();) {
        const Decoded d = decode_at(s, i);
        const bool malformed = d.code == kReplacement && d.bytes == 1;
        const bool control = d.code < 0x20 || (d.code >= 0x7F && d.code <= 0x9F);
        // The backslash and the named escapes are tested before the control case, which would
        // otherwise write a line break as "\x0a".
        if (d.code == '\\') {
            out += "\\\\";
        } else if (d.code == '\n') {
            out += "\\n";
        } else if (d.code == '\t') {
            out += "\\t";
        } else if (d.code == '\r') {
            out += "\\r";
        } else if (malformed || control) {
            // A control character from 0x80 to 0x9F is two bytes long, and both are written:
            // U+0085 shows as "\xc2\x85".
            hex(i, d.bytes);
        } else {
            out.append(s.substr(i, d.bytes));
        }
        i += d.bytes;
    }
    return out;
}

// A byte scan will do, since '#' is ASCII and cannot occur inside a multi-byte character. The
// piece after the last '#' is added even when empty, so n marks give n + 1 lines.
std::vector<std::string> split_lines(std::string_view s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '#') {
            out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    out.emplace_back(s.substr(start));
    return out;
}

std::string cat(std::initializer_list<std::string_view> parts) {
    std::size_t n = 0;
    for (std::string_view p : parts) n += p.size();
    std::string out;
    out.reserve(n);
    for (std::string_view p : parts) out.append(p);
    return out;
}

// A malformed byte turns into U+FFFD here, so from_u32 writes that character's three bytes in its
// place.
std::u32string to_u32(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const Decoded d = decode_at(s, i);
        out += d.code;
        i += d.bytes;
    }
    return out;
}

std::string from_u32(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out += chr(c);
    return out;
}

std::optional<Real> parse_real(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    // Validate by hand: strtod alone would also take "inf", "nan" and hex.
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "-" do not.
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    // Whatever is left over refuses the whole text: "12px" stops at 'p', "0x10" at 'x'.
    if (i != s.size()) return std::nullopt;
    // from_chars rounds as strtod does (to nearest) without a copy or the
    // locale; it takes no '+'. What falls out of its range (an overflow,
    // a tiny number) strtod reads as before.
    const std::string_view digits_from = s.front() == '+' ? s.substr(1) : s;
    Real v = 0;
    const auto [end, ec] =
        std::from_chars(digits_from.data(), digits_from.data() + digits_from.size(), v);
    if (ec != std::errc{} || end != digits_from.data() + digits_from.size()) {
        // strtod needs a terminating zero, which a string_view does not promise.
        const std::string copy(s);
        v = std::strtod(copy.c_str(), nullptr);
    }
    if (!std::isfinite(v)) return std::nullopt;  // "1e999" is no number the game can use
    return v;
}

Real to_real(std::string_view s) {
    return parse_real(s).value_or(0.0);
}

// Whole numbers print as they are; others are rounded to a count of hundredths and split again:
// -3.456 gives -346, then "-3.46".
std::string from_real(Real v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    // Room for the longest whole double, 309 digits and a sign.
    char buf[400];
    if (v == std::floor(v)) {
        if (v == 0) return "0";
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    // Only |v| < 2^52 can have a fraction, so hundredths fit an int64.
    const auto hundredths = static_cast<std::int64_t>(round_nearest(v * 100.0));
    const std::int64_t mag = hundredths < 0 ? -hundredths : hundredths;
    // The sign is taken from v, because the rounded count loses it: -0.001 rounds to 0 and must
    // show as "-0.00".
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", v < 0 ? "-" : "",
                  static_cast<long long>(mag / 100), static_cast<long long>(mag % 100));
    return buf;
}

}  // namespace eng::str
