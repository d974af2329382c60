#pragma once

namespace vm {

// 1: puts the stage's on-screen keys on the screen and turns the stage
// controls on; any other value takes them away. Answers 0, changing
// nothing, when there is no active stage interface, else 1.
int re_control_pad(int on);

}  // namespace vm
