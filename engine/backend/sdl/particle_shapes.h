#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/particles.h"

namespace eng::sdl {

// The built-in particle looks as images: kParticleShapeSize pixels square,
// white, with the look in the alpha channel (row by row, top row first), so a
// particle's colour tints it and its blend mixes it. Made once per shape by
// the renderer; the same shape always gives the same pixels.
std::vector<std::uint8_t> particle_shape_alpha(PartShape shape);

}  // namespace eng::sdl
