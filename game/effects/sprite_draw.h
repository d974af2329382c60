#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"
#include "game/core/draw_shaders.h"

namespace vm {

// An equipment sprite with the glow of its refine level (0-9) and the aura
// of its element (1-6): an additive outline and copy in the level's tint
// whose opacity swings with the phase (degrees), then the element's aura and
// the level's sparkles burst over the caller's box from the caller's own
// emitter, and the caller's particle system, which is not drawn
// automatically, is drawn here. Any other level draws the plain sprite.
void re_draw_grade_sprite(eng::Gfx& g, const eng::Instance& caller, int sprite, eng::Real frame,
                          eng::Real x, eng::Real y, eng::Real xscale, eng::Real yscale,
                          eng::Real angle, eng::Colour colour, eng::Real alpha, int part_system,
                          int emitter, int refine_level, int element, eng::Real phase);

}  // namespace vm
