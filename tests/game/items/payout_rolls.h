#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/death_payout.h"

namespace vm::test {

// A payout's draws as a script: each entry names the draw it expects (a whole
// number lo..hi, or a real below n) and the answer it gives. A draw of
// another shape, or one past the end of the script, fails the test.
class ScriptedRolls final : public PayoutRolls {
  public:
    struct Draw {
        bool whole;
        eng::Real lo, hi;  // a real draw: hi is its n
        eng::Real answer;
    };
    static Draw whole_of(int lo, int hi, int answer) {
        return {true, eng::Real(lo), eng::Real(hi), eng::Real(answer)};
    }
    // A chance roll: a whole draw 0..100.
    static Draw roll(int answer) { return whole_of(0, 100, answer); }
    static Draw real_of(eng::Real n, eng::Real answer) { return {false, 0, n, answer}; }

    explicit ScriptedRolls(std::vector<Draw> script) : script_(std::move(script)) {}

    int whole(int lo, int hi) override {
        const Draw d = next();
        EXPECT_TRUE(d.whole && d.lo == lo && d.hi == hi)
            << "draw " << at_ << ": asked for a whole " << lo << ".." << hi;
        return static_cast<int>(d.answer);
    }
    eng::Real real(eng::Real n) override {
        const Draw d = next();
        EXPECT_TRUE(!d.whole && d.hi == n) << "draw " << at_ << ": asked for a real below " << n;
        return d.answer;
    }
    bool all_used() const { return at_ == script_.size(); }

  private:
    Draw next() {
        if (at_ >= script_.size()) {
            ADD_FAILURE() << "draw " << at_ << " is past the script";
            return {true, 0, 0, 0};
        }
        return script_[at_++];
    }
    std::vector<Draw> script_;
    std::size_t at_ = 0;
};

// What a payout threw, as "kind value" lines.
struct Thrown {
    std::vector<std::string> lines;
    PayoutThrow sink() {
        return [this](std::string_view kind, eng::Real value) {
            lines.push_back(std::string(kind) + " " + std::to_string(value));
        };
    }
};

inline std::string line(std::string_view kind, eng::Real value) {
    return std::string(kind) + " " + std::to_string(value);
}

}  // namespace vm::test
