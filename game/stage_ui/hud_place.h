#pragma once

#include <algorithm>

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"

namespace vm {

struct GuiPoint {
    eng::Real x = 0, y = 0;
};

// Where a room position shows on the GUI layer this frame: its offset from
// the view's top-left corner times the view's scale ratios.
GuiPoint hud_project(eng::Real x, eng::Real y);

// HUD pieces start some alphas above 1 so that they hold opaque a while
// before they visibly fade; they draw at most fully opaque.
inline eng::Real hud_alpha(eng::Real alpha) {
    return std::min(alpha, eng::Real{1});
}

// A gauge image stretched to `length` pixels whatever the art's width; an
// unknown image draws nothing.
void hud_strip(eng::Gfx& g, int sprite, int frame, eng::Real x, eng::Real y, eng::Real length,
               eng::Real yscale, eng::Colour c, eng::Real alpha);

}  // namespace vm
