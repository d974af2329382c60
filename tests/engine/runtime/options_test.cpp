/*
 * Checks how the program starts, runs and ends: options and environment, the choice of language,
 * and run_program from its arguments to its exit code. The option tests hand the parser a made-up
 * environment, while the program tests use temporary folders and read the output back from
 * temporary streams. run_program is given a callback that registers the game, a factory for the
 * window and a GameInfo, and the tests use these to see what happens and in which order. Tests
 * that need environment variables of the process put them back, and runs that might block go into
 * a child process.
 */
#include "engine/runtime/options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/fs.h"
#include "engine/runtime/program.h"
#include "engine/runtime/runtime.h"

namespace {

// Makes an environment out of a map, so that results do not depend on the variables of the
// machine. The lambda keeps its own copy, because the argument is gone by the time the parser
// asks. A name that is not in the map gives nullopt, which is not the same as a variable set to an
// empty string.
eng::Environment env_of(std::map<std::string, std::string> vars) {
    return {[vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    }};
}

TEST(PlatformOptions, DefaultsComeFromTheEnvironment) {
    // With no arguments the values come from the environment or from defaults. The encoding after
    // the dot is dropped and the rest is put in lower case, so zh_TW.UTF-8 becomes zh_tw.
    const auto p =
        eng::parse_platform_options({}, env_of({{"HOME", "/home/u"}, {"LANG", "zh_TW.UTF-8"}}));
    ASSERT_TRUE(p.options);
    EXPECT_FALSE(p.options->headless);
    EXPECT_FALSE(p.options->frames);
    EXPECT_EQ(p.options->data_dir, "/home/u/.local/share/vesmire");
    EXPECT_EQ(p.options->language, "zh_tw");
    EXPECT_EQ(p.options->os, eng::OsType::Android);
    EXPECT_EQ(p.options->config_name, "");

    struct Case {
        std::map<std::string, std::string> env;
        std::string lang, dir;
    };
    // In the first case LC_ALL wins over LANG. C, POSIX and no locale at all give English. With
    // neither a usable XDG_DATA_HOME nor a HOME the folder is one below the current directory.
    const Case cases[] = {
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LANG", "de_DE"}, {"XDG_DATA_HOME", "/x"}},
         "ko_kr",
         "/x/vesmire"},
        {{{"LC_MESSAGES", "pt_BR@euro"}}, "pt_br", "./vesmire-data"},
        // An empty or relative XDG_DATA_HOME is no folder: as if unset.
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "en", "/h/.local/share/vesmire"},
        {{{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "en", "/h/.local/share/vesmire"},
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
    // --headless and --log stand alone; the other options here take the next argument as their
    // value.
    const auto p = eng::parse_platform_options(
        {"--headless", "--frames",    "600",    "--data-dir", "/tmp/d",
         "--os",       "ios",         "--lang", "ja",         "--config",
         "Paid",       "--input",     "in.txt", "--log",      "--room",
         "13",         "--character", "2",      "--seed",     "18446744073709551615"},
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
    EXPECT_EQ(o.room, 13);
    EXPECT_EQ(o.character, 2);
    // The largest unsigned 64-bit number, 2^64 - 1, which a signed type could not hold.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    struct Case {
        const char* name;
        eng::OsType type;
    };
    for (const Case c :
         {Case{"android", eng::OsType::Android}, Case{"windows", eng::OsType::Windows},
          Case{"linux", eng::OsType::Linux}}) {
        EXPECT_EQ(eng::parse_platform_options({"--os", c.name}, env_of({})).options->os, c.type)
            << c.name;
    }
}

TEST(PlatformOptions, BadInputGetsOneLineAndNoOptions) {
    // Among the entries are unknown options, missing and empty values, numbers that are negative,
    // out of range or written as 1e3, a language with a space, an OS name in the wrong case and a
    // word without dashes. --character 1 is refused although 2 is accepted above, so being a small
    // number is not enough.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},       {"--frames"},         {"--frames", "-1"},   {"--frames", "1e3"},
        {"--frames", ""},  {"--lang", "e n"},    {"--lang", ""},       {"--data-dir", ""},
        {"--os", ""},      {"--config", "a\nb"}, {"--input"},          {"headless"},
        {"--room", "-1"},  {"--room", "99999"},  {"--character", "1"}, {"--os", "plan9"},
        {"--os", "Linux"}, {"--seed", "-1"},     {"--seed", "x"},      {"--seed"},
    };
    for (const auto& args : bad) {
        const auto p = eng::parse_platform_options(args, env_of({}));
        EXPECT_FALSE(p.options) << args[0];
        EXPECT_FALSE(p.error.empty());
        // This also holds for the --config value that contains a newline itself: the message must
        // not carry it over as it is.
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

// The codes a game of twelve languages hands the program.
const std::vector<std::string> kGameCodes = {"en", "de", "es", "fr", "ru",    "pt",
                                             "tr", "ko", "zh", "ja", "zh_tw", "th"};

TEST(PlatformOptions, LocaleNamesReachTheGamesLanguageCodes) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // For Chinese the script decides before the region: zh-Hans-TW is zh in spite of TW. Without a
    // script, TW, HK and MO lead to zh_tw and the others to zh. For the remaining languages
    // region, encoding and modifier are dropped, and both separators and any case are accepted.
    const Case cases[] = {
        {"ko_KR.UTF-8", "ko"},   {"ko", "ko"},         {"de_AT", "de"},
        {"pt_BR", "pt"},         {"pt_PT@euro", "pt"}, {"zh_CN.GB2312", "zh"},
        {"zh_SG", "zh"},         {"zh", "zh"},         {"zh_TW.Big5", "zh_tw"},
        {"zh_HK", "zh_tw"},      {"zh_MO", "zh_tw"},   {"zh-Hant", "zh_tw"},
        {"zh_Hant_HK", "zh_tw"}, {"zh-Hans-TW", "zh"}, {"ZH_tw", "zh_tw"},
        {"ja_JP", "ja"},         {"en_GB", "en"},      {"C", "en"},
        {"POSIX", "en"},         {"C.UTF-8", "en"},
    };
    for (const Case& c : cases) {
        // Each locale is sent down three ways, the direct call, --lang and the LANG variable,
        // which all have to agree.
        EXPECT_EQ(eng::language_for(c.locale, kGameCodes), c.code) << c.locale;
        eng::GameInfo game;
        game.languages = kGameCodes;
        const auto p = eng::parse_platform_options({"--lang", c.locale}, env_of({}), game);
        ASSERT_TRUE(p.options) << c.locale;
        EXPECT_EQ(p.options->language, c.code) << c.locale;
        EXPECT_TRUE(p.warnings.empty()) << c.locale;
        EXPECT_EQ(eng::default_language(env_of({{"LANG", c.locale}}), kGameCodes), c.code)
            << c.locale;
    }
    // A locale the game does not speak is English, quietly.
    EXPECT_EQ(eng::default_language(env_of({{"LANG", "nl_NL.UTF-8"}}), kGameCodes), "en");
}

TEST(PlatformOptions, AnUnknownLangCodeListsTheCodesAndGoesOnInEnglish) {
    eng::GameInfo game;
    game.languages = kGameCodes;
    // LANG names a language the game has, yet the result is English: an unknown --lang does not
    // fall back to the environment.
    const auto p = eng::parse_platform_options({"--lang", "nl_NL"}, env_of({{"LANG", "de"}}), game);
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->language, "en");
    ASSERT_EQ(p.warnings.size(), 1u);
    // The codes appear in the order in which the game lists them.
    EXPECT_NE(p.warnings[0].find("en, de, es, fr, ru, pt, tr, ko, zh, ja, zh_tw, th"),
              std::string::npos)
        << p.warnings[0];
    EXPECT_NE(p.warnings[0].find("English"), std::string::npos);
}

TEST(PlatformOptions, ALanguageShownInEnglishSaysSoAndKeepsItsCode) {
    eng::GameInfo game;
    game.languages = kGameCodes;
    game.languages_in_english = {"fr", "ja"};
    // The second entry is a full locale, which shows that the list of languages shown in English
    // is searched with the resolved code ja and not with the text that was typed.
    for (const char* code : {"fr", "ja_JP"}) {
        const auto p = eng::parse_platform_options({"--lang", code}, env_of({}), game);
        ASSERT_TRUE(p.options);
        EXPECT_EQ(p.options->language, std::string(code).substr(0, 2));
        ASSERT_EQ(p.warnings.size(), 1u) << code;
        EXPECT_NE(p.warnings[0].find("shows them in English"), std::string::npos) << p.warnings[0];
    }
    EXPECT_TRUE(eng::parse_platform_options({"--lang", "de"}, env_of({}), game).warnings.empty());
}

// Reads a stream from its start, since after writing it stands at its end; C also asks for a
// repositioning between writing and reading. c is an int so that EOF stays different from the byte
// 0xff.
std::string text_of(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

// A data folder of the test's own, removed at its end.
struct TempDir final {
    // The random number keeps test runs that overlap from working in the same folder.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("vesmire_program_" + std::to_string(std::random_device{}()));
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// What a program run printed and answered.
struct Ran {
    int code = 0;
    std::string out, err;
};
// Runs the program with temporary streams in place of its normal output and error output, and
// returns both texts with the exit code. The texts are read before the streams are closed, because
// a tmpfile is deleted on closing. By default the game registers nothing and there is no window
// factory.
Ran run_captured(const std::vector<std::string>& args, const eng::GameInfo& game = {},
                 const std::function<void(eng::Runtime&)>& reg = {},
                 const eng::FrontendFactory& frontend = {}) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Ran r;
    r.code = eng::run_program(args, reg, frontend, game, out, err);
    r.out = text_of(out);
    r.err = text_of(err);
    std::fclose(out);
    std::fclose(err);
    return r;
}

TEST(Program, HelpListsEveryOptionTheLanguageCodesAndTheExitCodes) {
    eng::GameInfo game;
    game.version = "9.8";
    game.languages = kGameCodes;
    // Code 3 comes from the game. The help must list it in between the codes that the program
    // itself has.
    game.exit_codes = {{3, "the game refused the OS"}};
    // Stays 0 if --help answers before any game is set up.
    int registered = 0;
    const Ran help = run_captured({"--help"}, game, [&](eng::Runtime&) { ++registered; });
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(registered, 0);
    // Every option the help names is one the program reads, and the other way round.
    std::istringstream words(help.out);
    // Collects the option names out of the running text. A word counts when a letter follows its
    // two dashes, and it is cut at the first comma, bracket or full stop, so that "--frames,"
    // gives "--frames".
    std::vector<std::string> named;
    for (std::string w; words >> w;)
        if (w.starts_with("--") && w.size() > 2 && std::isalpha(static_cast<unsigned char>(w[2])))
            named.push_back(w.substr(0, w.find_first_of(",).")));
    for (const char* option :
         {"--headless", "--frames", "--data-dir", "--os", "--lang", "--config", "--input", "--log",
          "--screenshot", "--room", "--character", "--seed", "--help", "--version"})
        EXPECT_NE(std::ranges::find(named, option), named.end()) << option;
    for (const auto& option : named) {
        // The value 1 does not suit every option and may bring another error. Only the message
        // about an unknown option would show that the help names something the parser does not
        // read.
        const auto p = eng::parse_platform_options({option, "1"}, env_of({}), game);
        EXPECT_EQ(p.error.find("unknown option: " + option), std::string::npos) << option;
    }
    EXPECT_NE(help.out.find("en, de, es, fr, ru, pt, tr, ko, zh, ja, zh_tw, th"),
              std::string::npos);
    for (const char* exit_line :
         {"  0  ", "  1  ", "  2  ", "  3  the game refused the OS", "  4  "})
        EXPECT_NE(help.out.find(exit_line), std::string::npos) << exit_line;

    const Ran version = run_captured({"--version"}, game);
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "vesmire 9.8\n");
}

TEST(Program, ASecondProgramOnTheSameDataFolderSaysSoAndExits) {
    const TempDir dir;
    int registered = 0;
    const auto reg = [&](eng::Runtime&) { ++registered; };
    const std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir",
                                           dir.path.string()};
    {
        // The lock is released at the end of this block, so the same arguments succeed right after
        // it.
        const eng::FolderLock first(dir.path);  // the first program, still running
        const Ran second = run_captured(args, {}, reg);
        EXPECT_EQ(second.code, eng::kExitFolderInUse);
        EXPECT_NE(second.err.find("another copy of the game is running on the data folder"),
                  std::string::npos)
            << second.err;
        // The second program has to give up before the game registers, so that none of the game's
        // code runs on a folder in use.
        EXPECT_EQ(registered, 0);
    }
    EXPECT_EQ(run_captured(args, {}, reg).code, 0);
    EXPECT_EQ(registered, 1);
}

// Only the temporaries of the game's own files, and only those an earlier
// run left: one of the last minute may be a save in flight.
TEST(Program, StaleTemporariesAreRemovedAtStartUp) {
    const TempDir dir;
    // The two forms of a temporary's name: a dot, the file's name and .tmp, with or without a dash
    // and sixteen hex digits.
    const std::vector<std::string> old = {".p0.dat.tmp", ".p0.dat.tmp-00000000000000ff"};
    // These stay for different reasons. p0.dat is the save itself; .notes.tmp and .x.dat.tmp are
    // old but belong to no file named in saved_files; the one ending in fe belongs to p0.dat but
    // was written just now.
    const std::vector<std::string> kept = {"p0.dat", ".notes.tmp", ".p0.dat.tmp-00000000000000fe",
                                           ".x.dat.tmp"};
    for (const auto& name : old) std::ofstream(dir.path / name) << "x";
    for (const auto& name : kept) std::ofstream(dir.path / name) << "x";
    const auto hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Sets the age of the two to be removed and of the two foreign ones, so the foreign ones can
    // be spared only for their names.
    for (const auto& name : {old[0], old[1], kept[1], kept[3]})
        std::filesystem::last_write_time(dir.path / name, hour_ago);
    eng::GameInfo game;
    game.saved_files = {"p0.dat"};
    // No frame is needed, because the clearing is part of starting up.
    EXPECT_EQ(
        run_captured({"--headless", "--frames", "0", "--data-dir", dir.path.string()}, game).code,
        0);
    for (const auto& name : old) EXPECT_FALSE(std::filesystem::exists(dir.path / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.path / name)) << name;
}

TEST(Program, InputScriptErrorsEchoItsBytesEscaped) {
    const TempDir dir;
    const auto script = dir.path / "in.txt";
    // The line starts with two control bytes, escape (0x1b) and bell (0x07), which could act on a
    // terminal if the error quoted them raw. The message writes them as \x1b and \x07. It also
    // shows the line in lower case, so the J comes back as j.
    std::ofstream(script, std::ios::binary) << "\x1b[2J\x07 key down 65\n";
    const Ran r = run_captured(
        {"--headless", "--data-dir", (dir.path / "d").string(), "--input", script.string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("\\x1b[2j\\x07"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(std::ranges::count(r.err, '\n'), 1);
}

TEST(Program, RunsTheGivenFramesAndRefusesBadOptions) {
    const auto dir = std::filesystem::temp_directory_path() / "vesmire_program_test";
    int registered = 0;
    // -1 is a value the frame count does not take, so a room that was never entered would show.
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
    // Neither of the two refused calls reached the game: the count is still that of the first run.
    EXPECT_EQ(registered, 1);
    std::fclose(sink);
    std::filesystem::remove_all(dir);
}

// The program keeps no record of sounds and OS calls (but the messages it
// prints at the end): over a long run they would grow without end.
TEST(Program, KeepsNoRecordOfSoundsOrOsCallsButItsMessages) {
    TempDir dir;
    // Both start at values the checks below do not accept, so the test cannot pass if the callback
    // never runs.
    std::size_t sounds = 1, os_calls = 0;
    const auto game = [&](eng::Runtime& run) {
        run.set_collision_phase([&](eng::Runtime& r) {
            // One sound and one vibration per frame would make 100 entries each if they were kept.
            // The single message is what leaves os_calls at 1.
            r.audio.play(7, 0, false);
            r.os.vibrate(1);
            if (r.frame_count() == 3) r.os.show_message("hello");
            sounds = r.audio.calls().size();
            os_calls = r.os.calls().size();
        });
    };
    std::FILE* sink = std::tmpfile();
    EXPECT_EQ(eng::run_program({"--headless", "--frames", "100", "--data-dir", dir.path.string()},
                               game, sink, sink),
              0);
    EXPECT_EQ(sounds, 0u);
    EXPECT_EQ(os_calls, 1u);
    EXPECT_EQ(text_of(sink), "vesmire: hello\n");
    std::fclose(sink);
}

// The program's end waits for the save in flight and tells what it came to
// before its messages and exit code are given: the last frame's save is on
// the disk when the program returns, or its failure is in both.
TEST(Program, TheEndWaitsForTheLastSaveAndTellsItsFailure) {
    for (const bool fails : {false, true}) {
        TempDir dir;
        const auto game = [&](eng::Runtime& run) {
            run.set_collision_phase([&](eng::Runtime& r) {
                // During a frame frame_count() gives the frames finished before it, so 2 means the
                // third of the three.
                if (r.frame_count() != 2) return;  // the run's last frame
                // The delay makes sure the save is still being written when the last frame ends. A
                // program that did not wait would return before the file is there.
                r.fs.simulate_slow_disk(std::chrono::milliseconds(100));
                if (fails) r.fs.simulate_flush_error(EIO);
                ASSERT_TRUE(r.fs.save_in_background(
                    "p0.dat", eng::Buffer(std::vector<std::uint8_t>{'n', 'e', 'w'}),
                    [&r](const eng::Fs::SaveOutcome& out) {
                        // An empty error means that the save succeeded. Otherwise the callback
                        // passes the failure on in two ways, as a message for the output and as
                        // the exit code 5.
                        if (out.error.empty()) return;
                        r.os.show_message(out.error);
                        r.report_failure(5);
                    }));
            });
        };
        std::FILE* sink = std::tmpfile();
        EXPECT_EQ(eng::run_program({"--headless", "--frames", "3", "--data-dir", dir.path.string()},
                                   game, sink, sink),
                  fails ? 5 : 0);
        std::ifstream in(dir.path / "p0.dat");
        // After a failed save there is no p0.dat. The stream is then not open and reads as an
        // empty string.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), fails ? "" : "new");
        EXPECT_EQ(
            text_of(sink).find("cannot save \"p0.dat\": Input/output error") != std::string::npos,
            fails);
        std::fclose(sink);
    }
}

// The game's fresh seeds come from the clock, so no two runs play alike;
// with --seed they all come from its value and a scripted run replays.
TEST(Program, ASeedMakesTheRandomnessReplay) {
    TempDir dir;
    // Runs three frames and returns the number drawn in each. Reseeding after each draw means that
    // the second and third numbers test the seeds that reseed() picks, not just the one the run
    // started with.
    const auto draws = [&](std::vector<std::string> seed) {
        std::vector<std::uint64_t> seen;
        const auto game = [&](eng::Runtime& run) {
            run.set_collision_phase([&](eng::Runtime& r) {
                seen.push_back(r.rng.next_u64());
                r.rng.reseed();
            });
        };
        std::vector<std::string> args = {"--headless", "--frames", "3", "--data-dir",
                                         dir.path.string()};
        args.insert(args.end(), seed.begin(), seed.end());
        std::FILE* sink = std::tmpfile();
        EXPECT_EQ(eng::run_program(args, game, sink, sink), 0);
        std::fclose(sink);
        return seen;
    };
    const auto seeded = draws({"--seed", "42"});
    ASSERT_EQ(seeded.size(), 3u);
    EXPECT_EQ(draws({"--seed", "42"}), seeded);
    EXPECT_NE(draws({"--seed", "43"}), seeded);
    EXPECT_NE(draws({}), draws({}));
    // Each reseed still draws a new seed.
    EXPECT_NE(seeded[1], seeded[2]);
}

// Runs the program in a child process, so that a run that blocks or reads
// without end fails the test instead of hanging it: nullopt when the child
// has not ended after `seconds`. A game that gets registered ends the child
// with code 99.
std::optional<Ran> run_in_child(const std::vector<std::string>& args, int seconds) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // Text still in a buffer at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int code = eng::run_program(
            args, [](eng::Runtime&) { ::_exit(99); }, out, err);
        // _exit ends the child without flushing the C streams, so the output would be lost without
        // this call. It is used because a normal exit would also run the test program's own
        // clean-up in the child.
        std::fflush(nullptr);
        ::_exit(code);
    }
    std::optional<Ran> ran;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // If the fork failed, pid is negative; the loop is then skipped and the result stays empty.
    while (pid > 0 && std::chrono::steady_clock::now() < deadline) {
        // WNOHANG makes waitpid return at once, with 0 while the child is still running, so the
        // deadline is checked about every 10 ms.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // The child writes to the same open files, so its output can be read here after it has
            // ended. -1 stands for a child that was ended by a signal and has no exit code.
            ran = Ran{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text_of(out), text_of(err)};
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Out of time: the child is killed and then waited for, so that neither a running process nor
    // a zombie is left behind.
    if (pid > 0 && !ran) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    std::fclose(out);
    std::fclose(err);
    return ran;
}

// An input script is read as the game's own files are: a folder, a pipe
// (which would block for ever), an endless device or a file over the read
// limit is refused at once, not run as an empty script or read until the
// memory runs out.
TEST(Program, AnInputFileThatIsNoRegularFileOrTooLargeIsRefused) {
    const TempDir dir;
    const auto fifo = dir.path / "fifo";
    // Nobody writes to this pipe, so a plain open for reading would wait for ever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = dir.path / "huge.txt";
    std::ofstream(huge) << "";
    std::filesystem::resize_file(huge, eng::Fs::kReadLimit + 1);  // sparse: no disk used
    struct Case {
        std::string input;
        const char* why;
    };
    const std::vector<Case> cases = {
        {dir.path.string(), " is a folder or other non-file"},
        {fifo.string(), " is a folder or other non-file"},
        {"/dev/zero", " is a folder or other non-file"},
        {huge.string(), ": larger than "},
    };
    for (const Case& c : cases) {
        const auto ran = run_in_child({"--headless", "--frames", "1", "--data-dir",
                                       (dir.path / "d").string(), "--input", c.input},
                                      5);
        // A run that got stuck counts as a failure of its own case, and the remaining cases are
        // still tried.
        if (!ran) {
            ADD_FAILURE() << c.input << " was still being read after 5 s";
            continue;
        }
        // Had the script been accepted, the game would have registered and the child would have
        // ended with 99.
        EXPECT_EQ(ran->code, eng::kExitBadCommandLine) << c.input;
        EXPECT_NE(ran->err.find("vesmire: --input: cannot read \"" + c.input + "\""),
                  std::string::npos)
            << ran->err;
        EXPECT_NE(ran->err.find(c.why), std::string::npos) << ran->err;
    }
}

}  // namespace

namespace {

// A window backend stand-in: what the program asks of it, in order.
struct FakeFrontend final : eng::Frontend {
    // Has to be set right after creation, because the destructor writes to it without a check.
    std::vector<std::string>* log = nullptr;
    bool open_ok = true;
    int close_after = -1;  // before_frame answers false from this frame on
    int frames = 0;
    // has_rt() tells whether the runtime is still alive at this point; the backend must go first.
    // The frame count is added only when the test asked for an early close.
    ~FakeFrontend() override {
        log->push_back((eng::has_rt() ? "closed before the runtime" : "closed late") +
                       std::string(close_after >= 0 ? " after " + std::to_string(frames) : ""));
    }
    bool open(eng::Runtime& run, const eng::PlatformOptions& o, std::string* error) override {
        log->push_back("open " + run.fs.data_dir().string() +
                       (o.screenshot.empty() ? "" : " shot"));
        if (!open_ok) *error = "no display";
        return open_ok;
    }
    // With close_after 2 this is true before the frames 0 and 1 and false after them, so two
    // frames run.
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
    // Reads open_ok and close_after when it is called, so changing them between the runs is enough
    // to get a window that closes early or does not open.
    const auto make = [&]() -> std::unique_ptr<eng::Frontend> {
        auto f = std::make_unique<FakeFrontend>();
        f->log = &log, f->open_ok = open_ok, f->close_after = close_after;
        return f;
    };
    const auto game = [&](eng::Runtime&) { log.push_back("register"); };
    std::FILE* sink = std::tmpfile();
    // Open before the game registers; the screenshot after the frames.
    EXPECT_EQ(
        eng::run_program({"--frames", "4", "--screenshot", "s.png", "--data-dir", dir.string()},
                         game, make, sink, sink),
        0);
    EXPECT_EQ(log,
              (std::vector<std::string>{"open " + dir.string() + " shot", "register",
                                        "screenshot s.png after 4", "closed before the runtime"}));
    log.clear();
    // A closed window ends the run.
    close_after = 2;
    EXPECT_EQ(eng::run_program({"--frames", "10", "--data-dir", (dir / "d").string()}, game, make,
                               sink, sink),
              0);
    EXPECT_EQ(log, (std::vector<std::string>{"open " + (dir / "d").string(), "register",
                                             "closed before the runtime after 2"}));
    log.clear();
    // No window: exit 1, the game never registers.
    open_ok = false;
    EXPECT_EQ(
        eng::run_program({"--frames", "1", "--data-dir", dir.string()}, game, make, sink, sink), 1);
    // The attempt to open and the closing line of the destructor; "register" is not among them.
    EXPECT_EQ(log.size(), 2u);
    // A screenshot needs a frame count and the window.
    EXPECT_EQ(eng::run_program({"--screenshot", "s.png"}, game, make, sink, sink), 2);
    EXPECT_EQ(eng::run_program({"--headless", "--frames", "1", "--screenshot", "s.png"}, game, make,
                               sink, sink),
              2);
    // An empty file name is refused like the two combinations above, with the code for a bad
    // command line.
    EXPECT_EQ(eng::run_program({"--frames", "1", "--screenshot", ""}, game, make, sink, sink), 2);
    std::fclose(sink);
    std::filesystem::remove_all(dir);
}

// Ending the program from outside ends it as closing the window does: the
// frame under way finishes, the run ends and the code is 0.
TEST(Program, SigintAndSigtermEndTheRunAsClosingTheWindowDoes) {
    TempDir dir;
    for (const int signal : {SIGINT, SIGTERM}) {
        std::int64_t frames = 0;
        const auto game = [&](eng::Runtime& run) {
            run.set_collision_phase([&, signal](eng::Runtime& r) {
                frames = r.frame_count() + 1;
                // No --frames is given, so the signal is the only thing that ends this run. It is
                // raised in the sixth frame, and frames staying at 6 shows that no seventh one
                // began.
                if (r.frame_count() == 5) std::raise(signal);
            });
        };
        std::FILE* sink = std::tmpfile();
        EXPECT_EQ(
            eng::run_program({"--headless", "--data-dir", dir.path.string()}, game, sink, sink), 0)
            << signal;
        std::fclose(sink);
        EXPECT_EQ(frames, 6) << signal;
        // The handler is the caller's again.
        struct sigaction now {};
        // With a null pointer for the new action the call only reads the handler that is set.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
}

// The window and the headless program keep one save: both follow the same
// folder rule (an empty XDG_DATA_HOME counts as unset).
TEST(Program, TheWindowAndTheHeadlessRunUseOneDataFolder) {
    const TempDir home;
    // Remembers a variable and restores it at the end of the test, also when an ASSERT leaves
    // early. One that was not set is removed again instead of being left empty, and the old value
    // is copied because later setenv calls may invalidate the pointer from getenv.
    struct Env final {
        const char* name;
        std::optional<std::string> old;
        explicit Env(const char* n) : name(n) {
            if (const char* v = std::getenv(n)) old = v;
        }
        ~Env() {
            if (old)
                ::setenv(name, old->c_str(), 1);
            else
                ::unsetenv(name);
        }
    } keep_home("HOME"), keep_xdg("XDG_DATA_HOME");
    std::vector<std::string> log;
    const auto make = [&]() -> std::unique_ptr<eng::Frontend> {
        auto f = std::make_unique<FakeFrontend>();
        f->log = &log;
        return f;
    };
    struct Case {
        std::string xdg;
        std::filesystem::path dir;
    };
    // With an empty XDG_DATA_HOME the folder lies below HOME; with an absolute one it lies there,
    // although HOME is set as well.
    const Case cases[] = {{"", home.path / ".local/share/vesmire"},
                          {(home.path / "xdg").string(), home.path / "xdg/vesmire"}};
    ::setenv("HOME", home.path.c_str(), 1);
    for (const Case& c : cases) {
        ::setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
        log.clear();
        EXPECT_EQ(run_captured({"--frames", "1"}, {}, {}, make).code, 0);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0], "open " + c.dir.string());
        // Removes what the window run left, so that the lock file looked for below can only come
        // from the headless run.
        std::filesystem::remove_all(c.dir);
        EXPECT_EQ(run_captured({"--headless", "--frames", "1"}).code, 0);
        EXPECT_TRUE(std::filesystem::exists(c.dir / eng::FolderLock::kFileName)) << c.dir;
    }
}

}  // namespace
