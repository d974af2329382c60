#pragma once

#include <string>
#include <string_view>

namespace vm {

// Every "%%1" of text replaced by value (leftmost first, as many times as the
// text passed in holds one).
std::string x_string_pass_1(std::string_view text, std::string_view value);
// Every "%%1" by value1, then every "%%2" of that result by value2.
std::string x_string_pass_2(std::string_view text, std::string_view value1,
                            std::string_view value2);
// The word with the Korean particle that fits its last syllable, when the
// text table is Korean; elsewhere the word unchanged.
std::string x_korean_name_filter(std::string_view word, std::string_view after_consonant,
                                 std::string_view after_vowel);

}  // namespace vm
