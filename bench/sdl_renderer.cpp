// A busy frame: 2,000 turned, scaled, half-transparent sprites of 40 images
// with 4 frames each and 200 lines of text, drawn per frame. Reports frames
// per second and the draw calls one frame costs. Needs a display (Xvfb with
// Mesa's software GL will do):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_sdl_renderer
//
// BM_BusyFrameOffscreen draws it with the game's renderer into a render
// target. BM_BusyFrameInTheWindow draws it into one 1280 x 720 window with
// the game's renderer and with SDL's own SDL_Renderer in turn, each frame
// shown and waited for, and reports both frames' times and their ratio.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_window.h"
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
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = 320, wo.h = 200, wo.hidden = true;
    if (!bench_window::open(state, window, wo)) return;
    std::string error;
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

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The game's renderer on the window's own GL context.
class GameWindowFrame {
  public:
    GameWindowFrame(eng::sdl::GlWindow& w, std::string* error)
        : window_(w),
          context_(SDL_GL_GetCurrentContext()),
          renderer_(run_.assets, run_.gfx.display(), "/nonexistent", VESMIRE_FONT_DIR) {
        define_scene(run_);
        run_.gfx.set_app_surface_enabled(false);
        if (!renderer_.init(w.gles(), error)) return;
        int dw = 0, dh = 0;
        w.drawable_size(&dw, &dh);
        renderer_.set_window_size(dw, dh);
        run_.gfx.set_backend(renderer_);
        run_.gfx.set_gui_size(kWinW, kWinH);
        ok_ = true;
    }
    ~GameWindowFrame() {
        // The renderer frees its GL objects in its own context.
        SDL_GL_MakeCurrent(window_.window(), context_);
        run_.gfx.set_backend(run_.recorder);
    }
    GameWindowFrame(const GameWindowFrame&) = delete;
    GameWindowFrame& operator=(const GameWindowFrame&) = delete;
    bool ok() const { return ok_; }
    int draw_calls() const { return renderer_.draw_calls(); }

    // One frame, shown and waited for.
    void draw(std::int64_t frame) {
        SDL_GL_MakeCurrent(window_.window(), context_);
        renderer_.begin_frame();
        eng::DrawCmd gui;
        gui.op = eng::DrawOp::pass_gui;
        gui.x2 = kWinW, gui.y2 = kWinH;
        run_.gfx.begin_pass(gui);
        draw_busy_frame(run_.gfx, frame, kWinW);
        renderer_.end_frame();
        window_.swap();
        renderer_.finish();
    }

  private:
    eng::sdl::GlWindow& window_;
    SDL_GLContext context_;
    eng::Runtime run_;
    eng::sdl::GlRenderer renderer_;
    bool ok_ = false;
};

// The same frame through SDL_Renderer (its OpenGL driver with batching and
// linear filtering, on a context of its own on the same window): every
// sprite frame on one texture, a tinted box with a dark outline as the
// game's placeholders are; the font's printable ASCII glyphs on another,
// each drawn with its advance, cached as the game's renderer caches them.
class SdlWindowFrame {
  public:
    SdlWindowFrame(eng::sdl::GlWindow& w, std::string* error) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        ren_ = SDL_CreateRenderer(w.window(), -1, SDL_RENDERER_ACCELERATED);
        if (ren_ == nullptr) {
            *error = SDL_GetError();
            return;
        }
        // Sprites: frame f of sprite i at column f, row i, 33 px apart.
        SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, kFrames * 33, kSprites * 33, 32,
                                                        SDL_PIXELFORMAT_ABGR8888));
        for (int i = 0; i < kSprites; ++i)
            for (int f = 0; f < kFrames; ++f) {
                SDL_Rect r{f * 33, i * 33, sprite_width(i), kSpriteH};
                const auto n = static_cast<unsigned>(i) * 2654435761u;
                const Uint8 cr = static_cast<Uint8>(80 + (n >> 8) % 150),
                            cg = static_cast<Uint8>(80 + (n >> 16) % 150),
                            cb = static_cast<Uint8>(80 + (n >> 24) % 150);
                SDL_FillRect(sheet.get(), &r,
                             SDL_MapRGBA(sheet->format, cr / 3, cg / 3, cb / 3, 255));
                SDL_Rect inner{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
                SDL_FillRect(sheet.get(), &inner, SDL_MapRGBA(sheet->format, cr, cg, cb, 170));
                frames_at_[static_cast<std::size_t>(i)][static_cast<std::size_t>(f)] = r;
            }
        sprites_.reset(SDL_CreateTextureFromSurface(ren_, sheet.get()));
        SDL_SetTextureBlendMode(sprites_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(sprites_.get(), static_cast<Uint8>(0.8 * 255 + 0.5));
        // Glyphs of code points 32..126 in a row.
        const std::string font_file =
            std::string(VESMIRE_FONT_DIR) + "/" + eng::sdl::text_set_file(eng::sdl::TextSet::latin);
        TTF_Font* font = TTF_OpenFont(font_file.c_str(), 16);
        if (font == nullptr) {
            *error = "no font: " + font_file;
            return;
        }
        SurfacePtr glyph_sheet(
            SDL_CreateRGBSurfaceWithFormat(0, 95 * 24, 32, 32, SDL_PIXELFORMAT_ABGR8888));
        SDL_FillRect(glyph_sheet.get(), nullptr, 0);
        for (int c = 32; c < 127; ++c) {
            Glyph& g = glyphs_[static_cast<std::size_t>(c)];
            int minx = 0, maxx = 0, miny = 0, maxy = 0;
            TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy,
                               &g.advance);
            SurfacePtr img(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c),
                                                     SDL_Color{255, 255, 255, 255}));
            if (!img || c == ' ') continue;
            g.at = SDL_Rect{(c - 32) * 24, 0, std::min(img->w, 24), std::min(img->h, 32)};
            SDL_SetSurfaceBlendMode(img.get(), SDL_BLENDMODE_NONE);
            SDL_Rect to = g.at;
            SDL_BlitSurface(img.get(), nullptr, glyph_sheet.get(), &to);
        }
        TTF_CloseFont(font);
        text_.reset(SDL_CreateTextureFromSurface(ren_, glyph_sheet.get()));
        SDL_SetTextureBlendMode(text_.get(), SDL_BLENDMODE_BLEND);
        gl_finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        ok_ = sprites_ && text_;
    }
    ~SdlWindowFrame() {
        text_.reset();
        sprites_.reset();
        if (ren_ != nullptr) SDL_DestroyRenderer(ren_);
    }
    SdlWindowFrame(const SdlWindowFrame&) = delete;
    SdlWindowFrame& operator=(const SdlWindowFrame&) = delete;
    bool ok() const { return ok_; }

    // One frame, shown and waited for; SDL makes its own context current.
    void draw(std::int64_t frame) {
        SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
        SDL_RenderClear(ren_);
        for (int i = 0; i < kDraws; ++i) {
            const Draw d = draw_at(i, frame);
            const SDL_Rect& src =
                frames_at_[static_cast<std::size_t>(d.sprite)][static_cast<std::size_t>(d.frame)];
            const float xs = static_cast<float>(d.xscale);
            const SDL_FRect dst{static_cast<float>(d.x) - kOriginX * xs,
                                static_cast<float>(d.y) - kOriginY, src.w * xs,
                                static_cast<float>(src.h)};
            const SDL_FPoint centre{kOriginX * xs, kOriginY};
            // SDL turns clockwise, the game counter-clockwise.
            SDL_RenderCopyExF(ren_, sprites_.get(), &src, &dst, -d.angle, &centre, SDL_FLIP_NONE);
        }
        for (int i = 0; i < kLines; ++i) {
            float pen = static_cast<float>((i % 4) * (kWinW / 4));
            const float y = static_cast<float>((i / 4) * 14);
            for (char ch : line_text(i)) {
                const Glyph& g = glyphs_[static_cast<std::size_t>(ch) & 127];
                if (g.at.w > 0) {
                    const SDL_FRect dst{pen, y, static_cast<float>(g.at.w),
                                        static_cast<float>(g.at.h)};
                    SDL_RenderCopyF(ren_, text_.get(), &g.at, &dst);
                }
                pen += static_cast<float>(g.advance);
            }
        }
        SDL_RenderPresent(ren_);
        if (gl_finish_ != nullptr) gl_finish_();
    }

  private:
    struct Glyph {
        SDL_Rect at{};
        int advance = 0;
    };
    SDL_Renderer* ren_ = nullptr;
    std::array<std::array<SDL_Rect, kFrames>, kSprites> frames_at_{};
    std::array<Glyph, 128> glyphs_{};
    TexturePtr sprites_, text_;
    void (*gl_finish_)() = nullptr;
    bool ok_ = false;
};

// Both renderers in one 1280 x 720 window, a frame of each in turn, so the
// machine's load falls on both alike; the time is the pair's, the counters
// each one's frame and their ratio, in wall time and in the CPU time of this
// (the main) thread, which leaves out the GL driver's own threads.
void BM_BusyFrameInTheWindow_GameRendererBesideSdlRenderer(benchmark::State& state) {
    eng::sdl::GlWindow window;
    eng::sdl::WindowOptions wo;
    wo.w = kWinW, wo.h = kWinH;
    wo.prefer_gles = false;
    if (!bench_window::open(state, window, wo)) return;
    std::string error;
    GameWindowFrame game(window, &error);
    SdlWindowFrame peer(window, &error);
    if (!game.ok() || !peer.ok()) {
        state.SkipWithError(error.c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration game_time{}, peer_time{};
    double game_cpu = 0, peer_cpu = 0;
    const auto thread_cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    };
    std::int64_t frames = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const double c0 = thread_cpu();
        game.draw(frames);
        const Clock::time_point t1 = Clock::now();
        const double c1 = thread_cpu();
        peer.draw(frames);
        game_time += t1 - t0;
        peer_time += Clock::now() - t1;
        game_cpu += c1 - c0;
        peer_cpu += thread_cpu() - c1;
        ++frames;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() /
               static_cast<double>(std::max<std::int64_t>(frames, 1));
    };
    state.counters["game_ms"] = ms(game_time);
    state.counters["sdl_ms"] = ms(peer_time);
    state.counters["game_over_sdl"] = ms(game_time) / ms(peer_time);
    const double n = static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["game_cpu_ms"] = game_cpu / n;
    state.counters["sdl_cpu_ms"] = peer_cpu / n;
    state.counters["game_over_sdl_cpu"] = peer_cpu > 0 ? game_cpu / peer_cpu : 0;
    state.counters["game_draw_calls"] = game.draw_calls();
}
BENCHMARK(BM_BusyFrameInTheWindow_GameRendererBesideSdlRenderer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
