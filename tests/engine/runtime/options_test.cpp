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

}  // namespace
