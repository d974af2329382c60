#pragma once

#include <array>

#include "engine/gfx/gfx.h"

namespace vm {

// The colour-blend shader of the global record at a uBlend of the engine's
// convention (eng::colour_blend: red, green, blue, amount, each 0..1).
void colour_shader(eng::Gfx& g, const std::array<float, 4>& blend);
// The colour-blend shader at (1, 1, 1, 1): what follows draws as a white
// silhouette until plain_shader.
void white_shader(eng::Gfx& g);
// The pass-through shader, which every tinted draw sets back.
void plain_shader(eng::Gfx& g);

}  // namespace vm
