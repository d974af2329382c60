#pragma once

#include "engine/core/types.h"

namespace vm {

class sys_entity;

// The heading in degrees (counter-clockwise, y down) of a shot from the
// shooter's bow point, 35 px ahead of it and 20 px up, at the nearest living
// actor of another team ahead of it: within 600 px across and under 100 px
// up or down, nearest across whatever its height; of two at the same
// distance the one found first (created first). The heading leaves within
// `half_width` degrees of level: 360 +- w facing right (above 360 is
// upward), 180 +- w facing left; straight ahead (0 or 180) with no target.
// The search runs over the shared scratch queue and leaves it empty.
eng::Real bow_aim(const sys_entity& shooter, eng::Real half_width);

}  // namespace vm
