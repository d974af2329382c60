// A busy frame: 2,000 turned, scaled, half-transparent sprites of 40 images
// with 4 frames each and 200 lines of text, drawn per frame. Reports frames
// per second and the draw calls one frame costs. Needs a display (Xvfb with
// Mesa's software GL will do):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_sdl_renderer
//
// BM_BusyFrameOffscreen draws it with the game's renderer into a render
// target. The two BM_BusyFrameInTheWindow runs draw it into one 1280 x 720
// window, first with the game's renderer, then with SDL's own SDL_Renderer
// (its OpenGL driver with batching and linear filtering, the sprites on one
// texture and the glyphs on another, cached as the game's renderer caches
// them), each frame shown and waited
// for, so their times are the ratio side by side.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr int kSprites = 40, kFrames = 4, kDraws = 2000, kLines = 200;
constexpr int kWinW = 1280, kWinH = 720;

int sprite_width(int i) {
    return 24 + i % 3 * 8;
}
constexpr int kSpriteH = 32, kOriginX = 12, kOriginY = 16;

// Where the i-th sprite of a frame goes, how it is scaled and turned.
struct Draw {
    int sprite, frame;
    double x, y, xscale, angle;
};
Draw draw_at(int i, std::int64_t frames) {
    return {i % kSprites,
            static_cast<int>((i + frames) % kFrames),
            static_cast<double>((i * 37) % kWinW),
            static_cast<double>((i * 91) % kWinH),
            1 + (i % 3) * 0.25,
            static_cast<double>((i * 7) % 360)};
}
std::string line_text(int i) {
    return "Line " + std::to_string(i) + ": gold 1500, HP 320/320";
}

void define_scene(eng::Runtime& run) {
    for (int i = 0; i < kSprites; ++i) {
        eng::SpriteInfo s;
        s.number = i, s.name = "spr_bench_" + std::to_string(i), s.width = sprite_width(i),
        s.height = kSpriteH;
        s.frames = kFrames, s.xorigin = kOriginX, s.yorigin = kOriginY;
        run.assets.define_sprite(s);
    }
    eng::FontInfo f;
    f.number = 0, f.name = "FONT_12", f.size = 16;
    run.assets.define_font(f);
}

// The game's renderer draws one busy frame through the draw interface.
void draw_busy_frame(eng::Gfx& g, std::int64_t frames, int width) {
    for (int i = 0; i < kDraws; ++i) {
        const Draw d = draw_at(i, frames);
        g.draw_sprite_ext(d.sprite, d.frame, d.x, d.y, d.xscale, 1, d.angle, eng::kWhite, 0.8);
    }
    g.set_font(0);
    for (int i = 0; i < kLines; ++i) g.draw_text((i % 4) * (width / 4), (i / 4) * 14, line_text(i));
}

void BM_BusyFrameOffscreen(benchmark::State& state) {
    std::string error;
    if (!eng::sdl::init_sdl(&error)) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 320, wo.h = 200, wo.hidden = true;
    if (!window.open(wo, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Runtime run;
    define_scene(run);
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR);
    if (!r.init(window.gles(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    r.set_window_size(320, 200);
    eng::Gfx& g = run.gfx;
    g.set_backend(r);
    const int target = g.target_create(kWinW, kWinH);
    std::int64_t frames = 0;
    for (auto _ : state) {
        r.begin_frame();
        eng::DrawCmd gui;
        gui.op = eng::DrawOp::pass_gui;
        gui.x2 = 320, gui.y2 = 200;
        g.begin_pass(gui);
        g.set_target(target);
        g.clear(eng::kBlack);
        draw_busy_frame(g, frames, kWinW);
        g.reset_target();
        r.end_frame();
        r.finish();
        ++frames;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls_per_frame"] = r.draw_calls();
    g.set_backend(run.recorder);
}
BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window both renderers draw into, opened once, with the game's GL
// context; SDL_Renderer makes its own context on the same window.
struct SharedWindow {
    eng::sdl::GlWindow window;
    SDL_GLContext game_context = nullptr;
    std::string error;
    bool open = false;
};
SharedWindow& shared_window() {
    static SharedWindow s;
    static const bool tried = [] {
        if (!eng::sdl::init_sdl(&s.error)) return true;
        eng::sdl::WindowOptions wo;
        wo.w = kWinW, wo.h = kWinH;
        wo.prefer_gles = false;
        s.open = s.window.open(wo, &s.error);
        s.game_context = SDL_GL_GetCurrentContext();
        return true;
    }();
    (void)tried;
    return s;
}

void BM_BusyFrameInTheWindow_GameRenderer(benchmark::State& state) {
    SharedWindow& w = shared_window();
    if (!w.open) {
        state.SkipWithError(("no window: " + w.error).c_str());
        return;
    }
    SDL_GL_MakeCurrent(w.window.window(), w.game_context);
    std::string error;
    eng::Runtime run;
    define_scene(run);
    run.gfx.set_app_surface_enabled(false);
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR);
    if (!r.init(w.window.gles(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int dw = 0, dh = 0;
    w.window.drawable_size(&dw, &dh);
    r.set_window_size(dw, dh);
    eng::Gfx& g = run.gfx;
    g.set_backend(r);
    g.set_gui_size(kWinW, kWinH);
    std::int64_t frames = 0;
    for (auto _ : state) {
        r.begin_frame();
        eng::DrawCmd gui;
        gui.op = eng::DrawOp::pass_gui;
        gui.x2 = kWinW, gui.y2 = kWinH;
        g.begin_pass(gui);
        draw_busy_frame(g, frames, kWinW);
        r.end_frame();
        w.window.swap();
        r.finish();
        ++frames;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls_per_frame"] = r.draw_calls();
    g.set_backend(run.recorder);
}
BENCHMARK(BM_BusyFrameInTheWindow_GameRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The same frame through SDL_Renderer: every sprite frame on one texture, a
// tinted box with a dark outline as the game's placeholders are; the font's
// printable ASCII glyphs on another, each drawn with its advance.
void BM_BusyFrameInTheWindow_SdlRenderer(benchmark::State& state) {
    SharedWindow& w = shared_window();
    if (!w.open) {
        state.SkipWithError(("no window: " + w.error).c_str());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game's renderer filters
    SDL_Renderer* ren = SDL_CreateRenderer(w.window.window(), -1, SDL_RENDERER_ACCELERATED);
    if (ren == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // Sprites: frame f of sprite i at column f, row i, 32 px apart.
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, kFrames * 33, kSprites * 33, 32,
                                                    SDL_PIXELFORMAT_ABGR8888));
    std::vector<std::array<SDL_Rect, kFrames>> frames_at(kSprites);
    for (int i = 0; i < kSprites; ++i)
        for (int f = 0; f < kFrames; ++f) {
            SDL_Rect r{f * 33, i * 33, sprite_width(i), kSpriteH};
            const auto n = static_cast<unsigned>(i) * 2654435761u;
            const Uint8 cr = static_cast<Uint8>(80 + (n >> 8) % 150),
                        cg = static_cast<Uint8>(80 + (n >> 16) % 150),
                        cb = static_cast<Uint8>(80 + (n >> 24) % 150);
            SDL_FillRect(sheet.get(), &r, SDL_MapRGBA(sheet->format, cr / 3, cg / 3, cb / 3, 255));
            SDL_Rect inner{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
            SDL_FillRect(sheet.get(), &inner, SDL_MapRGBA(sheet->format, cr, cg, cb, 170));
            frames_at[static_cast<std::size_t>(i)][static_cast<std::size_t>(f)] = r;
        }
    TexturePtr sprites(SDL_CreateTextureFromSurface(ren, sheet.get()));
    SDL_SetTextureBlendMode(sprites.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(sprites.get(), static_cast<Uint8>(0.8 * 255 + 0.5));
    // Glyphs of code points 32..126 in a row.
    const std::string font_file =
        std::string(VESMIRE_FONT_DIR) + "/" + eng::sdl::text_set_file(eng::sdl::TextSet::latin);
    TTF_Font* font = TTF_OpenFont(font_file.c_str(), 16);
    if (font == nullptr) {
        SDL_DestroyRenderer(ren);
        state.SkipWithError(("no font: " + font_file).c_str());
        return;
    }
    struct Glyph {
        SDL_Rect at{};
        int advance = 0;
    };
    std::array<Glyph, 128> glyphs{};
    SurfacePtr glyph_sheet(
        SDL_CreateRGBSurfaceWithFormat(0, 95 * 24, 32, 32, SDL_PIXELFORMAT_ABGR8888));
    SDL_FillRect(glyph_sheet.get(), nullptr, 0);
    for (int c = 32; c < 127; ++c) {
        Glyph& gl = glyphs[static_cast<std::size_t>(c)];
        int minx = 0, maxx = 0, miny = 0, maxy = 0;
        TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &gl.advance);
        SurfacePtr img(
            TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255}));
        if (!img || c == ' ') continue;
        gl.at = SDL_Rect{(c - 32) * 24, 0, std::min(img->w, 24), std::min(img->h, 32)};
        SDL_SetSurfaceBlendMode(img.get(), SDL_BLENDMODE_NONE);
        SDL_Rect to = gl.at;
        SDL_BlitSurface(img.get(), nullptr, glyph_sheet.get(), &to);
    }
    TTF_CloseFont(font);
    TexturePtr text(SDL_CreateTextureFromSurface(ren, glyph_sheet.get()));
    SDL_SetTextureBlendMode(text.get(), SDL_BLENDMODE_BLEND);
    auto gl_finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    std::int64_t frames = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
        SDL_RenderClear(ren);
        for (int i = 0; i < kDraws; ++i) {
            const Draw d = draw_at(i, frames);
            const SDL_Rect& src =
                frames_at[static_cast<std::size_t>(d.sprite)][static_cast<std::size_t>(d.frame)];
            const float xs = static_cast<float>(d.xscale);
            const SDL_FRect dst{static_cast<float>(d.x) - kOriginX * xs,
                                static_cast<float>(d.y) - kOriginY, src.w * xs,
                                static_cast<float>(src.h)};
            const SDL_FPoint centre{kOriginX * xs, kOriginY};
            // SDL turns clockwise, the game counter-clockwise.
            SDL_RenderCopyExF(ren, sprites.get(), &src, &dst, -d.angle, &centre, SDL_FLIP_NONE);
        }
        for (int i = 0; i < kLines; ++i) {
            float pen = static_cast<float>((i % 4) * (kWinW / 4));
            const float y = static_cast<float>((i / 4) * 14);
            for (char ch : line_text(i)) {
                const Glyph& gl = glyphs[static_cast<std::size_t>(ch) & 127];
                if (gl.at.w > 0) {
                    const SDL_FRect dst{pen, y, static_cast<float>(gl.at.w),
                                        static_cast<float>(gl.at.h)};
                    SDL_RenderCopyF(ren, text.get(), &gl.at, &dst);
                }
                pen += static_cast<float>(gl.advance);
            }
        }
        SDL_RenderPresent(ren);
        if (gl_finish != nullptr) gl_finish();
        ++frames;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    text.reset();
    sprites.reset();
    SDL_DestroyRenderer(ren);
    SDL_GL_MakeCurrent(w.window.window(), w.game_context);
}
BENCHMARK(BM_BusyFrameInTheWindow_SdlRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
