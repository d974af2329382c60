/*
 * Works out directions, distances and turns in degrees, and narrows doubles to integers without an
 * out-of-range cast.
 */
#include "engine/core/math.h"

namespace eng {

Real point_direction(Real x1, Real y1, Real x2, Real y2) {
    // y grows downward, hence the minus: from (0, 0) to (0, 5) atan2 gives -90, which becomes 270.
    Real d = rad_to_deg(std::atan2(-(y2 - y1), x2 - x1));
    if (d < 0) d += 360.0;
    return d;
}

int to_int(Real x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(x);
}

std::int64_t to_int64(Real x) {
    if (std::isnan(x)) return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    if (x >= 9223372036854775808.0) return INT64_MAX;
    if (x <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(x);
}

Real point_distance(Real x1, Real y1, Real x2, Real y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// For 350 and 10, fmod leaves 340; that is over 180, so the result is -20.
Real angle_difference(Real a, Real b) {
    Real d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

}  // namespace eng
