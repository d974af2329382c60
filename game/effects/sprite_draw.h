#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"
#include "game/core/draw_shaders.h"

namespace vm {

// The transform about (x, y) that turns by `spin` degrees (counter-clockwise,
// as sprite angles turn), then scales, then tilts by tilt_x degrees about
// the horizontal screen axis, then by tilt_y about the vertical one. The
// projection is flat: a tilt of t shortens the picture to cos t across the
// tilt's axis.
eng::Mat4 tilted_about(eng::Real x, eng::Real y, eng::Real xscale, eng::Real yscale,
                       eng::Real tilt_x, eng::Real tilt_y, eng::Real spin);

// A sprite frame drawn at (x, y) at scale 1 with its angle, colour and
// opacity through tilted_about(x, y, ...), at once, in the caller's draw
// handler; the transform is restored after.
void re_draw_sprite_ext_3d(eng::Gfx& g, int sprite, eng::Real frame, eng::Real x, eng::Real y,
                           eng::Real xscale, eng::Real yscale, eng::Real angle, eng::Colour colour,
                           eng::Real alpha, eng::Real tilt_x, eng::Real tilt_y, eng::Real spin);

// A pie slice of a sprite frame centred on (x, y), counter-clockwise from
// the start angle to the end angle (start below end), as a textured fan with
// a vertex at every corner and edge midpoint of the sprite's box between
// them. False, and nothing drawn, when the two angles are less than 0.01
// apart. It expects the sprite's origin at its centre and a frame that
// covers its whole texture.
bool draw_sprite_pie(eng::Gfx& g, int sprite, eng::Real frame, eng::Real x, eng::Real y,
                     eng::Real start_angle, eng::Real end_angle, eng::Real xscale, eng::Real yscale,
                     eng::Colour colour, eng::Real alpha);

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
