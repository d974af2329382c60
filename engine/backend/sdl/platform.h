#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/program.h"

namespace eng::sdl {

// Starts the SDL subsystems the backend uses (video, events, controllers,
// text, images) once per process; false with one line in *error when no
// display can be had.
bool init_sdl(std::string* error);

struct WindowOptions {
    int w = 1280, h = 720;
    bool hidden = false;
    // Desktop GL 2.1 first, else OpenGL ES 2.0; VESMIRE_GL=gles asks for ES
    // first (the phone's kind of context, on a desktop).
    bool prefer_gles = false;
};

// A landscape, resizable window with a GL context made current.
class GlWindow final {
  public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool open(const WindowOptions& o, std::string* error);
    SDL_Window* window() const { return window_; }
    bool gles() const { return gles_; }
    void drawable_size(int* w, int* h) const;
    void swap() { SDL_GL_SwapWindow(window_); }
    void toggle_fullscreen();

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool gles_ = false;
};

// RGBA rows, top row first, as a PNG file.
bool write_png(const std::string& file, const std::vector<std::uint8_t>& rgba, int w, int h,
               std::string* error);

// The window backend for run_program: SDL window and events, the GL renderer,
// SDL_mixer sound, F11 for full screen. Its data folder is the program's
// (options.h), the same as a headless run's.
std::unique_ptr<Frontend> make_frontend();
// The same for a developer build: Escape is its own key (EscapeKey::own).
std::unique_ptr<Frontend> make_developer_frontend();

}  // namespace eng::sdl
