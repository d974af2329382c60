#include "engine/core/math.h"

namespace eng {

Real point_direction(Real x1, Real y1, Real x2, Real y2) {
    Real d = rad_to_deg(std::atan2(-(y2 - y1), x2 - x1));
    if (d < 0) d += 360.0;
    return d;
}

Real point_distance(Real x1, Real y1, Real x2, Real y2) { return std::hypot(x2 - x1, y2 - y1); }

Real angle_difference(Real a, Real b) {
    Real d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

}  // namespace eng
