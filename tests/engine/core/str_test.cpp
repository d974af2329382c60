/*
 * Covers the text helpers, which take UTF-8 bytes but count positions in code points. Malformed
 * bytes each count as one position and are copied unchanged, so no input is rejected or repaired
 * on the way through. The number tests go both ways: text to double, compared with the C library
 * on fixed and seeded random input, and double to text. The last test shows the escaped form used
 * to make control bytes visible.
 */
#include "engine/core/str.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/rng.h"

namespace str = eng::str;

namespace {
// "가" (U+AC00, 3 bytes), "é" (2 bytes), "😀" (4 bytes).
const std::string kGa = "\xEA\xB0\x80";
const std::string kE = "\xC3\xA9";
const std::string kSmile = "\xF0\x9F\x98\x80";
}  // namespace

TEST(Str, PositionsCountCodePointsNotBytes) {
    const std::string s = "a" + kGa + kE + kSmile + "z";
    EXPECT_EQ(str::length(s), 5u);
    EXPECT_EQ(str::char_at(s, 1), kGa);
    EXPECT_EQ(str::char_at(s, 3), kSmile);
    // Position 5 is one past the last code point; like -1 it gives empty text instead of being
    // clamped to a valid position.
    EXPECT_EQ(str::char_at(s, 5), "");
    EXPECT_EQ(str::char_at(s, -1), "");
    EXPECT_EQ(str::substr(s, 1, 2), kGa + kE);
    EXPECT_EQ(str::substr(s, 3), kSmile + "z");
    // A count that runs past the end is cut to what is left, while a start past the end gives
    // empty text.
    EXPECT_EQ(str::substr(s, 4, 99), "z");
    EXPECT_EQ(str::substr(s, 9, 1), "");
    EXPECT_EQ(str::find(s, "z"), 4);
    EXPECT_EQ(str::find(s, kE), 2);
    EXPECT_EQ(str::find(s, "q"), -1);
    // The match at 0 lies before the start position, and the answer still counts from the
    // beginning of the text.
    EXPECT_EQ(str::find("abab", "ab", 1), 2);
}

TEST(Str, OrdAndChrRoundTripHangulSyllables) {
    // The bytes EA B0 80 carry 0xA, 0x30 and 0, so the value is 0xA * 4096 + 0x30 * 64 + 0 =
    // 44032.
    EXPECT_EQ(str::ord(kGa), 44032u);
    EXPECT_EQ(str::chr(44032), kGa);
    EXPECT_EQ(str::chr(55203), "\xED\x9E\xA3");  // the last precomposed syllable
    EXPECT_EQ(str::ord(str::chr(0x1F600)), 0x1F600u);
    EXPECT_EQ(str::ord(""), 0u);
    // 0xD800 is a surrogate, which UTF-8 cannot carry, so the replacement character is encoded in
    // its place.
    EXPECT_EQ(str::chr(0xD800), str::chr(str::kReplacement));
    EXPECT_EQ(str::from_u32(str::to_u32("x" + kGa + kSmile)), "x" + kGa + kSmile);
}

TEST(Str, MalformedBytesCountOnceEachAndSurviveCopies) {
    // A cut-off 3-byte sequence, a lone continuation byte, an overlong '/'.
    const std::string bad = std::string("\xEA\xB0") + "a" + "\x80" + "\xC0\xAF";
    // EA and B0 count separately, and so do C0 and AF; with 'a' and 80 that makes 6.
    EXPECT_EQ(str::length(bad), 6u);
    EXPECT_EQ(str::ord(bad), str::kReplacement);
    EXPECT_EQ(str::substr(bad, 0), bad);
    EXPECT_EQ(str::replace_all(bad, "a", "b"), std::string("\xEA\xB0") + "b\x80\xC0\xAF");
}

TEST(Str, ReplaceAndCount) {
    EXPECT_EQ(str::replace_all("%%1 and %%1", "%%1", "7"), "7 and 7");
    EXPECT_EQ(str::replace_all("aaa", "aa", "b"), "ba");  // non-overlapping, left first
    // An empty pattern matches nowhere, so the text comes back unchanged, and count below gives 0
    // for the same reason.
    EXPECT_EQ(str::replace_all("abc", "", "x"), "abc");
    EXPECT_EQ(str::replace_all("x%%2", "%%2", "%%2%%2"), "x%%2%%2");  // no re-scan
    EXPECT_EQ(str::replace_first("%%1-%%1", "%%1", "5"), "5-%%1");
    EXPECT_EQ(str::count("%%1 %%1 %%2", "%%1"), 2u);
    // The scan goes on after each match, so "aa" is found at 0 and 2 but not at 1.
    EXPECT_EQ(str::count("aaaa", "aa"), 2u);
    EXPECT_EQ(str::count("abc", ""), 0u);
}

TEST(Str, LowerCasesOnlyAscii) {
    EXPECT_EQ(str::lower_ascii("zh_TW"), "zh_tw");
    EXPECT_EQ(str::lower_ascii("TRUE" + kE), "true" + kE);
}

TEST(Str, SplitsAtHash) {
    using V = std::vector<std::string>;
    EXPECT_EQ(str::split_lines("Clear#Act 1"), (V{"Clear", "Act 1"}));
    // There is one more line than there are hashes: empty text is one empty line, and a trailing
    // hash opens a last empty one.
    EXPECT_EQ(str::split_lines(""), (V{""}));
    EXPECT_EQ(str::split_lines("a##b#"), (V{"a", "", "b", ""}));
}

TEST(Str, ParsesNumbersStrictlyAndLeniently) {
    struct Case {
        const char* text;
        // Empty where parse_real must refuse the text; to_real then falls back to 0.
        std::optional<double> strict;
    };
    // Surrounding blanks, a plus sign and a missing digit on one side of the point are accepted.
    // Trailing letters, hex, inf, nan and a value too large for a double are refused.
    const Case cases[] = {
        {"1", 1.0},  {" -2.5 ", -2.5}, {"+3", 3.0},   {".5", 0.5},   {"7.", 7.0}, {"1e3", 1000.0},
        {"", {}},    {"abc", {}},      {"12abc", {}}, {"-", {}},     {".", {}},   {"1e", {}},
        {"inf", {}}, {"0x10", {}},     {"nan", {}},   {"1e999", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str::parse_real(c.text), c.strict) << c.text;
        EXPECT_EQ(str::to_real(c.text), c.strict.value_or(0.0)) << c.text;
    }
}

// Stored fields are read back to the same double the C library reads, for
// every form a field takes: signs, fractions, exponents, long mantissas,
// halfway cases, numbers near the ends of the range.
TEST(Str, ReadsNumbersAsStrtodDoes) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles. 1e-330 underflows to zero and
    // must still parse, unlike an overflow such as 1e999.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "+0.0",
                                      "0.1",
                                      "0.3",
                                      "2.675",
                                      "1.005",
                                      "9007199254740993",
                                      "123456789012345678901234567890",
                                      "1e308",
                                      "1.7976931348623157e308",
                                      "2.2250738585072014e-308",
                                      "4.9e-324",
                                      "1e-330",
                                      "-1e-320",
                                      "0.000001",
                                      "1E5",
                                      "7.e-3"};
    // A fixed seed makes a failing text come up again on the next run.
    eng::Rng rng(7);
    for (int n = 0; n < 20000; ++n) {
        std::string t = rng.next_unit() < 0.5 ? "-" : "";
        const int whole = static_cast<int>(rng.next_unit() * 18);
        for (int d = 0; d < whole; ++d) t += static_cast<char>('0' + rng.next_unit() * 10);
        t += '.';
        // At least one digit follows the point, because whole can be 0 and a lone "." does not
        // parse.
        const int frac = 1 + static_cast<int>(rng.next_unit() * 20);
        for (int d = 0; d < frac; ++d) t += static_cast<char>('0' + rng.next_unit() * 10);
        if (rng.next_unit() < 0.3)
            t += "e" + std::to_string(static_cast<int>(rng.next_unit() * 60) - 30);
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        const double expected = std::strtod(t.c_str(), nullptr);
        const std::optional<double> got = str::parse_real(t);
        ASSERT_TRUE(got.has_value()) << t;
        // Comparing bits tells -0 from 0, which == on doubles would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(expected)) << t;
    }
}

TEST(Str, NumberToTextWholeOrTwoDecimals) {
    struct Case {
        double v;
        const char* text;
    };
    // The value is tested for being whole before it is rounded, so 2.999 gives "3.00" and not "3".
    // Halves go away from zero, as 0.125 to 0.13 shows. A small negative keeps its sign after
    // rounding, but -0.0 itself prints as "0".
    const Case cases[] = {
        {3.5, "3.50"},
        {3, "3"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {0.125, "0.13"},
        {-0.125, "-0.13"},
        {2.999, "3.00"},
        {1.0 / 3, "0.33"},
        {999999, "999999"},
        {-0.001, "-0.00"},
        {12345678.9, "12345678.90"},
        {1e20, "100000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(str::from_real(c.v), c.text) << c.v;
}

TEST(Str, CatJoinsParts) {
    const std::string name = "p0.dat";
    EXPECT_EQ(str::cat({".", name, ".tmp"}), ".p0.dat.tmp");
    EXPECT_EQ(str::cat({}), "");
}

TEST(Str, EscapedShowsControlAndMalformedBytesButKeepsPrintableText) {
    struct Case {
        std::string in, out;
    };
    // The explicit length of 10 keeps the zero byte inside the text. C2 9B is well-formed UTF-8
    // but encodes a control character, so both bytes are escaped. The backslash is doubled so that
    // a literal "\n" in the input cannot be mistaken for an escaped newline.
    const Case cases[] = {
        {"SAVED!", "SAVED!"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {std::string("tag \x1b[2J\0x", 10), "tag \\x1b[2J\\x00x"},
        {"\x7f", "\\x7f"},
        {"C1 \xC2\x9B", "C1 \\xc2\\x9b"},
        {"cut \xEA\xB0", "cut \\xea\\xb0"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"back\\slash", "back\\\\slash"},
        {kGa + kE + kSmile, kGa + kE + kSmile},
    };
    for (const Case& c : cases) EXPECT_EQ(str::escaped(c.in), c.out) << c.out;
}
