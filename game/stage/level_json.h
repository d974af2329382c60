#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm::level_json {

// A JSON value read from a level file, with the line it stands on, so that
// a mistake in a level can be reported where it was written. Its texts and
// children live in the Document it was read into.
struct Value {
    enum class Kind : unsigned char { null, boolean, number, text, array, object };

    Kind kind = Kind::null;
    bool boolean = false;
    // The line of the value's first character; a member's value carries its
    // key's line.
    int line = 1;
    double number = 0;
    std::string_view text;
    // The key of an object's member; empty for an array's item and the root.
    std::string_view key;
    // An array's items, or an object's members (each with its key) in file
    // order; a key given twice is kept twice, for the reader to refuse.
    std::span<const Value> items;

    const Value* member(std::string_view key) const;
};

// A whole JSON text read: every value in one block, every text in another.
// It moves but does not copy, since its values point into it.
class Document {
  public:
    Document(std::vector<Value> values, std::unique_ptr<char[]> texts)
        : values_(std::move(values)), texts_(std::move(texts)) {}
    Document(Document&&) = default;
    Document& operator=(Document&&) = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document() = default;

    const Value& root() const { return values_.back(); }

  private:
    std::vector<Value> values_;  // children before their parent; the root last
    std::unique_ptr<char[]> texts_;
};

// Deeper nesting than any level needs is refused rather than followed.
inline constexpr int kMaxDepth = 32;

struct ParseError {
    int line = 1;
    std::string what;
};

// Reads one JSON text. A syntax error answers nothing, with its line and
// what is wrong in `error`.
std::optional<Document> parse(std::string_view text, ParseError* error);

}  // namespace vm::level_json
