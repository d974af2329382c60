#pragma once

#include <array>

#include "engine/core/types.h"

namespace eng {

// The colour-blend shader's one convention (a shader named "shader_color" or
// any shader with a "uBlend" uniform): uBlend is (red, green, blue, amount),
// each 0..1, and every pixel of the sprite is mixed toward that colour by the
// amount, its own alpha kept. (1, 1, 1, 1) draws a white silhouette, (1, 0,
// 0, 0.5) tints half way to red, amount 0 leaves the sprite as it is. Values
// outside 0..1 are clamped by the shader, so a colour kept as 0-255 channels
// must come through colour_blend rather than be handed on as it is.
inline std::array<float, 4> colour_blend(Colour c, Real amount = 1) {
    return {static_cast<float>(colour_red(c)) / 255.0f,
            static_cast<float>(colour_green(c)) / 255.0f,
            static_cast<float>(colour_blue(c)) / 255.0f, static_cast<float>(amount)};
}

}  // namespace eng
