#include "game/stage/level_json.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

namespace vm::level_json {

namespace {

using json = nlohmann::json;

// A pointer into the text that leaves in `*read` how far the parser has
// read: it takes one character at a time, so that tells where a token ends.
class Cursor {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    Cursor(const char* at, const char** read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    Cursor& operator++() {
        *read_ = ++at_;
        return *this;
    }
    Cursor operator++(int) {
        Cursor was = *this;
        ++*this;
        return was;
    }
    bool operator==(const Cursor& other) const { return at_ == other.at_; }

  private:
    const char* at_;
    const char** read_;
};

// Builds the document from the parser's events. When an event comes, the
// token it reports has just been taken, so its last character (or, after a
// number, the one character read past it, which is never a line break before
// the number's own line) lies just before where the parser has read to.
//
// A value waits in `pending_` while its container is open; when the
// container closes, its children move as one block to the document's values,
// so each container's children lie side by side.
class Builder final {
  public:
    explicit Builder(std::string_view text)
        : text_(text),
          read_(text.data()),
          texts_(std::make_unique_for_overwrite<char[]>(text.size() + 1)),
          texts_end_(texts_.get()) {
        // Room for a level file's values; the block grows if a text has more.
        values_.reserve(text.size() / 8 + 1);
        blocks_.reserve(values_.capacity());
        pending_.reserve(64);
        pending_blocks_.reserve(64);
    }

    Cursor begin() { return {text_.data(), &read_}; }
    Cursor end() { return {text_.data() + text_.size(), &read_}; }

    bool null() { return scalar(Value{}); }
    bool boolean(bool b) {
        Value v;
        v.kind = Value::Kind::boolean;
        v.boolean = b;
        return scalar(v);
    }
    bool number_integer(json::number_integer_t n) { return number(static_cast<double>(n)); }
    bool number_unsigned(json::number_unsigned_t n) { return number(static_cast<double>(n)); }
    bool number_float(json::number_float_t n, const json::string_t& /*as_written*/) {
        return number(n);
    }
    bool string(json::string_t& s) {
        Value v;
        v.kind = Value::Kind::text;
        v.text = keep(s);
        return scalar(v);
    }
    bool binary(json::binary_t& /*b*/) { return false; }
    bool start_object(std::size_t /*n*/) { return open(Value::Kind::object); }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*n*/) { return open(Value::Kind::array); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        key_ = keep(k);
        key_line_ = line_now();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: what"
        std::string what = e.what();
        const auto colon = what.find(": ");
        if (colon != std::string::npos) what = what.substr(colon + 2);
        error_ = {line_at(position > 0 ? position - 1 : 0), what};
        failed_ = true;
        return false;
    }

    // The document once the parse has ended well.
    std::optional<Document> finish() {
        if (pending_.size() != 1) return std::nullopt;
        values_.push_back(pending_.front());
        blocks_.push_back(pending_blocks_.front());
        // Every value is in place: the blocks' places become their spans.
        for (std::size_t i = 0; i < values_.size(); ++i)
            if (!values_[i].items.empty())
                values_[i].items = {values_.data() + blocks_[i], values_[i].items.size()};
        return Document(std::move(values_), std::move(texts_));
    }
    bool failed() const { return failed_; }
    const ParseError& error() const { return error_; }

  private:
    bool number(double n) {
        Value v;
        v.kind = Value::Kind::number;
        v.number = n;
        return scalar(v);
    }
    // A text kept in the document; its texts together are never longer than
    // the JSON text, whose escapes only shorten them.
    std::string_view keep(const std::string& s) {
        char* at = texts_end_;
        std::memcpy(at, s.data(), s.size());
        texts_end_ += s.size();
        return {at, s.size()};
    }
    // The line of the character at pos; positions only grow during a parse.
    int line_at(std::size_t pos) {
        pos = std::min(pos, text_.size());
        if (scanned_ < pos) {
            line_ +=
                static_cast<int>(std::count(text_.data() + scanned_, text_.data() + pos, '\n'));
            scanned_ = pos;
        }
        return line_;
    }
    int line_now() {
        const auto taken = static_cast<std::size_t>(read_ - text_.data());
        return line_at(taken > 0 ? taken - 1 : 0);
    }
    // Adds v to the open container (or as the root).
    void place(Value v) {
        if (open_.empty() || pending_[open_.back()].kind == Value::Kind::array) {
            v.line = line_now();
        } else {
            v.line = key_line_;
            v.key = key_;
        }
        pending_.push_back(v);
        pending_blocks_.push_back(0);
    }
    bool scalar(const Value& v) {
        place(v);
        return true;
    }
    bool open(Value::Kind kind) {
        if (static_cast<int>(open_.size()) >= kMaxDepth) {
            error_ = {line_now(), "nested more than " + std::to_string(kMaxDepth) + " deep"};
            failed_ = true;
            return false;
        }
        Value v;
        v.kind = kind;
        place(v);
        open_.push_back(pending_.size() - 1);
        return true;
    }
    bool close() {
        const std::size_t at = open_.back();
        open_.pop_back();
        const std::size_t first = at + 1;
        const std::size_t size = pending_.size() - first;
        // The span's size now, its place once every value is in place.
        if (size > 0) pending_[at].items = {pending_.data(), size};
        pending_blocks_[at] = values_.size();
        const auto from = static_cast<std::ptrdiff_t>(first);
        values_.insert(values_.end(), pending_.begin() + from, pending_.end());
        blocks_.insert(blocks_.end(), pending_blocks_.begin() + from, pending_blocks_.end());
        pending_.resize(first);
        pending_blocks_.resize(first);
        return true;
    }

    std::string_view text_;
    const char* read_;
    std::vector<Value> values_;
    std::vector<std::size_t> blocks_;  // where each value's children start in values_
    std::vector<Value> pending_;
    std::vector<std::size_t> pending_blocks_;
    std::vector<std::size_t> open_;  // the open containers' places in pending_
    std::unique_ptr<char[]> texts_;
    char* texts_end_;
    std::string_view key_;
    int key_line_ = 1;
    std::size_t scanned_ = 0;
    int line_ = 1;
    bool failed_ = false;
    ParseError error_;
};

}  // namespace

const Value* Value::member(std::string_view name) const {
    if (kind != Kind::object) return nullptr;
    for (const Value& v : items)
        if (v.key == name) return &v;
    return nullptr;
}

std::optional<Document> parse(std::string_view text, ParseError* error) {
    Builder builder(text);
    const bool ok = json::sax_parse(builder.begin(), builder.end(), &builder);
    std::optional<Document> document;
    if (ok && !builder.failed()) document = builder.finish();
    if (!document && error != nullptr)
        *error = builder.failed() ? builder.error() : ParseError{1, "not a JSON text"};
    return document;
}

}  // namespace vm::level_json
