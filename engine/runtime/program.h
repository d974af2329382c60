#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Runtime;
struct PlatformOptions;
struct GameInfo;

// A window backend (the SDL one lives in its own library, so the headless
// engine never links it). The program opens it after the runtime is made and
// before the game registers, so the display size and the backends are in
// place when the game starts.
class Frontend {
  public:
    virtual ~Frontend() = default;
    // False with one line in *error when no window can be had.
    virtual bool open(Runtime& run, const PlatformOptions& options, std::string* error) = 0;
    // Before each frame: events into the input, the OS facts, the frame time.
    // False once the user closed the window.
    virtual bool before_frame(Runtime& run) = 0;
    // After each frame: the frame reaches the display.
    virtual void after_frame(Runtime& run) = 0;
    // The last shown frame as a PNG; false with one line in *error.
    virtual bool screenshot(const std::string& file, std::string* error) = 0;
};
using FrontendFactory = std::function<std::unique_ptr<Frontend>()>;

// The whole program behind main(): reads the platform options (see
// options.h), prints --help or --version, takes the data folder's lock (see
// FolderLock) and removes the temporaries an interrupted save left there,
// makes the runtime, lets the game register its types, assets, timelines and
// rooms, enters the first room and runs frames until the frame count is
// reached, the game quits, the window is closed or SIGINT or SIGTERM arrives
// (the last three end the run alike, with code 0). Answers the exit code: 0 after a run, 2 with a
// one-line message on `err` for an unknown option, a bad value or a data
// folder that cannot be made, 4 when another program holds the data folder,
// 1 when the window backend cannot open or the screenshot cannot be written,
// or the code the game ended with (Runtime::game_end; the game's start-up
// answers 3 on an OS it does not run on). The game's modal messages and its
// data-losing failures (log_error) are printed on `err`, each line starting
// "vesmire: ".
// Without --headless the frontend runs the window; without a frontend the
// program says so on `out` and runs headless, kFramesWithoutWindow frames
// unless --frames says otherwise. --screenshot needs --frames and a frontend.
int run_program(const std::vector<std::string>& args,
                const std::function<void(Runtime&)>& game_register, std::FILE* out = stdout,
                std::FILE* err = stderr);
int run_program(const std::vector<std::string>& args,
                const std::function<void(Runtime&)>& game_register, const FrontendFactory& frontend,
                std::FILE* out = stdout, std::FILE* err = stderr);
int run_program(const std::vector<std::string>& args,
                const std::function<void(Runtime&)>& game_register, const FrontendFactory& frontend,
                const GameInfo& game, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace eng
