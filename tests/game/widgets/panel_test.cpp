/*
 * Checks the geometry of the panel and window drawing functions without building any widgets. Each
 * test passes one of them to record(), which returns the commands of that single call. The window
 * is expected as nine scaled sprite parts, while a panel is one triangle strip of 22 textured
 * vertices. Current draw colour and alpha are shared drawing state and must reach every part and
 * vertex.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/widgets/panel.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm::widget_test {
namespace {

class Panels : public WidgetTest {
  protected:
    // Starts a new recording first, so the result holds just what this one call drew. The image
    // index passed on is 0 throughout.
    std::vector<eng::DrawCmd> record(void (*draw)(int, int, eng::Real, eng::Real, eng::Real,
                                                  eng::Real),
                                     int image, eng::Real x, eng::Real y, eng::Real w,
                                     eng::Real h) {
        run.recorder.begin_frame();
        draw(image, 0, x, y, w, h);
        return run.recorder.commands();
    }
};

TEST_F(Panels, APopupsWindowFrameReachesBeyondItsRectangleAsTheTableSays) {
    const auto cmds = record(x_ui_draw_window, kSpriteWindowFrame, 0, 0, 256, 172);
    ASSERT_EQ(cmds.size(), 9u);
    // The frame is 256 + 2 x 16 = 288 wide and its corners take 40 each, leaving 208 for a middle
    // column cut 340 wide from the image. Downwards, 181 - 60 - 30 leaves 91 for a middle row of
    // 130.
    const eng::Real sx = 208.0 / 340;
    const eng::Real sy = 91.0 / 130;
    // The integers are the part cut from the image; x and y are where it goes and xs and ys how
    // far it is stretched. Corners keep scale 1, edges stretch along one axis and the centre along
    // both.
    struct Part {
        int left, top, w, h;
        eng::Real x, y, xs, ys;
    };
    const Part expected[9] = {
        {0, 0, 40, 60, -16, 2, 1, 1},       {40, 0, 340, 60, 24, 2, sx, 1},
        {380, 0, 40, 60, 232, 2, 1, 1},     {0, 60, 40, 130, -16, 62, 1, sy},
        {40, 60, 340, 130, 24, 62, sx, sy}, {380, 60, 40, 130, 232, 62, 1, sy},
        {0, 190, 40, 30, -16, 153, 1, 1},   {40, 190, 340, 30, 24, 153, sx, 1},
        {380, 190, 40, 30, 232, 153, 1, 1},
    };
    for (int i = 0; i < 9; ++i) {
        const eng::DrawCmd& c = cmds[static_cast<std::size_t>(i)];
        const Part& e = expected[i];
        EXPECT_EQ(c.op, eng::DrawOp::sprite_part);
        EXPECT_EQ(c.left, e.left) << i;
        EXPECT_EQ(c.top, e.top) << i;
        EXPECT_EQ(c.part_w, e.w) << i;
        EXPECT_EQ(c.part_h, e.h) << i;
        EXPECT_DOUBLE_EQ(c.x, e.x) << i;
        EXPECT_DOUBLE_EQ(c.y, e.y) << i;
        EXPECT_DOUBLE_EQ(c.xscale, e.xs) << i;
        EXPECT_DOUBLE_EQ(c.yscale, e.ys) << i;
    }
    // 288 x 181 overall.
    EXPECT_DOUBLE_EQ(cmds[8].x + 40 - cmds[0].x, 288);
    // The distance between neighbouring parts equals the stretched width of the first, so they
    // meet without a gap or an overlap.
    EXPECT_DOUBLE_EQ(cmds[2].x - cmds[1].x, 340 * sx);
    EXPECT_DOUBLE_EQ(cmds[8].y + 30 - cmds[0].y, 181);
}

TEST_F(Panels, ATenPixelPanelOfSixtyFourMapsEveryPixelToItsOwnTexel) {
    const auto cmds = record(x_ui_draw_panel, kSpritePanelDefault, 0, 0, 64, 64);
    ASSERT_EQ(cmds.size(), 1u);
    const eng::DrawCmd& c = cmds[0];
    EXPECT_EQ(c.prim, eng::PrimKind::triangle_strip);
    EXPECT_EQ(c.texture, eng::Gfx::sprite_texture(kSpritePanelDefault, 0));
    // Top band left to right, middle band right to left, bottom band left to right.
    const std::array<std::array<eng::Real, 2>, 22> order = {{
        {0, 0},   {0, 10},  {10, 0},  {10, 10}, {54, 0},  {54, 10}, {64, 0}, {64, 10},
        {64, 54}, {54, 10}, {54, 54}, {10, 10}, {10, 54}, {0, 10},  {0, 54}, {0, 64},
        {10, 54}, {10, 64}, {54, 54}, {54, 64}, {64, 54}, {64, 64},
    }};
    // The bands take 8, 7 and 7 vertices. Because the middle one runs backwards, each turn reuses
    // an edge point, and the strip never has to be broken.
    ASSERT_EQ(c.vertices.size(), 22u);
    for (std::size_t i = 0; i < 22; ++i) {
        const eng::Vertex& v = c.vertices[i];
        EXPECT_DOUBLE_EQ(v.x, order[i][0]) << i;
        EXPECT_DOUBLE_EQ(v.y, order[i][1]) << i;
        // At 64 x 64 the texture coordinates times 64 equal the position: the 10 px borders are
        // unscaled and the centre is not stretched either.
        EXPECT_DOUBLE_EQ(v.u * 64, v.x) << i;
        EXPECT_DOUBLE_EQ(v.v * 64, v.y) << i;
    }
}

TEST_F(Panels, TheSixteenPixelPanelCutsItsTextureAtAQuarter) {
    const auto cmds = record(x_ui_draw_panel_16, kSpritePanelDefault, 10, 20, 200, 100);
    ASSERT_EQ(cmds.size(), 1u);
    const auto& v = cmds[0].vertices;
    // Vertex 3 is the inner corner at the top left: 10 + 16 = 26 and 20 + 16 = 36. Vertex 4 starts
    // the right border at 10 + 200 - 16 = 194.
    EXPECT_DOUBLE_EQ(v[3].x, 26);
    EXPECT_DOUBLE_EQ(v[3].y, 36);
    EXPECT_DOUBLE_EQ(v[3].u, 0.25);
    EXPECT_DOUBLE_EQ(v[4].x, 194);
    EXPECT_DOUBLE_EQ(v[4].u, 0.75);
}

TEST_F(Panels, TheDrawColourAndAlphaTintAndFadeEveryPartAlike) {
    const eng::Colour grey = eng::make_colour(128, 128, 128);
    // Set before record(), since the drawing functions take no colour or alpha and read the
    // current ones.
    run.gfx.set_colour(grey);
    run.gfx.set_alpha(0.4);
    const auto panel = record(x_ui_draw_panel, kSpritePanelDefault, 0, 0, 100, 40);
    for (const auto& v : panel[0].vertices) {
        EXPECT_EQ(v.colour, grey);
        EXPECT_EQ(v.alpha, 0.4);
    }
    for (const auto& c : record(x_ui_draw_window, kSpriteWindowFrame, 0, 0, 300, 200)) {
        EXPECT_EQ(c.colour, grey);
        EXPECT_EQ(c.alpha, 0.4);
    }
}

TEST_F(Panels, APanelNarrowerThanItsBordersFoldsOverUnguarded) {
    const auto cmds = record(x_ui_draw_panel, kSpritePanelDefault, 0, 0, 12, 40);
    const auto& v = cmds[0].vertices;
    // The left border ends at 10, but the right one starts at 12 - 10 = 2. The widths are not
    // clamped, so the columns cross.
    EXPECT_DOUBLE_EQ(v[2].x, 10);
    EXPECT_DOUBLE_EQ(v[4].x, 2);  // the middle column is -8 wide
}

}  // namespace
}  // namespace vm::widget_test
