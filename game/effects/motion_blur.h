#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"

namespace vm {

// Draws a sprite frame blurred along its path, at once, in the caller's draw
// handler: with a trail of `length` px toward `direction` (degrees; callers
// pass the way back to the previous position) or a `spin` (degrees turned in
// this frame), n = max(length / 2, |spin| / 4) copies stand at i = n, n - 1,
// ... above 0, each moved i x length / n along the trail, turned by
// spin x i / n and drawn at 2 x alpha / n (at most opaque); no copy stands
// at the place itself. Without trail and spin the sprite is drawn once.
void re_effect_draw_motionblur(eng::Gfx& g, int sprite, eng::Real frame, eng::Real x, eng::Real y,
                               eng::Real xscale, eng::Real yscale, eng::Real angle,
                               eng::Colour colour, eng::Real alpha, eng::Real length,
                               eng::Real direction, eng::Real spin);

}  // namespace vm
