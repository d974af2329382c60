/*
 * Stops the build if make_colour ever changes its channel order.
 */
#include "engine/core/types.h"

static_assert(eng::make_colour(255, 0, 0) == 255);
static_assert(eng::make_colour(0, 255, 0) == 65280);
static_assert(eng::make_colour(0, 0, 255) == 16711680);
