#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The shaders the game draws through, by the numbers the start-up takes
// them at: the colour-blend shader (its uniform "uBlend", see
// eng::colour_blend) and the pass-through shader every tinted draw returns to.
inline constexpr int kShaderColour = 1;
inline constexpr int kShaderBypass = 3;
// The clip of the lobby's scroll lists: drawn only inside u_vBegin (lower
// left) .. u_vEnd (upper right), in the view's device coordinates.
inline constexpr int kShaderScroller = 2;
// The distortion pass: the scene drawn through it is displaced by the flex
// texture bound to its sampler "u_vFlexTexture" (red across, green down,
// 128 grey none).
inline constexpr int kShaderScreenFlex = 4;

void register_shaders(eng::Assets& into);

}  // namespace vm
