#include "engine/core/rng.h"

#include <cmath>

#include "engine/core/math.h"

namespace eng {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Rng::set_seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& s : state_) s = splitmix64(x);
}

void Rng::reseed() {
    // Mixing in a run-wide counter keeps two reseeds within one clock tick
    // (several drops in one frame) from repeating a seed.
    const std::uint64_t base = entropy_ ? entropy_() : 0x5EEDull;
    std::uint64_t x = base ^ (++reseeds_ * 0xD1B54A32D192ED03ull);
    set_seed(splitmix64(x));
}

std::uint64_t Rng::next_u64() {
    // xoshiro256**
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

Real Rng::next_unit() {
    return static_cast<Real>(next_u64() >> 11) * 0x1.0p-53;
}

// Bounds are game numbers and may be anything: they saturate to 64 bits (NaN
// reads as 0) and the span is counted unsigned, so no bound overflows.
std::int64_t Rng::irandom(Real n) {
    const std::int64_t hi = to_int64(std::floor(n));
    if (hi <= 0) return 0;
    return static_cast<std::int64_t>(next_u64() % (static_cast<std::uint64_t>(hi) + 1));
}

std::int64_t Rng::irandom_range(Real a, Real b) {
    if (a > b) std::swap(a, b);
    const std::int64_t lo = to_int64(std::ceil(a));
    const std::int64_t hi = to_int64(std::floor(b));
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    // A span of 0 is every 64-bit number.
    const std::uint64_t k = span == 0 ? next_u64() : next_u64() % span;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + k);
}

Rng& game_rng() {
    static Rng rng;
    return rng;
}

}  // namespace eng
