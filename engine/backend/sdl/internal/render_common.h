#pragma once

// What the renderer's files share: the atlas page format and small helpers.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/backend/sdl/gl.h"
#include "engine/gfx/gfx.h"

namespace eng::sdl::render {

constexpr int kPage = 2048;
constexpr int kWhiteBlock = 4;                      // the white block in every page's corner
constexpr Uint32 kRgba = SDL_PIXELFORMAT_ABGR8888;  // bytes R, G, B, A in memory

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

inline SurfacePtr to_rgba(SDL_Surface* s) {
    if (s == nullptr) return nullptr;
    if (s->format->format == kRgba) return SurfacePtr(s);
    SurfacePtr out(SDL_ConvertSurfaceFormat(s, kRgba, 0));
    SDL_FreeSurface(s);
    return out;
}

inline std::uint8_t byte(Real v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

inline Colour lerp_colour(Colour a, Colour b, Real t) {
    auto ch = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return make_colour(ch(colour_red(a), colour_red(b)), ch(colour_green(a), colour_green(b)),
                       ch(colour_blue(a), colour_blue(b)));
}

inline GLenum gl_factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::zero:
            return GL_ZERO;
        case BlendFactor::one:
            return GL_ONE;
        case BlendFactor::src_colour:
            return GL_SRC_COLOR;
        case BlendFactor::inv_src_colour:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::src_alpha:
            return GL_SRC_ALPHA;
        case BlendFactor::inv_src_alpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::dest_alpha:
            return GL_DST_ALPHA;
        case BlendFactor::inv_dest_alpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::dest_colour:
            return GL_DST_COLOR;
        case BlendFactor::inv_dest_colour:
            return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

inline bool same_blend(const DrawState& a, const DrawState& b) {
    return a.blend == b.blend && a.blend_src == b.blend_src && a.blend_dst == b.blend_dst;
}

// Rotation the game's way: a positive angle turns counter-clockwise on screen.
inline std::array<Real, 2> turn(Real x, Real y, Real angle) {
    if (angle == 0) return {x, y};
    const Real r = angle * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    return {x * c + y * s, -x * s + y * c};
}

// A quad's corners (x, y pairs, about its anchor) turned by angle and moved
// to (ox, y): one sine and cosine for the four corners.
inline std::array<float, 8> place_quad(const std::array<Real, 8>& local, Real ox, Real oy,
                                       Real angle) {
    Real c = 1, s = 0;
    if (angle != 0) {
        const Real r = angle * M_PI / 180.0;
        c = std::cos(r), s = std::sin(r);
    }
    std::array<float, 8> xy{};
    for (std::size_t i = 0; i < 8; i += 2) {
        xy[i] = static_cast<float>(ox + local[i] * c + local[i + 1] * s);
        xy[i + 1] = static_cast<float>(oy - local[i] * s + local[i + 1] * c);
    }
    return xy;
}

}  // namespace eng::sdl::render
