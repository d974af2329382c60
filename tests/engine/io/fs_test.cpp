#include "engine/io/fs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace fsys = std::filesystem;

namespace {

class FsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            fsys::temp_directory_path() / ("vesmire_fs_" + std::to_string(std::random_device{}()));
        fsys::create_directories(root_ / "data");
        fsys::create_directories(root_ / "assets");
        fs_.set_data_dir(root_ / "data");
        fs_.set_asset_dir(root_ / "assets");
    }
    void TearDown() override { fsys::remove_all(root_); }

    void write_raw(const fsys::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    static eng::Buffer filled(std::size_t n, std::uint8_t v) {
        return eng::Buffer(std::vector<std::uint8_t>(n, v));
    }
    static std::string read_raw(const fsys::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The temporary save() makes of p0.dat for a suffix of n.
    fsys::path temp_path(std::uint64_t n) const {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(n));
        return root_ / "data" / (std::string(".p0.dat.tmp-") + hex);
    }
    std::vector<std::string> data_files() const {
        std::vector<std::string> names;
        for (const auto& e : fsys::directory_iterator(root_ / "data"))
            names.push_back(e.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    fsys::path root_;
    eng::Fs fs_{"", ""};
};

TEST_F(FsTest, SaveLoadExistsRemove) {
    EXPECT_FALSE(fs_.exists("p0.dat"));
    EXPECT_FALSE(fs_.load("p0.dat"));
    EXPECT_NE(fs_.last_error(), "");

    eng::Buffer b(8192);
    b.poke_u32(0, 0x30304F50);
    ASSERT_TRUE(fs_.save("p0.dat", b)) << fs_.last_error();
    EXPECT_TRUE(fs_.exists("p0.dat"));
    EXPECT_EQ(fs_.last_error(), "");
    auto back = fs_.load("p0.dat");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), 8192u);
    EXPECT_EQ(back->peek_u32(0), 0x30304F50u);
    EXPECT_FALSE(fs_.exists("p0.dat", eng::Fs::Folder::Assets));

    EXPECT_TRUE(fs_.remove("p0.dat"));
    EXPECT_FALSE(fs_.exists("p0.dat"));
    EXPECT_TRUE(fs_.remove("p0.dat"));  // already gone is fine
    EXPECT_EQ(fsys::directory_iterator(root_ / "data"),
              fsys::directory_iterator());  // no temporaries
}

TEST_F(FsTest, LoadGivesTheFilesOwnLength) {
    write_raw(root_ / "data" / "short.dat", std::string("\x01\x02\x03", 3));
    auto b = fs_.load("short.dat");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), 3u);
    write_raw(root_ / "data" / "empty.dat", "");
    EXPECT_EQ(fs_.load("empty.dat")->size(), 0u);
}

TEST_F(FsTest, LevelFilesAreReadFromTheAssetFoldersLevelsFolderOnly) {
    fsys::create_directories(root_ / "assets" / "levels");
    write_raw(root_ / "assets" / "levels" / "act_1_1_0_room.json", "{}");
    write_raw(root_ / "assets" / "other.json", "[]");
    auto level = fs_.load("act_1_1_0_room.json", eng::Fs::Folder::Levels);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->size(), 2u);
    EXPECT_FALSE(fs_.exists("other.json", eng::Fs::Folder::Levels));
    EXPECT_FALSE(fs_.exists("act_1_1_0_room.json", eng::Fs::Folder::Assets));
    EXPECT_FALSE(fs_.load("../other.json", eng::Fs::Folder::Levels));
    EXPECT_NE(fs_.last_error().find("refused"), std::string::npos);
}

TEST_F(FsTest, RefusesNamesThatLeaveTheFolder) {
    write_raw(root_ / "outside.dat", "secret");
    for (const char* bad : {"", ".", "..", "../outside.dat", "sub/p0.dat", "a\\b", "/etc/passwd",
                            "C:p0.dat", "a..b"}) {
        EXPECT_FALSE(fs_.exists(bad, eng::Fs::Folder::Data)) << bad;
        EXPECT_FALSE(fs_.load(bad)) << bad;
        EXPECT_NE(fs_.last_error().find("refused"), std::string::npos) << bad;
        EXPECT_FALSE(fs_.save(bad, eng::Buffer(1))) << bad;
        EXPECT_FALSE(fs_.remove(bad)) << bad;
    }
    EXPECT_FALSE(fs_.exists(std::string("p0\0x", 4)));
    EXPECT_TRUE(fsys::exists(root_ / "outside.dat"));
}

TEST_F(FsTest, FailedSaveKeepsTheOldFileByteForByte) {
    const eng::Buffer old_data = filled(8192, 0x5A);
    ASSERT_TRUE(fs_.save("p0.dat", old_data));

    fs_.simulate_disk_full_after(4000);
    EXPECT_FALSE(fs_.save("p0.dat", filled(8192, 0xA5)));
    EXPECT_NE(fs_.last_error().find("No space"), std::string::npos) << fs_.last_error();
    fs_.simulate_disk_full_after(std::nullopt);

    // Every temporary name taken stands in for an unwritable folder (the
    // tests may run as a user that chmod cannot stop).
    fs_.set_temp_suffix_source([] { return std::uint64_t{7}; });
    fsys::create_directory(temp_path(7));
    EXPECT_FALSE(fs_.save("p0.dat", filled(8192, 0xA5)));
    EXPECT_NE(fs_.last_error().find("taken"), std::string::npos) << fs_.last_error();
    fsys::remove(temp_path(7));

    auto back = fs_.load("p0.dat");
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::ranges::equal(back->bytes(), old_data.bytes()));
    EXPECT_EQ(fsys::directory_iterator(root_ / "data")->path().filename(), "p0.dat");

    fs_.set_data_dir(root_ / "data" / "p0.dat" / "sub");  // a file where a folder should be
    EXPECT_FALSE(fs_.save("x.dat", old_data));
}

TEST_F(FsTest, ReadsLinesWithOrWithoutBreaks) {
    write_raw(root_ / "assets" / "agreement0.txt", "Terms\r\nof use\n\nlast");
    using V = std::vector<std::string>;
    EXPECT_EQ(fs_.read_lines("agreement0.txt", true), (V{"Terms\r\n", "of use\n", "\n", "last"}));
    EXPECT_EQ(fs_.read_lines("agreement0.txt", false), (V{"Terms", "of use", "", "last"}));
    write_raw(root_ / "assets" / "empty.txt", "");
    EXPECT_EQ(fs_.read_lines("empty.txt", true), V{});
    EXPECT_FALSE(fs_.read_lines("agreement9.txt", true));
    EXPECT_FALSE(fs_.read_lines("agreement0.txt", true, eng::Fs::Folder::Data));
}

// A link left at the temporary's name, to a file outside the data folder, is
// never written through: the save takes another fresh name.
TEST_F(FsTest, AStaleLinkAtTheTemporaryNameLeavesTheOutsideFileUntouched) {
    const fsys::path outside = root_ / "outside.txt";
    write_raw(outside, "not the game's");
    fsys::create_symlink(outside, temp_path(1));
    fsys::create_hard_link(outside, temp_path(2));
    fsys::create_symlink(outside, root_ / "data" / ".p0.dat.tmp");  // the older fixed name
    std::uint64_t next = 1;
    fs_.set_temp_suffix_source([&] { return next++; });

    ASSERT_TRUE(fs_.save("p0.dat", filled(64, 0x42))) << fs_.last_error();
    EXPECT_EQ(read_raw(outside), "not the game's");
    EXPECT_EQ(read_raw(root_ / "data" / "p0.dat"), std::string(64, '\x42'));
    EXPECT_FALSE(fsys::is_symlink(root_ / "data" / "p0.dat"));
    EXPECT_EQ(next, 4u);
}

TEST_F(FsTest, AFolderOrPipeAtTheSaveNameIsReportedAsSuch) {
    const fsys::path save = root_ / "data" / "p0.dat";
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        if (pipe)
            ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
        else
            fsys::create_directory(save);
        EXPECT_FALSE(fs_.save("p0.dat", filled(16, 1)));
        EXPECT_NE(fs_.last_error().find("is a folder or other non-file"), std::string::npos)
            << fs_.last_error();
        EXPECT_FALSE(fs_.load("p0.dat"));  // and reading it neither hangs nor takes it
        EXPECT_NE(fs_.last_error().find("non-file"), std::string::npos) << fs_.last_error();
        fsys::remove(save);
        EXPECT_EQ(data_files(), std::vector<std::string>{});
    }
    // A folder at a temporary's name only costs another name.
    fs_.set_temp_suffix_source([n = std::uint64_t{0}]() mutable { return n++; });
    fsys::create_directory(temp_path(0));
    EXPECT_TRUE(fs_.save("p0.dat", filled(16, 1))) << fs_.last_error();
}

// The rename has replaced the file already: a folder flush that fails
// after it is a warning that the save may not outlive a power cut, not a
// failed save (which promises the old file untouched).
TEST_F(FsTest, AFailedFolderFlushAfterTheRenameIsASaveWithAWarning) {
    for (const int err : {EIO, EINVAL, 0}) {
        fs_.simulate_folder_sync_error(err);
        EXPECT_TRUE(fs_.save("p0.dat", filled(16, static_cast<std::uint8_t>(err)))) << err;
        EXPECT_EQ(read_raw(root_ / "data" / "p0.dat"), std::string(16, static_cast<char>(err)));
        EXPECT_TRUE(fs_.last_error().empty());
        EXPECT_EQ(fs_.warning().find("could not be flushed") != std::string::npos, err == EIO)
            << fs_.warning();
    }
}

// A save in the background is what every later look at the data folder
// finds, however slow the disk: each waits for the writer first.
TEST_F(FsTest, ASaveInTheBackgroundIsWhatTheNextLookAtTheFolderFinds) {
    const std::vector<std::pair<const char*, std::function<std::string()>>> readers = {
        {"load",
         [&] {
             const auto b = fs_.load("p0.dat");
             return b ? std::string(b->bytes().begin(), b->bytes().end()) : "";
         }},
        {"read_lines",
         [&] { return fs_.read_lines("p0.dat", true, eng::Fs::Folder::Data)->at(0); }},
        {"exists", [&] { return fs_.exists("p0.dat") ? read_raw(root_ / "data" / "p0.dat") : ""; }},
        {"a sync save of another file",
         [&] {
             EXPECT_TRUE(fs_.save("p1.dat", filled(1, 1)));
             return read_raw(root_ / "data" / "p0.dat");
         }},
        {"settle",
         [&] {
             fs_.settle();
             return read_raw(root_ / "data" / "p0.dat");
         }},
    };
    for (const auto& [what, read] : readers) {
        ASSERT_TRUE(fs_.save("p0.dat", filled(64, 'a')));
        fs_.simulate_slow_disk(std::chrono::milliseconds(200));
        int told = 0;
        ASSERT_TRUE(fs_.save_in_background("p0.dat", filled(64, 'b'), [&](const auto& out) {
            ++told;
            EXPECT_EQ(out.name, "p0.dat");
            EXPECT_EQ(out.error, "");
            EXPECT_EQ(out.warning, "");
        })) << fs_.last_error();
        // Still in flight: the old file stands until the flushed temporary replaces it.
        EXPECT_EQ(read_raw(root_ / "data" / "p0.dat"), std::string(64, 'a')) << what;
        EXPECT_EQ(told, 0) << what;
        EXPECT_EQ(read(), std::string(64, 'b')) << what;
        EXPECT_EQ(told, 1) << what;
        fs_.simulate_slow_disk(std::chrono::milliseconds(0));
        fs_.remove("p1.dat");
        EXPECT_EQ(data_files(), std::vector<std::string>{"p0.dat"}) << what;
    }
}

// What fails in the call answers at once as save() does; what fails on the
// writer (the flush to the disk) is told at the next settle. Either way the
// old file stays byte for byte and no temporary is left.
TEST_F(FsTest, AFailedSaveInTheBackgroundKeepsTheOldFileAndIsTold) {
    struct Case {
        const char* what;
        std::function<void()> set, clear;
        bool at_once;
        const char* error;
    };
    const Case cases[] = {
        {"a full disk", [&] { fs_.simulate_disk_full_after(10); },
         [&] { fs_.simulate_disk_full_after(std::nullopt); }, true, "No space"},
        {"an unwritable folder (every temporary name taken)",
         [&] {
             fs_.set_temp_suffix_source([] { return std::uint64_t{7}; });
             fsys::create_directory(temp_path(7));
         },
         [&] { fsys::remove(temp_path(7)); }, true, "taken"},
        {"a failed flush", [&] { fs_.simulate_flush_error(EIO); },
         [&] { fs_.simulate_flush_error(std::nullopt); }, false, "Input/output error"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fs_.save("p0.dat", filled(64, 'a')));
        c.set();
        std::vector<eng::Fs::SaveOutcome> told;
        const bool handed = fs_.save_in_background("p0.dat", filled(64, 'b'),
                                                   [&](const auto& out) { told.push_back(out); });
        EXPECT_EQ(handed, !c.at_once) << c.what;
        if (c.at_once) {
            EXPECT_NE(fs_.last_error().find(c.error), std::string::npos) << c.what;
        }
        fs_.settle();
        c.clear();
        ASSERT_EQ(told.size(), c.at_once ? 0u : 1u) << c.what;
        if (!c.at_once) {
            EXPECT_EQ(told[0].error.rfind("cannot save \"p0.dat\": ", 0), 0u) << told[0].error;
            EXPECT_NE(told[0].error.find(c.error), std::string::npos) << told[0].error;
        }
        EXPECT_EQ(read_raw(root_ / "data" / "p0.dat"), std::string(64, 'a')) << c.what;
        EXPECT_EQ(data_files(), std::vector<std::string>{"p0.dat"}) << c.what;
    }
}

// The end of the folder's Fs waits for the save in flight, and logs what it
// came to when nobody settled it.
TEST_F(FsTest, TheEndWaitsForTheSaveInFlight) {
    for (const bool fails : {false, true}) {
        eng::clear_log();
        {
            eng::Fs fs(root_ / "data", root_ / "assets");
            ASSERT_TRUE(fs.save("p0.dat", filled(64, 'a')));
            fs.simulate_slow_disk(std::chrono::milliseconds(100));
            if (fails) fs.simulate_flush_error(EIO);
            ASSERT_TRUE(fs.save_in_background("p0.dat", filled(64, 'b'), {}));
        }
        EXPECT_EQ(read_raw(root_ / "data" / "p0.dat"), std::string(64, fails ? 'a' : 'b'));
        EXPECT_EQ(data_files(), std::vector<std::string>{"p0.dat"});
        const auto& lines = eng::log_lines();
        EXPECT_EQ(std::ranges::any_of(
                      lines,
                      [](const std::string& l) { return l.starts_with("cannot save \"p0.dat\""); }),
                  fails);
    }
}

TEST_F(FsTest, LoadReadsAtMostItsLimitAndRefusesALargerFileUnread) {
    write_raw(root_ / "data" / "p0.dat", std::string(8192, 'a'));
    ASSERT_TRUE(fs_.load("p0.dat", eng::Fs::Folder::Data, 8192));
    write_raw(root_ / "data" / "p0.dat", std::string(8193, 'a'));
    EXPECT_FALSE(fs_.load("p0.dat", eng::Fs::Folder::Data, 8192));
    EXPECT_NE(fs_.last_error().find("larger than 8192 bytes"), std::string::npos);
    // 3 GB without the disk space: a sparse file.
    fsys::resize_file(root_ / "data" / "p0.dat", std::uintmax_t{3} << 30);
    EXPECT_FALSE(fs_.load("p0.dat", eng::Fs::Folder::Data, 8192));
    EXPECT_FALSE(fs_.load("p0.dat"));  // the general limit
    EXPECT_NE(fs_.last_error().find("larger than"), std::string::npos);
}

// Only the temporaries of our own saves, and only those older than the
// cut-off (the start of the lock): a user's ".notes.tmp" stays, and so does
// a save in flight.
TEST_F(FsTest, StaleTemporariesOfOurSavesOlderThanTheCutOffAreRemovedAndNothingElse) {
    const std::vector<std::string> ours = {".p0.dat.tmp", ".p0.dat.tmp-0123456789abcdef"};
    const std::vector<std::string> others = {
        ".lock",        ".p0.dat.tmp-xyz", ".p0.dat.tmp-0123456789ABCDEF",
        "p0.dat.tmp",   "p0.dat",          "notes.tmp",
        "..tmp",        ".notes.tmp",      ".x.dat.tmp-ffffffffffffffff",
        ".p0.dat.x.tmp"};
    for (const auto& n : ours) write_raw(root_ / "data" / n, "half a save");
    for (const auto& n : others) write_raw(root_ / "data" / n, "keep");
    fsys::create_symlink(root_ / "outside", root_ / "data" / ".p0.dat.tmp-fedcba9876543210");
    fsys::create_directory(root_ / "data" / ".p0.dat.tmp-00000000000000ff");  // not a file: left
    const std::vector<std::string> names = {"p0.dat"};

    const auto now = std::chrono::system_clock::now();
    EXPECT_EQ(fs_.remove_stale_temporaries(names, now - std::chrono::hours(1)), 0)
        << "all of them are newer";
    EXPECT_EQ(fs_.remove_stale_temporaries(names, now + std::chrono::hours(1)), 3);
    auto expected = others;
    expected.push_back(".p0.dat.tmp-00000000000000ff");
    std::ranges::sort(expected);
    EXPECT_EQ(data_files(), expected);
}

TEST_F(FsTest, AFileKeptAsideOutlivesTheNextSave) {
    ASSERT_TRUE(fs_.save("p0.dat", filled(32, 0xAA)));
    const auto first = fs_.keep_aside("p0.dat", "unreadable");
    ASSERT_TRUE(first) << fs_.last_error();
    EXPECT_EQ(first->name, "p0.dat.unreadable-1");
    EXPECT_TRUE(first->fresh);
    const auto again = fs_.keep_aside("p0.dat", "unreadable");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "p0.dat.unreadable-1");
    EXPECT_FALSE(again->fresh);

    ASSERT_TRUE(fs_.save("p0.dat", filled(32, 0xBB)));
    EXPECT_EQ(read_raw(root_ / "data" / "p0.dat.unreadable-1"), std::string(32, '\xAA'));
    const auto second = fs_.keep_aside("p0.dat", "unreadable");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name, "p0.dat.unreadable-2");
    EXPECT_TRUE(second->fresh);
    // A copy of the same bytes (no hard link) counts as kept too.
    fsys::remove(root_ / "data" / "p0.dat.unreadable-2");
    fsys::copy_file(root_ / "data" / "p0.dat", root_ / "data" / "p0.dat.unreadable-2");
    EXPECT_FALSE(fs_.keep_aside("p0.dat", "unreadable")->fresh);
    EXPECT_FALSE(fs_.keep_aside("missing.dat", "unreadable"));
}

// Without hard links the file is copied; a copy that fails (a full disk)
// leaves nothing behind, and a file over the copy's limit is moved aside
// whole rather than copied.
TEST_F(FsTest, WithoutHardLinksAFileIsCopiedAsideOrMovedWhenLarge) {
    fs_.simulate_no_hard_links(true);
    const auto data = root_ / "data";
    ASSERT_TRUE(fs_.save("p0.dat", filled(100, 0xAA)));

    fs_.simulate_disk_full_after(40);
    EXPECT_FALSE(fs_.keep_aside("p0.dat", "unreadable", 1000));
    EXPECT_NE(fs_.last_error().find("No space left"), std::string::npos) << fs_.last_error();
    EXPECT_EQ(data_files(), std::vector<std::string>{"p0.dat"});
    fs_.simulate_disk_full_after(std::nullopt);

    const auto copied = fs_.keep_aside("p0.dat", "unreadable", 1000);
    ASSERT_TRUE(copied) << fs_.last_error();
    EXPECT_EQ(copied->name, "p0.dat.unreadable-1");
    EXPECT_EQ(read_raw(data / "p0.dat.unreadable-1"), std::string(100, '\xAA'));
    EXPECT_EQ(read_raw(data / "p0.dat"), std::string(100, '\xAA'));

    ASSERT_TRUE(fs_.save("p0.dat", filled(100, 0xBB)));
    const auto moved = fs_.keep_aside("p0.dat", "unreadable", 99);
    ASSERT_TRUE(moved) << fs_.last_error();
    EXPECT_EQ(moved->name, "p0.dat.unreadable-2");
    EXPECT_EQ(read_raw(data / "p0.dat.unreadable-2"), std::string(100, '\xBB'));
    EXPECT_FALSE(fsys::exists(data / "p0.dat"));

    // One that cannot be read (another owner's) is moved too, leaving no
    // empty copy. Root reads everything: only a user's run sees it.
    if (::geteuid() == 0) return;
    ASSERT_TRUE(fs_.save("p0.dat", filled(100, 0xCC)));
    fsys::permissions(data / "p0.dat", fsys::perms::none);
    const auto unread = fs_.keep_aside("p0.dat", "unreadable", 1000);
    ASSERT_TRUE(unread) << fs_.last_error();
    EXPECT_EQ(unread->name, "p0.dat.unreadable-3");
    EXPECT_FALSE(fsys::exists(data / "p0.dat"));
    EXPECT_FALSE(fsys::exists(data / "p0.dat.unreadable-4"));
}

TEST(FolderLock, ASecondLockOnOneFolderIsBusyUntilTheFirstIsGone) {
    const fsys::path dir =
        fsys::temp_directory_path() / ("vesmire_lock_" + std::to_string(std::random_device{}()));
    fsys::create_directories(dir);
    {
        const eng::FolderLock first(dir);
        EXPECT_EQ(first.state(), eng::FolderLock::State::Held) << first.error();
        const eng::FolderLock second(dir);
        EXPECT_EQ(second.state(), eng::FolderLock::State::Busy);
        EXPECT_NE(second.error().find("another copy"), std::string::npos);
    }
    const eng::FolderLock later(dir);
    EXPECT_EQ(later.state(), eng::FolderLock::State::Held);
    const eng::FolderLock nowhere(dir / "missing");
    EXPECT_EQ(nowhere.state(), eng::FolderLock::State::Refused);
    fsys::remove_all(dir);
}

// Another program may remove or replace the lock file between our open and
// our lock: the lock then holds a file no later program finds, and two copies
// run on one folder. The lock must end on the file named ".lock" or not at
// all.
TEST(FolderLock, ALockFileReplacedBetweenTheOpenAndTheLockIsOpenedAgain) {
    const fsys::path dir =
        fsys::temp_directory_path() / ("vesmire_lock_" + std::to_string(std::random_device{}()));
    fsys::create_directories(dir);
    const fsys::path file = dir / eng::FolderLock::kFileName;
    using State = eng::FolderLock::State;

    // Deleted under us: ours is locked again on the new file, so a later copy
    // finds the folder busy.
    {
        int opens = 0;
        const eng::FolderLock first(dir, [&] {
            if (opens++ == 0) fsys::remove(file);
        });
        EXPECT_EQ(first.state(), State::Held) << first.error();
        EXPECT_EQ(opens, 2);
        const eng::FolderLock later(dir);
        EXPECT_EQ(later.state(), State::Busy) << later.error();
    }
    // Deleted and taken by another copy: ours finds that one's lock.
    {
        std::optional<eng::FolderLock> other;
        int opens = 0;
        const eng::FolderLock mine(dir, [&] {
            if (opens++ > 0) return;
            fsys::remove(file);
            other.emplace(dir);
        });
        ASSERT_EQ(other->state(), State::Held) << other->error();
        EXPECT_EQ(mine.state(), State::Busy) << mine.error();
        EXPECT_EQ(opens, 2);
    }
    // Replaced at every try: it gives up rather than run on a stale file.
    {
        int opens = 0;
        const eng::FolderLock mine(dir, [&] {
            ++opens;
            fsys::remove(file);
            std::ofstream(file) << "";
        });
        EXPECT_EQ(mine.state(), State::Refused);
        EXPECT_NE(mine.error().find("keeps being removed or replaced"), std::string::npos)
            << mine.error();
        EXPECT_GT(opens, 1);
        const eng::FolderLock later(dir);
        EXPECT_EQ(later.state(), State::Held) << later.error();
    }
    fsys::remove_all(dir);
}

}  // namespace
