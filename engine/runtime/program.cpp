#include "engine/runtime/program.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/input/input.h"
#include "engine/io/fs.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runtime.h"

namespace eng {
namespace {

// Messages may quote a file name or a line of a script: printed escaped.
int refuse(std::FILE* err, const std::string& message, int code = kExitBadCommandLine) {
    std::fprintf(err, "vesmire: %s\n", str::escaped(message).c_str());
    return code;
}

// The game's data-losing failures go where this run's errors go, and back
// to the process's standard error once the run is over.
struct ErrorStreamFor final {
    explicit ErrorStreamFor(std::FILE* err) { set_log_error_stream(err); }
    ~ErrorStreamFor() { set_log_error_stream(nullptr); }
    ErrorStreamFor(const ErrorStreamFor&) = delete;
    ErrorStreamFor& operator=(const ErrorStreamFor&) = delete;
};

// SIGINT and SIGTERM end the run as closing the window does: after the frame
// under way, with everything the end of a run does and exit code 0.
volatile std::sig_atomic_t stop_signal = 0;
extern "C" void on_stop_signal(int signal) {
    stop_signal = signal;
}

struct StopSignals final {
    StopSignals() {
        stop_signal = 0;
        struct sigaction a {};
        a.sa_handler = on_stop_signal;
        sigemptyset(&a.sa_mask);
        sigaction(SIGINT, &a, &old_int);
        sigaction(SIGTERM, &a, &old_term);
    }
    ~StopSignals() {
        sigaction(SIGINT, &old_int, nullptr);
        sigaction(SIGTERM, &old_term, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    struct sigaction old_int {};
    struct sigaction old_term {};
};

std::filesystem::path asset_dir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return exe.parent_path() / "assets";
}

}  // namespace

int run_program(const std::vector<std::string>& args,
                const std::function<void(Runtime&)>& game_register, std::FILE* out,
                std::FILE* err) {
    return run_program(args, game_register, FrontendFactory{}, GameInfo{}, out, err);
}

int run_program(const std::vector<std::string>& args,
                const std::function<void(Runtime&)>& game_register,
                const FrontendFactory& make_frontend, std::FILE* out, std::FILE* err) {
    return run_program(args, game_register, make_frontend, GameInfo{}, out, err);
}

int run_program(const std::vector<std::string>& args,
                const std::function<void(Runtime&)>& game_register,
                const FrontendFactory& make_frontend, const GameInfo& game, std::FILE* out,
                std::FILE* err) {
    const auto started = std::chrono::steady_clock::now();
    const ParsedOptions parsed = parse_platform_options(args, system_environment(), game);
    if (!parsed.options) return refuse(err, parsed.error);
    PlatformOptions o = *parsed.options;
    if (o.help) {
        std::fputs(help_text(game).c_str(), out);
        return kExitOk;
    }
    if (o.version) {
        std::fprintf(out, "vesmire %s\n",
                     game.version.empty() ? "(unknown version)" : game.version.c_str());
        return kExitOk;
    }
    for (const std::string& w : parsed.warnings)
        std::fprintf(err, "vesmire: %s\n", str::escaped(w).c_str());
    std::unique_ptr<Frontend> frontend;
    if (!o.headless && make_frontend) frontend = make_frontend();
    if (!o.screenshot.empty()) {
        if (!o.frames) return refuse(err, "--screenshot needs --frames");
        if (!frontend) return refuse(err, "--screenshot needs the window backend (no --headless)");
    }

    std::optional<InputScript> script;
    if (!o.input_file.empty()) {
        // Read as the game's own files are: a regular file, of a bounded size.
        std::string why;
        const auto text = read_regular_file(o.input_file, o.input_file, Fs::kReadLimit, &why);
        if (!text) return refuse(err, "--input: " + why);
        std::string error;
        script = InputScript::parse(*text, &error);
        if (!script) return refuse(err, "--input " + o.input_file + ": " + error);
    }

    const std::filesystem::path assets = game.asset_dir.empty() ? asset_dir() : game.asset_dir;
    std::error_code ec;
    if (game.needs_assets && !std::filesystem::is_directory(assets, ec))
        return refuse(err,
                      "the game's assets folder " + assets.string() +
                          " is missing; the installation is broken, install the game again",
                      kExitNoAssets);
    std::filesystem::create_directories(o.data_dir, ec);
    if (ec) return refuse(err, "cannot use the data folder " + o.data_dir + ": " + ec.message());
    // Two programs saving into one folder could tear the save: the second
    // one stops here, and so does a lock file that is no regular file. A
    // folder that cannot be locked at all (no lock support) still runs, with
    // a warning.
    const FolderLock lock(o.data_dir);
    if (lock.state() == FolderLock::State::Busy)
        return refuse(err, lock.error() + "; close it first, or give this one another --data-dir",
                      kExitFolderInUse);
    if (lock.state() == FolderLock::State::Refused)
        return refuse(err, "cannot lock the data folder: " + lock.error(), kExitFolderInUse);
    if (lock.state() == FolderLock::State::Failed)
        std::fprintf(err, "vesmire: %s; running without the lock\n",
                     str::escaped(lock.error()).c_str());

    std::optional<std::int64_t> frames = o.frames;
    if (!o.headless && !frontend) {
        std::fprintf(out, "vesmire: no window backend in this build, running headless\n");
        if (!frames) frames = kFramesWithoutWindow;
    }

    RuntimeOptions ro;
    ro.os.type = o.os;
    ro.os.language = o.language;
    ro.os.config_name = o.config_name;
    ro.data_dir = o.data_dir;
    ro.asset_dir = assets;
    if (o.seed) ro.seed = *o.seed;
    if (o.room) ro.launch = Launch{*o.room, o.character.value_or(-1)};
    Runtime run(ro);
    // The records of sounds and OS calls are for the tests; a program may
    // run for days.
    run.audio.set_recording(false);
    run.os.set_recording(false);
    // Installed before the window opens, so the window library keeps them.
    const StopSignals stop_signals;
    // The frontend holds the runtime's backends: it goes first, on every way out.
    struct CloseFirst {
        std::unique_ptr<Frontend>& f;
        ~CloseFirst() { f.reset(); }
    } close_first{frontend};
    set_log_to_stderr(o.log);
    const ErrorStreamFor errors_to(err);
    if (lock.state() == FolderLock::State::Held) {
        // Only what an earlier run left: a temporary of the last minute may
        // be a save in flight of a copy whose lock file was taken from it.
        const auto before = lock.started() - std::chrono::minutes(1);
        if (const int n = run.fs.remove_stale_temporaries(game.saved_files, before); n > 0)
            log_debug("removed " + std::to_string(n) + " temporary files of interrupted saves");
        if (!run.fs.last_error().empty()) log_debug(run.fs.last_error());
    }
    // The program's fresh seeds come from the clock, or with --seed from its
    // value (the reseeds' own counter still makes each one new), so that a
    // scripted run replays; a Runtime made by a test keeps the counter.
    if (o.seed) {
        run.rng.set_entropy_source([seed = *o.seed] { return seed; });
    } else {
        run.rng.set_entropy_source([] {
            return static_cast<std::uint64_t>(
                std::chrono::system_clock::now().time_since_epoch().count());
        });
    }
    if (frontend) {
        std::string error;
        if (!frontend->open(run, o, &error)) {
            std::fprintf(err, "vesmire: %s\n", error.c_str());
            return kExitNoWindow;
        }
    }
    if (script) run.set_input_script(std::move(*script));
    if (game_register) game_register(run);
    run.start();
    bool shown = false;
    auto one_frame = [&] {
        if (stop_signal != 0) return false;
        if (frontend && !frontend->before_frame(run)) return false;
        run.frame();
        if (frontend) frontend->after_frame(run);
        if (frontend && !shown) {
            // The start-up's one figure a player sees: how long the window stayed empty.
            shown = true;
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - started);
            log_debug("first frame shown " + std::to_string(us.count() / 1000) + "." +
                      std::to_string(us.count() / 100 % 10) +
                      " ms after the program's start (its libraries loaded)");
        }
        return true;
    };
    if (frames) {
        for (std::int64_t i = 0; i < *frames && !run.quit_requested(); ++i)
            if (!one_frame()) break;
    } else {
        while (!run.quit_requested())
            if (!one_frame()) break;
    }
    // The last save on the disk (or its failure told) before the run's
    // messages and exit code are read.
    run.fs.settle();
    log_debug("the run ended after " + std::to_string(run.frame_count()) + " frames");
    // The game's modal messages (a refused start-up) also go to the error
    // stream, one line each: a window showed them as boxes, a headless run
    // has only this.
    for (const std::string& call : run.os.calls())
        if (call.starts_with("message ")) std::fprintf(err, "vesmire: %s\n", call.c_str() + 8);
    std::fflush(out);
    if (run.exit_code() != 0) return run.exit_code();
    if (frontend && !o.screenshot.empty()) {
        std::string error;
        if (!frontend->screenshot(o.screenshot, &error)) {
            std::fprintf(err, "vesmire: --screenshot: %s\n", error.c_str());
            return kExitNoWindow;
        }
    }
    return run.failure_code();
}

}  // namespace eng
