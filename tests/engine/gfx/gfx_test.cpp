/*
 * Tests drawing through the recorder, a backend that stores each draw as a command instead of
 * painting it. Calls on Gfx change the current state, and a draw copies that state into its
 * command, so the tests can change state again and then inspect earlier commands. Text layout,
 * render targets, transforms and shader lookups are checked the same way. The last test runs a
 * whole frame and compares the order of the commands it leaves behind.
 */
#include "engine/gfx/gfx.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/runtime/runtime.h"

namespace {

using eng::DrawOp;

// Adds no behaviour of its own, so the frame test sees just the default drawing of an instance.
class gx_plain final : public eng::Instance {};

// Gives each test its own runtime with a four-frame sprite, one font and one shader, so numbers
// such as sprite 99 or shader 2 are known to be undefined.
class GfxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::SpriteInfo s;
        s.number = 5;
        s.name = "spr_five";
        s.width = 10;
        s.height = 20;
        s.frames = 4;
        run.assets.define_sprite(s);
        eng::FontInfo f;
        f.number = 1;
        f.name = "FONT_12";
        f.size = 12;
        run.assets.define_font(f);
        eng::ShaderInfo sh;
        sh.number = 1;
        sh.name = "shader_color";
        sh.uniforms = {"uBlend"};
        sh.samplers = {"u_vFlexTexture"};
        run.assets.define_shader(sh);
        // Starting a frame empties the command list, which lets the tests count commands from
        // zero.
        run.recorder.begin_frame();
    }
    const std::vector<eng::DrawCmd>& cmds() { return run.recorder.commands(); }
    eng::Runtime run;
    // Bound to a member of run, so run has to be declared before it.
    eng::Gfx& g = run.gfx;
};

// A frame number is a game number: a huge one is taken modulo the count like
// any other, and one that is no number draws the first frame.
TEST_F(GfxTest, HugeAndNonFiniteFramesWrapWithoutOverflow) {
    eng::SpriteInfo seven;
    seven.number = 7;
    seven.name = "spr_seven";
    seven.frames = 7;
    run.assets.define_sprite(seven);
    // The result is never negative: -1e20 leaves -2, which becomes 5. For -8.5, adding 14 gives
    // 5.5 and so frame 5; cutting it to -8 first would give 6.
    const struct {
        double frame;
        int expected;
    } cases[] = {
        {1e20, 2},  // 10^20 mod 7
        {-1e20, 5},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-8.5, 5},
    };
    for (const auto& c : cases) {
        run.recorder.begin_frame();
        g.draw_sprite(7, c.frame, 0, 0);
        ASSERT_EQ(cmds().size(), 1u);
        EXPECT_EQ(cmds()[0].frame, c.expected) << c.frame;
    }
}

TEST_F(GfxTest, EveryCallIsRecordedWithItsResolvedState) {
    g.set_colour(255);
    g.set_alpha(0.5);
    g.set_font(1);
    g.set_halign(eng::HAlign::centre);
    g.set_blend(eng::BlendMode::add);
    g.set_shader(1);
    g.draw_rectangle(0, 0, 10, 10, false);
    // The rectangle already holds shader 1 and additive blending, so resetting them here must not
    // show up in its command.
    g.reset_shader();
    // Setting the factors also switches the blend mode to factors.
    g.set_blend_factors(eng::BlendFactor::one, eng::BlendFactor::zero);
    g.draw_sprite_ext(5, 6.7, 1, 2, 2, 3, 90, 65280, 0.25);  // frame 6.7 of 4 frames -> 2
    g.draw_sprite(99, 0, 0, 0);                              // unknown sprite: nothing
    ASSERT_EQ(cmds().size(), 2u);
    const auto& r = cmds()[0];
    EXPECT_EQ(r.op, DrawOp::rect);
    EXPECT_EQ(r.state.colour, 255u);
    EXPECT_EQ(r.state.alpha, 0.5);
    EXPECT_EQ(r.state.font, 1);
    EXPECT_EQ(r.state.halign, eng::HAlign::centre);
    EXPECT_EQ(r.state.blend, eng::BlendMode::add);
    EXPECT_EQ(r.state.shader, 1);
    const auto& s = cmds()[1];
    EXPECT_EQ(s.frame, 2);
    EXPECT_EQ(s.angle, 90);
    // This colour comes from the call's own argument, not from the 255 given to set_colour.
    EXPECT_EQ(s.colour, 65280u);
    EXPECT_EQ(s.state.shader, -1);
    EXPECT_EQ(s.state.blend, eng::BlendMode::factors);
    EXPECT_EQ(s.state.blend_src, eng::BlendFactor::one);
}

TEST_F(GfxTest, TextBreaksAtHashWrapsAtSpacesAndMeasuresDeterministically) {
    g.set_font(1);  // 12 px: 6 px a code point, 12 px a line
    EXPECT_EQ(g.string_width("abcd"), 24);
    EXPECT_EQ(g.string_width("한국어"), 18);  // code points, not bytes
    EXPECT_EQ(g.string_height("a#b#c"), 36);
    // "one two" is 7 * 6 = 42 px and fits in 48; with " three" it would be 78.
    EXPECT_EQ(g.layout_lines("one two three", 48), (std::vector<std::string>{"one two", "three"}));
    // A word wider than the limit is not cut: 16 letters take 96 px against 30, so it gets a line
    // of its own.
    EXPECT_EQ(g.layout_lines("a#incomprehensibly b", 30),
              (std::vector<std::string>{"a", "incomprehensibly", "b"}));
    eng::TextOpts o;
    o.wrap = 48;
    o.xscale = 1.2;
    o.yscale = 2;
    o.separation = 20;
    const auto size = g.measure_text("one two three", o);
    // Wrapping uses unscaled widths, so the widest line is still 42 px and the scale is applied
    // afterwards. The height is two lines of 20 px, the separation replacing the font's 12, times
    // the vertical scale of 2.
    EXPECT_NEAR(size.w, 42 * 1.2, 1e-9);
    EXPECT_EQ(size.h, 2 * 20 * 2);
    o.corners = true;
    o.corner = {eng::kWhite, eng::kWhite, 13421772, 13421772};
    g.draw_text_ext(10, 20, "one two three", o);
    const auto& t = cmds().back();
    EXPECT_EQ(t.op, DrawOp::text);
    EXPECT_EQ(t.layout->lines, (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(t.corners[2], 13421772u);
    EXPECT_EQ(t.alpha, 1);
    g.set_font(-1);
    EXPECT_EQ(g.string_width("ab"), 12);  // the default font
}

// A text laid out once is kept while its text, font and width stay the
// same; what could change its measure (another width or font, a font or
// sprite defined, another backend) lays it out again, and a flood of other
// texts does not change any answer.
TEST_F(GfxTest, LaidOutTextIsKeptWhileItsTextFontAndWidthStayTheSame) {
    g.set_font(1);
    const auto first = g.layout("Gold 1500 / HP 320", 60);
    g.draw_text_ext(0, 0, "Gold 1500 / HP 320", [] {
        eng::TextOpts o;
        o.wrap = 60;
        return o;
    }());
    // Layouts are compared by identity, so equality here means that the draw reused the very same
    // object.
    EXPECT_EQ(cmds().back().layout, first);
    EXPECT_EQ(g.layout("Gold 1500 / HP 320", 60), first);
    EXPECT_NE(g.layout("Gold 1500 / HP 320", 61), first);
    EXPECT_NE(g.layout("Gold 1500 / HP 321", 60), first);
    g.set_font(-1);
    EXPECT_NE(g.layout("Gold 1500 / HP 320", 60), first);
    g.set_font(1);
    eng::FontInfo big;
    big.number = 2, big.name = "FONT_40", big.size = 40;
    // The new font is not the one in use, yet defining it discards the kept layout. The text is
    // laid out again into a new object with equal lines.
    run.assets.define_font(big);
    const auto again = g.layout("Gold 1500 / HP 320", 60);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->lines, first->lines);
    for (int i = 0; i < 10000; ++i) g.layout("line " + std::to_string(i), -1);
    EXPECT_EQ(g.layout_lines("one two three", 48), (std::vector<std::string>{"one two", "three"}));
    // Six code points at 6 px each.
    EXPECT_EQ(g.measure_text("line 7").w, 36);
    // Setting the same recorder again still counts as a new backend, since another one could
    // measure text differently.
    g.set_backend(run.recorder);
    EXPECT_NE(g.layout("Gold 1500 / HP 320", 60), again);
}

TEST_F(GfxTest, RenderTargetsCanBeLostAndMadeAgain) {
    const int a = g.target_create(532, 314);
    EXPECT_TRUE(g.target_exists(a));
    EXPECT_TRUE(g.set_target(a));
    g.clear(8421504, 1);
    g.reset_target();
    // Twice 532 by 314, so the stretch is recorded as a scale of 2.
    g.draw_target_stretched(a, 0, 0, 1064, 628);
    ASSERT_EQ(cmds().size(), 2u);
    EXPECT_EQ(cmds()[0].state.target, a);
    // -1 stands for no render target, the state that reset_target goes back to.
    EXPECT_EQ(cmds()[1].state.target, -1);
    EXPECT_EQ(cmds()[1].xscale, 2);
    // After a loss the old id fails quietly: set_target returns false and draws record nothing. A
    // caller has to check target_exists and create the target again.
    run.recorder.lose_all_targets();
    EXPECT_FALSE(g.target_exists(a));
    EXPECT_FALSE(g.set_target(a));
    g.draw_target(a, 0, 0);  // draws nothing
    EXPECT_EQ(cmds().size(), 2u);
    const int b = g.target_create(10, 10);
    EXPECT_NE(a, b);  // ids are never reused
    g.target_free(b);
    EXPECT_FALSE(g.target_exists(b));
}

TEST_F(GfxTest, TransformsPrimitivesShadersAndHooks) {
    const auto m = eng::Mat4::build(100, 50, 0, 0, 0, 90, 2, 2, 1);
    // The turn takes (2, 0) to (0, 2), and the move by (100, 50) gives (100, 52). A positive angle
    // raises y here, while lengthdir_y(1, 90) lowers it.
    const auto p = m.apply(1, 0);  // scaled to 2, turned 90 degrees, moved
    EXPECT_NEAR(p[0], 100, 1e-9);
    EXPECT_NEAR(p[1], 52, 1e-9);
    // Pushed before the change, so that the pop below brings back the identity.
    g.push_transform();
    g.set_transform(m);
    g.prim_begin(eng::PrimKind::triangle_fan, eng::Gfx::sprite_texture(5, 1));
    g.vertex_uv(0, 0, 0.5, 0.5, eng::kWhite, 1);
    g.vertex(1, 0, 255, 0.5);
    g.prim_end();
    g.pop_transform();
    EXPECT_EQ(g.transform(), eng::Mat4::identity());
    const auto& prim = cmds().back();
    EXPECT_EQ(prim.vertices.size(), 2u);
    EXPECT_EQ(prim.texture.frame, 1);
    // The command keeps the transform it was built under, although the pop has since restored the
    // old one.
    EXPECT_EQ(prim.state.transform, m);

    const auto u = g.shader_uniform(1, "uBlend");
    EXPECT_TRUE(u.valid());
    EXPECT_FALSE(g.shader_uniform(1, "nope").valid());
    g.set_uniform_f(u, {1, 1, 1, 1});
    // Setting a uniform is recorded as a command too, in order with the draws.
    EXPECT_EQ(cmds().back().values.size(), 4u);
    EXPECT_GE(g.shader_sampler(1, "u_vFlexTexture"), 0);
    // Shader 2 is not defined, and a failed lookup gives -1.
    EXPECT_EQ(g.shader_sampler(2, "u_vFlexTexture"), -1);

    int drawn = -1;
    // The drawer captures a local by reference, so draw_particles has to run it while this test is
    // still active.
    g.set_particle_drawer([&](eng::Gfx&, int system) { drawn = system; });
    g.draw_particles(3);
    EXPECT_EQ(drawn, 3);
}

TEST_F(GfxTest, TheFrameDrawsTheWorldThroughViewZeroThenTheGui) {
    eng::define_type<gx_plain>("gx_plain");
    eng::RoomDef r;
    r.number = 0;
    r.background_colour = 0x102030;
    r.view.x = 40;
    r.view.w = 853;
    r.backgrounds[0].visible = true;
    r.backgrounds[0].image = 5;
    r.tile_layers.push_back({5, true, {{5, 0, 0, 4, 4, 0, 0, 1, 1, eng::kWhite, 1}}});
    run.rooms.define(r);
    run.start();
    auto* a = run.world.create_depth<gx_plain>(3, 4, 0);
    a->sprite_index = 5;
    a->image_speed = 0;
    a->image_xscale = -1;
    run.frame();
    std::vector<DrawOp> ops;
    for (const auto& c : cmds()) ops.push_back(c.op);
    // The tile appears as sprite_part, after the room's background and before the instance. The
    // GUI pass comes last, so it lies over the world.
    EXPECT_EQ(ops, (std::vector<DrawOp>{DrawOp::pass_world, DrawOp::clear, DrawOp::background,
                                        DrawOp::sprite_part, DrawOp::sprite, DrawOp::pass_gui}));
    EXPECT_EQ(cmds()[0].x, 40);
    // x2 carries the width of the view, not its right edge, which would be 40 + 853 = 893.
    EXPECT_EQ(cmds()[0].x2, 853);
    EXPECT_EQ(cmds()[1].colour, 0x102030u);
    EXPECT_EQ(cmds()[4].xscale, -1);  // drawn as its own sprite
    // The GUI pass has its own width of 800, whatever the view's width is.
    EXPECT_EQ(cmds()[5].x2, 800);
}

}  // namespace
