/*
 * Tests the save file from both ends: a state is set up, written with x_save, and read back with
 * x_load after a fresh new game, or the file's bytes are taken apart directly. Snapshots taken
 * before and after show which fields a load touched. The rest covers what happens when things go
 * wrong: values out of range, cut or foreign files, records that do not fit and disks that fail.
 * Writing finishes on the engine's writer, so a test that looks at the file must first let it
 * settle, which file() does.
 */
#include "game/core/save_chunks.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/core/save_file.h"
#include "game/items/option_summary.h"
#include "tests/game/core/save_fixture.h"
#include "tests/support/item_rows.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using save_fixture::full_state;
using save_fixture::new_game_state;
using save_fixture::snapshot;

std::vector<std::uint8_t> file_bytes(const fs::path& p) {
    // A missing file yields an empty vector and no error, so a test that compares contents also
    // notices a file that is gone.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Looks for a part of a line among all lines since the last clear_log. Tests clear the log first
// when an earlier save could have left the same words.
bool logged(std::string_view part) {
    const auto& lines = eng::log_lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class SaveChunks : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name make the folder unique, so tests running side by side do not
        // share a save. A folder left over from a stopped run is removed before use.
        dir_ = fs::temp_directory_path() /
               ("vesmire_save_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        eng::RuntimeOptions options;
        options.data_dir = dir_;
        runtime_ = std::make_unique<eng::Runtime>(options);
        eng::clear_log();
    }
    void TearDown() override {
        // The run goes first: it may still have a write under way, which must not meet a folder
        // that is being deleted. This is why the run is held by pointer and not as a plain member.
        runtime_.reset();
        fs::remove_all(dir_);
    }

    static void set_edition(const std::string& config) {
        // The edition is read from the configuration name, so a test can change sides within one
        // run.
        eng::rt().os.settings().config_name = config;
    }

    // The save's file, with the last save on the disk.
    fs::path file() const {
        eng::rt().fs.settle();
        return dir_ / "p0.dat";
    }

    // A new game that then reads the file, as the start-up does.
    int restart_and_load() {
        new_game_state();
        return x_load("p0.dat");
    }

    // The saved file, unscrambled.
    std::vector<std::uint8_t> plain_file() {
        eng::Buffer b(file_bytes(file()));
        // The header of 6 bytes stays readable: the mark in bytes 0 and 1, the key in bytes 2 to
        // 5. The same call that scrambles with a key also undoes it, so it is enough to run it
        // again from byte 6 on.
        x_buffer_crypt(b, b.peek_u32(2), kSaveHeaderSize, b.size() - kSaveHeaderSize);
        return {b.bytes().begin(), b.bytes().end()};
    }

    fs::path dir_;
    std::unique_ptr<eng::Runtime> runtime_;
};

// --- round trips ---

// The last stage is written as it stands and read back only as a mode, an
// act and a stage: anything else (an edited file, bad bytes) is the fresh
// value again, and said.
TEST_F(SaveChunks, ALastStageThatDoesNotReadAsOneIsTheFreshValueAndReported) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1,2,3", "1,2,3"}, {"0,10,100", "0,10,100"}, {"\xff\xfe,1,2", "0,0,0"},
        {"1,2", "0,0,0"},   {"1,,2", "0,0,0"},        {"1,2,3,4", "0,0,0"},
        {"", "0,0,0"},      {"a,b,c", "0,0,0"},       {"1,2,3000", "0,0,0"},
    };
    for (const auto& [written, read] : cases) {
        full_state();
        g2().stage_last = written;
        x_save_to_file();
        eng::clear_log();
        ASSERT_EQ(restart_and_load(), kLoadOk);
        EXPECT_EQ(g2().stage_last, read) << written;
        // The log line must appear exactly when the value was replaced. An accepted value such as
        // "0,10,100" must load in silence.
        EXPECT_EQ(logged("is no mode, act and stage"), written != read) << written;
    }
}

TEST_F(SaveChunks, EveryFieldOfEveryChunkSurvivesASaveAndALoad) {
    full_state();
    const auto before = snapshot();
    x_save_to_file();  // the name in FILE_SAVE[0]
    EXPECT_TRUE(logged("SAVED!"));
    EXPECT_EQ(file_bytes(file()).size(), kSaveImageSize);
    ASSERT_EQ(restart_and_load(), kLoadOk);
    const auto after = snapshot();
    // The fields are compared one by one so that a failure names the one that was lost. The whole
    // snapshot at the end covers the rest.
    EXPECT_EQ(after.options, before.options);
    EXPECT_EQ(after.game_tutorial, before.game_tutorial);
    EXPECT_EQ(after.need_review, before.need_review);
    EXPECT_EQ(after.stage_last, before.stage_last);
    EXPECT_EQ(after.slots, before.slots);
    // The offset follows from the saved current character, which is 1 here. The load has to work
    // it out again, since the new game had set it to character 0.
    EXPECT_EQ(after.sv_char_offset, sv_char_block(1));
    EXPECT_EQ(after.stage_map, before.stage_map);
    EXPECT_EQ(after.equip_table, before.equip_table);
    EXPECT_EQ(after.equip_index, (std::array<int, 3>{3, 4, -1}));  // character 1's rows
    EXPECT_EQ(after.inventory, before.inventory);
    EXPECT_EQ(after.skill_table, before.skill_table);
    EXPECT_EQ(after.p_e_skill, before.skill_table[1]);  // the saved current character's slots
    EXPECT_EQ(after.p_learn_skill, before.p_learn_skill);
    EXPECT_EQ(after.shop, before.shop);
    EXPECT_EQ(after, before);
}

TEST_F(SaveChunks, TwoSavesOfOneStateDifferInBytesButLoadAlike) {
    full_state();
    // A fixed seed makes the two keys the same in each run of the test, so their difference does
    // not depend on chance.
    eng::game_rng().set_seed(11);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto first = file_bytes(file());
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto second = file_bytes(file());
    EXPECT_NE(std::vector(first.begin() + 2, first.begin() + 6),
              std::vector(second.begin() + 2, second.begin() + 6));
    EXPECT_NE(first, second);

    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the load reads it.
    std::ofstream(file(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(first.data()),
               static_cast<std::streamsize>(first.size()));
    ASSERT_EQ(restart_and_load(), kLoadOk);
    const auto from_first = snapshot();
    std::ofstream(file(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(second.data()),
               static_cast<std::streamsize>(second.size()));
    ASSERT_EQ(restart_and_load(), kLoadOk);
    EXPECT_EQ(snapshot(), from_first);
}

// --- byte layout ---

TEST_F(SaveChunks, FirstStartSaveHasTheDocumentedLayout) {
    new_game_state();
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto raw = file_bytes(file());
    ASSERT_EQ(raw.size(), kSaveImageSize);
    EXPECT_EQ(raw[0] | raw[1] << 8, 43025);
    // The last byte is widened to unsigned before the shift by 24, since a byte of 128 or more
    // would otherwise run into the sign bit of an int.
    const std::uint32_t key = raw[2] | raw[3] << 8 | raw[4] << 16 | std::uint32_t{raw[5]} << 24;
    EXPECT_LE(key, kSaveKeyMax);
    const auto b = plain_file();
    const auto u16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    };
    // Row numbers and skill numbers can be -1 or -2, so they are read as signed 16-bit values.
    const auto s16 = [&](std::size_t at) { return static_cast<std::int16_t>(u16(at)); };

    // Tags appear back to front in the file: the chunk written as "CH00" reads "00HC". The lengths
    // count the body only, without the 8 bytes of tag and length before it.
    struct Chunk {
        const char* stored;  // the tag as it stands in the file
        std::uint32_t length;
    };
    const Chunk chunks[] = {{"00PO", 16}, {"00CA", 11},  {"00AB", 8},  {"00TS", 11},
                            {"00VI", 23}, {"00KS", 440}, {"00HC", 55}, {"00HS", 1}};
    std::size_t at = kSaveHeaderSize;
    std::vector<std::size_t> bodies;
    for (const auto& c : chunks) {
        EXPECT_EQ(std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                              b.begin() + static_cast<std::ptrdiff_t>(at + 4)),
                  c.stored);
        EXPECT_EQ(u32(at + 4), c.length) << c.stored;
        bodies.push_back(at + 8);
        // The walk moves on by the length found in the file, so a wrong length also breaks the tag
        // check of the next chunk.
        at += 8 + u32(at + 4);
    }
    EXPECT_EQ(std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                          b.begin() + static_cast<std::ptrdiff_t>(at + 4)),
              "XXXX");
    // 6 bytes of header, eight chunk heads of 8 bytes and 565 bytes of bodies make 635. The end
    // tag fills bytes 635 to 638.
    EXPECT_EQ(at, 635u);
    // Past the end tag the file holds plain zero bytes.
    EXPECT_TRUE(std::all_of(raw.begin() + 639, raw.end(), [](auto v) { return v == 0; }));

    // Options: the defaults, sizes as percent.
    const std::vector<int> options(b.begin() + 30 - 16, b.begin() + 30);
    EXPECT_EQ(options, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 100, 100, 100}));
    // Account: tutorial bits, review state, "0,0,0".
    EXPECT_EQ(u32(bodies[1]), 0u);
    EXPECT_EQ(b[bodies[1] + 4], 1);
    // The text ends with a zero byte in the file, which this conversion needs in order to stop.
    // With it the body has 4 + 1 + 6 = 11 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[bodies[1] + 5])), "0,0,0");
    // Gold lands at offset 57.
    EXPECT_EQ(bodies[2], 57u);
    EXPECT_EQ(u32(57), 5000u);
    EXPECT_EQ(s16(61), 0);
    EXPECT_EQ(s16(63), 20);
    // Stage map: the three opening keys.
    EXPECT_EQ(u16(bodies[3]), 3);
    // A stage record takes 3 bytes, a 16-bit key and one byte of value, so three records and the
    // 16-bit count make 11.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(u16(bodies[3] + 2 + 3 * i), 10000 * i + 101);
        EXPECT_EQ(b[bodies[3] + 4 + 3 * i], 1);
    }
    // Inventory: three characters with nothing equipped, no records.
    EXPECT_EQ(b[bodies[4]], 3);
    // Each character takes 7 bytes, its index and three 16-bit row numbers. After the count byte
    // this puts the number of records at 1 + 3 * 7 = 22.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(b[bodies[4] + 1 + 7 * c], c);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s16(bodies[4] + 2 + 7 * c + 2 * k), -1);
    }
    EXPECT_EQ(b[bodies[4] + 22], 0);
    // Skills: default slots, then 80 empty book rows.
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) EXPECT_EQ(s16(bodies[5] + 2 + 13 * c + 2 * k), k < 3 ? -1 : -2);
    const std::size_t book = bodies[5] + 40;
    EXPECT_EQ(b[book + 5 * 79], 79);
    EXPECT_EQ(s16(book + 5 * 79 + 1), -1);
    // Characters: index, owned 0, level 1, experience 0, free points 2.
    for (int c = 0; c < 3; ++c) {
        const auto r = bodies[6] + 1 + 18 * static_cast<std::size_t>(c);
        EXPECT_EQ(b[r], c);
        EXPECT_EQ(b[r + 1], 0);
        EXPECT_EQ(b[r + 2], 1);
        EXPECT_EQ(u32(r + 3), 0u);
        EXPECT_EQ(s16(r + 7), 2);
    }
    // Shop: the fixed rows are not saved.
    EXPECT_EQ(b[bodies[7]], 0);
}

TEST_F(SaveChunks, EachEditionRefusesTheOthersFile) {
    for (const char* writer : {"Paid", "Default"}) {
        set_edition(writer);
        full_state();
        ASSERT_EQ(x_save("p0.dat"), kSaveOk);
        set_edition(std::string(writer) == "Paid" ? "Release" : "Paid");
        new_game_state();
        const auto fresh = snapshot();
        EXPECT_EQ(x_load("p0.dat"), kLoadWrongMagic) << writer;
        EXPECT_EQ(x_load_core("p0.dat"), kLoadWrongMagic) << writer;
        // The mark is checked before any chunk is applied, so a refused file changes nothing in
        // the running game.
        EXPECT_EQ(snapshot(), fresh);
        set_edition(writer);
        // The same file still loads in the edition that wrote it, which shows that the refusals
        // left it alone.
        EXPECT_EQ(x_load("p0.dat"), kLoadOk);
    }
    EXPECT_EQ(file_bytes(file())[0] | file_bytes(file())[1] << 8, 43025);
}

TEST_F(SaveChunks, TinyFilesApplyNothing) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        int result;
    };
    // Ten bytes: the magic, a key of 0 and the end tag, scrambled with key 0.
    eng::Buffer ten(10);
    // Only the mark and the end tag are written. The four key bytes between them stay 0, the key
    // that the scrambling call is given.
    ten.poke_u16(0, kSaveMagic);
    ten.poke_u32(6, kTagEnd);
    x_buffer_crypt(ten, 0, 6, 4);
    // No save has been made yet, and opening an ofstream does not create folders.
    fs::create_directories(dir_);
    // The limit lies between 9 and 10 bytes. The ten-byte file is accepted but has no chunks, so
    // it too leaves the state as it was.
    const Case cases[] = {
        {{}, kLoadTooShort},
        {std::vector<std::uint8_t>(ten.bytes().begin(), ten.bytes().begin() + 9), kLoadTooShort},
        {std::vector<std::uint8_t>(ten.bytes().begin(), ten.bytes().end()), kLoadOk},
    };
    for (const auto& c : cases) {
        full_state();
        const auto before = snapshot();
        std::ofstream(file(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        EXPECT_EQ(x_load("p0.dat"), c.result) << c.bytes.size();
        EXPECT_EQ(x_load_core("p0.dat"), c.result) << c.bytes.size();
        EXPECT_EQ(snapshot(), before) << c.bytes.size();
    }
}

TEST_F(SaveChunks, CoreReaderAppliesOnlyOptionsAndAccount) {
    full_state();
    const auto saved = snapshot();
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    new_game_state();
    // What is expected is a new game with just four fields taken from the save. A core load that
    // also changed gold or inventory would differ here.
    auto expected = snapshot();
    ASSERT_EQ(x_load_core("p0.dat"), kLoadOk);
    expected.options = saved.options;
    expected.game_tutorial = saved.game_tutorial;
    expected.need_review = saved.need_review;
    expected.stage_last = saved.stage_last;
    EXPECT_EQ(snapshot(), expected);
}

// --- the chunks' own rules ---

TEST_F(SaveChunks, GoldAboveTheCapIsSavedAndLeftAt999999) {
    new_game_state();
    sv_set(sv_gold, 1250000);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    // The cap also applies to the running game: saving lowers 1250000 to 999999 in the value
    // store, not only in the file.
    EXPECT_EQ(sv_get(sv_gold), 999999);
    restart_and_load();
    EXPECT_EQ(sv_get(sv_gold), 999999);
}

TEST_F(SaveChunks, ConsumableCountsAreClampedOnlyInTheFile) {
    new_game_state();
    // 1500 is written as 999, while 0 and -8 give no record at all. Together with the single item
    // in the last slot that makes the count of 2 checked below.
    sv_set(sv_item + 3, 1500);
    sv_set(sv_item + 4, 0);
    sv_set(sv_item + 5, -8);
    sv_set(sv_item + 39, 1);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    EXPECT_EQ(sv_get(sv_item + 3), 1500);
    // IV00 body: 22 bytes of equipment, then the count and two records.
    const auto b = plain_file();
    EXPECT_EQ(b[84 + 8 + 22], 2);
    restart_and_load();
    EXPECT_EQ(sv_get(sv_item + 3), 999);
    EXPECT_EQ(sv_get(sv_item + 39), 1);
    // The negative count was never written, so the new game's 0 stands after the load.
    EXPECT_EQ(sv_get(sv_item + 5), 0);
}

TEST_F(SaveChunks, StageEntriesOfZeroAreNotWrittenAndOpeningKeysComeBack) {
    new_game_state();
    x_set_stage(1, 1, 1, 0);  // character 1's opening key gone
    x_set_stage(2, 3, 4, 0);
    // The key is 10000 * character + 100 * act + stage, here 20000 + 300 + 5 = 20305.
    x_set_stage(2, 3, 5, 9);
    g2().stage_stat_point = 4;
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto b = plain_file();
    EXPECT_EQ(b[65 + 8] | b[65 + 9] << 8, 3);  // 101, 20101, 20305
    new_game_state();
    // The map is emptied so that the new game's own opening keys cannot hide a load that fails to
    // put them back. Character 1's key is not in the file and must still read 1.
    g2().stage_map.clear();
    g2().stage_stat_point = 4;
    ASSERT_EQ(x_load("p0.dat"), kLoadOk);
    EXPECT_EQ(x_get_stage(1, 1, 1), 1);
    EXPECT_EQ(x_get_stage(2, 3, 4), 0);
    EXPECT_EQ(x_get_stage(2, 3, 5), 9);
    // The points are not kept by the load: the 4 set just before it has to become 0.
    EXPECT_EQ(g2().stage_stat_point, 0);
}

TEST_F(SaveChunks, SizeOptionsAreStoredAsRoundedPercent) {
    new_game_state();
    struct Case {
        double option;
        int stored;
    };
    // 0.29 * 100 is slightly below 29 in floating point, and 0.57 * 100 slightly below 57, so
    // these two values tell rounding from cutting off.
    const Case cases[] = {{1, 100}, {0.9, 90}, {0.8, 80}, {0.29, 29}, {0.57, 57}};
    for (const auto& c : cases) {
        g2().move_size_option = c.option;
        g2().item_size_option = c.option;
        g2().action_size_option = c.option;
        ASSERT_EQ(x_save("p0.dat"), kSaveOk);
        const auto b = plain_file();
        EXPECT_EQ(b[14 + 13], c.stored) << c.option;  // truncation gave 28 and 56
        EXPECT_EQ(b[14 + 15], c.stored) << c.option;
        restart_and_load();
        // The move size is compared only from 80 percent up. The action size is compared in all
        // cases, down to 0.29.
        if (c.stored >= 80) {
            EXPECT_EQ(g2().move_size_option, c.option);  // the popup's values come back exactly
        }
        EXPECT_DOUBLE_EQ(g2().action_size_option, c.option);
    }
}

TEST_F(SaveChunks, AnEmptyBookRowKeepsItsOtherColumns) {
    new_game_state();
    // A skill of -1 marks the row as empty, and that alone is no reason for the load to reset the
    // 3 and the 2 behind it.
    skill_fields().p_learn_skill[5] = {5, -1, 3, 2};
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    restart_and_load();
    EXPECT_EQ(skill_fields().p_learn_skill[5], (SkillBookRow{5, -1, 3, 2}));
}

TEST_F(SaveChunks, AnEquippedRowPastTheRecordCountEmptiesTheInventory) {
    new_game_state();
    for (int i = 0; i < 8; ++i) x_inventory_add(10000 + i, "", 1);
    database().equip_table = {{{7, -1, -1}, {1, 2, -1}, {-1, -1, -1}}};
    x_table_to_equip();
    // One consumable and four rows make five records: hide the last four rows.
    auto& db = database();
    // With the count lowered to 4, the file holds one consumable and four rows, five records in
    // all. Character 0 still has row 7 equipped, which is past 5, so the load gives up the whole
    // chunk and not just that one row.
    db.invencount = 4;
    sv_set(sv_item + 1, 4);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    new_game_state();
    ASSERT_EQ(x_load("p0.dat"), kLoadOk);
    EXPECT_EQ(database().invencount, 0);
    EXPECT_EQ(database().equip_table,
              (std::array<std::array<int, 3>, 3>{{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}));
    EXPECT_EQ(database().equip_index, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(sv_get(sv_item + 1), 0);  // no record was read
}

TEST_F(SaveChunks, ShopOffersArePricedFromTheItemNotTheFile) {
    new_game_state();
    // The two saves differ only in the stored cost, 500 and then 999999. Equal prices after
    // loading show that the number in the file has no say.
    x_shop_add(10003, "1:0|2:1|3:90", 20, 0, 0, 500);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    restart_and_load();
    const auto a = database().shop_rows.back().shop_costvalue;
    new_game_state();
    x_shop_add(10003, "1:0|2:1|3:90", 20, 0, 0, 999999);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    restart_and_load();
    EXPECT_EQ(database().shop_rows.back().shop_costvalue, a);
    EXPECT_EQ(a, std::lround(item_option_price("1:0|2:1|3:90", 20, "3")));
    EXPECT_EQ(database().shop_rows.back().shop_index, 10003);
    EXPECT_EQ(database().shopcount, kShopFixedRows + 1);
}

// --- values read are checked before use ---

TEST_F(SaveChunks, OutOfRangeValuesFallBackToNewGameValues) {
    full_state();
    sv_set(sv_char, 7);
    // The offset stays on a real block although the current character is set to 7, so the save
    // itself works on valid slots.
    g2().sv_char_offset = sv_char_block(0);
    // Of these only 500 and -7 are replaced by -1. The -1 and -2 are valid slot values and have to
    // survive next to the real skills.
    skill_fields().skill_table[2] = {500, -7, 111, -1, -2, 30};
    // Here the skill number itself is out of range, 300 and later -5, and the entire row is reset
    // to -1. That differs from a row whose skill is -1, which keeps its other columns.
    skill_fields().p_learn_skill[3] = {3, 300, 2, 0};
    skill_fields().p_learn_skill[4] = {4, -5, 2, 0};
    // 39 consumable records and six equipment rows give a count of 45: row 40
    // passes the count test but is no inventory row.
    database().equip_table = {{{0, 40, -1}, {3, -9, 5}, {-1, 6, 2}}};
    database().equip_index = {0, 40, -1};
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);

    ASSERT_EQ(restart_and_load(), kLoadOk);
    EXPECT_EQ(sv_get(sv_char), 0);
    EXPECT_EQ(g2().sv_char_offset, sv_char_block(0));
    EXPECT_EQ(skill_fields().skill_table[2], (SkillSlots{-1, -1, 111, -1, -2, 30}));
    EXPECT_EQ(skill_fields().p_learn_skill[3], (SkillBookRow{3, -1, -1, -1}));
    EXPECT_EQ(skill_fields().p_learn_skill[4], (SkillBookRow{4, -1, -1, -1}));
    EXPECT_EQ(database().invencount, 6);
    // Six rows were loaded, so 0 to 5 are valid. 40 and 6 are too high and -9 is too low, and each
    // becomes -1 while the rows beside it stay.
    EXPECT_EQ(database().equip_table,
              (std::array<std::array<int, 3>, 3>{{{0, -1, -1}, {3, -1, 5}, {-1, -1, 2}}}));
    EXPECT_EQ(database().equip_index, (std::array<int, 3>{0, -1, -1}));
}

void write_odd_characters(SaveWriter& w) {
    auto s = w.begin_chunk("CH00");
    // Two records are announced, and the first belongs to character 9. The reader has to pass over
    // its 17 bytes exactly, or the second record would be read from the wrong place.
    w.u8(2);
    w.u8(9);  // no such character
    for (int i = 0; i < 17; ++i) w.u8(1);
    w.u8(2);
    // With all 17 bytes set to 3, one-byte fields read 3 and the four-byte experience reads
    // 0x03030303.
    for (int i = 0; i < 17; ++i) w.u8(3);
    w.end_chunk(s);
    s = w.begin_chunk("IV00");
    w.u8(1);
    w.u8(200);
    for (int i = 0; i < 3; ++i) w.s16(0);
    w.u8(1);
    w.u16(1000);  // no such consumable
    w.u16(5);
    w.end_chunk(s);
    s = w.begin_chunk("SK00");
    w.u8(1);
    // The characters are 0 to 2, so 3 is the first number that must be refused.
    w.u8(3);
    for (int i = 0; i < 6; ++i) w.s16(10);
    w.end_chunk(s);
}

TEST_F(SaveChunks, RecordsOfUnknownCharactersAreSkipped) {
    new_game_state();
    const auto before = snapshot();
    SaveWriter w;
    const ChunkWriteFn writers[] = {write_odd_characters};
    build_save_image(w, 3, kSaveMagic, writers);
    ASSERT_FALSE(w.failed());
    // The image is loaded straight from memory, which lets the test feed in chunks that the game's
    // own writers would not produce.
    EXPECT_EQ(x_load_depth(w.image()), kLoadOk);
    const auto after = snapshot();
    EXPECT_EQ(after.skill_table, before.skill_table);
    EXPECT_EQ(after.equip_table, before.equip_table);
    EXPECT_EQ(sv_get(sv_char_block(2) + cb_level), 3);  // the second record, character 2
    EXPECT_EQ(sv_get(sv_char_block(2) + cb_exp), 0x03030303);
    auto slots = after.slots;
    auto old = before.slots;
    // The character record sets these 12 of the block's 14 slots. They are taken out of both maps,
    // so the comparison covers slots 2 and 9 and everything outside the block.
    for (const int k : {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}) {
        slots.erase(sv_char_block(2) + k);
        old.erase(sv_char_block(2) + k);
    }
    EXPECT_EQ(slots, old);
}

void write_damaged_option_strings(SaveWriter& w) {
    auto s = w.begin_chunk("IV00");
    w.u8(1);
    w.u8(0);
    // Character 0 has rows 0, 1 and 2 equipped, which are the three records that follow. The check
    // of equip_index depends on none of them being dropped.
    w.s16(0);
    w.s16(1);
    w.s16(2);
    w.u8(3);
    w.u16(10001);
    w.u8(5);
    w.text("1:0|2:1|3:99999999999999999999999999999999999");  // far past any roll
    w.u16(20001);
    w.u8(6);
    w.text("1:0|2:0|4:100|\xc3\xa9");
    w.u16(30001);
    w.u8(7);
    w.text("1:2|2:1|44:100:1:0");
    w.end_chunk(s);
    s = w.begin_chunk("SH00");
    w.u8(2);
    // The two offers differ only in the last amount. The negative one has to be refused without
    // losing the place of the sound one after it.
    for (const char* stats : {"1:0|2:1|3:-5", "1:0|2:1|3:100"}) {
        w.u16(10002);
        w.u8(9);
        w.text(stats);
        w.u8(0);
        w.u8(0);
        w.u32(1);
    }
    w.end_chunk(s);
}

TEST_F(SaveChunks, DamagedOptionStringsNeverReachTheOptionArithmetic) {
    new_game_state();
    SaveWriter w;
    const ChunkWriteFn writers[] = {write_damaged_option_strings};
    build_save_image(w, 8, kSaveMagic, writers);
    ASSERT_FALSE(w.failed());
    EXPECT_EQ(x_load_depth(w.image()), kLoadOk);
    const auto& db = database();
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_index),
              (std::vector<int>{10001, 20001, 30001}));
    // A damaged string is emptied but its row stays, so the equipped row numbers still point at
    // the right items. A shop offer with such a string is dropped instead, since no row number
    // depends on it.
    EXPECT_EQ(test::rows_field(db.inven_rows, &InvenRow::inven_stats),
              (std::vector<std::string>{"", "", "1:2|2:1|44:100:1:0"}));
    EXPECT_EQ(db.equip_index, (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(db.shopcount, kShopFixedRows + 1);  // the fixed rows and the sound offer
    EXPECT_EQ(db.shop_rows.back().shop_stats, "1:0|2:1|3:100");
}

// --- the writer refuses rather than truncates ---

TEST_F(SaveChunks, AnImageThatWouldNotFitKeepsTheOldFile) {
    full_state();
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto old = file_bytes(file());
    // The option texts alone come to 60 * 150 = 9000 bytes, more than the fixed image can take.
    for (int i = 0; i < 60; ++i) x_inventory_add(10000, std::string(150, 'x'), 1);
    eng::clear_log();
    EXPECT_EQ(x_save("p0.dat"), kSaveImageFull);
    // Each save draws a new key, so even the same state would give other bytes. Equal bytes mean
    // that the file was not written at all.
    EXPECT_EQ(file_bytes(file()), old);
    EXPECT_TRUE(logged("SAVE REFUSED: save image full"));
    EXPECT_FALSE(logged("SAVED!"));
}

TEST_F(SaveChunks, RecordCountsAbove255KeepTheOldFile) {
    struct Case {
        int consumables, rows;
        const char* chunk;
        int code;
    };
    // The inventory adder stops at its most rows, so however many rows are
    // offered the inventory chunk's count stays within its byte.
    const Case cases[] = {{0, 255, "inventory", kSaveOk},
                          {0, 256, "inventory", kSaveOk},
                          {40, 216, "inventory", kSaveOk},
                          {0, 0, "shop", kSaveCountTooLarge}};
    for (const auto& c : cases) {
        new_game_state();
        ASSERT_EQ(x_save("p0.dat"), kSaveOk);
        const auto old = file_bytes(file());
        for (int n = 0; n < c.consumables; ++n) sv_set(sv_item + n, 1);
        for (int i = 0; i < c.rows; ++i) x_inventory_add(10000, "", 1);
        if (std::string(c.chunk) == "shop")
            for (int i = 0; i < 256; ++i) x_shop_add(10000, "", 1, 0, 0, 0);
        eng::clear_log();
        EXPECT_EQ(x_save("p0.dat"), c.code) << c.rows;
        // A save that went through has replaced the file, so the old bytes are compared only after
        // a refusal.
        if (c.code == kSaveOk) continue;
        EXPECT_EQ(file_bytes(file()), old);
        EXPECT_TRUE(logged(std::string("SAVE REFUSED: ") + c.chunk + " chunk: 256 records"));
    }
}

TEST_F(SaveChunks, AFailedWriteLeavesTheOldFileByteForByte) {
    full_state();
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto old = file_bytes(file());
    // The changed gold makes the failed save different from the old one. The 123456 read at the
    // end is the value from the first save.
    sv_set(sv_gold, 1);
    eng::rt().fs.simulate_disk_full_after(100);
    EXPECT_EQ(x_save("p0.dat"), kSaveWriteFailed);
    EXPECT_TRUE(logged("SAVE FAILED"));
    EXPECT_EQ(file_bytes(file()), old);
    eng::rt().fs.simulate_disk_full_after(std::nullopt);

    // A data folder that cannot be made: its parent is a file.
    std::ofstream(dir_ / "plain").put('x');
    eng::rt().fs.set_data_dir(dir_ / "plain" / "data");
    EXPECT_EQ(x_save("p0.dat"), kSaveWriteFailed);
    // The old folder is set again before the comparison, so the load at the end reads the file
    // that the failed saves had to leave alone.
    eng::rt().fs.set_data_dir(dir_);
    EXPECT_EQ(file_bytes(file()), old);
    EXPECT_EQ(restart_and_load(), kLoadOk);
    EXPECT_EQ(sv_get(sv_gold), 123456);
}

// The rename has replaced the file when only the folder's flush fails: that
// is a save, told as a warning, not a failure the player is shown or the exit
// code reports.
TEST_F(SaveChunks, AFailedFolderFlushAfterTheRenameIsASaveWithAWarning) {
    full_state();
    sv_set(sv_gold, 77);
    eng::rt().fs.simulate_folder_sync_error(EIO);
    EXPECT_EQ(x_save("p0.dat"), kSaveOk);
    eng::rt().fs.settle();  // the flush's outcome is told once the writer is done
    EXPECT_TRUE(logged("saved \"p0.dat\", but the folder could not be flushed"));
    EXPECT_FALSE(logged("SAVE FAILED"));
    EXPECT_EQ(eng::rt().failure_code(), 0);
    // A message to the player shows up as an operating-system call that starts with this word, so
    // its absence means that the player was not disturbed.
    EXPECT_FALSE(std::ranges::any_of(
        eng::rt().os.calls(), [](const std::string& c) { return c.starts_with("message"); }));
    EXPECT_EQ(restart_and_load(), kLoadOk);
    EXPECT_EQ(sv_get(sv_gold), 77);
}

// The flush and the rename run on the engine's writer: a load at once after
// a save (the next frame's, or the same frame's) reads the new state however
// slow the disk, and a flush that fails there is a failed write as one in the
// call is, told at the next look at the folder: the old file kept, the
// player told once, the exit code set.
TEST_F(SaveChunks, ASaveOnASlowOrFailingDiskIsWhatTheNextLoadFindsOrIsAFailedWrite) {
    full_state();
    sv_set(sv_gold, 10);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto old = file_bytes(file());
    eng::rt().fs.simulate_slow_disk(std::chrono::milliseconds(100));
    sv_set(sv_gold, 20);
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    // The load follows at once and does not go through file(), which would wait for the writer. It
    // has to find 20 although the slow disk may still be busy.
    ASSERT_EQ(restart_and_load(), kLoadOk);
    EXPECT_EQ(sv_get(sv_gold), 20);

    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto good = file_bytes(file());
    // From here the error strikes on the writer, after x_save has returned. That is why the call
    // below still reports success and the failure is found only by the load.
    eng::rt().fs.simulate_flush_error(EIO);
    sv_set(sv_gold, 30);
    eng::clear_log();
    EXPECT_EQ(x_save("p0.dat"), kSaveOk);  // handed to the writer
    ASSERT_EQ(restart_and_load(), kLoadOk);
    // The 30 is lost, and the load returns to the last state that reached the disk, with 20 gold.
    EXPECT_EQ(sv_get(sv_gold), 20);
    EXPECT_TRUE(logged("SAVE FAILED: cannot save \"p0.dat\": Input/output error"));
    EXPECT_EQ(eng::rt().failure_code(), kExitSaveFailed);
    const auto messages = std::ranges::count_if(
        eng::rt().os.calls(), [](const std::string& c) { return c.starts_with("message"); });
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(file_bytes(file()), good);
    // The two files have to differ, or the comparison above could not tell which of the earlier
    // saves was kept.
    EXPECT_NE(good, old);
    eng::rt().fs.simulate_flush_error(std::nullopt);
}

// --- damaged files ---

TEST_F(SaveChunks, EveryPrefixOfARealSaveLoadsOrIsRefusedCleanly) {
    full_state();
    ASSERT_EQ(x_save("p0.dat"), kSaveOk);
    const auto raw = file_bytes(file());
    const auto full = snapshot();
    std::size_t data_end = 0;
    {
        const auto b = plain_file();
        std::size_t at = kSaveHeaderSize;
        // Finds the end tag by stepping from chunk to chunk. Two length bytes are enough here as
        // long as a chunk stays below 65536 bytes.
        while (std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                           b.begin() + static_cast<std::ptrdiff_t>(at + 4)) != "XXXX")
            at += 8 + (b[at + 4] | b[at + 5] << 8);
        data_end = at + 4;
    }
    // The loop runs from the empty file to 16 bytes past the end tag, so cuts fall inside the
    // header, tags, lengths and records, and also behind the data.
    for (std::size_t n = 0; n <= data_end + 16; ++n) {
        // Each length starts from a new game. Otherwise values loaded from a longer prefix before
        // it could hide what this one fails to set.
        new_game_state();
        eng::Buffer part(
            std::vector<std::uint8_t>(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(n)));
        const int r = x_load_depth(part);
        // From 10 bytes on a cut file counts as loaded, with whatever could be read. The checks
        // below therefore ask only that the state is consistent: equipped rows exist and the
        // character is 0 to 2.
        ASSERT_EQ(r, n < 10 ? kLoadTooShort : kLoadOk) << n;
        const auto& db = database();
        for (const auto& rows : db.equip_table)
            for (const int row : rows)
                ASSERT_TRUE(row == -1 || (row >= 0 && row < db.invencount)) << n;
        for (const int row : db.equip_index) ASSERT_TRUE(row == -1 || row < db.invencount) << n;
        ASSERT_GE(sv_get(sv_char), 0);
        ASSERT_LE(sv_get(sv_char), 2);
        // Once the end tag is included nothing may be missing, and the zero bytes after it must
        // not matter.
        if (n >= data_end) {
            ASSERT_EQ(snapshot(), full) << n;
        }
    }
}

}  // namespace
}  // namespace vm
