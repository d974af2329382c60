#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

// Text helpers. Every text is UTF-8 and every position and length counts code
// points, never bytes, so a Korean word and an English one measure alike.
// Positions are 0-based; a position outside the text reads as "" or -1.
// A malformed byte counts as one code point of its own (U+FFFD) and is kept
// as it is when copied, so no helper ever drops or invents bytes.
namespace eng::str {

inline constexpr char32_t kReplacement = 0xFFFD;

std::size_t length(std::string_view s);
// The code point at i as its own text, "" outside the text.
std::string char_at(std::string_view s, std::int64_t i);
// The code of the first code point; 0 for an empty text.
char32_t ord(std::string_view s);
// The UTF-8 text of one code; a surrogate or a code above U+10FFFF gives U+FFFD.
std::string chr(char32_t code);
// Up to count code points from start (clamped to the text; a negative count
// means "to the end").
std::string substr(std::string_view s, std::int64_t start, std::int64_t count = -1);
// Code-point position of the first needle at or after from; -1 when absent.
// An empty needle is found at from (when from lies inside or at the end).
std::int64_t find(std::string_view s, std::string_view needle, std::int64_t from = 0);
// Non-overlapping occurrences, counted left to right; an empty needle counts 0.
std::size_t count(std::string_view s, std::string_view needle);
// Every non-overlapping occurrence, left to right. An empty `from` changes nothing.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);
// Only the leftmost occurrence.
std::string replace_first(std::string_view s, std::string_view from, std::string_view to);
// A-Z to a-z; every other byte unchanged (language codes, "true"/"TRUE").
std::string lower_ascii(std::string_view s);
// The text as it can be shown on a terminal or in a log file: control
// characters (C0, DEL, C1) and malformed bytes become escapes ("\n", "\t",
// "\r", else "\xNN" per byte) and a backslash doubles, so bytes read from a
// damaged file can neither break a line nor steer the terminal. Well-formed
// printable UTF-8 (Hangul, accents) is kept.
std::string escaped(std::string_view s);
// "#" is the game's one line break: "a#b" -> {"a", "b"}, "" -> {""}, "a#" -> {"a", ""}.
std::vector<std::string> split_lines(std::string_view s);

// Joins the parts into one text. Prefer it to chains of `"..." + std::string(x)`:
// GCC 12 at -O3 reports false overlaps (-Wrestrict) inside such chains.
std::string cat(std::initializer_list<std::string_view> parts);

std::u32string to_u32(std::string_view s);
std::string from_u32(std::u32string_view s);

// Strict parse: optional blanks around one decimal number (sign, digits, an
// optional fraction and exponent). Anything else, including "", is nullopt.
std::optional<Real> parse_real(std::string_view s);
// The lenient form stored fields use: what parse_real reads, else 0
// (an absent field "" reads as 0).
Real to_real(std::string_view s);

// The default form of a number shown in a text: a whole number has no
// decimal point ("12", "-3"), any other number has exactly two decimals,
// rounded half away from zero ("3.50", "0.13" for 0.125). -0 shows as "0";
// a fraction that rounds to zero keeps its sign ("-0.00"). Infinities and
// NaN show as "inf", "-inf" and "nan".
std::string from_real(Real v);

}  // namespace eng::str
