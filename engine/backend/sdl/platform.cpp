#include "engine/backend/sdl/platform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "engine/backend/sdl/audio_output.h"
#include "engine/backend/sdl/input_map.h"
#include "engine/backend/sdl/os_services.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/core/log.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runtime.h"

namespace eng::sdl {

bool init_sdl(std::string* error) {
    static bool done = false;
    if (done) return true;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Touches stay touches and the mouse stays the mouse; device 0 merges them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The video start opens the window system's input method, which reads the
    // locale's whole compose table (thousands of sequences, a tenth of the
    // window's start-up). The game's one typed entry takes digits, which
    // compose nothing: the table is left empty unless the player names one.
    const bool compose_named = std::getenv("XCOMPOSEFILE") != nullptr;
    if (!compose_named) ::setenv("XCOMPOSEFILE", "/dev/null", 0);
    // Controllers and sound start after the window's first frame (the
    // frontend's start_after_first_frame): the first picture waits for neither.
    const int started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!compose_named) ::unsetenv("XCOMPOSEFILE");
    if (started != 0) {
        *error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        *error = std::string("no text: ") + TTF_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    done = true;
    return true;
}

GlWindow::~GlWindow() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool GlWindow::open(const WindowOptions& o, std::string* error) {
    const char* env = std::getenv("VESMIRE_GL");
    const bool gles_first = o.prefer_gles || (env != nullptr && std::string(env) == "gles");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    std::string why;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool es = (attempt == 0) == gles_first;
        SDL_GL_ResetAttributes();
        // An ES request needs the profile and both version numbers, or GLX
        // refuses the frame buffer configuration.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        window_ = SDL_CreateWindow("Vesmire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.w,
                                   o.h, flags);
        if (window_ == nullptr) {
            why = SDL_GetError();
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_ != nullptr) {
            gles_ = es;
            SDL_GL_MakeCurrent(window_, context_);
            if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
            return true;
        }
        why = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    *error = "no OpenGL context: " + why;
    return false;
}

void GlWindow::drawable_size(int* w, int* h) const {
    SDL_GL_GetDrawableSize(window_, w, h);
}

void GlWindow::toggle_fullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool write_png(const std::string& file, const std::vector<std::uint8_t>& rgba, int w, int h,
               std::string* error) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * h * 4) {
        *error = "no image to write";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), w,
                                                        h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (s == nullptr) {
        *error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) *error = "cannot write " + file + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

namespace {

constexpr std::uint64_t kFrameMicros = 16667;

class SdlFrontend final : public Frontend {
  public:
    explicit SdlFrontend(EscapeKey escape) { feeder_.set_escape(escape); }
    ~SdlFrontend() override {
        if (run_ != nullptr) {
            run_->os.set_services(nullptr);
            run_->audio.set_output(nullptr);
            run_->gfx.set_backend(run_->recorder);
        }
        feeder_.close_all();
        audio_.reset();
        renderer_.reset();
    }

    bool open(Runtime& run, const PlatformOptions& o, std::string* error) override {
        if (!init_sdl(error)) return false;
        // Without a display SDL falls back to a driver that shows nothing: a
        // window run would go on unseen for ever. Only asked for, it runs.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver != nullptr ? driver : "";
        if ((name == "offscreen" || name == "dummy") &&
            SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
            *error = "no display (only SDL's " + name +
                     " video driver started; set SDL_VIDEODRIVER=" + name +
                     " to run on it, or use --headless)";
            return false;
        }
        if (!window_.open(WindowOptions{}, error)) return false;
        renderer_ = std::make_unique<GlRenderer>(run.assets, run.gfx.display(), run.fs.asset_dir(),
                                                 run.fs.asset_dir() / "fonts");
        if (!renderer_->init(window_.gles(), error)) return false;
        run.gfx.set_backend(*renderer_);
        run_ = &run;
        os_ = std::make_unique<SdlOs>(window_.window(), feeder_, run.os.settings().links);
        os_->set_entry({[this](const EntryPicture& p) { show_entry(p); }, {}},
                       [&run] { run.os.request_quit(); });
        run.os.set_services(os_.get());
        // A window runs on the real calendar: the start-up seeds the game's
        // generator from the date, so a fixed date would replay every session.
        run.os.settings().start_time = from_unix_seconds(static_cast<std::int64_t>(
            std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
        feeder_.set_background_hook([&run] { run.entering_background(); });
        if (!o.screenshot.empty() && o.frames) shot_frame_ = *o.frames;
        last_ = SDL_GetPerformanceCounter();
        update_size();
        return true;
    }

    bool before_frame(Runtime& run) override {
        if (!first_ && !started_late_) start_after_first_frame(run);
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) open = false;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
                window_.toggle_fullscreen();
            if (e.type == SDL_RENDER_DEVICE_RESET) renderer_->lose_all_targets();
            feeder_.feed(e, run.input);
        }
        update_size();
        const DisplaySettings& d = run.gfx.display();
        if (d.resets != resets_seen_) {
            // A display reset asks for vertical sync on or off; anti-aliasing
            // is not offered (the capability stays 0), so there is nothing more to redo.
            resets_seen_ = d.resets;
            SDL_GL_SetSwapInterval(d.vsync ? 1 : 0);
        }
        // The time spent in a modal box or entry is not the game's: the frame
        // that opened it measures only its own work, so nothing jumps after it.
        last_ += os_->modal_ticks() - modal_seen_;
        modal_seen_ = os_->modal_ticks();
        const std::uint64_t now = SDL_GetPerformanceCounter();
        std::uint64_t micros = (now - last_) * 1000000 / SDL_GetPerformanceFrequency();
        if (!first_ && micros < kFrameMicros) {
            // No vertical sync to wait for: hold the frame rate the game is made for.
            // The first frame follows the start-up, not a frame: it goes at once.
            SDL_Delay(static_cast<Uint32>((kFrameMicros - micros) / 1000));
            micros =
                (SDL_GetPerformanceCounter() - last_) * 1000000 / SDL_GetPerformanceFrequency();
        }
        last_ = SDL_GetPerformanceCounter();
        run.os.script_frame_micros({first_ ? kFrameMicros : micros});
        first_ = false;
        return open;
    }

    void after_frame(Runtime& run) override {
        if (run.gfx.display().debug_overlay)
            renderer_->set_overlay_text("fps " + std::to_string(run.fps()) + "  real " +
                                        std::to_string(static_cast<int>(run.fps_real())) +
                                        "  draws " + std::to_string(renderer_->draw_calls()));
        if (!renderer_->end_frame()) return;  // drawing off: the last image stays
        if (shot_frame_ >= 0 && run.frame_count() == shot_frame_)
            shot_ = renderer_->read_window(&shot_w_, &shot_h_);
        window_.swap();
    }

    bool screenshot(const std::string& file, std::string* error) override {
        if (shot_.empty()) {
            *error = "no frame was drawn";
            return false;
        }
        return write_png(file, shot_, shot_w_, shot_h_, error);
    }

  private:
    // What the first picture does not need starts once it is shown: the
    // gamepads (their mappings) and the sound device. A sound the first frame
    // started sounds from there (Audio::set_output).
    void start_after_first_frame(Runtime& run) {
        started_late_ = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            log_debug(std::string("gamepads: ") + SDL_GetError());
        for (const auto& dir : {run.fs.data_dir(), run.fs.asset_dir()}) {
            const auto db = dir / "gamecontrollerdb.txt";
            std::error_code ec;
            if (std::filesystem::exists(db, ec) &&
                SDL_GameControllerAddMappingsFromFile(db.string().c_str()) < 0)
                log_debug("gamepads: cannot read " + db.string() + ": " + SDL_GetError());
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            audio_ = std::make_unique<SdlAudioOutput>(run.assets, run.fs.asset_dir(),
                                                      run.audio.channels());
            std::string why;
            if (audio_->open(&why))
                run.audio.set_output(audio_.get());
            else
                log_debug("audio: " + why + "; the game runs silent");
        } else {
            log_debug(std::string("audio: ") + SDL_GetError() + "; the game runs silent");
        }
    }

    // The number entry over the window's last picture; nothing while the
    // window is minimised (a swap there may wait for ever).
    void show_entry(const EntryPicture& p) {
        if ((SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_MINIMIZED) != 0) return;
        int w = 0, h = 0;
        window_.drawable_size(&w, &h);
        renderer_->set_window_size(w, h);
        draw_entry(*renderer_, w, h, p);
        window_.swap();
    }

    void update_size() {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_.window(), &w, &h);
        window_.drawable_size(&dw, &dh);
        renderer_->set_window_size(dw, dh);
        feeder_.set_display_size(dw, dh);
        if (run_ != nullptr) {
            run_->os.settings().display = {dw, dh};
            run_->os.settings().window = {dw, dh};
        }
    }

    GlWindow window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<SdlAudioOutput> audio_;
    InputFeeder feeder_;
    std::unique_ptr<SdlOs> os_;
    Runtime* run_ = nullptr;
    std::uint64_t last_ = 0;
    std::uint64_t modal_seen_ = 0;
    bool first_ = true;
    bool started_late_ = false;
    int resets_seen_ = 0;
    std::int64_t shot_frame_ = -1;
    std::vector<std::uint8_t> shot_;
    int shot_w_ = 0, shot_h_ = 0;
};

}  // namespace

std::unique_ptr<Frontend> make_frontend() {
    return std::make_unique<SdlFrontend>(EscapeKey::back);
}

std::unique_ptr<Frontend> make_developer_frontend() {
    return std::make_unique<SdlFrontend>(EscapeKey::own);
}

}  // namespace eng::sdl
