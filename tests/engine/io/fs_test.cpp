#include "engine/io/fs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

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

    // A folder in the way of the temporary stands in for an unwritable one
    // (the tests may run as a user that chmod cannot stop).
    fsys::create_directory(root_ / "data" / ".p0.dat.tmp");
    EXPECT_FALSE(fs_.save("p0.dat", filled(8192, 0xA5)));
    fsys::remove(root_ / "data" / ".p0.dat.tmp");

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

}  // namespace
