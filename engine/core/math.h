#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/types.h"

namespace eng {

// The one plain-rounding rule of the whole game: an exact half goes away from
// zero (2.5 -> 3, -2.5 -> -3). Prices use the game's own round2 instead.
inline Real round_nearest(Real x) {
    return std::round(x);
}

inline constexpr Real kPi = 3.14159265358979323846;
inline Real deg_to_rad(Real d) {
    return d * kPi / 180.0;
}
inline Real rad_to_deg(Real r) {
    return r * 180.0 / kPi;
}

// Angles are degrees counter-clockwise with y growing downward, so a positive
// angle points up the screen: lengthdir_y(1, 90) == -1.
inline Real dsin(Real deg) {
    return std::sin(deg_to_rad(deg));
}
inline Real dcos(Real deg) {
    return std::cos(deg_to_rad(deg));
}
inline Real lengthdir_x(Real len, Real deg) {
    return len * dcos(deg);
}
inline Real lengthdir_y(Real len, Real deg) {
    return -len * dsin(deg);
}
// Direction from (x1, y1) to (x2, y2) in 0..360.
Real point_direction(Real x1, Real y1, Real x2, Real y2);
Real point_distance(Real x1, Real y1, Real x2, Real y2);
// Signed smallest difference from angle b to angle a, in -180..180.
Real angle_difference(Real a, Real b);

// The whole part of x (toward zero, as a cast), saturated to the type's range;
// NaN gives 0. Numbers read from stored text go through these, since a plain
// cast of an out-of-range double is undefined.
int to_int(Real x);
std::int64_t to_int64(Real x);

inline Real clamp(Real v, Real lo, Real hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline Real lerp(Real a, Real b, Real t) {
    return a + (b - a) * t;
}
inline Real sign(Real v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

}  // namespace eng
