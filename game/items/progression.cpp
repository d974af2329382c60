#include "game/items/progression.h"

#include <cmath>
#include <cstdint>

namespace vm {

namespace {

// Upgrade levels at which the special stat multipliers step up; there is no
// step at 43.
constexpr int kSpstatSteps[] = {7, 13, 19, 25, 31, 37, 49};

}  // namespace

int re_get_next_exp(int level) {
    const int n = level + 1;
    // The exponent is accumulated step by step, in this order, because the
    // curve's values depend on the double it lands on.
    double g = 2.3;
    if (n >= 25) g += 0.05;
    if (n >= 37) g += 0.05;
    if (n >= 49) g += 0.05;
    if (n >= 61) g += 0.05;
    if (n >= 73) g += 0.1;
    return static_cast<int>(std::ceil(100.0 * std::pow(static_cast<double>(n), g) - 100.0));
}

int re_pc_get_spstat_value(int level, int base) {
    if (level <= 0) return 0;
    // m = 1.1 + 0.1 per step reached, kept in tenths so that the half-up
    // rounding of a price-like value cannot fall on the wrong side of a half.
    std::int64_t m_tenths = 11;
    for (int step : kSpstatSteps)
        if (level >= step) ++m_tenths;
    const std::int64_t tenths = static_cast<std::int64_t>(level) * base * m_tenths;
    if (tenths < 0) return 0;
    return static_cast<int>((tenths + 5) / 10);
}

}  // namespace vm
