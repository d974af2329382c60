/*
 * Turns draw commands into triangles for the batch. do_pass settles where the following draws
 * land, in pass_target_ and pass_dest_; the other handlers each take one command, work out
 * positions and texture coordinates, and push them after use() has set the texture and state, or
 * hand them to solid_tris. A surface number of 0 or more is a target, -2 the application surface
 * and -1 the window. Commands naming a missing sprite, frame or target are mostly dropped without
 * a message.
 */
#include "engine/backend/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/internal/render_common.h"

namespace eng::sdl {
using namespace render;

void GlRenderer::do_pass(const DrawCmd& c) {
    // Queued draws belong to the previous destination, so they go out before pass_dest_ changes.
    flush();
    if (c.op == DrawOp::pass_gui) {
        // The GUI lies over the finished picture, so the application surface must reach the window
        // first.
        if (!composited_) composite_app_surface();
        in_gui_ = true;
        pass_target_ = -1;
        // The GUI's own size spans the whole window: 320 x 180 units in a 1280 x 720 window make
        // each unit 4 pixels wide and high.
        pass_dest_ = Dest{
            -1, {0, 0, static_cast<float>(c.x2), static_cast<float>(c.y2)}, {0, 0, win_w_, win_h_}};
        return;
    }
    in_gui_ = false;
    const std::array<float, 4> view{static_cast<float>(c.x), static_cast<float>(c.y),
                                    static_cast<float>(c.x2), static_cast<float>(c.y2)};
    // A target that has been freed does not stop the pass: it falls through to the application
    // surface or the window.
    if (c.target >= 0 && target_exists(c.target)) {
        const Surface& s = targets_[static_cast<std::size_t>(c.target)];
        pass_target_ = c.target;
        pass_dest_ = Dest{c.target, view, {0, 0, s.w, s.h}};
    } else if (display_.app_surface_enabled && ensure_app_surface()) {
        // pass_target_ stays -1 here although the destination's surface is -2; only real targets
        // are recorded in it.
        pass_target_ = -1;
        pass_dest_ = Dest{-2, view, {c.left, c.top, c.part_w, c.part_h}};
    } else {
        // Without the surface the port area is the back buffer, which the
        // window shows whole: the port's extent is stretched over the window.
        pass_target_ = -1;
        // With a window 1280 wide and a port at left 320, 320 wide, the extent is 640 and sx is 2,
        // so the port covers 640 to 1280. The max keeps an empty port from dividing by zero.
        const Real sx = static_cast<Real>(win_w_) / std::max(1, c.left + c.part_w);
        const Real sy = static_cast<Real>(win_h_) / std::max(1, c.top + c.part_h);
        pass_dest_ = Dest{-1,
                          view,
                          {static_cast<int>(c.left * sx), static_cast<int>(c.top * sy),
                           static_cast<int>(c.part_w * sx), static_cast<int>(c.part_h * sy)}};
    }
}

void GlRenderer::do_clear(const DrawCmd& c) {
    flush();
    // The destination comes from the command's own state, not straight from pass_dest_. A null
    // surface means framebuffer 0, the window.
    const Dest d = dest_for(c.state);
    const Surface* s = surface(d.surface);
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, s != nullptr ? s->fbo : 0);
    gl_.glViewport(0, 0, s != nullptr ? s->w : win_w_, s != nullptr ? s->h : win_h_);
    gl_.glClearColor(colour_red(c.colour) / 255.0f, colour_green(c.colour) / 255.0f,
                     colour_blue(c.colour) / 255.0f,
                     static_cast<float>(std::clamp(c.alpha, 0.0, 1.0)));
    gl_.glClear(GL_COLOR_BUFFER_BIT);
    // The framebuffer and viewport were set here directly, so the next batch has to bind its
    // destination again.
    dest_bound_ = false;
}

// Serves whole, partial and stretched sprites. Each case fills `part`, the piece of the image, and
// `over`, its rectangle relative to (c.x, c.y); Region::quad then turns the two into corners and
// texture coordinates.
void GlRenderer::do_sprite(const DrawCmd& c) {
    const SpriteInfo* s = assets_.sprite(c.sprite);
    if (s == nullptr) return;
    // Whole frames are asked for when the shader could make clear pixels visible; otherwise a
    // region may leave them out.
    const auto& frames = sprite_frames(c.sprite, !clear_is_inert(c.state));
    if (c.frame < 0 || static_cast<std::size_t>(c.frame) >= frames.size()) return;
    // A negative page means there is nothing to sample, and it would be a bad index into pages_
    // below.
    if (frames[static_cast<std::size_t>(c.frame)].page < 0) return;
    const Region& r = near_run(frames[static_cast<std::size_t>(c.frame)]);
    const Real w = s->width, h = s->height;
    // The image's part drawn, in catalogue pixels, and where it goes about the anchor.
    std::array<Real, 4> part{0, 0, w, h}, over{};
    Real angle = c.angle;
    if (c.op == DrawOp::sprite) {
        const Real xo = s->xorigin, yo = s->yorigin;
        // The origin lands on the anchor: a 32 wide sprite with origin 8 and scale 2 spans -16 to
        // 48. A negative scale swaps the sides and so mirrors the image.
        over = {-xo * c.xscale, -yo * c.yscale, (w - xo) * c.xscale, (h - yo) * c.yscale};
    } else if (c.op == DrawOp::sprite_part) {
        // The part is cut to the image: in a 32 wide sprite, left 24 and width 16 give 24 to 32.
        // Clamping left first keeps w - l from going negative, which the next clamp needs.
        const Real l = std::clamp<Real>(c.left, 0, w), t = std::clamp<Real>(c.top, 0, h);
        const Real pw = std::clamp<Real>(c.part_w, 0, w - l),
                   ph = std::clamp<Real>(c.part_h, 0, h - t);
        part = {l, t, l + pw, t + ph};
        over = {0, 0, pw * c.xscale, ph * c.yscale};
        angle = 0;
    } else {
        // Here x2 and y2 are the final size, not a corner. The origin, scale and angle are
        // ignored.
        over = {0, 0, c.x2, c.y2};
        angle = 0;
    }
    std::array<Real, 8> local{};
    std::array<float, 8> uv{};
    if (!r.quad(w, h, part, over, &local, &uv)) return;  // only clear pixels there
    // use() must come before push_quad, since the quad is drawn with the texture and state set
    // last.
    use(pages_[static_cast<std::size_t>(r.page)].tex, c.state);
    push_quad(place_quad(local, c.x, c.y, angle), uv, {c.colour, c.colour, c.colour, c.colour},
              c.alpha, c.state.transform);
}

// Draws one copy, or tiles over the pass's view along x when c.left is not 0 and along y when
// c.top is not 0. The scale's sign is dropped, so tiles are not mirrored.
void GlRenderer::do_background(const DrawCmd& c) {
    const SpriteInfo* s = assets_.sprite(c.sprite);
    if (s == nullptr) return;
    const Real tw = s->width * std::abs(c.xscale), th = s->height * std::abs(c.yscale);
    // A tile without size would never advance the loops below.
    if (tw <= 0 || th <= 0) return;
    const auto& v = pass_dest_.view;
    // The end lies half a tile past the start, so the loop runs once and rounding cannot add a
    // second copy.
    Real x0 = c.x, y0 = c.y, x1 = c.x + tw / 2, y1 = c.y + th / 2;  // one copy unless tiled
    // Steps back or forward by whole tiles to the last start not past the view's left edge. With
    // c.x 100, a view at 0 and tiles of 32, ceil(3.125) is 4 and x0 is -28; with c.x 10 and a view
    // at 100, ceil(-2.8125) is -2 and x0 is 74.
    if (c.left != 0) x0 = c.x - std::ceil((c.x - v[0]) / tw) * tw, x1 = v[0] + v[2];
    if (c.top != 0) y0 = c.y - std::ceil((c.y - v[1]) / th) * th, y1 = v[1] + v[3];
    DrawCmd one = c;
    // The stretched form does not read left and top, which still hold the tiling flags in this
    // copy, and it places the tile's top left corner at x, y.
    one.op = DrawOp::sprite_stretched;
    one.frame = 0;
    one.x2 = tw, one.y2 = th;
    for (Real y = y0; y < y1; y += th)
        for (Real x = x0; x < x1; x += tw) {
            one.x = x, one.y = y;
            do_sprite(one);
        }
}

// Every shape is reduced to a plain triangle list in `tris`. Round shapes first lay their edge
// points in `ring`, in order, which is then either outlined or filled.
void GlRenderer::do_shape(const DrawCmd& c) {
    // Kept between calls, so a steady frame's shapes allocate nothing.
    std::vector<std::array<float, 2>>& tris = shape_tris_;
    std::vector<std::array<float, 2>>& ring = shape_ring_;
    tris.clear();
    ring.clear();
    auto box = [&](float x0, float y0, float x1, float y1) {
        // Drops empty boxes, such as the side strips of an outline only one or two pixels high.
        if (x1 <= x0 || y1 <= y0) return;
        const std::array<std::array<float, 2>, 6> two{
            {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}}};
        for (const auto& p : two) tris.push_back(p);
    };
    const auto x1 = static_cast<float>(std::min(c.x, c.x2)),
               x2 = static_cast<float>(std::max(c.x, c.x2));
    const auto y1 = static_cast<float>(std::min(c.y, c.y2)),
               y2 = static_cast<float>(std::max(c.y, c.y2));
    auto outline_of = [&] {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const auto& a = ring[i];
            // The modulo joins the last point to the first, closing the ring.
            const auto& b = ring[(i + 1) % ring.size()];
            thick_line(a[0], a[1], b[0], b[1], 1, tris);
        }
    };
    // A fan about an inner point, which fills correctly because the rings made here are convex.
    auto fill_of = [&](float cx, float cy) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const auto& a = ring[i];
            const auto& b = ring[(i + 1) % ring.size()];
            tris.push_back({cx, cy});
            tris.push_back(a);
            tris.push_back(b);
        }
    };
    if (c.op == DrawOp::rect) {
        // Both corners are inside the rectangle, as pixels.
        if (!c.outline) {
            // A rectangle from 10 to 19 therefore covers 10 to 20, ten pixels.
            box(x1, y1, x2 + 1, y2 + 1);
        } else {
            box(x1, y1, x2 + 1, y1 + 1);
            box(x1, y2, x2 + 1, y2 + 1);
            // The side strips start below the top row and end at the bottom one, so translucent
            // corners are not blended twice.
            box(x1, y1 + 1, x1 + 1, y2);
            box(x2, y1 + 1, x2 + 1, y2);
        }
    } else if (c.op == DrawOp::round_rect) {
        // c.rx and c.ry are corner diameters, hence the halving. Half the side is the limit, so
        // arcs cannot cross: with x from 0 to 40, an rx of 100 becomes 20.
        const float rx = std::clamp(static_cast<float>(c.rx) / 2, 0.0f, (x2 - x1) / 2);
        const float ry = std::clamp(static_cast<float>(c.ry) / 2, 0.0f, (y2 - y1) / 2);
        // Each entry is an arc's centre and starting angle. With y pointing down they run top
        // right, bottom right, bottom left, top left; the ring needs this order, as neighbouring
        // points are joined.
        const std::array<std::array<float, 3>, 4> corners{{{x2 + 1 - rx, y1 + ry, -90},
                                                           {x2 + 1 - rx, y2 + 1 - ry, 0},
                                                           {x1 + rx, y2 + 1 - ry, 90},
                                                           {x1 + rx, y1 + ry, 180}}};
        for (const auto& k : corners)
            for (int s = 0; s <= 8; ++s) {
                const float a = static_cast<float>((k[2] + s * 90.0f / 8) * M_PI / 180);
                ring.push_back({k[0] + rx * std::cos(a), k[1] + ry * std::sin(a)});
            }
        if (c.outline)
            outline_of();
        else
            fill_of((x1 + x2 + 1) / 2, (y1 + y2 + 1) / 2);
    } else if (c.op == DrawOp::circle) {
        const auto r = static_cast<float>(c.rx);
        // Clamped before the cast: a radius that is no number gets the fewest sides.
        const int n = r > 96 ? 96 : (r > 16 ? static_cast<int>(r) : 16);
        for (int i = 0; i < n; ++i) {
            const float a = static_cast<float>(2 * M_PI * i / n);
            ring.push_back({static_cast<float>(c.x) + r * std::cos(a),
                            static_cast<float>(c.y) + r * std::sin(a)});
        }
        if (c.outline)
            outline_of();
        else
            fill_of(static_cast<float>(c.x), static_cast<float>(c.y));
    } else {
        thick_line(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.x2),
                   static_cast<float>(c.y2), static_cast<float>(std::max(c.width, 1.0)), tris);
    }
    solid_tris(tris, c.state, c.colour, c.alpha);
}

void GlRenderer::do_primitive(const DrawCmd& c) {
    if (c.vertices.empty()) return;
    // A copy is needed because the texture coordinates are rewritten below while the command stays
    // const.
    std::vector<Vertex>& v = prim_vertices_;  // kept between calls, as the shapes' lists
    v.assign(c.vertices.begin(), c.vertices.end());
    if (pages_.empty()) pack(nullptr);  // the first page, with its white block
    GLuint tex = pages_[0].tex;
    if (c.texture.kind == TextureRef::Kind::sprite) {
        // Whole frames regardless of the shader: the vertices' coordinates run over the full
        // image, which a trimmed region would not match.
        const auto& frames = sprite_frames(c.texture.id, true);
        // A negative frame turns into a huge index here and fails the size test.
        const auto f = static_cast<std::size_t>(c.texture.frame);
        if (f >= frames.size() || frames[f].page < 0) return;
        const Region& r = frames[f];
        tex = pages_[static_cast<std::size_t>(r.page)].tex;
        // Maps 0 to 1 within the frame onto its place in the page: with u0 0.25 and u1 0.5, a u of
        // 0.5 becomes 0.375.
        for (auto& x : v) x.u = r.u0 + x.u * (r.u1 - r.u0), x.v = r.v0 + x.v * (r.v1 - r.v0);
    } else if (c.texture.kind == TextureRef::Kind::target) {
        const Surface* s = surface(c.texture.id);
        if (s == nullptr) return;
        tex = s->tex;
        for (auto& x : v) x.v = 1 - x.v;  // targets are stored bottom up
    } else {
        // Untextured vertices all sample the white block, so only their own colour shows.
        const auto w = white_uv(0);
        for (auto& x : v) x.u = w[0], x.v = w[1];
    }
    use(tex, c.state);
    const Mat4& m = c.state.transform;
    switch (c.prim) {
        case PrimKind::triangle_strip:
            // Written as i + 2 < size because size - 2 would wrap round for fewer than two
            // vertices.
            for (std::size_t i = 0; i + 2 < v.size(); ++i) push_tri(v[i], v[i + 1], v[i + 2], m);
            break;
        case PrimKind::triangle_fan:
            for (std::size_t i = 1; i + 1 < v.size(); ++i) push_tri(v[0], v[i], v[i + 1], m);
            break;
        case PrimKind::triangle_list:
            // Leftover vertices are ignored: seven make two triangles.
            for (std::size_t i = 0; i + 2 < v.size(); i += 3) push_tri(v[i], v[i + 1], v[i + 2], m);
            break;
        case PrimKind::line_strip:
            for (std::size_t i = 0; i + 1 < v.size(); ++i) {
                std::vector<std::array<float, 2>> q;
                thick_line(static_cast<float>(v[i].x), static_cast<float>(v[i].y),
                           static_cast<float>(v[i + 1].x), static_cast<float>(v[i + 1].y), 1, q);
                if (q.size() < 6) continue;
                // Takes the position from the line's corner k and everything else from an end
                // vertex, so colours blend along the segment. The calls below rely on thick_line's
                // corner order: 0, 3 and 5 at the start, 1, 2 and 4 at the end.
                auto at = [&](std::size_t k, const Vertex& src) {
                    Vertex o = src;
                    o.x = q[k][0], o.y = q[k][1];
                    return o;
                };
                push_tri(at(0, v[i]), at(1, v[i + 1]), at(2, v[i + 1]), m);
                push_tri(at(3, v[i]), at(4, v[i + 1]), at(5, v[i]), m);
            }
            break;
    }
}

void GlRenderer::do_target(const DrawCmd& c) {
    const Surface* s = surface(c.target);
    // OpenGL leaves the result undefined when a texture is sampled while being drawn into.
    if (s == nullptr || c.target == dest_for(c.state).surface) return;  // never into itself
    use(s->tex, c.state);
    const Real w = c.x2 * c.xscale, h = c.y2 * c.yscale;
    const std::array<Real, 8> local{0, 0, w, 0, w, h, 0, h};
    // The top corners take v = 1 because targets are stored bottom up. Turning is about the top
    // left corner, which sits at (c.x, c.y).
    push_quad(place_quad(local, c.x, c.y, c.angle), {0, 1, 1, 1, 1, 0, 0, 0},
              {c.colour, c.colour, c.colour, c.colour}, c.alpha, c.state.transform);
}

// A system's particles in one go: each a built-in shape's image centred on
// the particle or a sprite frame at its origin, scaled, turned and tinted,
// added or laid over by its own blend.
void GlRenderer::do_particles(const DrawCmd& c) {
    // A copy, since each particle sets its own blend in it.
    DrawState st = c.state;
    // Each particle is added or laid over, so its clear pixels change
    // nothing unless the shader is one of the game's own sources.
    const bool whole = !program_for(st.shader).clear_inert;
    for (const ParticleQuad& q : c.particles) {
        const Region* r = nullptr;
        Real w = 0, h = 0;
        std::array<Real, 4> over{};
        if (q.sprite >= 0) {
            const SpriteInfo* s = assets_.sprite(q.sprite);
            // A bad particle is skipped alone; the rest of the system is still drawn.
            if (s == nullptr) continue;
            const auto& frames = sprite_frames(q.sprite, whole);
            if (q.frame < 0 || static_cast<std::size_t>(q.frame) >= frames.size()) continue;
            r = &frames[static_cast<std::size_t>(q.frame)];
            w = s->width, h = s->height;
            const Real xo = s->xorigin, yo = s->yorigin;
            over = {-xo, -yo, w - xo, h - yo};
        } else {
            r = &shape_region(q.shape);
            w = h = kParticleShapeSize;
            constexpr Real half = kParticleShapeSize / 2.0;
            over = {-half, -half, half, half};
        }
        if (r->page < 0) continue;
        r = &near_run(*r);
        // Scaling the offsets rather than the position keeps the origin or centre on the particle.
        over = {over[0] * q.xscale, over[1] * q.yscale, over[2] * q.xscale, over[3] * q.yscale};
        std::array<Real, 8> local{};
        std::array<float, 8> uv{};
        if (!r->quad(w, h, {0, 0, w, h}, over, &local, &uv)) continue;
        st.blend = q.additive ? BlendMode::add : BlendMode::normal;
        use(pages_[static_cast<std::size_t>(r->page)].tex, st);
        push_quad(place_quad(local, q.x, q.y, q.angle), uv,
                  {q.colour, q.colour, q.colour, q.colour}, q.alpha, st.transform);
    }
}

}  // namespace eng::sdl
