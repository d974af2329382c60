#pragma once

#include "engine/assets/assets.h"
#include "engine/core/types.h"

namespace eng {

class Instance;

enum class MaskShape { none, rect, ellipse };

// A collision mask placed in the room: a rectangle or an ellipse with its own
// half extents, centre and turn, and the axis-aligned box around it (right
// and bottom exclusive). A mask turned by a multiple of 90 degrees is stored
// unturned with its extents swapped as needed, so most tests are box tests.
//
// The edge rule, the same for every shape: two masks overlap only where they
// share area. Masks that only touch along an edge or at a corner do not
// overlap, and neither do overlaps thinner than kEdgeTolerance, which absorbs
// the rounding of turned masks.
struct Mask {
    MaskShape shape = MaskShape::none;
    BBox box;
    Real cx = 0, cy = 0;  // centre
    Real hx = 0, hy = 0;  // half extents along the mask's own axes
    Real c = 1, s = 0;    // the turn: own x axis = (c, -s), own y axis = (s, c) in room coordinates
    bool aligned = true;  // own axes are the room's axes (c == 1, s == 0)
};

inline constexpr Real kEdgeTolerance = 1e-9;

// Cosine and sine of an angle in degrees, exact at multiples of 90 so that
// turned boxes and 1 px steps along the axes do not drift.
struct Turn {
    Real c = 1, s = 0;
};
Turn turn_of(Real degrees);

// The instance's mask placed at (x, y) with its own scales and angle: its
// mask sprite (mask_index), or its sprite when that is -1; rectangle for
// rectangular and precise sprite masks, ellipse for elliptic ones. No sprite:
// no mask, which overlaps nothing.
Mask instance_mask(const Assets& assets, const Instance& inst, Real x, Real y);
// The same at the instance's own place, kept with the instance until one of
// its shape fields or the catalogue changes: what a box and most queries read.
const Mask& placed_mask(const Assets& assets, const Instance& inst);
// A cheap first test for the queries: false when the instance's mask surely
// misses the box (it may answer true for a mask that misses it, never false
// for one that meets it).
bool may_meet(const Assets& assets, const Instance& inst, const BBox& box);
// An axis-aligned rectangle over [min(x1, x2), max(x1, x2)) x [min(y1, y2), max(y1, y2)).
Mask rect_mask(Real x1, Real y1, Real x2, Real y2);
Mask circle_mask(Real x, Real y, Real r);
// The mask's bounding box as a rectangle mask (the imprecise tests).
Mask box_mask(const Mask& m);

bool overlaps(const Mask& a, const Mask& b);
// Points on a box's left and top edges are inside it, on its right and bottom
// edges outside (half-open, like the box); an ellipse holds the points
// strictly inside it.
bool contains(const Mask& m, Real x, Real y);
// Whether the segment passes through the mask's area; one that only grazes
// an edge does not. A segment of no length is the point test.
bool crosses(const Mask& m, Real x1, Real y1, Real x2, Real y2);

}  // namespace eng
