#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "engine/core/types.h"

namespace eng {

// The platform's seeded generator. Every roll in the game goes through one of
// these, so a test can seed it and replay the exact sequence.
//
// Ranges:
//   random(n)             real in [0, n)
//   random_range(a, b)    real in [a, b)
//   irandom(n)            whole number 0..floor(n), both ends included
//   irandom_range(a, b)   whole number ceil(a)..floor(b), both ends included
//                         (a fractional bound is open)
//   choose({...})         one of the given values, each equally likely
class Rng final {
  public:
    explicit Rng(std::uint64_t seed = 1) { set_seed(seed); }

    void set_seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Draws a fresh seed from the entropy source and reseeds. Two reseeds in
    // one run never produce the same seed, even within one clock tick.
    void reseed();
    // The entropy source: the clock in the real build; tests install a fixed
    // sequence. Without one, a counter is used.
    void set_entropy_source(std::function<std::uint64_t()> source) { entropy_ = std::move(source); }

    std::uint64_t next_u64();
    // Uniform real in [0, 1).
    Real next_unit();

    Real random(Real n) { return next_unit() * n; }
    Real random_range(Real a, Real b) { return a + next_unit() * (b - a); }
    std::int64_t irandom(Real n);
    std::int64_t irandom_range(Real a, Real b);

    template <class T>
    T choose(std::initializer_list<T> values) {
        const auto n = static_cast<Real>(values.size() - 1);
        return *(values.begin() + irandom(n));
    }
    template <class T>
    T choose(std::span<const T> values) {
        return values[static_cast<std::size_t>(irandom(static_cast<Real>(values.size() - 1)))];
    }

  private:
    std::uint64_t seed_ = 1;
    std::uint64_t state_[4] = {0, 0, 0, 0};
    std::uint64_t reseeds_ = 0;
    std::function<std::uint64_t()> entropy_;
};

// The game's generator (the platform's single global one).
Rng& game_rng();

}  // namespace eng
