/*
 * Stretches fixed frame images over a rectangle of the caller's size while their corners keep
 * their own size. Panels go out as one textured triangle strip over a 4 x 4 grid of points; the
 * popup window is drawn as nine sprite parts taken from a table. Both read the current colour and
 * alpha, so a caller sets these first.
 */
#include "game/widgets/panel.h"

#include <array>

#include "engine/gfx/gfx.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// The panel images are 64 pixels square.
constexpr eng::Real kPanelImageSize = 64;

// Border 10 with x = 0 and w = 100 gives the x edges 0, 10, 90 and 100, and the texture edges 0,
// 0.15625, 0.84375 and 1. The inner edges cross when w or h is less than twice the border.
void draw_nine_slice(int image, int frame, eng::Real x, eng::Real y, eng::Real w, eng::Real h,
                     eng::Real border) {
    eng::Gfx& g = zui_gfx();
    const eng::Real t = border / kPanelImageSize;
    const std::array<eng::Real, 4> sx = {x, x + border, x + w - border, x + w};
    const std::array<eng::Real, 4> sy = {y, y + border, y + h - border, y + h};
    const std::array<eng::Real, 4> tu = {0, t, 1 - t, 1};
    const eng::Colour c = g.colour();
    const eng::Real a = g.alpha();
    auto v = [&](int i, int j) {
        g.vertex_uv(sx[static_cast<std::size_t>(i)], sy[static_cast<std::size_t>(j)],
                    tu[static_cast<std::size_t>(i)], tu[static_cast<std::size_t>(j)], c, a);
    };
    g.prim_begin(eng::PrimKind::triangle_strip, eng::Gfx::sprite_texture(image, frame));
    // Top band left to right, middle band back right to left, bottom band
    // left to right again; the two turns make degenerate triangles.
    for (int i = 0; i < 4; ++i) {
        v(i, 0);
        v(i, 1);
    }
    // One vertex is enough for the turn: (3, 0), (3, 1) and (3, 2) lie on one line and paint
    // nothing, while the last two already form the right edge of the middle band.
    v(3, 2);
    for (int i = 2; i >= 0; --i) {
        v(i, 1);
        v(i, 2);
    }
    v(0, 3);
    for (int i = 1; i < 4; ++i) {
        v(i, 2);
        v(i, 3);
    }
    g.prim_end();
}

// The window image's columns (40, 340, 40) and rows (60, 130, 30).
struct WindowPart {
    int left, top, width, height;
    int col, row;  // 0 first, 1 stretched, 2 last
};
// The col and row values index the place and scale arrays in x_ui_draw_window. That function
// repeats these cuts as numbers (40 + 40 = 80 across, 60 + 30 = 90 down), so both have to change
// together.
constexpr std::array<WindowPart, 9> kWindowParts = {{
    {0, 0, 40, 60, 0, 0},
    {40, 0, 340, 60, 1, 0},
    {380, 0, 40, 60, 2, 0},
    {0, 60, 40, 130, 0, 1},
    {40, 60, 340, 130, 1, 1},
    {380, 60, 40, 130, 2, 1},
    {0, 190, 40, 30, 0, 2},
    {40, 190, 340, 30, 1, 2},
    {380, 190, 40, 30, 2, 2},
}};

}  // namespace

void x_ui_draw_panel(int image, int frame, eng::Real x, eng::Real y, eng::Real w, eng::Real h) {
    draw_nine_slice(image, frame, x, y, w, h, 10);
}

void x_ui_draw_panel_16(int image, int frame, eng::Real x, eng::Real y, eng::Real w, eng::Real h) {
    draw_nine_slice(image, frame, x, y, w, h, 16);
}

void x_ui_draw_window(int image, int frame, eng::Real x, eng::Real y, eng::Real w, eng::Real h) {
    eng::Gfx& g = zui_gfx();
    // For x = 0, y = 0, w = 256 and h = 172 the frame is 288 x 181 at (-16, 2); sx is 208 / 340,
    // about 0.61, and sy is 91 / 130 = 0.7.
    const eng::Real X = x - 16;
    const eng::Real Y = y + 2;
    const eng::Real W = w + 32;
    const eng::Real H = h + 9;
    const eng::Real sx = (W - 80) / 340;
    const eng::Real sy = (H - 90) / 130;
    const std::array<eng::Real, 3> col_x = {X, X + 40, X + W - 40};
    const std::array<eng::Real, 3> row_y = {Y, Y + 60, Y + H - 30};
    const std::array<eng::Real, 3> col_scale = {1, sx, 1};
    const std::array<eng::Real, 3> row_scale = {1, sy, 1};
    for (const WindowPart& p : kWindowParts) {
        const auto c = static_cast<std::size_t>(p.col);
        const auto r = static_cast<std::size_t>(p.row);
        g.draw_sprite_part_ext(image, frame, p.left, p.top, p.width, p.height, col_x[c], row_y[r],
                               col_scale[c], row_scale[r], g.colour(), g.alpha());
    }
}

}  // namespace vm
