#include "engine/runtime/options.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/runtime/program.h"
#include "engine/runtime/runtime.h"

namespace {

eng::Environment env_of(std::map<std::string, std::string> vars) {
    return {[vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    }};
}

TEST(PlatformOptions, DefaultsComeFromTheEnvironment) {
    const auto p =
        eng::parse_platform_options({}, env_of({{"HOME", "/home/u"}, {"LANG", "zh_TW.UTF-8"}}));
    ASSERT_TRUE(p.options);
    EXPECT_FALSE(p.options->headless);
    EXPECT_FALSE(p.options->frames);
    EXPECT_EQ(p.options->data_dir, "/home/u/.local/share/vesmire");
    EXPECT_EQ(p.options->language, "zh_TW");
    EXPECT_EQ(p.options->os, eng::OsType::Android);
    EXPECT_EQ(p.options->config_name, "");

    struct Case {
        std::map<std::string, std::string> env;
        std::string lang, dir;
    };
    const Case cases[] = {
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LANG", "de_DE"}, {"XDG_DATA_HOME", "/x"}},
         "ko_KR",
         "/x/vesmire"},
        {{{"LC_MESSAGES", "pt_BR@euro"}}, "pt_BR", "./vesmire-data"},
        {{{"LANG", "C"}}, "en", "./vesmire-data"},
        {{{"LANG", "POSIX"}, {"HOME", ""}}, "en", "./vesmire-data"},
        {{}, "en", "./vesmire-data"},
    };
    for (const auto& c : cases) {
        const auto q = eng::parse_platform_options({}, env_of(c.env));
        ASSERT_TRUE(q.options);
        EXPECT_EQ(q.options->language, c.lang);
        EXPECT_EQ(q.options->data_dir, c.dir);
    }
}

TEST(PlatformOptions, EveryOptionIsRead) {
    const auto p = eng::parse_platform_options(
        {"--headless", "--frames", "600", "--data-dir", "/tmp/d", "--os", "ios", "--lang", "ja",
         "--config", "Paid", "--input", "in.txt", "--log"},
        env_of({}));
    ASSERT_TRUE(p.options) << p.error;
    const auto& o = *p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 600);
    EXPECT_EQ(o.data_dir, "/tmp/d");
    EXPECT_EQ(o.os, eng::OsType::Ios);
    EXPECT_EQ(o.language, "ja");
    EXPECT_EQ(o.config_name, "Paid");
    EXPECT_EQ(o.input_file, "in.txt");
    EXPECT_TRUE(o.log);
    struct Case {
        const char* name;
        eng::OsType type;
    };
    for (const Case c :
         {Case{"android", eng::OsType::Android}, Case{"windows", eng::OsType::Windows},
          Case{"plan9", eng::OsType::Linux}}) {
        EXPECT_EQ(eng::parse_platform_options({"--os", c.name}, env_of({})).options->os, c.type)
            << c.name;
    }
}

TEST(PlatformOptions, BadInputGetsOneLineAndNoOptions) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},      {"--frames"},         {"--frames", "-1"}, {"--frames", "1e3"},
        {"--frames", ""}, {"--lang", "e n"},    {"--lang", ""},     {"--data-dir", ""},
        {"--os", ""},     {"--config", "a\nb"}, {"--input"},        {"headless"},
    };
    for (const auto& args : bad) {
        const auto p = eng::parse_platform_options(args, env_of({}));
        EXPECT_FALSE(p.options) << args[0];
        EXPECT_FALSE(p.error.empty());
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

TEST(Program, RunsTheGivenFramesAndRefusesBadOptions) {
    const auto dir = std::filesystem::temp_directory_path() / "vesmire_program_test";
    int registered = 0;
    std::int64_t frames = -1;
    const auto game = [&](eng::Runtime& run) {
        ++registered;
        eng::RoomDef r;
        r.number = 0;
        r.creation_code = [&] { frames = eng::rt().frame_count(); };
        run.rooms.define(r);
    };
    std::FILE* sink = std::tmpfile();
    EXPECT_EQ(eng::run_program({"--headless", "--frames", "30", "--data-dir", dir.string()}, game,
                               sink, sink),
              0);
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(frames, 0);  // room 0 entered before the first frame
    EXPECT_EQ(eng::run_program({"--bogus"}, game, sink, sink), 2);
    EXPECT_EQ(eng::run_program({"--headless", "--input", (dir / "missing.txt").string()}, game,
                               sink, sink),
              2);
    EXPECT_EQ(registered, 1);
    std::fclose(sink);
    std::filesystem::remove_all(dir);
}

// A folder given as the input script is no script: refused, not run as an
// empty one.
TEST(Program, AnInputFileThatIsAFolderIsRefused) {
    const auto dir = std::filesystem::temp_directory_path() / "vesmire_program_input_dir";
    std::filesystem::create_directories(dir);
    int registered = 0;
    std::FILE* sink = std::tmpfile();
    EXPECT_EQ(eng::run_program(
                  {"--headless", "--frames", "1", "--data-dir", (dir / "d").string(), "--input",
                   dir.string()},
                  [&](eng::Runtime&) { ++registered; }, sink, sink),
              2);
    EXPECT_EQ(registered, 0);
    std::fclose(sink);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A window backend stand-in: what the program asks of it, in order.
struct FakeFrontend final : eng::Frontend {
    std::vector<std::string>* log = nullptr;
    bool open_ok = true;
    int close_after = -1;  // before_frame answers false from this frame on
    int frames = 0;
    std::string dir;
    ~FakeFrontend() override {
        log->push_back((eng::has_rt() ? "closed before the runtime" : "closed late") +
                       std::string(close_after >= 0 ? " after " + std::to_string(frames) : ""));
    }
    std::string data_dir() const override { return dir; }
    bool open(eng::Runtime& run, const eng::PlatformOptions& o, std::string* error) override {
        log->push_back("open " + run.fs.data_dir().string() +
                       (o.screenshot.empty() ? "" : " shot"));
        if (!open_ok) *error = "no display";
        return open_ok;
    }
    bool before_frame(eng::Runtime&) override { return close_after < 0 || frames < close_after; }
    void after_frame(eng::Runtime&) override { ++frames; }
    bool screenshot(const std::string& file, std::string*) override {
        log->push_back("screenshot " + file + " after " + std::to_string(frames));
        return true;
    }
};

TEST(Program, DrivesTheWindowBackendAroundEveryFrame) {
    const auto dir = std::filesystem::temp_directory_path() / "vesmire_program_frontend_test";
    std::vector<std::string> log;
    bool open_ok = true;
    int close_after = -1;
    const auto make = [&]() -> std::unique_ptr<eng::Frontend> {
        auto f = std::make_unique<FakeFrontend>();
        f->log = &log, f->open_ok = open_ok, f->close_after = close_after, f->dir = dir.string();
        return f;
    };
    const auto game = [&](eng::Runtime&) { log.push_back("register"); };
    std::FILE* sink = std::tmpfile();
    // Its data folder when none is given; open before the game registers; the screenshot after the
    // frames.
    EXPECT_EQ(eng::run_program({"--frames", "4", "--screenshot", "s.png"}, game, make, sink, sink),
              0);
    EXPECT_EQ(log,
              (std::vector<std::string>{"open " + dir.string() + " shot", "register",
                                        "screenshot s.png after 4", "closed before the runtime"}));
    log.clear();
    // --data-dir wins; a closed window ends the run.
    close_after = 2;
    EXPECT_EQ(eng::run_program({"--frames", "10", "--data-dir", (dir / "d").string()}, game, make,
                               sink, sink),
              0);
    EXPECT_EQ(log, (std::vector<std::string>{"open " + (dir / "d").string(), "register",
                                             "closed before the runtime after 2"}));
    log.clear();
    // No window: exit 1, the game never registers.
    open_ok = false;
    EXPECT_EQ(eng::run_program({"--frames", "1"}, game, make, sink, sink), 1);
    EXPECT_EQ(log.size(), 2u);
    // A screenshot needs a frame count and the window.
    EXPECT_EQ(eng::run_program({"--screenshot", "s.png"}, game, make, sink, sink), 2);
    EXPECT_EQ(eng::run_program({"--headless", "--frames", "1", "--screenshot", "s.png"}, game, make,
                               sink, sink),
              2);
    EXPECT_EQ(eng::run_program({"--frames", "1", "--screenshot", ""}, game, make, sink, sink), 2);
    std::fclose(sink);
    std::filesystem::remove_all(dir);
}

}  // namespace
