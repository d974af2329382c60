#include "game/stage/level_json.h"

#include <cstddef>
#include <istream>
#include <nlohmann/json.hpp>
#include <streambuf>

namespace vm::level_json {

namespace {

using json = nlohmann::json;

// The text as a stream whose reader position can be asked: the parser takes
// one character at a time, so what it has taken tells where a token ends.
class CountingBuf final : public std::streambuf {
  public:
    explicit CountingBuf(std::string_view text) : text_(text) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }
    std::size_t taken() const { return static_cast<std::size_t>(gptr() - eback()); }

  private:
    std::string text_;
};

// Builds the tree from the parser's events. When an event comes, the token
// it reports has just been taken, so its last character (or, after a number,
// the one character read past it, which is never a line break before the
// number's own line) lies at taken - 1.
class Builder final {
  public:
    Builder(std::string_view text, const CountingBuf& buf) : text_(text), buf_(buf) {}

    bool null() { return scalar(Value{}); }
    bool boolean(bool b) {
        Value v;
        v.kind = Value::Kind::boolean;
        v.boolean = b;
        return scalar(std::move(v));
    }
    bool number_integer(json::number_integer_t n) { return number(static_cast<double>(n)); }
    bool number_unsigned(json::number_unsigned_t n) { return number(static_cast<double>(n)); }
    bool number_float(json::number_float_t n, const json::string_t& /*as_written*/) {
        return number(n);
    }
    bool string(json::string_t& s) {
        Value v;
        v.kind = Value::Kind::text;
        v.text = std::move(s);
        return scalar(std::move(v));
    }
    bool binary(json::binary_t& /*b*/) { return false; }
    bool start_object(std::size_t /*n*/) { return open(Value::Kind::object); }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*n*/) { return open(Value::Kind::array); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        key_ = std::move(k);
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

    std::optional<Value> take_root() { return std::move(root_); }
    bool failed() const { return failed_; }
    const ParseError& error() const { return error_; }

  private:
    bool number(double n) {
        Value v;
        v.kind = Value::Kind::number;
        v.number = n;
        return scalar(std::move(v));
    }
    // The line of the character at pos; positions only grow during a parse.
    int line_at(std::size_t pos) {
        pos = std::min(pos, text_.size());
        for (; scanned_ < pos; ++scanned_)
            if (text_[scanned_] == '\n') ++line_;
        return line_;
    }
    int line_now() {
        const std::size_t taken = buf_.taken();
        return line_at(taken > 0 ? taken - 1 : 0);
    }
    // Places v in the open container (or as the root); answers where it went.
    Value* place(Value v) {
        v.line = open_.empty() || open_.back()->kind == Value::Kind::array ? line_now() : key_line_;
        if (open_.empty()) {
            root_ = std::move(v);
            return &*root_;
        }
        Value& parent = *open_.back();
        if (parent.kind == Value::Kind::array) {
            parent.items.push_back(std::move(v));
            return &parent.items.back();
        }
        parent.members.push_back(Member{std::move(key_), std::move(v)});
        return &parent.members.back().second;
    }
    bool scalar(Value v) {
        place(std::move(v));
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
        // Earlier siblings may move as this one is added; the open chain does not.
        open_.push_back(place(std::move(v)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    const CountingBuf& buf_;
    std::optional<Value> root_;
    std::vector<Value*> open_;
    std::string key_;
    int key_line_ = 1;
    std::size_t scanned_ = 0;
    int line_ = 1;
    bool failed_ = false;
    ParseError error_;
};

}  // namespace

const Value* Value::member(std::string_view key) const {
    for (const auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}

std::optional<Value> parse(std::string_view text, ParseError* error) {
    CountingBuf buf(text);
    std::istream in(&buf);
    Builder builder(text, buf);
    const bool ok = json::sax_parse(in, &builder);
    if (!ok || builder.failed()) {
        if (error != nullptr)
            *error = builder.failed() ? builder.error() : ParseError{1, "not a JSON text"};
        return std::nullopt;
    }
    return builder.take_root();
}

}  // namespace vm::level_json
