#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/options.h"
#include "engine/runtime/program.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sounds.h"
#include "game/core/frame_sync.h"
#include "game/core/gamepad.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/startup/game.h"
#include "game/startup/init_game.h"
#include "game/text/languages.h"
#include "game/widgets/zui_main.h"
#include "tests/support/game_run.h"
#include "tests/support/item_rows.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<char>;

Bytes read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
}

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

bool logged(const std::string& line) {
    const auto& lines = eng::log_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool logged_prefix(const std::string& prefix) {
    return std::any_of(eng::log_lines().begin(), eng::log_lines().end(),
                       [&](const std::string& l) { return l.starts_with(prefix); });
}

// Starts of the game on a data folder of its own (the harness's), each a
// fresh run on the same folder.
class StartUp : public ::testing::Test {
  protected:
    // Enters room 0 only: the start-up has run, the logo room is not shown yet.
    eng::Runtime& boot(eng::OsType os = eng::OsType::Android, std::string language = "en") {
        eng::clear_log();
        game_.options().os.type = os;
        game_.options().os.language = std::move(language);
        game_.options().entropy = entropy_;
        return game_.start();
    }
    // A start that goes on to show the logo room.
    eng::Runtime& boot_to_logo(eng::OsType os = eng::OsType::Android, std::string language = "en") {
        boot(os, std::move(language));
        game_.frames(1);
        return game_.run();
    }
    fs::path save_path() const { return game_.save_path(); }

    test::GameRun game_;
    const fs::path& dir_ = game_.data_dir();
    std::function<std::uint64_t()> entropy_;
};

TEST_F(StartUp, FirstStartWritesTheSaveBeforeTheLogoRoom) {
    eng::Runtime& r = boot();
    // Still in room 0: the file is already there.
    EXPECT_EQ(r.rooms.current(), 0);
    ASSERT_TRUE(fs::exists(save_path()));
    EXPECT_EQ(fs::file_size(save_path()), kSaveImageSize);
    EXPECT_TRUE(logged("SAVED!"));
    EXPECT_TRUE(logged("PERMIDDLE SET"));
    EXPECT_EQ(sv_get(0), 5000);
    EXPECT_EQ(g2().shop_notice, 0);
    EXPECT_EQ(g2().login_key, "");
    // The random stock follows the fixed part: five to eight pieces of equipment.
    const auto shop = test::rows_field(database().shop_rows, &ShopRow::shop_index);
    const auto equipment = std::count_if(shop.begin(), shop.begin() + database().shopcount,
                                         [](int id) { return id >= kFirstEquipmentId; });
    EXPECT_GE(equipment, 5);
    EXPECT_LE(equipment, 8);

    r.frame();
    EXPECT_EQ(r.rooms.current(), g2().room_logo);
    EXPECT_EQ(g2().room_logo, 1);
    EXPECT_EQ(g2().room_lobby, 9);
    // The run-long instances, one each.
    EXPECT_EQ(r.world.count(eng::type_of<global2>()), 1);
    EXPECT_EQ(r.world.count(eng::type_of<o_zui_main>()), 1);
    EXPECT_EQ(r.world.count(eng::type_of<__localize>()), 1);
    EXPECT_EQ(r.world.count(eng::type_of<init_game>()), 0);
    EXPECT_EQ(r.world.count(eng::type_of<sys_gamepad>()), 1);
    EXPECT_EQ(r.world.count(eng::type_of<sys_frame_sync>()), 1);
    // The number fonts, after the text fonts, each from its own glyph sprite
    // with neighbouring glyphs overlapping by a pixel.
    struct Font {
        int id, sprite;
        std::u32string glyphs;
    };
    const global2& g = g2();
    for (const Font& f : {Font{g.normal_number_fnt, 144, U"0123456789."},
                          Font{g.skill_number_fnt, 148, U"0123456789."},
                          Font{g.combo_number_fnt, 151, U"0123456789"},
                          Font{g.exp_number_fnt, 150, U"0123456789"}}) {
        const eng::FontInfo* info = r.assets.font(f.id);
        ASSERT_NE(info, nullptr) << f.sprite;
        EXPECT_GE(f.id, eng::kTextFontCount);
        EXPECT_EQ(info->sprite, f.sprite);
        EXPECT_EQ(info->glyphs, f.glyphs);
        EXPECT_EQ(info->separation, -1);
    }
    EXPECT_EQ(g.exp_number_fnt, g.normal_number_fnt + 7);
    // The widget root takes the fitted view: 480 lines, the display's aspect.
    ASSERT_NE(zui_main(), nullptr);
    EXPECT_EQ(zui_main()->__height, 480);
    EXPECT_EQ(zui_main()->__width, r.rooms.view().w);
}

// The save key is the first roll after the start-up's fresh seed: a run
// replays exactly, and the seed is the platform's to give.
TEST_F(StartUp, TheStartUpReseedsThroughTheEngine) {
    boot();
    const Bytes first = read_bytes(save_path());
    fs::remove(save_path());
    boot();
    EXPECT_EQ(read_bytes(save_path()), first);

    fs::remove(save_path());
    entropy_ = [] { return std::uint64_t{987654321}; };
    boot();
    EXPECT_NE(read_bytes(save_path()), first);
}

// The first save is a format fact: a change to the start-up, the registration
// order or a chunk writer that moves one byte of it must say so.
TEST_F(StartUp, TheFirstStartSaveIsTheKnownImage) {
    const auto fnv1a = [](const Bytes& bytes) {
        std::uint64_t h = 1469598103934665603ull;
        for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h;
    };
    struct Case {
        eng::OsType os;
        const char* language;
        std::uint64_t hash;
    };
    for (const Case c : {Case{eng::OsType::Android, "en", 11626767682534950843ull},
                         Case{eng::OsType::Android, "ko", 14418771064166202718ull},
                         Case{eng::OsType::Ios, "de", 5165427424510486329ull}}) {
        fs::remove(save_path());
        boot(c.os, c.language);
        EXPECT_EQ(fnv1a(read_bytes(save_path())), c.hash) << c.language;
    }
}

TEST_F(StartUp, FirstStartOnIosStartsWithMoreGold) {
    boot(eng::OsType::Ios);
    EXPECT_EQ(sv_get(0), 15000);
}

TEST_F(StartUp, SecondStartReadsTheSaveAndWritesNothing) {
    boot_to_logo();
    sv_set(0, 12345);
    g2().stage_last = "0,2,3";
    x_save_to_file();
    const std::vector<int> shop = test::rows_field(database().shop_rows, &ShopRow::shop_index);
    const Bytes saved = read_bytes(save_path());
    const auto written = fs::last_write_time(save_path());

    boot_to_logo();
    EXPECT_EQ(sv_get(0), 12345);
    EXPECT_EQ(g2().stage_last, "0,2,3");
    // The fixed stock rebuilt, the saved random stock after it.
    EXPECT_EQ(test::rows_field(database().shop_rows, &ShopRow::shop_index), shop);
    EXPECT_FALSE(logged("SAVED!"));
    EXPECT_EQ(read_bytes(save_path()), saved);
    EXPECT_EQ(fs::last_write_time(save_path()), written);
}

TEST_F(StartUp, DamagedSaveLeavesTheNewGameAndIsNotRewritten) {
    boot_to_logo();
    sv_set(0, 777);
    g2().low_mode = 2;
    x_save_to_file();
    Bytes wrong_magic = read_bytes(save_path());
    wrong_magic[0] = static_cast<char>(wrong_magic[0] ^ 0x55);

    const std::vector<Bytes> damaged = {Bytes{}, Bytes(9, '\x11'), wrong_magic};
    for (const Bytes& file : damaged) {
        SCOPED_TRACE(file.size());
        write_bytes(save_path(), file);
        boot_to_logo();
        EXPECT_EQ(sv_get(0), 5000);
        EXPECT_EQ(g2().low_mode, 1);
        EXPECT_TRUE(logged("PERMIDDLE SET"));
        EXPECT_FALSE(logged("SAVED!"));
        EXPECT_EQ(read_bytes(save_path()), file);
    }
}

// Unreadable for this build: kept aside under a name of its own before the
// next save replaces it, once however often the start reads it.
TEST_F(StartUp, AnUnreadableSaveIsKeptAsideBeforeTheNextSaveOverwritesIt) {
    boot_to_logo();
    sv_set(0, 777);
    x_save_to_file();
    const Bytes good = read_bytes(save_path());
    Bytes paid = good;  // another edition's save
    paid[0] = static_cast<char>(paid[0] ^ 0x55);
    Bytes oversized = good;
    oversized.push_back('\0');
    const Bytes cut(good.begin(), good.begin() + 40);  // ends inside the first chunks

    struct Case {
        const char* what;
        Bytes file;
        int gold;  // after the start
    };
    const Case cases[] = {{"empty", Bytes{}, 5000},
                          {"nine bytes", Bytes(9, '\x11'), 5000},
                          {"wrong magic", paid, 5000},
                          {"larger than the image", oversized, 5000},
                          {"cut short", cut, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        write_bytes(save_path(), c.file);
        boot_to_logo();
        EXPECT_EQ(sv_get(0), c.gold);
        const fs::path kept = dir_ / "p0.dat.unreadable-1";
        EXPECT_EQ(read_bytes(kept), c.file);
        EXPECT_FALSE(fs::exists(dir_ / "p0.dat.unreadable-2"));
        EXPECT_TRUE(logged_prefix("the save p0.dat ")) << c.what;
        x_save_to_file();
        EXPECT_EQ(read_bytes(kept), c.file);
        EXPECT_NE(read_bytes(save_path()), c.file);
    }
    // A good save is never kept aside.
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
    write_bytes(save_path(), good);
    boot_to_logo();
    EXPECT_EQ(sv_get(0), 777);
    EXPECT_FALSE(fs::exists(dir_ / "p0.dat.unreadable-1"));
}

TEST_F(StartUp, UnsupportedOsShowsTheErrorAndEnds) {
    struct Case {
        eng::OsType os;
        const char* message;
    };
    for (const Case c : {Case{eng::OsType::Windows, "message Error 0"},
                         Case{eng::OsType::MacOs, "message Error 1"},
                         Case{eng::OsType::Linux, "message Error 2"}}) {
        SCOPED_TRACE(c.message);
        eng::Runtime& r = boot(c.os);
        EXPECT_TRUE(r.quit_requested());
        EXPECT_EQ(r.exit_code(), kExitUnsupportedOs);
        EXPECT_EQ(r.os.calls(), (std::vector<std::string>{c.message, "quit"}));
        EXPECT_EQ(r.world.count(eng::type_of<global2>()), 0);
        EXPECT_FALSE(fs::exists(save_path()));
    }
}

// The language option from the OS code on a first start, and a saved choice
// winning over the OS on the next.
TEST_F(StartUp, LanguageComesFromTheOsCodeOnlyOnExactCodes) {
    struct Case {
        const char* os_code;
        int lang_option;
        const char* lang_type;
    };
    const Case cases[] = {
        {"de", 1, "de"},       {"DE", 1, "de"},    {"ko", 7, "ko"},     {"ZH_TW", 9, nullptr},
        {"zh_tw", 9, nullptr}, {"zh", 8, "en"},    {"ja", 10, nullptr}, {"th", 11, nullptr},
        {"pt-br", 0, "en"},    {"en-gb", 0, "en"}, {"ru_RU", 0, "en"},  {"", 0, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os_code);
        fs::remove(save_path());
        boot(eng::OsType::Android, c.os_code);
        EXPECT_EQ(g2().lang_option, c.lang_option);
        EXPECT_EQ(g2().lang_option_initialized, c.lang_option);
        if (c.lang_type != nullptr) {
            EXPECT_EQ(loc().LANG_TYPE, c.lang_type);
        }
    }
}

// Every language's large font is a larger face than its small one: without
// text fonts in the catalogue both drew at the backend's default size.
TEST_F(StartUp, EachLanguagesLargeFontIsLargerThanItsSmallOne) {
    for (const char* code : {"en", "de", "ru", "ko", "zh"}) {
        SCOPED_TRACE(code);
        fs::remove(save_path());
        eng::Runtime& run = boot(eng::OsType::Android, code);
        const eng::FontInfo* small = run.assets.font(g2().FONT_12);
        const eng::FontInfo* large = run.assets.font(g2().FONT_16);
        ASSERT_NE(small, nullptr);
        ASSERT_NE(large, nullptr);
        EXPECT_EQ(small->size, 12);
        EXPECT_EQ(large->size, 16);
    }
}

TEST_F(StartUp, SavedLanguageWinsOverTheOsLanguage) {
    boot_to_logo(eng::OsType::Android, "ko");
    ASSERT_EQ(g2().lang_option, 7);

    eng::Runtime& r = boot_to_logo(eng::OsType::Android, "de");
    EXPECT_EQ(g2().lang_option, 7);
    EXPECT_EQ(g2().lang_option_initialized, 7);
    EXPECT_EQ(r.world.count(eng::type_of<__localize_ko>()), 1);
    EXPECT_EQ(r.world.count(eng::type_of<__localize_de>()), 0);
}

TEST_F(StartUp, SavedQualityPresetIsApplied) {
    struct Case {
        int low_mode;
        int particles, hit_particles, map_effect;
        const char* line;  // null: none
    };
    const Case cases[] = {
        {0, 32, 16, 0, "PERLOW SET"},   {1, 64, 32, 1, "PERMIDDLE SET"},
        {2, 128, 64, 1, "PERHIGH SET"}, {3, 64, 32, 1, nullptr},
        {255, 64, 32, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low_mode);
        boot_to_logo();
        g2().low_mode = c.low_mode;
        x_save_to_file();

        boot_to_logo();
        EXPECT_EQ(g2().low_mode, c.low_mode);
        EXPECT_EQ(g2().max_particle_size, c.particles);
        EXPECT_EQ(g2().max_particle_hit_size, c.hit_particles);
        EXPECT_EQ(g2().map_effect, c.map_effect);
        if (c.line != nullptr) {
            EXPECT_TRUE(logged(c.line));
        } else {
            EXPECT_FALSE(logged_prefix("PER"));
        }
    }
}

TEST_F(StartUp, SoundOptionsLoadOrUnloadTheirGroups) {
    eng::Runtime& first = boot_to_logo();
    for (int group = kFirstSoundGroup; group <= kLastSoundGroup; ++group)
        EXPECT_TRUE(first.audio.group_loaded(group)) << group;
    EXPECT_TRUE(first.audio.group_loaded(kMusicGroup));
    g2().sound_option = 0;
    x_save_to_file();

    eng::Runtime& r = boot_to_logo();
    EXPECT_EQ(g2().sound_option, 0);
    for (int group = kFirstSoundGroup; group <= kLastSoundGroup; ++group)
        EXPECT_FALSE(r.audio.group_loaded(group)) << group;
    EXPECT_TRUE(r.audio.group_loaded(kMusicGroup));

    g2().sound_option = 1;
    g2().music_option = 0;
    x_save_to_file();
    eng::Runtime& r2 = boot_to_logo();
    EXPECT_TRUE(r2.audio.group_loaded(kFirstSoundGroup));
    EXPECT_FALSE(r2.audio.group_loaded(kMusicGroup));
}

TEST_F(StartUp, SharedParticleSystemsAndTypesAreBuilt) {
    eng::Runtime& r = boot_to_logo();
    const global2& g = g2();
    struct Sys {
        int ps;
        eng::Real depth;
    };
    for (const Sys s :
         {Sys{g.part_system_front, -10}, Sys{g.part_system_back, 10}, Sys{g.part_system_hit, -10},
          Sys{g.map_part_system_front, -11}, Sys{g.map_part_system_back, 11}}) {
        ASSERT_TRUE(r.particles.system_exists(s.ps));
        EXPECT_EQ(r.particles.system_get_depth(s.ps), s.depth);
    }
    EXPECT_EQ(g.part_emitter_front.size(), 3u);
    EXPECT_EQ(g.part_emitter_hit.size(), 3u);
    EXPECT_EQ(
        std::count_if(g.part_particle.begin(), g.part_particle.end(), [](int t) { return t >= 0; }),
        98);
    for (int unbuilt : {2, 15, 27, 30, 49, 75, 76, 87}) EXPECT_EQ(g.part_particle[unbuilt], -1);
    for (int entry : {0, 1, 2, 6, 7})
        EXPECT_TRUE(r.particles.type_exists(g.map_part_particle[entry]));
    for (int entry : {3, 4, 5}) EXPECT_EQ(g.map_part_particle[entry], -1);
}

// The program itself, as the smoke run starts it.
class Program : public StartUp {
  protected:
    int run(std::vector<std::string> args, std::string* err_text, std::string* out_text = nullptr) {
        args.insert(args.end(), {"--headless", "--data-dir", dir_.string()});
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        eng::GameInfo info = game_info();
        info.asset_dir = assets_;
        const int code = eng::run_program(args, game_register, {}, info, out, err);
        std::rewind(err);
        err_text->clear();
        for (int c; (c = std::fgetc(err)) != EOF;) *err_text += static_cast<char>(c);
        if (out_text) {
            std::rewind(out);
            out_text->clear();
            for (int c; (c = std::fgetc(out)) != EOF;) *out_text += static_cast<char>(c);
        }
        std::fclose(out);
        std::fclose(err);
        return code;
    }

    fs::path assets_ = fs::path(VESMIRE_SOURCE_DIR) / "assets";
};

TEST_F(Program, BootsOnAFreshDataFolderAndRefusesADesktopOs) {
    std::string err;
    EXPECT_EQ(run({"--frames", "10"}, &err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(fs::file_size(save_path()), kSaveImageSize);

    fs::remove(save_path());
    EXPECT_EQ(run({"--frames", "10", "--os", "windows"}, &err), kExitUnsupportedOs);
    EXPECT_EQ(err, "vesmire: Error 0\n");
    EXPECT_FALSE(fs::exists(save_path()));
}

// Every line the program writes on standard error names it, whether the
// program or the game found the fault.
TEST_F(Program, EveryErrorAndWarningLineStartsWithTheProgramsName) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* err;
    };
    const std::vector<Case> cases = {
        {{"--room", "999"},
         eng::kExitBadCommandLine,
         "vesmire: --room 999: the game has no such room\n"},
        {{"--room", "15", "--character", "3"},
         eng::kExitBadCommandLine,
         "vesmire: --character 3: the characters are 0, 1 and 2\n"},
        {{"--frames", "2", "--lang", "fr"},
         0,
         "vesmire: --lang fr: the game has no texts in fr yet; it shows them in English\n"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(run(c.args, &err), c.code) << c.args[1];
        EXPECT_EQ(err, c.err);
    }
}

// Losing or refusing the player's data is said on standard error, --log or
// not; the game itself goes on as it would.
TEST_F(Program, DataLosingFailuresReachStandardErrorWithoutLog) {
    std::string err;
    fs::create_directory(save_path());  // a folder where the save belongs
    EXPECT_EQ(run({"--frames", "2"}, &err), kExitSaveFailed);
    EXPECT_NE(err.find("vesmire: SAVE FAILED: cannot save \"p0.dat\": "), std::string::npos) << err;
    EXPECT_NE(err.find("is a folder or other non-file"), std::string::npos) << err;
    // The window's message box says it, once.
    EXPECT_EQ(count_of(err, "vesmire: The game could not be saved: "), 1) << err;

    fs::remove(save_path());
    write_bytes(save_path(), Bytes(9, '\x11'));
    EXPECT_EQ(run({"--frames", "2"}, &err), 0);
    EXPECT_NE(err.find("vesmire: the save p0.dat cannot be read"), std::string::npos) << err;
    EXPECT_NE(err.find("kept as p0.dat.unreadable-1"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// A save that cannot be read and cannot be kept aside is never written
// over: the run plays without saving, says so once, and its exit code tells.
TEST_F(Program, ASaveThatCannotBeKeptAsideIsNeverOverwritten) {
    const Bytes damaged(9, '\x11');
    write_bytes(save_path(), damaged);
    for (int n = 1; n <= 999; ++n)
        fs::create_directory(dir_ / ("p0.dat.unreadable-" + std::to_string(n)));
    std::string err;
    EXPECT_EQ(run({"--frames", "200"}, &err), kExitSaveFailed);
    EXPECT_EQ(read_bytes(save_path()), damaged);
    EXPECT_EQ(count_of(err, "could not be kept aside: "), 2) << err;  // the error and the box
    EXPECT_EQ(count_of(err, "; this run plays without saving"), 1) << err;
    EXPECT_EQ(count_of(err, "This run plays without saving"), 1) << err;
    EXPECT_EQ(count_of(err, "SAVE"), 0) << err;
}

// A lock file that is no regular file stops the start: with the lock off,
// two copies would overwrite each other's progress. A user's own
// temporary-looking file is left alone.
TEST_F(Program, ALockFileThatIsNoRegularFileStopsTheStart) {
    write_bytes(dir_ / ".notes.tmp", Bytes(3, 'n'));
    fs::create_directory(dir_ / ".lock");
    std::string err;
    EXPECT_EQ(run({"--frames", "2"}, &err), eng::kExitFolderInUse);
    EXPECT_NE(err.find("vesmire: cannot lock the data folder: the lock file "), std::string::npos)
        << err;
    EXPECT_NE(err.find("is no regular file"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(save_path()));
    fs::remove(dir_ / ".lock");
    fs::create_symlink(dir_ / "elsewhere", dir_ / ".lock");
    EXPECT_EQ(run({"--frames", "2"}, &err), eng::kExitFolderInUse);
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
    fs::remove(dir_ / ".lock");
    EXPECT_EQ(run({"--frames", "2"}, &err), 0) << err;
    EXPECT_EQ(read_bytes(dir_ / ".notes.tmp"), Bytes(3, 'n'));
}

// A broken install says so on standard error without --log: no assets
// folder stops the start before anything is saved; a damaged level names its
// file and line, and the stage is left for the lobby.
TEST_F(Program, ABrokenInstallIsSaidOnStandardError) {
    std::string err;
    assets_ = dir_ / "no_assets";
    EXPECT_EQ(run({"--frames", "10"}, &err), eng::kExitNoAssets);
    EXPECT_EQ(err, "vesmire: the game's assets folder " + assets_.string() +
                       " is missing; the installation is broken, install the game again\n");
    EXPECT_FALSE(fs::exists(save_path()));

    assets_ = dir_ / "assets";
    fs::create_directories(assets_ / "levels");
    std::ofstream(assets_ / "levels" / (story_map_room_name(1, 1, 0) + ".json"))
        << "{\n  \"room\":\n";
    EXPECT_EQ(run({"--frames", "400", "--room", std::to_string(story_map_room(1, 1, 0)),
                   "--character", "0"},
                  &err),
              0)
        << err;
    EXPECT_NE(err.find("vesmire: --room " + std::to_string(story_map_room(1, 1, 0)) + ": levels/" +
                       story_map_room_name(1, 1, 0) + ".json:3: "),
              std::string::npos)
        << err;
}

// The help lists the exit codes the game's own faults end a run with.
TEST_F(Program, TheHelpListsTheGamesExitCodes) {
    std::string err, out;
    EXPECT_EQ(run({"--help"}, &err, &out), 0);
    EXPECT_EQ(err, "");
    for (const char* line : {"  3  the game does not run on the OS given by --os\n",
                             "  5  the run ended, but a save failed or saving was off\n",
                             "  6  the game's assets folder is missing (a broken install)\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
}

TEST_F(Program, AnUnknownOsIsABadCommandLine) {
    std::string err;
    EXPECT_EQ(run({"--frames", "2", "--os", "plan9"}, &err), eng::kExitBadCommandLine);
    EXPECT_EQ(err, "vesmire: --os needs android, ios, windows, macos or linux, not: plan9\n");
}

// The locale's language and region reach the game's languages, and a code
// the game does not know goes on in English after saying which exist.
TEST(ProgramLanguage, LocaleNamesChooseTheGamesLanguage) {
    const eng::GameInfo info = game_info();
    struct Case {
        const char* locale;
        int lang_option;
    };
    const Case cases[] = {
        {"en_US.UTF-8", 0}, {"de_DE", 1},  {"es_MX", 2},  {"fr_CA", 3},
        {"ru_RU.UTF-8", 4}, {"pt_BR", 5},  {"pt_PT", 5},  {"tr_TR", 6},
        {"ko_KR", 7},       {"zh_CN", 8},  {"zh_SG", 8},  {"zh_TW", 9},
        {"zh_HK", 9},       {"ja_JP", 10}, {"th_TH", 11}, {"nl_NL", 0},
    };
    for (const Case& c : cases) {
        const std::string code = eng::language_for(c.locale, info.languages).value_or("en");
        EXPECT_EQ(lang_option_for_os_language(code), c.lang_option) << c.locale;
    }
    const auto p = eng::parse_platform_options(
        {"--lang", "xx"}, {[](const char*) { return std::optional<std::string>(); }}, info);
    ASSERT_TRUE(p.options);
    EXPECT_EQ(lang_option_for_os_language(p.options->language), 0);
    ASSERT_EQ(p.warnings.size(), 1u);
    for (const std::string& code : info.languages)
        EXPECT_NE(p.warnings[0].find(code), std::string::npos) << code;
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// --room and --character: the start-up goes through the fade and the loading
// room into the room, with the stage's own fields set as a stage start sets them.
TEST(StartUpLaunch, TheLaunchRoomIsEnteredWithItsCharacterAndStage) {
    test::GameRun game;
    game.options().launch = eng::Launch{story_map_room(1, 1, 1), 1};
    game.start();
    for (int i = 0; i < 300 && game.run().rooms.current() != story_map_room(1, 1, 1); ++i)
        game.frames(1);
    EXPECT_EQ(game.run().rooms.current(), story_map_room(1, 1, 1));
    EXPECT_EQ(sv_get(sv_char), 1);
    EXPECT_EQ(g2().stage_last, "0,0,0");
    EXPECT_EQ(g2().map_status, story_map_room(1, 1, 1));
    // A restart of the game starts as usual again.
    game.run().game_restart();
    game.frames(2);
    EXPECT_EQ(game.run().rooms.current(), kRoomLogo);
}

// A room the launch cannot play says why and leads to the lobby; the
// developer room is played like any stage and its map does not end by itself.
TEST(StartUpLaunch, AnUnplayableRoomSaysWhyAndGoesToTheLobbyAndTheDeveloperRoomPlays) {
    for (const int room : {kRoomLoading, kRoomFlush}) {
        test::GameRun game;
        game.options().launch = eng::Launch{room, 0};
        eng::Runtime& r = game.start();
        for (int i = 0; i < 300 && r.rooms.current() != kRoomLobby; ++i) game.frames(1);
        EXPECT_EQ(r.rooms.current(), kRoomLobby) << room;
        EXPECT_TRUE(std::ranges::any_of(r.os.calls(), [&](const std::string& c) {
            return c.starts_with("message --room " + std::to_string(room) + ": ") &&
                   c.ends_with("; going to the lobby");
        })) << room;
    }
    test::GameRun game;
    game.options().launch = eng::Launch{kRoomTest, 0};
    eng::Runtime& r = game.start();
    for (int i = 0; i < 300 && r.rooms.current() != kRoomTest; ++i) game.frames(1);
    ASSERT_EQ(r.rooms.current(), kRoomTest);
    game.frames(60);
    EXPECT_NE(r.world.get(g2().player_id), nullptr) << "the developer room places its player";
    // Before, its map counted as finished at once and its clear entered it
    // again every 251 frames.
    for (int i = 0; i < 600; ++i) {
        game.frames(1);
        ASSERT_EQ(r.rooms.current(), kRoomTest) << "frame " << i;
    }
    EXPECT_FALSE(std::ranges::any_of(
        r.os.calls(), [](const std::string& c) { return c.starts_with("message"); }));
}

TEST(StartUpLaunch, ARoomOrCharacterTheGameLacksEndsTheRunAsABadCommandLine) {
    for (const eng::Launch launch : {eng::Launch{500, -1}, eng::Launch{13, 3}}) {
        test::GameRun game;
        game.options().launch = launch;
        eng::Runtime& r = game.start();
        EXPECT_TRUE(r.quit_requested()) << launch.room;
        EXPECT_EQ(r.exit_code(), eng::kExitBadCommandLine);
        EXPECT_TRUE(std::ranges::any_of(r.os.calls(), [](const std::string& c) {
            return c.starts_with("message --");
        })) << launch.room;
    }
}

}  // namespace
}  // namespace vm
