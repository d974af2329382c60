#include "engine/backend/sdl/particle_shapes.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {

constexpr int kSize = kParticleShapeSize;
constexpr double kHalf = kSize / 2.0;

// A fixed value noise in 0..1 for the soft, broken looks; the same pixel
// always gets the same value, so the images never change between runs.
double noise(int x, int y) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

// Noise smoothed over an 8 px lattice, so it reads as lumps, not grain.
double lumps(double x, double y) {
    const double gx = x / 8, gy = y / 8;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    const double top = noise(ix, iy) + (noise(ix + 1, iy) - noise(ix, iy)) * fx;
    const double bottom = noise(ix, iy + 1) + (noise(ix + 1, iy + 1) - noise(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

// 1 inside, 0 outside, with a one-pixel soft edge at distance d from the border.
double edge(double d) {
    return std::clamp(0.5 - d, 0.0, 1.0);
}

// The distance from (x, y) to the segment (ax, ay)-(bx, by).
double to_segment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// Arms from the centre at the given angles (degrees), each `reach` long.
double arms(double x, double y, int count, double first, double reach, double width) {
    double a = 0;
    for (int i = 0; i < count; ++i) {
        const double r = (first + 360.0 * i / count) * M_PI / 180;
        const double d = to_segment(x, y, 0, 0, reach * std::cos(r), reach * std::sin(r));
        a = std::max(a, edge(d - width / 2));
    }
    return a;
}

// A five-pointed star, one point straight up: folded into the half of a
// point it lies in, a pixel is inside below the line from the point's tip to
// the inner corner beside it.
double star(double x, double y) {
    const double sector = 2 * M_PI / 5;
    double t = std::atan2(x, -y);  // 0 straight up
    t = std::abs(std::remainder(t, sector));
    const double r = std::hypot(x, y), px = r * std::cos(t), py = r * std::sin(t);
    const double outer = kHalf - 1, inner = outer * 0.4;
    const double ix = inner * std::cos(sector / 2), iy = inner * std::sin(sector / 2);
    // The tip-to-corner line's normal, pointing out of the star.
    const double nx = iy, ny = outer - ix, len = std::hypot(nx, ny);
    return edge(((px - outer) * nx + py * ny) / len);
}

double alpha_at(PartShape shape, double x, double y) {
    const double r = std::hypot(x, y), rr = r / kHalf;
    switch (shape) {
        case PartShape::pixel:
            return std::abs(x) < 1 && std::abs(y) < 1 ? 1 : 0;
        case PartShape::disk:
            return edge(r - (kHalf - 1));
        case PartShape::square:
            return 1;
        case PartShape::line:
            return edge(std::abs(y) - 2) * std::clamp(1.2 - std::abs(x) / kHalf, 0.0, 1.0);
        case PartShape::star:
            return star(x, y);
        case PartShape::circle:
            return edge(std::abs(r - (kHalf - 3)) - 1.5);
        case PartShape::ring: {
            const double d = (r - kHalf * 0.7) / (kHalf * 0.15);
            return std::exp(-d * d);
        }
        case PartShape::sphere:
            return std::clamp(1 - rr, 0.0, 1.0);
        case PartShape::flare: {
            const double glow = std::pow(std::clamp(1 - rr, 0.0, 1.0), 3);
            const double rays = arms(x, y, 4, 0, kHalf, 1.5) * std::clamp(1 - rr, 0.0, 1.0);
            return std::max(glow, rays);
        }
        case PartShape::spark: {
            const double core = std::pow(std::clamp(1 - rr * 3, 0.0, 1.0), 2);
            const double rays = arms(x, y, 4, 45, kHalf * 0.9, 2) * std::clamp(1 - rr, 0.0, 1.0);
            return std::max(core, rays);
        }
        case PartShape::explosion: {
            const double lumpy = rr + (lumps(x + kHalf, y + kHalf) - 0.5) * 0.6;
            return std::clamp((0.85 - lumpy) * 4, 0.0, 1.0);
        }
        case PartShape::cloud: {
            const double soft = std::clamp(1 - rr, 0.0, 1.0);
            return std::clamp(soft * (0.4 + 0.8 * lumps(x + kHalf, y + kHalf)), 0.0, 1.0);
        }
        case PartShape::smoke:
            return 0.7 * std::exp(-rr * rr * 4);
        case PartShape::snow:
            return std::max(arms(x, y, 6, 90, kHalf * 0.9, 2.5), edge(r - 4));
    }
    return 0;
}

}  // namespace

std::vector<std::uint8_t> particle_shape_alpha(PartShape shape) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kSize) * kSize);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            // Pixel centres, from the image's middle.
            const double x = px + 0.5 - kHalf, y = py + 0.5 - kHalf;
            const double a = std::clamp(alpha_at(shape, x, y), 0.0, 1.0);
            out[static_cast<std::size_t>(py) * kSize + static_cast<std::size_t>(px)] =
                static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return out;
}

}  // namespace eng::sdl
