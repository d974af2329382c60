#pragma once

#include "engine/core/types.h"

namespace vm {

// Quantizer modes of Angle_Script.
inline constexpr int kAngleTwoWay = 3;
inline constexpr int kAngleEightWay = 5;

// The direction code (1 up-right ... 8 right, -1 none) of an angle in
// degrees (0 <= angle < 360, 0 right, 90 up). Eight-way: the 45-degree
// sector around each code's direction; two-way: right or left only. Any
// other mode gives -1.
int Angle_Script(int mode, eng::Real angle);

// 1: puts the stage's ten on-screen keys on the screen, each pressing the
// key code of its button's binding while touched, and turns the stage
// controls on (control_check 1). Any other value takes them away and turns
// the controls off. The rectangles come from the stage interface's layout;
// answers 0, changing nothing, when there is no active stage interface, else
// 1. Keys from an earlier call are taken away before new ones are put, so at
// most ten exist, and taking them away twice changes nothing.
int re_control_pad(int on);

}  // namespace vm
