/*
 * Turns an instance's sprite box, scales and angle into a room-space mask and tests masks against
 * each other, points and segments. Callers get an instance's mask through instance_mask, which
 * reuses the one remembered on the instance when the asked position is where it stands and
 * computes a fresh one otherwise. The tests reject on the room-aligned box first where they can,
 * then work in a mask's own frame, where a turned rectangle is upright and an ellipse can be
 * scaled to a unit circle. Sines and cosines come from turn_of, whose exact quarter turns keep
 * such masks aligned.
 */
#include "engine/collision/mask.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/math.h"
#include "engine/world/instance.h"

namespace eng {
namespace {

// Ellipse against ellipse is tested against the second one as a polygon of
// this many sides; everything else is exact.
constexpr int kEllipseSides = 32;

// Needs l <= r and t <= b, or the half extents turn negative; callers sort their edges first.
// Cosine 1 and sine 0 make local() and room() plain shifts.
Mask aligned_box(MaskShape shape, Real l, Real t, Real r, Real b) {
    // Every field given, so nothing is cleared first: this runs for every
    // mask of every query.
    const Real cx = (l + r) / 2, cy = (t + b) / 2, hx = (r - l) / 2, hy = (b - t) / 2;
    return Mask{shape, {l, t, r, b}, cx, cy, hx, hy, 1, 0, true};
}

bool boxes_overlap(const BBox& a, const BBox& b) {
    // Boxes that merely touch do not overlap: [0, 10) and [10, 20) share 10 - 10 = 0.
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kEdgeTolerance &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kEdgeTolerance;
}

struct P {
    Real x = 0, y = 0;
};

// A room point in the mask's own frame, relative to its centre.
P local(const Mask& m, Real x, Real y) {
    // The inverse of room(). It turns without scaling, so lengths measured in either frame agree.
    const Real dx = x - m.cx, dy = y - m.cy;
    return {dx * m.c - dy * m.s, dx * m.s + dy * m.c};
}

// A point of the mask's own frame in the room.
P room(const Mask& m, Real lx, Real ly) {
    return {m.cx + lx * m.c + ly * m.s, m.cy - lx * m.s + ly * m.c};
}

bool rects_overlap(const Mask& a, const Mask& b) {
    // Separating axis test: two rectangles are apart exactly when their projections are apart
    // along one of their own side directions. The axes are unit vectors, so the distances below
    // are in pixels.
    const std::array<P, 4> axes{P{a.c, -a.s}, P{a.s, a.c}, P{b.c, -b.s}, P{b.s, b.c}};
    const Real dx = b.cx - a.cx, dy = b.cy - a.cy;
    for (const P& u : axes) {
        const Real d = std::abs(dx * u.x + dy * u.y);
        // Half the length of the rectangle's shadow on the axis. A box with half extents 5 and 5
        // turned by 45 degrees casts about 7.07 on a horizontal axis.
        const Real ra =
            a.hx * std::abs(a.c * u.x - a.s * u.y) + a.hy * std::abs(a.s * u.x + a.c * u.y);
        const Real rb =
            b.hx * std::abs(b.c * u.x - b.s * u.y) + b.hy * std::abs(b.s * u.x + b.c * u.y);
        if (d >= ra + rb - kEdgeTolerance) return false;
    }
    return true;
}

Real segment_dist2_to_origin(P a, P b) {
    const Real dx = b.x - a.x, dy = b.y - a.y;
    const Real len2 = dx * dx + dy * dy;
    // A segment of no length would divide by zero; t = 0 measures to its single point.
    Real t = len2 > 0 ? -(a.x * dx + a.y * dy) / len2 : 0;
    // Keeps the nearest point on the segment rather than on the endless line through it.
    t = clamp(t, 0, 1);
    const Real px = a.x + t * dx, py = a.y + t * dy;
    return px * px + py * py;
}

// The ellipse against a convex polygon given in room coordinates, in order.
template <std::size_t N>
bool ellipse_meets_polygon(const Mask& e, const std::array<P, N>& poly) {
    // A flat ellipse has no inside, and the scaling below would divide by zero.
    if (e.hx <= 0 || e.hy <= 0) return false;
    std::array<P, N> q;
    for (std::size_t i = 0; i < N; ++i) {
        const P l = local(e, poly[i].x, poly[i].y);
        q[i] = {l.x / e.hx, l.y / e.hy};
    }
    // The centre lies inside the polygon when it is on the same side of every edge, whichever way
    // the corners run. Without this, a polygon enclosing the whole ellipse would be missed, since
    // no edge comes near. A centre exactly on an edge fails here but is caught by the edge
    // distances.
    bool pos = true, neg = true;
    for (std::size_t i = 0; i < N; ++i) {
        const P& a = q[i];
        const P& b = q[(i + 1) % N];
        const Real cross = a.x * b.y - a.y * b.x;  // side of the origin
        pos = pos && cross > 0;
        neg = neg && cross < 0;
    }
    if (pos || neg) return true;
    for (std::size_t i = 0; i < N; ++i)
        if (segment_dist2_to_origin(q[i], q[(i + 1) % N]) < 1 - kEdgeTolerance) return true;
    return false;
}

// Neighbours in the array must be neighbours on the outline, because ellipse_meets_polygon joins
// each point to the next.
std::array<P, 4> corners(const Mask& m) {
    return {room(m, -m.hx, -m.hy), room(m, m.hx, -m.hy), room(m, m.hx, m.hy), room(m, -m.hx, m.hy)};
}

std::array<P, kEllipseSides> outline(const Mask& m) {
    std::array<P, kEllipseSides> out;
    for (int i = 0; i < kEllipseSides; ++i) {
        const Turn t = turn_of(360.0 * i / kEllipseSides);
        // The points lie on the ellipse, so the polygon is inscribed: for a circle, the middle of
        // a side falls short by about 0.5% of the radius.
        out[static_cast<std::size_t>(i)] = room(m, m.hx * t.c, m.hy * t.s);
    }
    return out;
}

}  // namespace

Turn turn_of(Real degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 on the next line.
    Real a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360;
    // Exact values matter: compute_mask compares the sine and cosine with 0 and 1 to recognise
    // quarter turns.
    if (a == 0) return {1, 0};
    if (a == 90) return {0, 1};
    if (a == 180) return {-1, 0};
    if (a == 270) return {0, -1};
    return {dcos(a), dsin(a)};
}

namespace {

Mask compute_mask(const Assets& assets, const Instance& inst, Real x, Real y) {
    const SpriteInfo* sp =
        assets.sprite(inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index);
    if (sp == nullptr) return {};
    // The sprite's box relative to its origin; right and bottom are the far
    // edges of their pixels.
    Real l = (sp->bbox.left - sp->xorigin) * inst.image_xscale;
    // With a box of 0 to 15, origin 8 and scale 2, the edges are (0 - 8) * 2 = -16 and (16 - 8) *
    // 2 = 16.
    Real r = (sp->bbox.right + 1 - sp->xorigin) * inst.image_xscale;
    Real t = (sp->bbox.top - sp->yorigin) * inst.image_yscale;
    Real b = (sp->bbox.bottom + 1 - sp->yorigin) * inst.image_yscale;
    // A negative scale mirrors the box and reverses its edges.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const MaskShape shape = sp->mask == MaskKind::ellipse ? MaskShape::ellipse : MaskShape::rect;
    if (inst.image_angle == 0) return aligned_box(shape, x + l, y + t, x + r, y + b);
    const Turn tr = turn_of(inst.image_angle);
    // Counter-clockwise on screen with y down: (px, py) -> (px c + py s, -px s + py c).
    if (tr.s == 0 && tr.c == 1) return aligned_box(shape, x + l, y + t, x + r, y + b);
    if (tr.s == 0) return aligned_box(shape, x - r, y - b, x - l, y - t);
    // A quarter turn swaps the axes: l, t, r, b = -4, -2, 12, 6 at (100, 100) gives the box 98,
    // 88, 106, 104. This must precede the test for cosine 0, which then means 270 degrees only.
    if (tr.s == 1) return aligned_box(shape, x + t, y - r, x + b, y - l);
    if (tr.c == 0) return aligned_box(shape, x - b, y + l, x - t, y + r);
    Mask m;
    m.shape = shape;
    m.aligned = false;
    m.c = tr.c;
    m.s = tr.s;
    m.hx = (r - l) / 2;
    m.hy = (b - t) / 2;
    const Real pcx = (l + r) / 2, pcy = (t + b) / 2;
    // The box turns about the sprite's origin, so a centre away from the origin moves too.
    m.cx = x + pcx * tr.c + pcy * tr.s;
    m.cy = y - pcx * tr.s + pcy * tr.c;
    // The box around the turned rectangle. For an ellipse it can be larger than needed but never
    // smaller, so rejecting by box loses no overlap.
    const Real ex = std::abs(tr.c) * m.hx + std::abs(tr.s) * m.hy;
    const Real ey = std::abs(tr.s) * m.hx + std::abs(tr.c) * m.hy;
    m.box = {m.cx - ex, m.cy - ey, m.cx + ex, m.cy + ey};
    return m;
}

std::uint64_t bits_of(Real v) {
    return std::bit_cast<std::uint64_t>(v);
}

}  // namespace

// The reference points into the instance's own memo and changes when the mask is next recomputed;
// copy it to keep it. The key must cover every input compute_mask reads, so a new input there
// needs a new comparison here.
const Mask& placed_mask(const Assets& assets, const Instance& inst) {
    // Compared bit for bit: -0 and 0 (or two NaNs) place a mask differently.
    const std::array<std::uint64_t, 5> bits{bits_of(inst.x), bits_of(inst.y),
                                            bits_of(inst.image_xscale), bits_of(inst.image_yscale),
                                            bits_of(inst.image_angle)};
    Instance::MaskMemo& memo = inst.mask_memo_;
    // Written out: an array's == is a call to memcmp.
    const bool same = memo.stamp == assets.stamp() && memo.bits[0] == bits[0] &&
                      memo.bits[1] == bits[1] && memo.bits[2] == bits[2] &&
                      memo.bits[3] == bits[3] && memo.bits[4] == bits[4] &&
                      memo.sprite == inst.sprite_index && memo.mask_sprite == inst.mask_index;
    if (!same) {
        memo.mask = compute_mask(assets, inst, inst.x, inst.y);
        memo.stamp = assets.stamp();
        memo.bits = bits;
        memo.sprite = inst.sprite_index;
        memo.mask_sprite = inst.mask_index;
    }
    return memo.mask;
}

Mask instance_mask(const Assets& assets, const Instance& inst, Real x, Real y) {
    // Trial positions bypass the memo, so probing elsewhere does not displace the standing mask.
    if (bits_of(x) == bits_of(inst.x) && bits_of(y) == bits_of(inst.y))
        return placed_mask(assets, inst);
    return compute_mask(assets, inst, x, y);
}

// A cheap filter that builds no mask: false is final, true only means that a full test is needed.
// The edges follow the same arithmetic as compute_mask and must change together with it.
bool may_meet(const Assets& assets, const Instance& inst, const BBox& box) {
    if (inst.image_angle != 0) return true;
    const SpriteInfo* sp =
        assets.sprite(inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index);
    if (sp == nullptr) return false;
    Real l = inst.x + (sp->bbox.left - sp->xorigin) * inst.image_xscale;
    Real r = inst.x + (sp->bbox.right + 1 - sp->xorigin) * inst.image_xscale;
    if (l > r) std::swap(l, r);
    if (std::min(r, box.right) - std::max(l, box.left) <= kEdgeTolerance) return false;
    Real t = inst.y + (sp->bbox.top - sp->yorigin) * inst.image_yscale;
    Real b = inst.y + (sp->bbox.bottom + 1 - sp->yorigin) * inst.image_yscale;
    if (t > b) std::swap(t, b);
    return std::min(b, box.bottom) - std::max(t, box.top) > kEdgeTolerance;
}

Mask rect_mask(Real x1, Real y1, Real x2, Real y2) {
    return aligned_box(MaskShape::rect, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                       std::max(y1, y2));
}

Mask circle_mask(Real x, Real y, Real r) {
    r = std::abs(r);
    return aligned_box(MaskShape::ellipse, x - r, y - r, x + r, y + r);
}

Mask box_mask(const Mask& m) {
    // An empty mask must stay empty rather than become a rectangle.
    if (m.shape == MaskShape::none) return m;
    return aligned_box(MaskShape::rect, m.box.left, m.box.top, m.box.right, m.box.bottom);
}

bool overlaps(const Mask& a, const Mask& b) {
    if (a.shape == MaskShape::none || b.shape == MaskShape::none) return false;
    if (!boxes_overlap(a.box, b.box)) return false;
    // For two aligned rectangles the box test above is already the full answer.
    if (a.shape == MaskShape::rect && b.shape == MaskShape::rect)
        return (a.aligned && b.aligned) || rects_overlap(a, b);
    if (a.shape == MaskShape::ellipse && b.shape == MaskShape::rect)
        return ellipse_meets_polygon(a, corners(b));
    if (a.shape == MaskShape::rect) return ellipse_meets_polygon(b, corners(a));
    // Turning a circle changes nothing, so centre distance decides. Two circles of radius 5 set
    // (6, 8) apart pass the box test, yet their distance of 10 only makes them touch.
    if (a.hx == a.hy && b.hx == b.hy) {
        const Real d = std::hypot(b.cx - a.cx, b.cy - a.cy);
        return d < a.hx + b.hx - kEdgeTolerance;
    }
    return ellipse_meets_polygon(a, outline(b));
}

bool contains(const Mask& m, Real x, Real y) {
    if (m.shape == MaskShape::none) return false;
    // Left and top edges belong to the mask, right and bottom do not, so a point on the shared
    // edge of two adjoining boxes is in just one.
    if (x < m.box.left || x >= m.box.right || y < m.box.top || y >= m.box.bottom) return false;
    if (m.shape == MaskShape::rect && m.aligned) return true;
    const P l = local(m, x, y);
    if (m.shape == MaskShape::rect) return l.x >= -m.hx && l.x < m.hx && l.y >= -m.hy && l.y < m.hy;
    if (m.hx <= 0 || m.hy <= 0) return false;
    const Real u = l.x / m.hx, v = l.y / m.hy;
    return u * u + v * v < 1;
}

bool crosses(const Mask& m, Real x1, Real y1, Real x2, Real y2) {
    // A segment of no length would always fail the length test at the end, so it is treated as a
    // point.
    if (x1 == x2 && y1 == y2) return contains(m, x1, y1);
    if (m.shape == MaskShape::none) return false;
    if (std::max(x1, x2) <= m.box.left || std::min(x1, x2) >= m.box.right ||
        std::max(y1, y2) <= m.box.top || std::min(y1, y2) >= m.box.bottom)
        return false;
    const P a = local(m, x1, y1), b = local(m, x2, y2);
    if (m.shape == MaskShape::ellipse) {
        if (m.hx <= 0 || m.hy <= 0) return false;
        return segment_dist2_to_origin({a.x / m.hx, a.y / m.hy}, {b.x / m.hx, b.y / m.hy}) <
               1 - kEdgeTolerance;
    }
    // The part of the segment strictly inside the open box (Liang-Barsky).
    Real lo = 0, hi = 1;
    const std::array<std::array<Real, 3>, 2> axes{{{a.x, b.x - a.x, m.hx}, {a.y, b.y - a.y, m.hy}}};
    for (const auto& [p, d, h] : axes) {
        if (d == 0) {
            // Parallel to this pair of sides: outside or on a side means no crossing, and inside
            // sets no limit.
            if (!(p > -h && p < h)) return false;
            continue;
        }
        Real t1 = (-h - p) / d, t2 = (h - p) / d;
        // A segment running toward the negative side meets the far edge first.
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
    }
    // From (-10, 0) to (10, 0) through half extents of 5, lo = 0.25 and hi = 0.75, so 0.5 * 20 =
    // 10 px lie inside. A miss leaves hi at or below lo and fails.
    return (hi - lo) * std::hypot(x2 - x1, y2 - y1) > kEdgeTolerance;
}

}  // namespace eng
