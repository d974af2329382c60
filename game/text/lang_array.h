#pragma once

#include <array>
#include <map>
#include <string>

namespace vm {

// A text array of the text table, indexed by small integers (a list
// position, an element id, an item id). Arrays are sparse: an index that the
// table never set reads as the empty text and is not created by reading.
class LangArray final {
  public:
    const std::string& operator[](int i) const {
        const auto it = texts_.find(i);
        return it == texts_.end() ? empty() : it->second;
    }
    // Writing access for the language object that fills the table.
    std::string& operator[](int i) { return texts_[i]; }

    bool has(int i) const { return texts_.count(i) != 0; }
    std::size_t size() const { return texts_.size(); }
    // Index order, for the schema checks.
    const std::map<int, std::string>& entries() const { return texts_; }

  private:
    static const std::string& empty() {
        static const std::string none;
        return none;
    }
    std::map<int, std::string> texts_;
};

// The skill texts [skill id][column]: 0 name, 1 description, 2 command
// notation, category word or the name again. A skill id without texts (the
// monster skills) reads as three empty texts.
class LangSkillDb final {
  public:
    using Row = std::array<std::string, 3>;
    static constexpr int kRows = 67;

    const Row& operator[](int skill) const {
        return (skill >= 0 && skill < kRows) ? rows_[static_cast<std::size_t>(skill)] : empty();
    }
    // Writing access; an id outside the table writes into a scratch row that
    // nobody reads, so a bad id cannot damage another skill's texts.
    Row& operator[](int skill) {
        if (skill >= 0 && skill < kRows) return rows_[static_cast<std::size_t>(skill)];
        scratch_ = Row{};
        return scratch_;
    }

  private:
    static const Row& empty() {
        static const Row none{};
        return none;
    }
    std::array<Row, kRows> rows_{};
    Row scratch_{};
};

}  // namespace vm
