/*
 * Tests a byte buffer of fixed size with one cursor shared by reads and writes, while peek and
 * poke take an offset and leave the cursor alone. Nothing is read or written in part: an access
 * that does not fit gives zero or false and sets a flag, eof for reads and overrun for writes.
 * Text is stored with a terminating zero, and numbers have their low byte first.
 */
#include "engine/io/buffer.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Buffer, StartsZeroFilledAndKeepsItsSize) {
    eng::Buffer b(8192);
    EXPECT_EQ(b.size(), 8192u);
    EXPECT_TRUE(std::all_of(b.bytes().begin(), b.bytes().end(), [](auto v) { return v == 0; }));
    EXPECT_TRUE(b.write_u32(1));
    EXPECT_EQ(b.size(), 8192u);
}

TEST(Buffer, TypedValuesAreLittleEndianAndRoundTrip) {
    eng::Buffer b(32);
    b.write_u8(0xAB);
    b.write_s8(-2);
    b.write_u16(0x1234);
    b.write_s16(-300);
    b.write_u32(0xDEADBEEF);
    b.write_s32(-70000);
    b.write_string("OP00");
    // The numbers take 1 + 1 + 2 + 2 + 4 + 4 = 14 bytes and the text 4 + 1 more.
    EXPECT_EQ(b.tell(), 19u);
    const auto bytes = b.bytes();
    EXPECT_EQ(bytes[2], 0x34);
    EXPECT_EQ(bytes[3], 0x12);
    EXPECT_EQ(bytes[6], 0xEF);
    EXPECT_EQ(bytes[9], 0xDE);
    EXPECT_EQ(bytes[14], 'O');
    EXPECT_EQ(bytes[18], 0);  // the text's terminating zero

    b.seek(0);
    EXPECT_EQ(b.read_u8(), 0xAB);
    EXPECT_EQ(b.read_s8(), -2);
    EXPECT_EQ(b.read_u16(), 0x1234);
    EXPECT_EQ(b.read_s16(), -300);
    EXPECT_EQ(b.read_u32(), 0xDEADBEEFu);
    EXPECT_EQ(b.read_s32(), -70000);
    EXPECT_EQ(b.read_string(), "OP00");
    EXPECT_EQ(b.tell(), 19u);
    EXPECT_EQ(b.peek_u16(2), 0x1234);
    EXPECT_EQ(b.peek_s32(10), -70000);
    EXPECT_EQ(b.tell(), 19u);  // peeking leaves the cursor
    EXPECT_FALSE(b.eof() || b.overrun());
}

TEST(Buffer, ReadPastTheEndGivesZeroAndStickyEof) {
    eng::Buffer b(5);
    b.poke_u8(3, 0x11);
    b.poke_u8(4, 0x22);
    b.seek(3);
    EXPECT_EQ(b.read_u32(), 0u);  // only two bytes left: nothing is read
    EXPECT_TRUE(b.eof());
    // The failed read moves the cursor to the end, so the two bytes that were left are skipped.
    EXPECT_EQ(b.tell(), 5u);
    EXPECT_EQ(b.read_u8(), 0u);
    b.seek(0);
    EXPECT_EQ(b.read_u8(), 0u);  // a good read does not clear the flag
    EXPECT_TRUE(b.eof());
    b.clear_flags();
    EXPECT_EQ(b.peek_u16(3), 0x2211);
    EXPECT_FALSE(b.eof());
    // Only one byte remains at offset 4, so a peek can set the flag as well.
    EXPECT_EQ(b.peek_u16(4), 0u);
    EXPECT_TRUE(b.eof());
    b.clear_flags();
    EXPECT_EQ(b.peek_u8(SIZE_MAX), 0u);  // a huge offset must not wrap around
    EXPECT_TRUE(b.eof());
}

TEST(Buffer, TextWithoutTerminatorReadsEmpty) {
    // The four letters fill the buffer and leave no room for a zero.
    eng::Buffer b(4);
    b.write_u8('a');
    b.write_u8('b');
    b.write_u8('c');
    b.write_u8('d');
    b.seek(0);
    EXPECT_EQ(b.read_string(), "");
    EXPECT_TRUE(b.eof());
    EXPECT_EQ(b.tell(), 4u);
}

TEST(Buffer, WritesThatDoNotFitAreRefusedWhole) {
    eng::Buffer b(6);
    b.seek(4);
    EXPECT_FALSE(b.write_u32(0xFFFFFFFF));
    EXPECT_TRUE(b.overrun());
    EXPECT_EQ(b.tell(), 4u);
    EXPECT_FALSE(b.write_string("ab"));  // needs 3 bytes with its zero
    // The refused writes left the cursor at 4, so the letter and its zero fit exactly into the
    // last two bytes.
    EXPECT_TRUE(b.write_string("a"));
    EXPECT_FALSE(b.poke_u16(5, 1));
    EXPECT_FALSE(b.poke_u8(6, 1));
    EXPECT_EQ(b.peek_u32(0), 0u);
    EXPECT_EQ(b.peek_u8(4), 'a');
    EXPECT_EQ(b.peek_u8(5), 0);
    b.seek(100);
    // A seek past the end stops at the size, not at the last byte.
    EXPECT_EQ(b.tell(), 6u);
}

TEST(Buffer, TextStopsAtAnEmbeddedZero) {
    eng::Buffer b(8);
    // The explicit length of 5 puts the zero inside the string; just "ab" and one terminator are
    // written.
    EXPECT_TRUE(b.write_string(std::string("ab\0cd", 5)));
    EXPECT_EQ(b.tell(), 3u);
    b.seek(0);
    EXPECT_EQ(b.read_string(), "ab");
}

TEST(Buffer, CopyBetweenBuffersAndWithinOne) {
    eng::Buffer save(16), scratch(8);
    for (std::uint8_t i = 0; i < 16; ++i) save.poke_u8(i, i);
    // Eight bytes from offset 6 go to offset 0, so the last one is 6 + 7 = 13.
    EXPECT_TRUE(save.copy_to(scratch, 6, 8, 0));
    EXPECT_EQ(scratch.peek_u8(0), 6);
    EXPECT_EQ(scratch.peek_u8(7), 13);
    EXPECT_TRUE(save.copy_to(save, 0, 8, 2));  // overlapping: as if through scratch
    EXPECT_EQ(save.peek_u8(2), 0);
    // Copying byte by byte from the front would reread bytes already overwritten and leave 1 here
    // instead of 7.
    EXPECT_EQ(save.peek_u8(9), 7);

    // 10 + 8 is 18, past the 16 bytes of the source; below, 5 + 4 is 9, past the 8 of the target.
    EXPECT_FALSE(save.copy_to(scratch, 10, 8, 0));  // source range too long
    EXPECT_FALSE(save.copy_to(scratch, 0, 4, 5));   // target range too long
    EXPECT_TRUE(scratch.overrun());
    EXPECT_EQ(scratch.peek_u8(0), 6);  // nothing changed
}
