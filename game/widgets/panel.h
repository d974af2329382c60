#pragma once

#include "engine/core/types.h"

namespace vm {

// Frames of any size from one fixed image, in the current transform, draw
// colour and alpha, so a widget's draw handler places, tints and fades them.

// Nine-slice panel with 10-pixel borders over (x, y, w, h): one 22-vertex
// triangle strip over the frame's texture, taken as 64 pixels square.
void x_ui_draw_panel(int image, int frame, eng::Real x, eng::Real y, eng::Real w, eng::Real h);
// The same with 16-pixel borders (the big lobby windows).
void x_ui_draw_panel_16(int image, int frame, eng::Real x, eng::Real y, eng::Real w, eng::Real h);
// The popup window frame: a 420 x 220 image in nine parts, drawn a little
// beyond the rectangle (16 px either side, from 2 px below its top to 11 px
// below its bottom).
void x_ui_draw_window(int image, int frame, eng::Real x, eng::Real y, eng::Real w, eng::Real h);

}  // namespace vm
