// The renderer's test scene: every primitive, a placeholder sprite, a sprite
// font, text in the four scripts, the blends, a render target and shaders
// with a second texture, drawn by the GL renderer in a real (virtual)
// display, written to a PNG and checked pixel by pixel.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/core/log.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "tests/support/png_image.h"

namespace {

namespace fs = std::filesystem;
using eng::make_colour;

constexpr int kW = 800, kH = 480;

// A scratch folder of this process's own (other checkouts on this machine may
// run the same tests at the same time), removed with everything in it.
struct ScratchDir {
    fs::path path;
    explicit ScratchDir(const std::string& stem)
        : path(fs::temp_directory_path() / (stem + "_" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
};

struct Pixel {
    int r = 0, g = 0, b = 0;
};

// The scene's checks read pixels as r, g, b fields.
class Image final : public test_support::PngImage {
  public:
    using PngImage::PngImage;
    Pixel at(int x, int y) const {
        const test_support::Rgb c = rgb(x, y);
        return {c[0], c[1], c[2]};
    }
    // Pixels in the box brighter than the threshold in every channel.
    int bright(int x0, int y0, int x1, int y1, int threshold = 140) const {
        return count(x0, y0, x1, y1, [threshold](test_support::Rgb c) {
            return std::min({c[0], c[1], c[2]}) > threshold;
        });
    }
};

::testing::AssertionResult near(Pixel p, int r, int g, int b, int tol = 6) {
    if (std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b
                                         << ") is not near (" << r << ", " << g << ", " << b << ")";
}

// Text bands of the GUI pass: y of each line and its text.
struct Line {
    int font;
    const char* text;
    int y;
};
constexpr Line kLines[] = {
    {0, "Grüße, ¿Qué tal? São Paulo, İstanbul ş ğ …", 300},
    {1, "Привет, мир! Ёлка", 330},
    {6, "안녕하세요, 용사여 ★ →", 360},
    {12, "你好，世界！勇者之剑 → ★ …", 395},
};

class Scene : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        std::string error;
        if (!eng::sdl::init_sdl(&error))
            GTEST_SKIP() << "no display for the renderer scene (" << error << ")";
        eng::sdl::WindowOptions wo;
        wo.w = kW, wo.h = kH;
        wo.prefer_gles = GetParam();
        ASSERT_TRUE(window.open(wo, &error)) << error;
        ASSERT_EQ(window.gles(), GetParam());
        // Other checkouts on this machine may run the same test at the same time.
        dir = fs::temp_directory_path() /
              ("vesmire_scene_" + std::to_string(GetParam()) + "_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        define_assets();
        renderer = std::make_unique<eng::sdl::GlRenderer>(run.assets, run.gfx.display(), dir,
                                                          VESMIRE_FONT_DIR);
        ASSERT_TRUE(renderer->init(window.gles(), &error)) << error;
        int dw = 0, dh = 0;
        window.drawable_size(&dw, &dh);
        ASSERT_EQ(dw, kW);
        ASSERT_EQ(dh, kH);
        renderer->set_window_size(dw, dh);
        run.gfx.set_backend(*renderer);
        run.gfx.resize_app_surface(kW, kH);
        run.gfx.set_gui_size(kW, kH);
    }
    void TearDown() override {
        run.gfx.set_backend(run.recorder);
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }

    void define_assets() {
        auto sprite = [&](int n, const char* name, int w, int h, int frames, int xo = 0,
                          int yo = 0) {
            eng::SpriteInfo s;
            s.number = n, s.name = name, s.width = w, s.height = h, s.frames = frames;
            s.xorigin = xo, s.yorigin = yo;
            run.assets.define_sprite(s);
        };
        sprite(1, "spr_test_box", 96, 48, 1);
        sprite(2, "spr_digits", 10, 14, 10);
        sprite(3, "spr_turned", 40, 20, 1, 20, 10);
        sprite(4, "spr_from_file", 16, 16, 2);
        // The image file for sprite 4: two frames side by side, red then green.
        std::vector<std::uint8_t> img(8 * 4 * 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                std::uint8_t* p = &img[static_cast<std::size_t>((y * 8 + x) * 4)];
                p[0] = x < 4 ? 255 : 0, p[1] = x < 4 ? 0 : 255, p[2] = 0, p[3] = 255;
            }
        std::string error;
        ASSERT_TRUE(eng::sdl::write_png((dir / "spr_from_file.png").string(), img, 8, 4, &error))
            << error;
        for (const Line& l : kLines) {
            eng::FontInfo f;
            f.number = l.font, f.name = "font" + std::to_string(l.font), f.size = 20;
            run.assets.define_font(f);
        }
        eng::FontInfo digits;
        digits.number = 20, digits.name = "font_digits", digits.sprite = 2;
        digits.glyphs = U"0123456789", digits.separation = -1;
        run.assets.define_font(digits);
        auto shader = [&](int n, const char* name, std::vector<std::string> u,
                          std::vector<std::string> s, std::string fragment = {}) {
            eng::ShaderInfo i;
            i.number = n, i.name = name, i.uniforms = std::move(u), i.samplers = std::move(s);
            i.fragment = std::move(fragment);
            run.assets.define_shader(i);
        };
        shader(1, "shader_color", {"uBlend"}, {});
        shader(3, "shader_bypass", {}, {});
        shader(4, "sha_scroller", {"u_vBegin", "u_vEnd"}, {});
        // A source of the test's own: the second texture's red and green
        // push the lookup, 128 grey pushes nothing.
        shader(5, "sha_ScreenFlex", {}, {"u_vFlexTexture"}, R"(
uniform sampler2D u_vFlexTexture;
void main() {
    vec2 d = (texture2D(u_vFlexTexture, v_uv).rg - vec2(128.0 / 255.0)) * 0.1;
    gl_FragColor = texture2D(u_tex, v_uv + d) * v_col;
}
)");
    }

    void draw_scene() {
        eng::Gfx& g = run.gfx;
        renderer->begin_frame();
        eng::DrawCmd world;
        world.op = eng::DrawOp::pass_world;
        world.x2 = kW, world.y2 = kH, world.part_w = kW, world.part_h = kH;
        g.begin_pass(world);
        g.clear(make_colour(40, 40, 40));
        // Shapes in a row.
        g.set_colour(make_colour(255, 0, 0));
        g.draw_rectangle(10, 10, 59, 39, false);
        g.set_colour(make_colour(0, 255, 0));
        g.draw_rectangle(70, 10, 119, 39, true);
        g.set_colour(make_colour(0, 0, 255));
        g.draw_roundrect(130, 10, 189, 39, 16, 16, false);
        g.set_colour(make_colour(255, 255, 0));
        g.draw_circle(230, 25, 14, false);
        g.set_colour(make_colour(0, 255, 255));
        g.draw_circle(270, 25, 14, true);
        g.set_colour(make_colour(255, 0, 255));
        g.draw_line(300, 10, 350, 40, 3);
        g.set_colour(make_colour(255, 128, 0));
        g.draw_roundrect(600, 10, 650, 40, 12, 12, true);
        // An untextured strip, red on the left and blue on the right, half transparent at the top.
        g.prim_begin(eng::PrimKind::triangle_strip);
        g.vertex(360, 10, make_colour(255, 0, 0), 1);
        g.vertex(410, 10, make_colour(0, 0, 255), 1);
        g.vertex(360, 40, make_colour(255, 0, 0), 1);
        g.vertex(410, 40, make_colour(0, 0, 255), 1);
        g.prim_end();
        // A fan textured with the file sprite's second frame (green).
        g.prim_begin(eng::PrimKind::triangle_fan, eng::Gfx::sprite_texture(4, 1));
        g.vertex_uv(445, 25, 0.5, 0.5, eng::kWhite, 1);
        for (int i = 0; i <= 12; ++i) {
            const double a = i * 30 * M_PI / 180;
            g.vertex_uv(445 + 15 * std::cos(a), 25 + 15 * std::sin(a), 0.5 + 0.5 * std::cos(a),
                        0.5 + 0.5 * std::sin(a), eng::kWhite, 1);
        }
        g.prim_end();
        // Additive and subtractive blends over known colours.
        g.set_colour(make_colour(100, 0, 0));
        g.draw_rectangle(10, 50, 59, 89, false);
        g.set_blend(eng::BlendMode::add);
        g.set_colour(make_colour(0, 100, 0));
        g.draw_rectangle(10, 50, 59, 89, false);
        g.set_blend(eng::BlendMode::normal);
        g.set_colour(make_colour(200, 200, 200));
        g.draw_rectangle(70, 50, 119, 89, false);
        g.set_blend(eng::BlendMode::subtract);
        g.set_colour(make_colour(100, 50, 0));
        g.draw_rectangle(70, 50, 119, 89, false);
        g.set_blend(eng::BlendMode::normal);
        // A render target: blue-ish with a white square in its top-left corner.
        const int t = g.target_create(64, 64);
        ASSERT_TRUE(g.set_target(t));
        g.clear(make_colour(0, 128, 255));
        g.set_colour(eng::kWhite);
        g.draw_rectangle(0, 0, 31, 31, false);
        g.reset_target();
        g.draw_target(t, 130, 50);
        // Placeholder sprites: plain, turned and scaled, and white through the colour blend shader.
        g.draw_sprite(1, 0, 210, 50);
        g.draw_sprite_ext(3, 0, 360, 75, 1.5, 1.5, 30, eng::kWhite, 1);
        g.set_shader(1);
        g.set_uniform_f(g.shader_uniform(1, "uBlend"), {1, 1, 1, 1});
        g.draw_sprite(1, 0, 420, 50);
        g.set_shader(3);
        g.draw_sprite_stretched_ext(4, 0, 530, 50, 30, 30, eng::kWhite, 1);
        // The clip shader: a yellow bar clipped to the left half of the screen.
        g.set_shader(4);
        g.set_uniform_f(g.shader_uniform(4, "u_vBegin"), {-1, -1});
        g.set_uniform_f(g.shader_uniform(4, "u_vEnd"), {0, 1});
        g.set_colour(make_colour(255, 255, 0));
        g.draw_rectangle(380, 110, 419, 119, false);
        // A shader with its own source: a target drawn through a neutral flex texture is unchanged.
        const int flex = g.target_create(64, 64);
        ASSERT_TRUE(g.set_target(flex));
        g.clear(make_colour(128, 128, 128));
        g.reset_target();
        g.set_shader(5);
        g.set_sampler_texture(g.shader_sampler(5, "u_vFlexTexture"),
                              eng::Gfx::target_texture(flex));
        g.set_blend_factors(eng::BlendFactor::one, eng::BlendFactor::zero);
        g.draw_target(t, 460, 110);
        g.set_blend(eng::BlendMode::normal);
        g.reset_shader();
        // A sprite font.
        g.set_font(20);
        g.draw_text(10, 110, "0123456789");
        // The transform stack: the same square turned about z and tilted about x.
        g.push_transform();
        g.set_transform(eng::Mat4::build(700, 80, 0, 50, 0, 45, 1, 1, 1));
        g.set_colour(make_colour(0, 200, 120));
        g.draw_rectangle(-20, -20, 19, 19, false);
        g.pop_transform();
        // One particle system's submission: a blue square, a red disk added
        // over the background, a green sprite frame and a square turned a
        // quarter turn's half, all a quarter or a half of their size.
        auto quad = [](int shape, int sprite, eng::Real x, eng::Real scale, eng::Colour colour,
                       bool additive, eng::Real angle = 0) {
            eng::ParticleQuad q;
            q.shape = shape, q.sprite = sprite, q.frame = sprite >= 0 ? 1 : 0;
            q.x = x, q.y = 200, q.xscale = q.yscale = scale, q.angle = angle;
            q.colour = colour, q.additive = additive;
            return q;
        };
        const int square = static_cast<int>(eng::PartShape::square),
                  disk = static_cast<int>(eng::PartShape::disk);
        std::vector<eng::ParticleQuad>& quads = g.particle_quads();
        quads.push_back(quad(square, -1, 40, 0.5, make_colour(0, 0, 255), false));
        quads.push_back(quad(disk, -1, 120, 0.5, make_colour(255, 0, 0), true));
        quads.push_back(quad(-1, 4, 200, 2, eng::kWhite, false));
        quads.push_back(quad(square, -1, 280, 0.5, make_colour(255, 255, 255), false, 45));
        g.submit_particle_quads(0);

        eng::DrawCmd gui;
        gui.op = eng::DrawOp::pass_gui;
        gui.x2 = kW, gui.y2 = kH;
        g.begin_pass(gui);
        g.set_colour(eng::kWhite);
        for (const Line& l : kLines) {
            g.set_font(l.font);
            g.draw_text(10, l.y, l.text);
        }
        // Centred, wrapped, scaled text with four corner colours and a '#' break.
        g.set_font(0);
        g.set_halign(eng::HAlign::centre);
        eng::TextOpts o;
        o.wrap = 200, o.xscale = 1.2, o.yscale = 1.2, o.corners = true;
        o.corner = {make_colour(255, 0, 0), make_colour(0, 255, 0), make_colour(0, 0, 255),
                    make_colour(255, 255, 0)};
        g.draw_text_ext(620, 180, "Four corners and a wrapped line of text#after a break", o);
        g.set_halign(eng::HAlign::left);
        ASSERT_TRUE(renderer->end_frame());
    }

    eng::Runtime run;
    eng::sdl::GlWindow window;
    std::unique_ptr<eng::sdl::GlRenderer> renderer;
    fs::path dir;
};

TEST_P(Scene, DrawsEveryPrimitiveTextBlendTargetAndShader) {
    draw_scene();
    int w = 0, h = 0;
    const auto rgba = renderer->read_window(&w, &h);
    // Left in the test's working folder (the build tree) to be looked at.
    const std::string file =
        std::string("renderer_scene_") + (GetParam() ? "gles2" : "gl21") + ".png";
    std::string error;
    ASSERT_TRUE(eng::sdl::write_png(file, rgba, w, h, &error)) << error;
    const Image img(file);
    ASSERT_EQ(img.w, kW);
    ASSERT_EQ(img.h, kH);

    EXPECT_TRUE(near(img.at(5, 5), 40, 40, 40)) << "clear colour";
    EXPECT_TRUE(near(img.at(30, 25), 255, 0, 0)) << "filled rectangle";
    EXPECT_TRUE(near(img.at(10, 10), 255, 0, 0)) << "rectangle corner pixel is inside";
    EXPECT_TRUE(near(img.at(59, 39), 255, 0, 0)) << "far corner pixel is inside";
    EXPECT_TRUE(near(img.at(60, 40), 40, 40, 40)) << "and no further";
    EXPECT_TRUE(near(img.at(70, 25), 0, 255, 0)) << "outline edge";
    EXPECT_TRUE(near(img.at(95, 25), 40, 40, 40)) << "outline is hollow";
    EXPECT_TRUE(near(img.at(160, 25), 0, 0, 255)) << "round rectangle";
    EXPECT_TRUE(near(img.at(130, 10), 40, 40, 40)) << "round rectangle's corner is cut";
    EXPECT_TRUE(near(img.at(230, 25), 255, 255, 0)) << "filled circle";
    EXPECT_TRUE(near(img.at(270, 25), 40, 40, 40)) << "outline circle is hollow";
    int ring = 0;
    for (int x = 281; x <= 286; ++x) ring = std::max(ring, img.at(x, 25).g);
    EXPECT_GT(ring, 150) << "outline circle's ring";
    EXPECT_TRUE(near(img.at(325, 25), 255, 0, 255, 40)) << "thick line";
    const Pixel sl = img.at(362, 25), sr = img.at(408, 25);
    EXPECT_GT(sl.r, 200);
    EXPECT_LT(sl.b, 50);
    EXPECT_GT(sr.b, 200);
    EXPECT_LT(sr.r, 50);
    EXPECT_TRUE(near(img.at(445, 25), 0, 255, 0)) << "fan textured with the file sprite's frame 1";
    EXPECT_TRUE(near(img.at(30, 70), 100, 100, 0)) << "additive blend";
    EXPECT_TRUE(near(img.at(95, 70), 100, 150, 200)) << "subtractive blend";
    EXPECT_TRUE(near(img.at(140, 60), 255, 255, 255)) << "target's white square";
    EXPECT_TRUE(near(img.at(185, 105), 0, 128, 255)) << "target's clear colour";
    EXPECT_TRUE(near(img.at(470, 120), 255, 255, 255)) << "through the screen shader, neutral flex";
    EXPECT_TRUE(near(img.at(515, 165), 0, 128, 255)) << "through the screen shader, neutral flex";
    EXPECT_TRUE(near(img.at(390, 115), 255, 255, 0)) << "clip shader: inside the left half";
    EXPECT_TRUE(near(img.at(410, 115), 40, 40, 40)) << "clip shader: outside";
    // Placeholder: its outline is a dark shade of its tint and its name is written on it.
    const Pixel edge = img.at(210, 70), inside = img.at(214, 54);
    EXPECT_LT(edge.r + edge.g + edge.b, inside.r + inside.g + inside.b);
    EXPECT_GT(img.bright(212, 52, 304, 96, 200), 30) << "the placeholder's name";
    // The colour blend shader turns the placeholder white.
    const Pixel flash = img.at(430, 60);
    EXPECT_EQ(flash.r, flash.g);
    EXPECT_EQ(flash.g, flash.b);
    EXPECT_GT(flash.r, 150);
    EXPECT_TRUE(near(img.at(545, 65), 255, 0, 0)) << "sprite image file replaces the placeholder";
    // Sprite font: ten glyph boxes 10 px wide with a spacing of -1, so 9 px apart.
    int glyph_edges = 0;
    for (int x = 10; x < 110; ++x)
        if (!near(img.at(x, 111), 40, 40, 40, 3)) ++glyph_edges;
    EXPECT_GE(glyph_edges, 85) << "sprite font glyphs";
    EXPECT_TRUE(near(img.at(102, 111), 40, 40, 40, 3)) << "ten glyphs end at 10 + 9 * 10 + 1";
    // Every text line drew glyphs, and the text's bands are otherwise empty.
    for (const Line& l : kLines) EXPECT_GT(img.bright(10, l.y, 400, l.y + 28), 60) << l.text;
    EXPECT_EQ(img.bright(10, 430, 400, 470), 0);
    // The corner-coloured block: reddish at its top left, bluish at its bottom right.
    EXPECT_TRUE(near(img.at(700, 80), 0, 200, 120, 10)) << "transformed square's centre";
    // Particles: shapes are 64 px images centred on the particle, sprites sit at their origin.
    EXPECT_TRUE(near(img.at(40, 200), 0, 0, 255)) << "square particle";
    EXPECT_TRUE(near(img.at(55, 215), 0, 0, 255)) << "square particle's corner, 16 px out";
    EXPECT_TRUE(near(img.at(58, 200), 40, 40, 40)) << "and no further";
    EXPECT_TRUE(near(img.at(120, 200), 255, 40, 40)) << "disk particle added over the background";
    EXPECT_TRUE(near(img.at(133, 213), 40, 40, 40)) << "the disk's corner is empty";
    EXPECT_TRUE(near(img.at(230, 230), 0, 255, 0)) << "sprite particle's frame 1, scaled 2";
    EXPECT_TRUE(near(img.at(198, 215), 40, 40, 40)) << "starting at its origin";
    EXPECT_TRUE(near(img.at(300, 200), 255, 255, 255)) << "turned square's point";
    EXPECT_TRUE(near(img.at(293, 213), 40, 40, 40)) << "turned square's cut corner";
}

INSTANTIATE_TEST_SUITE_P(GlAndGles, Scene, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "gles2" : "gl21";
                         });

TEST(SceneFonts, MissingFontFileFallsBackWithALogLine) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) GTEST_SKIP() << "no display (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 200, wo.h = 100, wo.hidden = true;
    ASSERT_TRUE(window.open(wo, &error)) << error;
    eng::Runtime run;
    eng::FontInfo f;
    f.number = 6, f.name = "ko", f.size = 16;
    run.assets.define_font(f);
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", "/nonexistent/fonts");
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(200, 100);
    run.gfx.set_backend(r);
    run.gfx.set_font(6);
    // Nothing to draw with: measured by the headless rule and drawn as nothing.
    EXPECT_DOUBLE_EQ(run.gfx.string_width("가나"), 16);
    r.begin_frame();
    run.gfx.draw_text(0, 0, "가나");
    EXPECT_TRUE(r.end_frame());
    const auto& log = eng::log_lines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("font: cannot open /nonexistent/fonts/korean.otf") != std::string::npos;
    }));
    run.gfx.set_backend(run.recorder);
}

TEST(SceneTargets, LostTargetsAreGoneAndCanBeMadeAgain) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) GTEST_SKIP() << "no display (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 200, wo.h = 100, wo.hidden = true;
    ASSERT_TRUE(window.open(wo, &error)) << error;
    eng::Runtime run;
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    const int a = r.target_create(32, 16);
    EXPECT_TRUE(r.target_exists(a));
    EXPECT_EQ(r.target_width(a), 32);
    EXPECT_EQ(r.target_height(a), 16);
    r.lose_all_targets();
    EXPECT_FALSE(r.target_exists(a));
    const int b = r.target_create(32, 16);
    EXPECT_NE(a, b) << "ids are never reused";
    EXPECT_TRUE(r.target_exists(b));
    r.target_free(b);
    EXPECT_FALSE(r.target_exists(b));
}

// A radius is a game number: one that is no number or far too large draws
// the smallest or largest ring instead of overflowing the side count.
TEST(SceneTargets, CirclesOfAnyRadiusDraw) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) GTEST_SKIP() << "no display (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 64, wo.h = 64, wo.hidden = true;
    ASSERT_TRUE(window.open(wo, &error)) << error;
    eng::Runtime run;
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(64, 64);
    run.gfx.set_backend(r);
    r.begin_frame();
    eng::DrawCmd gui;
    gui.op = eng::DrawOp::pass_gui;
    gui.x2 = 64, gui.y2 = 64;
    run.gfx.begin_pass(gui);
    for (const double radius : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, 8.0})
        run.gfx.draw_circle(32, 32, radius, false);
    EXPECT_TRUE(r.end_frame());
}

}  // namespace

namespace {

// A room's frame through the runtime: background colour, a tiled background
// layer, a tile layer, view 0 drawn into a render target, and frames with
// drawing off.
TEST(SceneRoom, BackgroundsTilesViewTargetAndDrawingOff) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) GTEST_SKIP() << "no display (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = kW, wo.h = kH;
    ASSERT_TRUE(window.open(wo, &error)) << error;
    eng::Runtime run;
    eng::SpriteInfo bg;
    bg.number = 1, bg.name = "bg_strip", bg.width = 64, bg.height = 32;
    run.assets.define_sprite(bg);
    eng::SpriteInfo tile;
    tile.number = 2, tile.name = "tile_img", tile.width = 32, tile.height = 32;
    run.assets.define_sprite(tile);
    eng::RoomDef room;
    room.number = 0, room.name = "room_scene";
    room.background_colour = make_colour(10, 20, 30);
    room.backgrounds[0].visible = true;
    room.backgrounds[0].image = 1;
    room.backgrounds[0].htiled = true;
    room.backgrounds[0].x = 16, room.backgrounds[0].y = 100;
    eng::TileLayer layer;
    layer.depth = 1000;
    eng::Tile t;
    t.image = 2, t.width = 16, t.height = 16, t.x = 300, t.y = 300;
    layer.tiles.push_back(t);
    room.tile_layers.push_back(layer);
    ASSERT_TRUE(run.rooms.define(room));
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(kW, kH);
    run.gfx.set_backend(r);
    run.gfx.resize_app_surface(kW, kH);
    run.gfx.set_gui_size(kW, kH);
    run.start();
    run.frame();
    ASSERT_TRUE(r.end_frame());
    int w = 0, h = 0;
    auto px = r.read_window(&w, &h);
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
        return Pixel{px[i], px[i + 1], px[i + 2]};
    };
    EXPECT_TRUE(near(at(5, 5), 10, 20, 30)) << "background colour";
    EXPECT_FALSE(near(at(2, 115), 10, 20, 30)) << "tiled to the left of its x";
    EXPECT_FALSE(near(at(795, 115), 10, 20, 30)) << "tiled to the right edge";
    EXPECT_TRUE(near(at(400, 140), 10, 20, 30)) << "not tiled vertically";
    EXPECT_FALSE(near(at(305, 305), 10, 20, 30)) << "the tile";
    EXPECT_TRUE(near(at(318, 305), 10, 20, 30)) << "only the tile's 16 px part";

    // View 0 into a render target: the window shows nothing of the room.
    const int target = run.gfx.target_create(kW, kH);
    run.rooms.view().target = target;
    run.frame();
    ASSERT_TRUE(r.end_frame());
    px = r.read_window(&w, &h);
    EXPECT_TRUE(near(at(5, 5), 0, 0, 0));
    run.rooms.view().target = -1;
    // ... and the target holds it.
    r.begin_frame();
    eng::DrawCmd gui;
    gui.op = eng::DrawOp::pass_gui;
    gui.x2 = kW, gui.y2 = kH;
    run.gfx.begin_pass(gui);
    run.gfx.draw_target(target, 0, 0);
    ASSERT_TRUE(r.end_frame());
    px = r.read_window(&w, &h);
    EXPECT_TRUE(near(at(5, 5), 10, 20, 30));
    EXPECT_FALSE(near(at(795, 115), 10, 20, 30));
    // The application surface off: view 0 straight onto the window.
    run.gfx.set_app_surface_enabled(false);
    run.frame();
    ASSERT_TRUE(r.end_frame());
    px = r.read_window(&w, &h);
    EXPECT_TRUE(near(at(5, 5), 10, 20, 30));
    EXPECT_FALSE(near(at(305, 305), 10, 20, 30));
    // Drawing off: no frame to show, so the last image stays.
    run.set_draw_enabled(false);
    run.frame();
    EXPECT_FALSE(r.end_frame());
    run.gfx.set_backend(run.recorder);
}

}  // namespace

namespace {

// A proportional sprite font advances by each glyph's inked columns plus the
// spacing; a fixed one by the sprite's width plus the spacing.
TEST(SceneFonts, ProportionalSpriteFontAdvancesByInkedColumns) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) GTEST_SKIP() << "no display (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 64, wo.h = 32, wo.hidden = true;
    ASSERT_TRUE(window.open(wo, &error)) << error;
    const ScratchDir scratch("vesmire_prop");
    const fs::path& dir = scratch.path;
    // Two 8 x 8 glyphs: "a" inked red in columns 2-4, "b" green all over.
    std::vector<std::uint8_t> img(16 * 8 * 4, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = &img[static_cast<std::size_t>((y * 16 + x) * 4)];
            if (x >= 8)
                p[1] = 255, p[3] = 255;
            else if (x >= 2 && x <= 4)
                p[0] = 255, p[3] = 255;
        }
    ASSERT_TRUE(eng::sdl::write_png((dir / "spr_glyphs.png").string(), img, 16, 8, &error))
        << error;
    eng::Runtime run;
    eng::SpriteInfo s;
    s.number = 1, s.name = "spr_glyphs", s.width = 8, s.height = 8, s.frames = 2;
    run.assets.define_sprite(s);
    eng::FontInfo prop;
    prop.number = 20, prop.name = "prop", prop.sprite = 1, prop.glyphs = U"ab",
    prop.separation = -1;
    run.assets.define_font(prop);
    eng::FontInfo fixed = prop;
    fixed.number = 21, fixed.name = "fixed", fixed.proportional = false;
    run.assets.define_font(fixed);
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), dir, VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(64, 32);
    run.gfx.set_backend(r);
    run.gfx.set_app_surface_enabled(false);
    run.gfx.set_font(20);
    EXPECT_DOUBLE_EQ(run.gfx.string_width("ab"), (3 - 1) + (8 - 1));
    run.gfx.set_font(21);
    EXPECT_DOUBLE_EQ(run.gfx.string_width("ab"), (8 - 1) + (8 - 1));

    r.begin_frame();
    eng::DrawCmd gui;
    gui.op = eng::DrawOp::pass_gui;
    gui.x2 = 64, gui.y2 = 32;
    run.gfx.begin_pass(gui);
    run.gfx.set_font(20);
    run.gfx.draw_text(0, 0, "ab");
    ASSERT_TRUE(r.end_frame());
    int w = 0, h = 0;
    const auto px = r.read_window(&w, &h);
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
        return Pixel{px[i], px[i + 1], px[i + 2]};
    };
    EXPECT_TRUE(near(at(0, 4), 255, 0, 0, 40)) << "the inked columns start at the pen";
    EXPECT_TRUE(near(at(3, 4), 0, 255, 0, 40)) << "b starts 2 px on";
    EXPECT_TRUE(near(at(9, 4), 0, 255, 0, 40));
    EXPECT_TRUE(near(at(11, 4), 0, 0, 0, 10));
    run.gfx.set_backend(run.recorder);
}

}  // namespace

namespace {

TEST(SceneOverlay, TheDeveloperOverlayWritesItsLineTopLeftWhileOn) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) GTEST_SKIP() << "no display (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 200, wo.h = 100, wo.hidden = true;
    ASSERT_TRUE(window.open(wo, &error)) << error;
    eng::Runtime run;
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(200, 100);
    r.set_overlay_text("fps 60");
    auto ink = [&] {
        r.begin_frame();
        EXPECT_TRUE(r.end_frame());
        int w = 0, h = 0;
        const auto px = r.read_window(&w, &h);
        int n = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 60; ++x) n += px[(static_cast<std::size_t>(y) * w + x) * 4] > 128;
        return n;
    };
    EXPECT_EQ(ink(), 0) << "off by default";
    run.gfx.set_debug_overlay(true);
    EXPECT_GT(ink(), 20);
}

}  // namespace

namespace {

// Draws of two runs: where they overlap, each is its own call in the
// drawing order (many more than the runs kept waiting); where they do not,
// each run's draws share one call however they alternate. The plain
// shader's normal and additive draws, of the atlas page and of a target,
// share one call even where they overlap, and keep their order.
TEST(SceneRuns, OverlappingDrawsKeepTheirOrderAndApartOnesShareACall) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) GTEST_SKIP() << "no display (" << error << ")";
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 64, wo.h = 64, wo.hidden = true;
    ASSERT_TRUE(window.open(wo, &error)) << error;
    eng::Runtime run;
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(64, 64);
    r.set_run_pages(4);  // as on a GPU
    run.gfx.set_backend(r);
    eng::Gfx& g = run.gfx;
    constexpr eng::Colour kRed = 255, kGreen = 65280, kBlue = 16711680;
    // A target to draw from: a texture of its own, blue.
    const int target = g.target_create(16, 16);
    auto frame = [&](const std::function<void()>& draw) {
        r.begin_frame();
        ASSERT_TRUE(g.set_target(target));
        g.clear(kBlue);
        g.reset_target();
        eng::DrawCmd gui;
        gui.op = eng::DrawOp::pass_gui;
        gui.x2 = 64, gui.y2 = 64;
        g.begin_pass(gui);
        draw();
        EXPECT_TRUE(r.end_frame());
    };
    auto pixel = [&](int x, int y) {
        int w = 0, h = 0;
        const auto px = r.read_window(&w, &h);
        const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
        return std::array<int, 3>{px[at], px[at + 1], px[at + 2]};
    };
    auto rect = [&](eng::BlendMode blend, eng::Colour c, eng::Real x1, eng::Real y1, eng::Real x2,
                    eng::Real y2) {
        g.set_blend(blend);
        g.set_colour(c);
        g.draw_rectangle(x1, y1, x2, y2, false);
    };
    // What an empty frame costs (the application surface put on the window).
    frame([] {});
    const int base = r.draw_calls();

    frame([&] {
        for (int i = 0; i < 60; ++i) {
            rect(eng::BlendMode::normal, i % 2 == 0 ? kBlue : eng::kWhite, 0, 0, 63, 63);
            rect(eng::BlendMode::subtract, kGreen, 8, 8, 40, 40);
        }
    });
    EXPECT_EQ(r.draw_calls(), base + 120);
    EXPECT_EQ(r.blend_changes(), base + 119);
    EXPECT_EQ(pixel(20, 20), (std::array<int, 3>{255, 0, 255})) << "white, then green taken";
    EXPECT_EQ(pixel(50, 50), (std::array<int, 3>{255, 255, 255}));

    frame([&] {
        for (int i = 0; i < 8; ++i) {
            rect(eng::BlendMode::normal, kRed, 0, i * 8, 20, i * 8 + 6);
            rect(eng::BlendMode::subtract, kGreen, 30, i * 8, 50, i * 8 + 6);
        }
    });
    EXPECT_EQ(r.draw_calls(), base + 2);
    EXPECT_EQ(r.blend_changes(), base + 1);
    EXPECT_EQ(pixel(10, 59), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(40, 59), (std::array<int, 3>{0, 0, 0}));

    frame([&] {
        for (int i = 0; i < 60; ++i) {
            rect(eng::BlendMode::normal, i % 2 == 0 ? kBlue : kRed, 0, 0, 63, 63);
            rect(eng::BlendMode::add, kGreen, 8, 8, 40, 40);
            g.set_blend(eng::BlendMode::normal);
            g.draw_target(target, 44, 44);
        }
    });
    EXPECT_EQ(r.draw_calls(), base + 1);
    EXPECT_EQ(r.texture_changes(), 1) << "the page and the target, then the window's surface";
    EXPECT_EQ(pixel(20, 20), (std::array<int, 3>{255, 255, 0})) << "red, then green added";
    EXPECT_EQ(pixel(30, 50), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(50, 50), (std::array<int, 3>{0, 0, 255})) << "the target over them";
    g.set_backend(run.recorder);
}

}  // namespace

namespace {

// The frame a test draws in a hidden window of its own: its GUI pass over
// the whole window, cleared grey.
struct SmallWindow {
    static constexpr eng::Colour kGrey = 0x282828;
    eng::sdl::GlWindow window;
    eng::Runtime run;
    std::unique_ptr<eng::sdl::GlRenderer> r;
    int w = 0, h = 0;

    // False, with the reason in *skip, where there is no display.
    bool open(int width, int height, const fs::path& art, std::string* skip) {
        std::string error;
        if (!eng::sdl::init_sdl(&error)) return *skip = "no display (" + error + ")", false;
        eng::sdl::WindowOptions wo;
        wo.w = w = width, wo.h = h = height, wo.hidden = true;
        EXPECT_TRUE(window.open(wo, &error)) << error;
        r = std::make_unique<eng::sdl::GlRenderer>(run.assets, run.gfx.display(), art,
                                                   VESMIRE_FONT_DIR);
        EXPECT_TRUE(r->init(window.gles(), &error)) << error;
        r->set_window_size(w, h);
        run.gfx.set_backend(*r);
        return true;
    }
    ~SmallWindow() { run.gfx.set_backend(run.recorder); }
    void frame(const std::function<void(eng::Gfx&)>& draw) {
        r->begin_frame();
        eng::DrawCmd gui;
        gui.op = eng::DrawOp::pass_gui;
        gui.x2 = w, gui.y2 = h;
        run.gfx.begin_pass(gui);
        run.gfx.clear(kGrey);
        draw(run.gfx);
        EXPECT_TRUE(r->end_frame());
    }
    std::array<int, 3> pixel(int x, int y) {
        int rw = 0, rh = 0;
        const auto px = r->read_window(&rw, &rh);
        const std::size_t at = (static_cast<std::size_t>(y) * rw + x) * 4;
        return {px[at], px[at + 1], px[at + 2]};
    }
};

// A shader's uniform set between its draws draws nothing early: the colour
// blend's draws share the plain draws' runs, each vertex with its values,
// and another shader's waiting run keeps the values it was drawn with, a
// draw with other values starting a run of its own.
TEST(SceneRuns, UniformChangesKeepEachDrawsValuesAndDrawNothingEarly) {
    SmallWindow sw;
    std::string skip;
    if (!sw.open(64, 32, "/nonexistent", &skip)) GTEST_SKIP() << skip;
    auto shader = [&](int n, const char* name, std::vector<std::string> uniforms) {
        eng::ShaderInfo i;
        i.number = n, i.name = name, i.uniforms = std::move(uniforms);
        sw.run.assets.define_shader(i);
    };
    shader(1, "shader_color", {"uBlend"});
    shader(4, "sha_scroller", {"u_vBegin", "u_vEnd"});
    sw.r->set_run_pages(4);
    sw.frame([](eng::Gfx&) {});
    const int base = sw.r->draw_calls();
    using Px = std::array<int, 3>;
    eng::Gfx& gfx = sw.run.gfx;
    const eng::UniformId blend = gfx.shader_uniform(1, "uBlend"),
                         begin = gfx.shader_uniform(4, "u_vBegin"),
                         end = gfx.shader_uniform(4, "u_vEnd");

    sw.frame([&](eng::Gfx& g) {
        g.set_colour(eng::kWhite);
        g.set_shader(1);
        g.set_uniform_f(blend, {1, 0, 0, 1});
        g.draw_rectangle(0, 0, 9, 9, false);
        g.set_uniform_f(blend, {0, 0, 1, 1});
        g.draw_rectangle(20, 0, 29, 9, false);
        g.reset_shader();
        g.set_colour(0x00ff00);
        g.draw_rectangle(25, 0, 29, 9, false);  // over the blue one
        g.set_shader(1);
        g.set_uniform_f(blend, {1, 1, 1, 0.5});
        g.draw_rectangle(0, 20, 9, 29, false);  // green halfway to white
        g.reset_shader();
    });
    EXPECT_EQ(sw.r->draw_calls(), base + 1);
    EXPECT_EQ(sw.pixel(5, 5), (Px{255, 0, 0}));
    EXPECT_EQ(sw.pixel(22, 5), (Px{0, 0, 255}));
    EXPECT_EQ(sw.pixel(27, 5), (Px{0, 255, 0}));
    const Px half = sw.pixel(5, 25);
    EXPECT_NEAR(half[0], 128, 1);
    EXPECT_EQ(half[1], 255);

    // The clip to the left half of the window, then to all of it: two runs,
    // and the plain draws before and after them, apart, share one call.
    sw.frame([&](eng::Gfx& g) {
        g.set_colour(eng::kWhite);
        g.draw_rectangle(0, 12, 9, 15, false);
        g.set_shader(4);
        g.set_uniform_f(begin, {-1, -1});
        g.set_uniform_f(end, {0, 1});
        g.draw_rectangle(0, 0, 63, 9, false);
        g.set_uniform_f(end, {1, 1});
        g.draw_rectangle(0, 20, 63, 29, false);
        g.reset_shader();
        g.draw_rectangle(50, 12, 59, 15, false);
    });
    EXPECT_EQ(sw.r->draw_calls(), base + 3);
    EXPECT_EQ(sw.pixel(10, 5), (Px{255, 255, 255}));
    EXPECT_EQ(sw.pixel(40, 5), (Px{40, 40, 40})) << "clipped by the values it was drawn with";
    EXPECT_EQ(sw.pixel(40, 25), (Px{255, 255, 255}));
    EXPECT_EQ(sw.pixel(55, 13), (Px{255, 255, 255}));
}

// An image file with clear pixels around its ink takes only the ink's box
// (and one clear pixel around it) on the page: five mostly clear 1000 x
// 1000 images, which whole would take two pages, share one. Drawn whole,
// cut to a part, stretched or through its own texture coordinates, the
// picture is the one the whole image makes; a draw whose clear pixels
// change the target (an explicit copy) takes the whole image.
TEST(SceneAtlas, ClearMarginsAreLeftOffThePageAndDrawAsTheWholeImage) {
    const ScratchDir scratch("vesmire_trim");
    const fs::path& dir = scratch.path;
    SmallWindow sw;
    std::string skip;
    if (!sw.open(256, 128, dir, &skip)) GTEST_SKIP() << skip;
    // An image of w x h, clear blue, with a red square of side n at (x, y).
    auto write = [&](const std::string& name, int w, int h, int x, int y, int n) {
        std::vector<std::uint8_t> img(static_cast<std::size_t>(w) * h * 4, 0);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                std::uint8_t* p = &img[(static_cast<std::size_t>(py) * w + px) * 4];
                const bool ink = px >= x && px < x + n && py >= y && py < y + n;
                p[0] = ink ? 255 : 0, p[2] = ink ? 0 : 255, p[3] = ink ? 255 : 0;
            }
        std::string error;
        ASSERT_TRUE(eng::sdl::write_png((dir / (name + ".png")).string(), img, w, h, &error))
            << error;
    };
    auto sprite = [&](int n, const std::string& name, int w, int h, int frames) {
        eng::SpriteInfo s;
        s.number = n, s.name = name, s.width = w, s.height = h, s.frames = frames;
        sw.run.assets.define_sprite(s);
    };
    // Frame 0 of spr_sparse has its ink at (50, 40), 10 px square; frame 1 is clear.
    write("spr_sparse", 400, 100, 50, 40, 10);
    sprite(1, "spr_sparse", 200, 100, 2);
    for (int i = 0; i < 5; ++i) {
        write("spr_wide" + std::to_string(i), 1000, 1000, 500, 500, 10);
        sprite(10 + i, "spr_wide" + std::to_string(i), 1000, 1000, 1);
    }
    using Px = std::array<int, 3>;
    const Px grey{40, 40, 40}, red{255, 0, 0}, blue{0, 0, 255};

    sw.frame([&](eng::Gfx& g) {
        for (int i = 0; i < 5; ++i) g.draw_sprite(10 + i, 0, -1000, -1000);
        g.draw_sprite(1, 0, 0, 0);
        g.draw_sprite(1, 1, 0, 0);  // clear all over
        // Columns 55-99 of the frame: the ink's last five columns at x 100-104.
        g.draw_sprite_part_ext(1, 0, 55, 0, 45, 100, 100, 0, 1, 1, eng::kWhite, 1);
        g.draw_sprite_part_ext(1, 0, 0, 0, 45, 100, 150, 0, 1, 1, eng::kWhite, 1);  // clear
        // Half size: the ink at (25, 84), 5 px square.
        g.draw_sprite_stretched_ext(1, 0, 0, 64, 100, 50, eng::kWhite, 1);
        // The ink through texture coordinates of the whole frame.
        g.prim_begin(eng::PrimKind::triangle_strip, eng::Gfx::sprite_texture(1, 0));
        g.vertex_uv(200, 0, 0.25, 0.4, eng::kWhite, 1);
        g.vertex_uv(240, 0, 0.3, 0.4, eng::kWhite, 1);
        g.vertex_uv(200, 40, 0.25, 0.5, eng::kWhite, 1);
        g.vertex_uv(240, 40, 0.3, 0.5, eng::kWhite, 1);
        g.prim_end();
    });
    EXPECT_EQ(sw.r->atlas_pages(), 1);
    EXPECT_EQ(sw.pixel(55, 45), red);
    EXPECT_EQ(sw.pixel(45, 45), grey) << "the clear pixels beside the ink";
    EXPECT_EQ(sw.pixel(150, 20), grey);
    EXPECT_EQ(sw.pixel(102, 45), red) << "a part starting inside the ink";
    EXPECT_EQ(sw.pixel(106, 45), grey);
    EXPECT_EQ(sw.pixel(27, 86), red) << "stretched";
    EXPECT_EQ(sw.pixel(20, 86), grey);
    EXPECT_EQ(sw.pixel(220, 20), red) << "the whole frame's texture coordinates";

    // Copied with its clear pixels: the clear blue shows, frame 1's too.
    sw.frame([&](eng::Gfx& g) {
        g.set_blend_factors(eng::BlendFactor::one, eng::BlendFactor::zero);
        g.draw_sprite(1, 0, 0, 0);
        g.draw_sprite(1, 1, 100, 0);
        g.set_blend(eng::BlendMode::normal);
    });
    EXPECT_EQ(sw.pixel(55, 45), red);
    EXPECT_EQ(sw.pixel(20, 20), blue);
    EXPECT_EQ(sw.pixel(150, 20), blue);
    EXPECT_EQ(sw.pixel(250, 120), grey);
}

// While a run takes one texture, a small image drawn over a draw of another
// page gets a copy on that page and joins its run: a 1000 px image on the
// second page with small images of the first drawn over it, in turns, is
// one call, and the copies draw their own pixels.
TEST(SceneAtlas, SmallImagesJoinTheRunOfAnotherPageThroughACopy) {
    const ScratchDir scratch("vesmire_copy");
    const fs::path& dir = scratch.path;
    SmallWindow sw;
    std::string skip;
    if (!sw.open(64, 32, dir, &skip)) GTEST_SKIP() << skip;
    sw.r->set_run_pages(1);  // as on a software rasteriser
    auto image = [&](int n, const std::string& name, int side, std::array<std::uint8_t, 3> c) {
        std::vector<std::uint8_t> img(static_cast<std::size_t>(side) * side * 4, 255);
        for (std::size_t i = 0; i < img.size(); i += 4)
            img[i] = c[0], img[i + 1] = c[1], img[i + 2] = c[2];
        std::string error;
        ASSERT_TRUE(eng::sdl::write_png((dir / (name + ".png")).string(), img, side, side, &error))
            << error;
        eng::SpriteInfo s;
        s.number = n, s.name = name, s.width = side, s.height = side, s.frames = 1;
        sw.run.assets.define_sprite(s);
    };
    image(1, "spr_dot", 8, {255, 0, 0});
    for (int i = 0; i < 5; ++i) image(10 + i, "spr_big" + std::to_string(i), 1000, {0, 255, 0});
    sw.frame([&](eng::Gfx& g) {
        g.draw_sprite(1, 0, -100, -100);
        for (int i = 0; i < 5; ++i) g.draw_sprite(10 + i, 0, -2000, -2000);
    });
    ASSERT_EQ(sw.r->atlas_pages(), 2) << "four on the first page, the fifth on the second";
    sw.frame([](eng::Gfx&) {});
    const int base = sw.r->draw_calls();
    sw.frame([&](eng::Gfx& g) {
        g.draw_sprite(14, 0, -10, -10);
        g.draw_sprite(1, 0, 4, 4);
        g.draw_sprite(14, 0, 30, 0);
        g.draw_sprite(1, 0, 40, 4);
    });
    EXPECT_EQ(sw.r->draw_calls(), base + 1);
    using Px = std::array<int, 3>;
    EXPECT_EQ(sw.pixel(6, 6), (Px{255, 0, 0}));
    EXPECT_EQ(sw.pixel(20, 20), (Px{0, 255, 0}));
    EXPECT_EQ(sw.pixel(35, 6), (Px{0, 255, 0}));
    EXPECT_EQ(sw.pixel(43, 8), (Px{255, 0, 0}));
}

// Solid images of one colour each, for the packing tests.
struct SolidImages {
    const fs::path& dir;
    eng::Runtime& run;
    void add(int n, int w, int h, std::array<std::uint8_t, 3> c) {
        std::vector<std::uint8_t> img(static_cast<std::size_t>(w) * h * 4, 255);
        for (std::size_t i = 0; i < img.size(); i += 4)
            img[i] = c[0], img[i + 1] = c[1], img[i + 2] = c[2];
        const std::string name = "spr_solid" + std::to_string(n);
        std::string error;
        ASSERT_TRUE(eng::sdl::write_png((dir / (name + ".png")).string(), img, w, h, &error))
            << error;
        eng::SpriteInfo s;
        s.number = n, s.name = name, s.width = w, s.height = h, s.frames = 1;
        run.assets.define_sprite(s);
    }
};

std::array<std::uint8_t, 3> colour_of(int i) {
    return {static_cast<std::uint8_t>(40 + i * 3), static_cast<std::uint8_t>(250 - i * 3),
            static_cast<std::uint8_t>(i % 2 == 0 ? 60 : 200)};
}

// An image goes into the free place that reaches least far down, beside a
// taller one where it fits, not below it: a 1500 px tall image and sixty
// small ones share the first page, and each draws its own pixels to its
// corners (no image is laid over another on the page).
TEST(SceneAtlas, SmallImagesFillThePlaceBesideATallOne) {
    const ScratchDir scratch("vesmire_pack");
    SmallWindow sw;
    std::string skip;
    if (!sw.open(256, 128, scratch.path, &skip)) GTEST_SKIP() << skip;
    SolidImages images{scratch.path, sw.run};
    images.add(100, 250, 1500, colour_of(0));
    for (int i = 1; i <= 60; ++i) images.add(100 + i, 200, 100, colour_of(i));
    sw.frame([&](eng::Gfx& g) {
        for (int i = 0; i <= 60; ++i) g.draw_sprite(100 + i, 0, -3000, -3000);
    });
    EXPECT_EQ(sw.r->atlas_pages(), 1);
    for (int i = 0; i <= 60; ++i) {
        sw.frame([&](eng::Gfx& g) { g.draw_sprite(100 + i, 0, 0, 0); });
        const auto c = colour_of(i);
        const std::array<int, 3> want{c[0], c[1], c[2]};
        const int w = i == 0 ? 250 : 200, h = i == 0 ? 128 : 100;
        for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_EQ(sw.pixel(x, y), want) << "image " << i << " at " << x << ", " << y;
    }
}

// Art past the first page goes on strips of the rows it needs, each image
// drawing its own pixels; the room's texture flush keeps only the first
// page, emptied, and what is drawn next is packed there again.
TEST(SceneAtlas, ArtPastTheFirstPageTakesAStripAndAFlushKeepsTheFirstPage) {
    const ScratchDir scratch("vesmire_strip");
    SmallWindow sw;
    std::string skip;
    if (!sw.open(64, 32, scratch.path, &skip)) GTEST_SKIP() << skip;
    SolidImages images{scratch.path, sw.run};
    for (int i = 0; i < 4; ++i) images.add(10 + i, 1000, 1000, colour_of(i));
    images.add(14, 300, 200, colour_of(4));
    images.add(15, 300, 300, colour_of(5));
    using Px = std::array<int, 3>;
    auto drawn = [&](int sprite) {
        sw.frame([&](eng::Gfx& g) { g.draw_sprite(sprite, 0, 0, 0); });
        return sw.pixel(20, 20);
    };
    auto want = [](int i) { return Px{colour_of(i)[0], colour_of(i)[1], colour_of(i)[2]}; };
    constexpr long kFirst = 2048L * 2048;
    struct Step {
        int sprite;
        int pages;
        long texels;
    };
    for (const Step& step : {Step{10, 1, kFirst},
                             {11, 1, kFirst},
                             {12, 1, kFirst},
                             {13, 1, kFirst},
                             {14, 2, kFirst + 2048L * 256},
                             {15, 3, kFirst + 2048L * 256 + 2048L * 512}}) {
        EXPECT_EQ(drawn(step.sprite), want(step.sprite - 10)) << "sprite " << step.sprite;
        EXPECT_EQ(sw.r->atlas_pages(), step.pages) << "sprite " << step.sprite;
        EXPECT_EQ(sw.r->atlas_texels(), step.texels) << "sprite " << step.sprite;
    }
    sw.frame([](eng::Gfx& g) { g.flush_textures(); });
    EXPECT_EQ(sw.r->atlas_pages(), 1);
    EXPECT_EQ(sw.r->atlas_texels(), kFirst);
    EXPECT_EQ(drawn(15), want(5)) << "packed again where an image of the last room lay";
    sw.frame([](eng::Gfx& g) {
        g.set_colour(eng::kWhite);
        g.draw_rectangle(0, 0, 63, 31, false);
    });
    EXPECT_EQ(sw.pixel(20, 20), (Px{255, 255, 255})) << "the white block stays";
}

}  // namespace

namespace {

using Rgba = std::vector<std::uint8_t>;

// The window's pixels inside x0 .. x1, y0 .. y1.
Rgba window_part(eng::sdl::GlRenderer& r, int x0, int y0, int x1, int y1) {
    int w = 0, h = 0;
    const auto px = r.read_window(&w, &h);
    Rgba part;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int i = 0; i < 4; ++i)
                part.push_back(px[(static_cast<std::size_t>(y) * w + x) * 4 + i]);
    return part;
}

// A small window with font 0, the Latin set at 16 px.
bool open_with_font(SmallWindow& sw, int w, int h, std::string* skip) {
    if (!sw.open(w, h, "/nonexistent", skip)) return false;
    eng::FontInfo f;
    f.number = 0, f.name = "FONT_12", f.size = 16;
    sw.run.assets.define_font(f);
    return true;
}

// Quads and triangles of one page and state drawn one after another share
// one batch and one call, and each draws as it does alone.
TEST(SceneRuns, QuadsAndTrianglesInOneRunDrawAsEachAlone) {
    SmallWindow sw;
    std::string skip;
    if (!open_with_font(sw, 96, 32, &skip)) GTEST_SKIP() << skip;
    const std::array<std::function<void(eng::Gfx&)>, 3> pieces{
        [](eng::Gfx& g) { g.draw_text(2, 4, "Ab"); },
        [](eng::Gfx& g) { g.draw_circle(44, 14, 9, false); },
        [](eng::Gfx& g) { g.draw_text(66, 4, "Cd"); }};
    auto setup = [](eng::Gfx& g) {
        g.set_font(0);
        g.set_colour(eng::make_colour(250, 200, 40));
    };
    std::array<Rgba, 3> alone;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        sw.frame([&](eng::Gfx& g) {
            setup(g);
            pieces[i](g);
        });
        alone[i] =
            window_part(*sw.r, static_cast<int>(i) * 32, 0, static_cast<int>(i) * 32 + 32, 32);
    }
    sw.frame([](eng::Gfx&) {});
    const int base = sw.r->draw_calls();
    // Twice over: the second time the texts draw from their line images.
    for (int pass = 0; pass < 3; ++pass) {
        sw.frame([&](eng::Gfx& g) {
            setup(g);
            for (const auto& piece : pieces) piece(g);
        });
        EXPECT_EQ(sw.r->draw_calls(), base + 1);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(
                window_part(*sw.r, static_cast<int>(i) * 32, 0, static_cast<int>(i) * 32 + 32, 32),
                alone[i])
                << "piece " << i << ", frame " << pass;
    }
}

// A line drawn the same two frames running is drawn from one image of its
// own, with the pixels its glyphs drew; a line that changes every frame, or
// that sits off whole pixels, keeps its glyphs. An image not drawn for a
// while is let go, and the texture flush lets all of them go.
TEST(SceneText, SteadyLinesDrawFromImagesOfTheirOwnWithTheirGlyphsPixels) {
    SmallWindow sw;
    std::string skip;
    if (!open_with_font(sw, 200, 48, &skip)) GTEST_SKIP() << skip;
    int frame = 0;
    auto draw = [&](bool steady, bool changing, bool halfway) {
        sw.frame([&](eng::Gfx& g) {
            g.set_font(0);
            g.set_colour(eng::kWhite);
            if (steady) g.draw_text(3, 2, "Gold 1500, HP 320/320");
            if (changing) g.draw_text(3, 18, "Time " + std::to_string(frame));
            if (halfway) g.draw_text(120.5, 18, "Half way");
        });
        ++frame;
    };
    draw(true, true, true);
    const Rgba glyphs = window_part(*sw.r, 0, 0, 200, 16);
    EXPECT_EQ(sw.r->line_images(), 0) << "seen once";
    draw(true, true, true);
    EXPECT_EQ(sw.r->line_images(), 1);
    draw(true, true, true);
    EXPECT_EQ(sw.r->line_images(), 1) << "only the steady line, once";
    EXPECT_EQ(window_part(*sw.r, 0, 0, 200, 16), glyphs);

    for (int i = 0; i < 140; ++i) draw(false, false, false);
    EXPECT_EQ(sw.r->line_images(), 0) << "not drawn for a while";
    draw(true, false, false);
    draw(true, false, false);
    EXPECT_EQ(sw.r->line_images(), 1) << "made again";
    EXPECT_EQ(window_part(*sw.r, 0, 0, 200, 16), glyphs);

    sw.run.gfx.flush_textures();
    draw(false, false, false);
    EXPECT_EQ(sw.r->line_images(), 0);
}

}  // namespace
