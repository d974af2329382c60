#include "game/text/text_rules.h"

#include "engine/core/str.h"
#include "game/text/languages.h"

namespace vm {

namespace {
std::string pass(std::string_view text, std::string_view mark, std::string_view value) {
    std::string out(text);
    // Counted once up front: a value that itself holds the mark gets filled
    // too, but the loop never runs past the count of the text passed in.
    const std::size_t n = eng::str::count(text, mark);
    for (std::size_t i = 0; i < n; ++i) out = eng::str::replace_first(out, mark, value);
    return out;
}

constexpr char32_t kHangulFirst = 44032;
constexpr char32_t kHangulLast = 55203;
}  // namespace

std::string x_string_pass_1(std::string_view text, std::string_view value) {
    return pass(text, "%%1", value);
}

std::string x_string_pass_2(std::string_view text, std::string_view value1,
                            std::string_view value2) {
    const std::string first = pass(text, "%%1", value1);
    return pass(first, "%%2", value2);
}

std::string x_korean_name_filter(std::string_view word, std::string_view after_consonant,
                                 std::string_view after_vowel) {
    if (loc().LANG_TYPE != "ko") return std::string(word);
    const auto n = static_cast<std::int64_t>(eng::str::length(word));
    const char32_t last = eng::str::ord(eng::str::char_at(word, n - 1));
    const bool syllable = last >= kHangulFirst && last <= kHangulLast;
    const bool vowel_end = syllable && (last - kHangulFirst) % 28 == 0;
    return std::string(word) + std::string(vowel_end ? after_vowel : after_consonant);
}

}  // namespace vm
