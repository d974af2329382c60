#include "engine/runtime/program.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runtime.h"

namespace eng {
namespace {

constexpr std::int64_t kFramesWithoutBackend = 600;

int refuse(std::FILE* err, const std::string& message) {
    std::fprintf(err, "vesmire: %s\n", message.c_str());
    return 2;
}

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
    return run_program(args, game_register, FrontendFactory{}, out, err);
}

int run_program(const std::vector<std::string>& args,
                const std::function<void(Runtime&)>& game_register,
                const FrontendFactory& make_frontend, std::FILE* out, std::FILE* err) {
    const ParsedOptions parsed = parse_platform_options(args, system_environment());
    if (!parsed.options) return refuse(err, parsed.error);
    PlatformOptions o = *parsed.options;
    std::unique_ptr<Frontend> frontend;
    if (!o.headless && make_frontend) frontend = make_frontend();
    if (!o.screenshot.empty()) {
        if (!o.frames) return refuse(err, "--screenshot needs --frames");
        if (!frontend) return refuse(err, "--screenshot needs the window backend (no --headless)");
    }
    if (frontend && !o.data_dir_given) {
        const std::string dir = frontend->data_dir();
        if (!dir.empty()) o.data_dir = dir;
    }

    std::optional<InputScript> script;
    if (!o.input_file.empty()) {
        // A folder opens like a file and reads as nothing; it is no script.
        std::error_code file_ec;
        std::ifstream in(o.input_file, std::ios::binary);
        if (!in || std::filesystem::is_directory(o.input_file, file_ec))
            return refuse(err, "--input: cannot read " + o.input_file);
        std::stringstream text;
        text << in.rdbuf();
        if (in.bad()) return refuse(err, "--input: cannot read " + o.input_file);
        std::string error;
        script = InputScript::parse(text.str(), &error);
        if (!script) return refuse(err, "--input " + o.input_file + ": " + error);
    }

    std::error_code ec;
    std::filesystem::create_directories(o.data_dir, ec);
    if (ec) return refuse(err, "--data-dir: cannot use " + o.data_dir + ": " + ec.message());

    std::optional<std::int64_t> frames = o.frames;
    if (!o.headless && !frontend) {
        std::fprintf(out, "vesmire: no window backend in this build, running headless\n");
        if (!frames) frames = kFramesWithoutBackend;
    }

    RuntimeOptions ro;
    ro.os.type = o.os;
    ro.os.language = o.language;
    ro.os.config_name = o.config_name;
    ro.data_dir = o.data_dir;
    ro.asset_dir = asset_dir();
    Runtime run(ro);
    // The frontend holds the runtime's backends: it goes first, on every way out.
    struct CloseFirst {
        std::unique_ptr<Frontend>& f;
        ~CloseFirst() { f.reset(); }
    } close_first{frontend};
    set_log_to_stderr(o.log);
    // The program's fresh seeds come from the clock; a Runtime made by a test
    // keeps the counter, so its reseeds replay.
    run.rng.set_entropy_source([] {
        return static_cast<std::uint64_t>(
            std::chrono::system_clock::now().time_since_epoch().count());
    });
    if (frontend) {
        std::string error;
        if (!frontend->open(run, o, &error)) {
            std::fprintf(err, "vesmire: %s\n", error.c_str());
            return 1;
        }
    }
    if (script) run.set_input_script(std::move(*script));
    if (game_register) game_register(run);
    run.start();
    auto one_frame = [&] {
        if (frontend && !frontend->before_frame(run)) return false;
        run.frame();
        if (frontend) frontend->after_frame(run);
        return true;
    };
    if (frames) {
        for (std::int64_t i = 0; i < *frames && !run.quit_requested(); ++i)
            if (!one_frame()) break;
    } else {
        while (!run.quit_requested())
            if (!one_frame()) break;
    }
    // The game's modal messages (a refused start-up) also go to the error
    // stream, one line each: a window showed them as boxes, a headless run
    // has only this.
    for (const std::string& call : run.os.calls())
        if (call.starts_with("message ")) std::fprintf(err, "%s\n", call.c_str() + 8);
    std::fflush(out);
    if (run.exit_code() != 0) return run.exit_code();
    if (frontend && !o.screenshot.empty()) {
        std::string error;
        if (!frontend->screenshot(o.screenshot, &error)) {
            std::fprintf(err, "vesmire: --screenshot: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace eng
