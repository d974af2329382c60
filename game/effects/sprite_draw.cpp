/*
 * Draws sprites in ways a plain sprite call cannot: tilted in space, as a pie slice, or with the
 * glow and particles of a refine level. The tilt works by a matrix placed on top of the current
 * transform, the slice by a textured triangle fan, and the glow by extra tinted copies around and
 * over the sprite. Each routine puts back the transform, blend mode or shader it changes.
 */
#include "game/effects/sprite_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/math.h"
#include "engine/gfx/colour_blend.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

// One refine level's glow: the opacity base and swing, the outline offset in
// pixels, the tint as 0-255 channels, the element aura's chance count and
// the sparkle type with its chance count (-n: one in n draws).
struct GradeGlow {
    eng::Real base;
    eng::Real amplitude;
    eng::Real offset;
    int r, g, b;
    int aura_count;
    int sparkle_type;  // -1 none
    int sparkle_count;
};

// Indexed directly by refine level 0 to 9, so the order and number of rows must match the range
// check in re_draw_grade_sprite.
constexpr GradeGlow kGradeGlow[] = {
    {0, 0, 0, 0, 0, 0, -18, -1, 0},          {0.1, 0.1, 1, 255, 255, 255, -18, -1, 0},
    {0, 0.25, 2, 255, 255, 255, -18, -1, 0}, {0, 0.25, 1, 0, 96, 255, -16, 111, -8},
    {0, 0.25, 2, 0, 96, 255, -16, 111, -7},  {0, 0.25, 3, 215, 255, 0, -16, 111, -6},
    {0, 0.25, 2, 215, 255, 0, -14, 112, -5}, {0, 0.25, 3, 255, 120, 0, -14, 112, -5},
    {0, 0.25, 3, 255, 0, 0, -14, 112, -4},   {0.25, 0.25, 3, 150, 0, 255, -12, 113, -3},
};

// Elements 1 (fire) to 6 (light) burst battle types 80-85.
constexpr int kFirstElementAura = 80;

void burst(int emitter, int battle_type, int count) {
    const global2& g = g2();
    // The type comes from a table whose size is checked here, and a negative entry means no
    // particle, so -1 and unfilled types burst nothing.
    if (battle_type < 0 || static_cast<std::size_t>(battle_type) >= g.part_particle.size()) return;
    const int type = g.part_particle[static_cast<std::size_t>(battle_type)];
    if (type >= 0) eng::rt().particles.emitter_burst(emitter, type, count);
}

}  // namespace

eng::Mat4 tilted_about(eng::Real x, eng::Real y, eng::Real xscale, eng::Real yscale,
                       eng::Real tilt_x, eng::Real tilt_y, eng::Real spin) {
    // Mat4::build scales before it turns, so each step is a matrix of its
    // own; sprite angles turn the other way from build's z.
    const auto only = [](eng::Real rx, eng::Real ry, eng::Real rz, eng::Real sx, eng::Real sy) {
        return eng::Mat4::build(0, 0, 0, rx, ry, rz, sx, sy, 1);
    };
    // Read from the right: the point (x, y) moves to the origin, then come the spin, the scale,
    // the tilt about x and the tilt about y, and last the move back. Scaling after the spin keeps
    // the squash fixed on screen while the sprite turns inside it.
    return eng::Mat4::build(x, y, 0, 0, 0, 0, 1, 1, 1) * only(0, tilt_y, 0, 1, 1) *
           only(tilt_x, 0, 0, 1, 1) * only(0, 0, 0, xscale, yscale) * only(0, 0, -spin, 1, 1) *
           eng::Mat4::build(-x, -y, 0, 0, 0, 0, 1, 1, 1);
}

void re_draw_sprite_ext_3d(eng::Gfx& g, int sprite, eng::Real frame, eng::Real x, eng::Real y,
                           eng::Real xscale, eng::Real yscale, eng::Real angle, eng::Colour colour,
                           eng::Real alpha, eng::Real tilt_x, eng::Real tilt_y, eng::Real spin) {
    g.push_transform();
    // Multiplied onto the current transform instead of replacing it, so an outer transform still
    // applies. The sprite is drawn at scale 1 because the matrix already holds the scale.
    g.set_transform(g.transform() * tilted_about(x, y, xscale, yscale, tilt_x, tilt_y, spin));
    g.draw_sprite_ext(sprite, frame, x, y, 1, 1, angle, colour, alpha);
    g.pop_transform();
}

bool draw_sprite_pie(eng::Gfx& g, int sprite, eng::Real frame, eng::Real x, eng::Real y,
                     eng::Real start_angle, eng::Real end_angle, eng::Real xscale, eng::Real yscale,
                     eng::Colour colour, eng::Real alpha) {
    // A slice this thin draws nothing, and the false result tells the caller so.
    if (std::fabs(end_angle - start_angle) < 0.01) return false;
    const eng::SpriteInfo* s = eng::rt().assets.sprite(sprite);
    // Half sizes are measured from (x, y), which makes that point the middle of the picture
    // whatever the sprite's origin. An unknown sprite gives 0 and the fan shrinks to a point.
    const eng::Real half_w = s != nullptr ? s->width / 2.0 : 0;
    const eng::Real half_h = s != nullptr ? s->height / 2.0 : 0;
    const auto sign = [](eng::Real v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); };
    const auto tan_of = [](eng::Real a) { return std::fabs(eng::dsin(a) / eng::dcos(a)); };
    const int shown = eng::resolve_sprite_frame(eng::rt().assets.sprite_frames(sprite), frame);
    g.prim_begin(eng::PrimKind::triangle_fan, eng::Gfx::sprite_texture(sprite, shown));
    g.vertex_uv(x, y, 0.5, 0.5, colour, alpha);
    for (eng::Real a = start_angle;;) {
        // Where the ray from the centre at angle a leaves the unit square.
        const eng::Real dx = std::min(tan_of(a + 90), 1.0) * sign(eng::dcos(a));
        const eng::Real dy = std::min(tan_of(a), 1.0) * sign(-eng::dsin(a));
        g.vertex_uv(x + half_w * dx * xscale, y + half_h * dy * yscale, dx / 2 + 0.5, dy / 2 + 0.5,
                    colour, alpha);
        // Exact comparison works because the last pass assigns end_angle itself.
        if (a == end_angle) break;
        // The next multiple of 45 strictly above a, so the walk always advances and puts a vertex
        // on each corner of the square; without those the slice would cut its corners off. From 30
        // to 100 the vertices lie at 30, 45, 90 and 100.
        const eng::Real corner = (std::floor(a / 45) + 1) * 45;
        a = corner < end_angle ? corner : end_angle;
    }
    g.prim_end();
    return true;
}

void re_draw_grade_sprite(eng::Gfx& g, const eng::Instance& caller, int sprite, eng::Real frame,
                          eng::Real x, eng::Real y, eng::Real xscale, eng::Real yscale,
                          eng::Real angle, eng::Colour colour, eng::Real alpha, int part_system,
                          int emitter, int refine_level, int element, eng::Real phase) {
    // Levels outside the table get the bare sprite and no particles at all.
    if (refine_level < 0 || refine_level > 9) {
        g.draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
        return;
    }
    const GradeGlow& row = kGradeGlow[refine_level];
    // Level 5 gives 0.25 at phase 270 and a negative value at 90; level 9, with its base of 0.25,
    // swings between 0 and 0.5 instead.
    const eng::Real glow = row.base - row.amplitude * eng::dsin(phase);
    // A negative opacity draws nothing, so most levels glow during half of
    // each phase cycle.
    const bool glows = row.amplitude > 0 && glow > 0;
    const auto tint = eng::colour_blend(eng::make_colour(row.r, row.g, row.b));
    if (glows) {
        g.set_blend(eng::BlendMode::add);
        colour_shader(g, tint);
        // Four copies shifted sideways, up and down form the outline. They come before the sprite
        // itself, which then covers their middle and leaves the rim; the shift is in pixels and
        // does not grow with the scale.
        for (const auto& [dx, dy] : {std::pair{row.offset, 0.0}, std::pair{-row.offset, 0.0},
                                     std::pair{0.0, row.offset}, std::pair{0.0, -row.offset}})
            g.draw_sprite_ext(sprite, frame, x + dx, y + dy, xscale, yscale, angle, colour, glow);
        plain_shader(g);
        g.set_blend(eng::BlendMode::normal);
    }
    g.draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
    // Once more in place and additive, so the body of the sprite pulses together with its rim.
    if (glows) {
        colour_shader(g, tint);
        g.set_blend(eng::BlendMode::add);
        g.draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, glow);
        g.set_blend(eng::BlendMode::normal);
        plain_shader(g);
    }
    eng::Particles& p = eng::rt().particles;
    if (p.emitter_exists(emitter)) {
        const eng::BBox box = caller.bbox();
        // Set on every draw so the particles start from where the caller's box is now. The bursts
        // are rolled per draw too, so drawing twice a frame doubles them.
        p.emitter_region(emitter, box.left, box.right, box.top, box.bottom,
                         eng::PartRegion::ellipse, eng::PartDistribution::gaussian);
        // Element 1 bursts type 80 and element 6 type 85; any other value has no aura.
        if (element >= 1 && element <= 6)
            burst(emitter, kFirstElementAura + element - 1, row.aura_count);
        if (row.sparkle_count != 0) burst(emitter, row.sparkle_type, row.sparkle_count);
    }
    // Checked apart from the emitter, so particles already in the system still show without one.
    // Drawn last, they lie over the sprite.
    if (p.system_exists(part_system)) g.draw_particles(part_system);
}

}  // namespace vm
