#include "game/core/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vm {
namespace {

TEST(SaveShift, KeepsTheSignOfA32BitValue) {
    struct Case {
        std::int64_t in, out;
    };
    // Inputs that fit in 32 bits are taken as signed 32-bit values and shifted right by one,
    // rounding down. So 2^31 reads as -2^31 and gives -2^30, 2^32 - 1 reads as -1 and stays -1,
    // and -7 gives -4 rather than -3.
    const Case cases[] = {
        {5, 2},
        {-2, -1},
        {std::int64_t{1} << 31, -(std::int64_t{1} << 30)},
        {(std::int64_t{1} << 32) - 1, -1},
        {0, 0},
        {(std::int64_t{1} << 31) - 1, (std::int64_t{1} << 30) - 1},
        {std::int64_t{1} << 32, std::int64_t{1} << 31},  // past 32 bits: a plain shift
        {-7, -4},
    };
    for (const auto& c : cases) EXPECT_EQ(x_shr_ex(c.in), c.out) << c.in;
}

TEST(SaveTags, PackFirstCharacterIntoTheTopByteAndRoundTrip) {
    // 'O' is 0x4F, 'P' is 0x50 and '0' is 0x30, so the first character lands in the highest byte.
    EXPECT_EQ(x_string_to_u32("OP00"), 0x4F503030u);
    EXPECT_EQ(x_string_to_u32("XXXX"), kTagEnd);
    for (const char* t : {"OP00", "AC00", "BA00", "ST00", "IV00", "SK00", "CH00", "SH00", "XXXX",
                          "zz~!", "\x7f\x01 a"})
        EXPECT_EQ(x_u32_to_string(x_string_to_u32(t)), t);
    // Every byte value survives, the zero byte and the top bit included.
    for (std::uint32_t b = 0; b < 256; ++b) {
        // Puts b in the two top bytes and varied values in the lower two; b = 0 gives 0x0000FF5A,
        // so a zero byte at the front must not shorten the string.
        const std::uint32_t packed = (b << 24) | (b << 16) | ((255 - b) << 8) | (b ^ 0x5A);
        EXPECT_EQ(x_string_to_u32(x_u32_to_string(packed)), packed);
    }
}

TEST(SaveTags, AreStoredInReverseCharacterOrder) {
    SaveWriter w(16);
    w.u32(x_string_to_u32("OP00"));
    // The u32 is written low byte first, so the last character of the tag comes first in the file.
    const auto b = w.image().bytes();
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "00PO");
}

std::vector<std::uint8_t> bytes_of(const eng::Buffer& b) {
    return {b.bytes().begin(), b.bytes().end()};
}

TEST(SaveScrambler, IsItsOwnInverseAndKeyDependent) {
    std::vector<std::uint8_t> plain(300);
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
    for (const std::int64_t key : {0LL, 1LL, 12345LL, 16777215LL, 4294967295LL}) {
        eng::Buffer img(plain);
        // Scrambling starts at offset 6 because the magic and key must stay readable: the loader
        // needs the key before it can undo the rest.
        x_buffer_crypt(img, key, 6, img.size() - 6);
        const auto scrambled = bytes_of(img);
        EXPECT_NE(scrambled, plain) << key;
        EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + 6, scrambled.begin()));
        x_buffer_crypt(img, key, 6, img.size() - 6);
        EXPECT_EQ(bytes_of(img), plain) << key;
    }
    eng::Buffer a(plain), b(plain);
    // Adjacent keys over the same range must still give different bytes.
    x_buffer_crypt(a, 1000, 6, 200);
    x_buffer_crypt(b, 1001, 6, 200);
    EXPECT_NE(bytes_of(a), bytes_of(b));
}

TEST(SaveScrambler, MaskDependsOnlyOnDistanceFromStart) {
    // Unscrambling past the end tag must leave the data before it intact.
    eng::Buffer img(500);
    // The two passes share a start but not a length. Over the first 100 bytes the masks cancel, so
    // bytes 0 to 105 are zero again, while the rest has been masked once and stays scrambled.
    x_buffer_crypt(img, 777, 6, 100);
    x_buffer_crypt(img, 777, 6, 494);
    const auto b = bytes_of(img);
    EXPECT_TRUE(std::all_of(b.begin(), b.begin() + 106, [](auto v) { return v == 0; }));
    EXPECT_FALSE(std::all_of(b.begin() + 106, b.end(), [](auto v) { return v == 0; }));
    // A range past the image is clipped, not overrun.
    x_buffer_crypt(img, 777, 400, 100000);
    // Here even the start, 9999, lies beyond the 500-byte image, so nothing is left to process.
    x_buffer_crypt(img, 777, 9999, 5);
    EXPECT_FALSE(img.overrun());
}

// --- container with stand-in chunks ---

struct Seen {
    // A tag is logged as soon as its reader is called, even if its fields then run out.
    std::vector<std::string> tags;
    // Field values in file order; the full readers add them only when all their fields were read,
    // so a cut chunk leaves a tag but no values.
    std::vector<std::int64_t> values;
};
// Readers receive nothing but a ChunkReader, so they need a shared place to report to.
Seen& seen() {
    static Seen s;
    return s;
}

void write_aa(SaveWriter& w) {
    const auto s = w.begin_chunk("AA00");
    w.u16(1111);
    w.text("alpha");
    w.end_chunk(s);
}
void write_unknown(SaveWriter& w) {
    const auto s = w.begin_chunk("ZZ99");
    // A loader that searched for tags instead of skipping by length would find AA00 in this
    // payload and call read_aa by mistake.
    for (int i = 0; i < 40; ++i) w.u32(x_string_to_u32("AA00"));  // looks like tags inside
    w.end_chunk(s);
}
void write_bb(SaveWriter& w) {
    const auto s = w.begin_chunk("BB00");
    w.s16(-2);
    w.u32(4000000000LL);
    w.end_chunk(s);
}
void read_aa(ChunkReader& in) {
    seen().tags.push_back("AA00");
    const auto v = in.u16();
    const auto t = in.text();
    // Checked once after all the reads, because a failed read leaves ok() false and the values
    // unusable.
    if (!in.ok()) return;
    seen().values.push_back(v);
    seen().values.push_back(static_cast<std::int64_t>(t.size()));
}
void read_aa_short(ChunkReader& in) {  // reads less than the chunk holds
    seen().tags.push_back("AA00");
    seen().values.push_back(in.u8());
}
void read_bb(ChunkReader& in) {
    seen().tags.push_back("BB00");
    const auto a = in.s16();
    const auto b = in.u32();
    if (!in.ok()) return;
    seen().values.push_back(a);
    seen().values.push_back(b);
}

const ChunkReadEntry kReaders[] = {{x_string_to_u32("AA00"), read_aa},
                                   {x_string_to_u32("BB00"), read_bb}};

// Builds a complete image, scrambled and with its end tag, from the given writers in order. A
// writer failure is reported here, so it isn't mistaken for a loading error.
eng::Buffer image_of(std::initializer_list<ChunkWriteFn> writers, std::uint32_t key = 4242,
                     std::uint16_t magic = kSaveMagic) {
    SaveWriter w;
    const std::vector<ChunkWriteFn> list(writers);
    build_save_image(w, key, magic, list);
    EXPECT_FALSE(w.failed()) << w.why();
    return w.image();
}

// Copies the first n bytes to imitate a truncated file. n must not exceed the size of b, since the
// iterator arithmetic isn't checked.
eng::Buffer prefix(const eng::Buffer& b, std::size_t n) {
    return eng::Buffer(std::vector<std::uint8_t>(
        b.bytes().begin(), b.bytes().begin() + static_cast<std::ptrdiff_t>(n)));
}

class SaveContainer : public ::testing::Test {
  protected:
    // The log outlives each test, so without this reset entries from an earlier test would break
    // the comparisons.
    void SetUp() override { seen() = {}; }
};

TEST_F(SaveContainer, AppliesChunksInFileOrderAndSkipsUnknownTagsByLength) {
    auto img = image_of({write_aa, write_unknown, write_bb});
    EXPECT_EQ(img.size(), kSaveImageSize);
    EXPECT_EQ(load_save_image(img, kSaveMagic, kReaders), kLoadOk);
    EXPECT_EQ(seen().tags, (std::vector<std::string>{"AA00", "BB00"}));
    // The 5 is the length of "alpha", and ZZ99 leaves no trace.
    EXPECT_EQ(seen().values, (std::vector<std::int64_t>{1111, 5, -2, 4000000000LL}));
}

TEST_F(SaveContainer, AShortChunkReaderDoesNotShiftTheNextChunk) {
    auto img = image_of({write_aa, write_bb});
    const ChunkReadEntry readers[] = {{x_string_to_u32("AA00"), read_aa_short},
                                      {x_string_to_u32("BB00"), read_bb}};
    EXPECT_EQ(load_save_image(img, kSaveMagic, readers), kLoadOk);
    // The short reader takes only the low byte of 1111, which is 87. BB00 still reads correctly
    // because the next chunk is found from the stored length, not from where the reader stopped.
    EXPECT_EQ(seen().values, (std::vector<std::int64_t>{1111 & 255, -2, 4000000000LL}));
}

TEST_F(SaveContainer, ShortFileAndWrongEditionChangeNothing) {
    auto good = image_of({write_aa});
    auto nine = prefix(good, 9);
    EXPECT_EQ(load_save_image(nine, kSaveMagic, kReaders), kLoadTooShort);
    EXPECT_EQ(load_save_image(good, kSaveMagicPaid, kReaders), kLoadWrongMagic);
    auto paid = image_of({write_aa}, 1, kSaveMagicPaid);
    // This refusal must leave the image as it was, because the same buffer has to load
    // successfully below.
    EXPECT_EQ(load_save_image(paid, kSaveMagic, kReaders), kLoadWrongMagic);
    EXPECT_TRUE(seen().tags.empty());
    EXPECT_EQ(load_save_image(paid, kSaveMagicPaid, kReaders), kLoadOk);
    EXPECT_EQ(seen().tags.size(), 1u);
}

TEST_F(SaveContainer, TenBytesEndingAtOnceApplyNothing) {
    // Ten bytes is the smallest loadable file: the 6-byte header plus the 4-byte end tag.
    auto img = prefix(image_of({}), 10);
    EXPECT_EQ(load_save_image(img, kSaveMagic, kReaders), kLoadOk);
    EXPECT_TRUE(seen().tags.empty());
}

TEST_F(SaveContainer, ChunkLengthPastTheDataGivesItsReaderOnlyWhatIsThere) {
    SaveWriter w;
    w.u16(kSaveMagic);
    w.u32(99);
    write_aa(w);
    const auto s = w.begin_chunk("BB00");
    w.s16(-3);  // the u32 that should follow is missing
    // begin_chunk returns the offset of the tag, so the length sits 4 bytes later. It has to be
    // patched before scrambling, or a plain value would end up among masked bytes.
    w.poke_u32(s + 4, 1000000);
    write_aa(w);  // never reached
    x_buffer_crypt(w.image(), 99, 6, w.tell() - 6);
    // Cuts just after the s16: 4 bytes of tag, 4 of length and 2 of payload. Cutting after
    // scrambling is fine because the mask doesn't depend on the length of the range.
    auto img = prefix(w.image(), s + 10);
    EXPECT_EQ(load_save_image(img, kSaveMagic, kReaders), kLoadOk);
    EXPECT_EQ(seen().tags, (std::vector<std::string>{"AA00", "BB00"}));
    EXPECT_EQ(seen().values, (std::vector<std::int64_t>{1111, 5}));  // BB00 stopped cleanly
}

TEST_F(SaveContainer, TextWithoutTerminatorStopsItsChunkOnly) {
    SaveWriter w;
    w.u16(kSaveMagic);
    w.u32(5);
    auto s = w.begin_chunk("AA00");
    w.u16(7);
    for (char c : std::string("no end")) w.u8(c);
    // The chunk length is correct here, so the search for the terminator must stop at the chunk's
    // end and not run on into BB00.
    w.end_chunk(s);
    write_bb(w);
    w.u32(kTagEnd);
    x_buffer_crypt(w.image(), 5, 6, w.tell() - 6);
    EXPECT_EQ(load_save_image(w.image(), kSaveMagic, kReaders), kLoadOk);
    EXPECT_EQ(seen().values, (std::vector<std::int64_t>{-2, 4000000000LL}));
}

TEST_F(SaveContainer, EveryPrefixLoadsOrIsRefusedCleanly) {
    const auto full = image_of({write_aa, write_unknown, write_bb});
    // The range covers cuts inside the header, tags, lengths and payloads, and goes on past the
    // end tag. From 10 bytes up, a cut still counts as a successful load, even with the end tag
    // missing.
    for (std::size_t n = 0; n <= 400; ++n) {
        auto part = prefix(full, n);
        const int r = load_save_image(part, kSaveMagic, kReaders);
        EXPECT_EQ(r, n < 10 ? kLoadTooShort : kLoadOk) << n;
    }
}

void write_too_much(SaveWriter& w) {
    const auto s = w.begin_chunk("AA00");
    // Writes 8400 bytes of payload, which must stay more than a default-sized image can hold for
    // the overflow test to work.
    for (int i = 0; i < 2100; ++i) w.u32(i);
    w.end_chunk(s);
}
void write_big_count(SaveWriter& w) {
    const auto s = w.begin_chunk("AA00");
    const auto at = w.tell();
    w.u8(0);
    for (int i = 0; i < 256; ++i) w.u8(i);
    // 256 doesn't fit in the byte reserved at this offset and would wrap to 0, so the writer must
    // fail. The label is what the test looks for in the error text.
    w.poke_count_u8(at, 256, "IV00 records");
    w.end_chunk(s);
}

TEST(SaveWriterLimits, OverflowAndWideCountsFailInsteadOfTruncating) {
    SaveWriter a;
    const ChunkWriteFn big[] = {write_too_much};
    build_save_image(a, 1, kSaveMagic, big);
    EXPECT_EQ(a.code(), kSaveImageFull);
    EXPECT_NE(a.why().find("full"), std::string::npos);

    SaveWriter b;
    const ChunkWriteFn wide[] = {write_big_count};
    build_save_image(b, 1, kSaveMagic, wide);
    EXPECT_EQ(b.code(), kSaveCountTooLarge);
    EXPECT_NE(b.why().find("IV00"), std::string::npos);

    // Exactly full is fine: the end tag may take the last four bytes.
    SaveWriter c(6 + 8 + 4 + 4);
    c.u16(kSaveMagic);
    c.u32(0);
    const auto s = c.begin_chunk("AA00");
    c.u32(1);
    c.end_chunk(s);
    c.u32(kTagEnd);
    EXPECT_FALSE(c.failed());
    c.u8(0);
    EXPECT_TRUE(c.failed());
}

TEST(SaveReaderFields, SignedAndUnsignedWidths) {
    SaveWriter w(32);
    w.s8(-1);
    w.u8(255);
    w.s16(-32768);
    w.u16(65535);
    w.s32(-2147483648LL);
    w.u32(4294967295LL);
    w.text("h\xc3\xa9");
    // Limits the reader to the bytes written; given all 32, the final u8 would find leftover space
    // and succeed.
    ChunkReader in(w.image().bytes().first(w.tell()));
    EXPECT_EQ(in.s8(), -1);
    EXPECT_EQ(in.u8(), 255);
    EXPECT_EQ(in.s16(), -32768);
    EXPECT_EQ(in.u16(), 65535);
    EXPECT_EQ(in.s32(), -2147483648LL);
    EXPECT_EQ(in.u32(), 4294967295LL);
    EXPECT_EQ(in.text(), "h\xc3\xa9");
    EXPECT_TRUE(in.ok());
    // Reading past the end returns 0, just like a stored zero, so only ok() tells them apart.
    EXPECT_EQ(in.u8(), 0);
    EXPECT_FALSE(in.ok());
}

}  // namespace
}  // namespace vm
