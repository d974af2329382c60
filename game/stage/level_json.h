#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm::level_json {

// A JSON value read from a level file, with the line it stands on, so that
// a mistake in a level can be reported where it was written.
struct Member;

struct Value {
    enum class Kind { null, boolean, number, text, array, object };

    Kind kind = Kind::null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    // In file order; a key given twice is kept twice, for the reader to refuse.
    std::vector<Member> members;
    // The line of the value's first character; a member's value carries its
    // key's line.
    int line = 1;

    const Value* member(std::string_view key) const;
};

// One key of an object and its value. A struct of its own rather than a pair,
// so that the object can hold its members before Value is complete.
struct Member {
    std::string first;
    Value second;
};

// Deeper nesting than any level needs is refused rather than followed.
inline constexpr int kMaxDepth = 32;

struct ParseError {
    int line = 1;
    std::string what;
};

// Reads one JSON text. A syntax error answers nothing, with its line and
// what is wrong in `error`.
std::optional<Value> parse(std::string_view text, ParseError* error);

}  // namespace vm::level_json
