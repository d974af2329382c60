/*
 * Fakes motion blur by drawing faded copies of one sprite along a line, a turn or both.
 */
#include "game/effects/motion_blur.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace vm {

void re_effect_draw_motionblur(eng::Gfx& g, int sprite, eng::Real frame, eng::Real x, eng::Real y,
                               eng::Real xscale, eng::Real yscale, eng::Real angle,
                               eng::Colour colour, eng::Real alpha, eng::Real length,
                               eng::Real direction, eng::Real spin) {
    if (!(length > 0) && spin == 0) {
        g.draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
        return;
    }
    // The early return keeps n above 0 here. Length 8 without spin at alpha 1 gives n = 4 and
    // copies at 8, 6, 4 and 2 px, each at opacity 0.5.
    const eng::Real n = std::max(length / 2, std::fabs(spin) / 4);
    const eng::Real each = std::min<eng::Real>(2 * alpha / n, 1);
    for (eng::Real i = n; i > 0; i -= 1) {
        const eng::Real along = i * length / n;
        g.draw_sprite_ext(sprite, frame, x + eng::lengthdir_x(along, direction),
                          y + eng::lengthdir_y(along, direction), xscale, yscale,
                          angle + spin * i / n, colour, each);
    }
}

}  // namespace vm
