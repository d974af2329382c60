#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/buffer.h"

namespace vm {

// "p0.dat" is one fixed-size image: u16 edition magic, u32 key, tagged chunks
// closed by "XXXX", zero padding. Everything from offset 6 to the end tag is
// scrambled with the key.
inline constexpr std::size_t kSaveImageSize = 8192;
inline constexpr std::size_t kSaveHeaderSize = 6;
inline constexpr std::size_t kSaveMinimumSize = 10;
inline constexpr std::uint16_t kSaveMagic = 43025;
inline constexpr std::uint16_t kSaveMagicPaid = 63123;
inline constexpr std::uint32_t kSaveKeyMax = 16777215;

// Reader results.
inline constexpr int kLoadOk = 0;
inline constexpr int kLoadTooShort = 10001;
inline constexpr int kLoadWrongMagic = 10002;

// Writer results. Whenever the writer answers anything but 0 the file on disk
// is exactly what it was before the call.
inline constexpr int kSaveOk = 0;
inline constexpr int kSaveImageFull = 20001;      // the chunks would not fit in the image
inline constexpr int kSaveCountTooLarge = 20002;  // a record count would not fit its field
inline constexpr int kSaveWriteFailed = 20003;    // the file system refused the write
inline constexpr int kSaveOff = 20004;            // this run does not save (global2::save_off)

// The program's exit code at the end of a run in which a save failed or the
// save was off.
inline constexpr int kExitSaveFailed = 5;

// The scrambler's own numbers. They are part of the file format: changing any
// of them makes every existing save unreadable.
namespace save_crypt {
inline constexpr int kTableLength = 37;               // N
inline constexpr std::int64_t kXor = 0x5A3C96B;       // X, below 2^27
inline constexpr std::int64_t kMultiplier = 7;        // M
inline constexpr std::int64_t kModulus = 2147483629;  // Q, a prime below 2^31
}  // namespace save_crypt

// Shift right by one, reading a value in 2^31..2^32-1 as a signed 32-bit one.
std::int64_t x_shr_ex(std::int64_t v);
// Tags keep their first character in the top byte.
std::uint32_t x_string_to_u32(std::string_view tag);
std::string x_u32_to_string(std::uint32_t tag);
// Scrambles or unscrambles image[start, start + length) in place; the range is
// clipped to the image.
void x_buffer_crypt(eng::Buffer& image, std::int64_t key, std::size_t start, std::size_t length);

inline constexpr std::uint32_t kTagEnd = 0x58585858;  // "XXXX"

// The edition magic a build writes and accepts: "Paid" has its own.
std::uint16_t save_magic_for(std::string_view build_config_name);
// The magic of the running build (the platform's configuration name).
std::uint16_t save_magic();

// Builds an image. It never writes past its end: a write that would not fit
// marks the image as failed and is dropped, and so does a count that does not
// fit its field. The caller then writes nothing.
class SaveWriter final {
  public:
    explicit SaveWriter(std::size_t capacity = kSaveImageSize) : image_(capacity) {}

    // Values keep their field's low bytes (two's complement).
    void u8(std::int64_t v) { done(image_.write_u8(static_cast<std::uint8_t>(v)), 1); }
    void s8(std::int64_t v) { u8(v); }
    void u16(std::int64_t v) { done(image_.write_u16(static_cast<std::uint16_t>(v)), 2); }
    void s16(std::int64_t v) { u16(v); }
    void u32(std::int64_t v) { done(image_.write_u32(static_cast<std::uint32_t>(v)), 4); }
    void s32(std::int64_t v) { u32(v); }
    // UTF-8 bytes and one zero byte; a text with a zero byte in it is cut there.
    void text(std::string_view s);

    std::size_t tell() const { return image_.tell(); }
    void poke_u8(std::size_t at, std::int64_t v) {
        image_.poke_u8(at, static_cast<std::uint8_t>(v));
    }
    void poke_u16(std::size_t at, std::int64_t v) {
        image_.poke_u16(at, static_cast<std::uint16_t>(v));
    }
    void poke_u32(std::size_t at, std::int64_t v) {
        image_.poke_u32(at, static_cast<std::uint32_t>(v));
    }

    // Writes the tag and a length placeholder; end_chunk patches the length.
    std::size_t begin_chunk(std::string_view tag);
    void end_chunk(std::size_t start);

    // A count reserved as one byte and patched once the records are written;
    // a count above 255 fails the image instead of wrapping.
    void poke_count_u8(std::size_t at, std::int64_t count, std::string_view what);

    bool failed() const { return code_ != kSaveOk; }
    int code() const { return code_; }
    const std::string& why() const { return why_; }
    void fail(int code, std::string why);

    eng::Buffer& image() { return image_; }
    const eng::Buffer& image() const { return image_; }

  private:
    void done(bool written, std::size_t width);

    eng::Buffer image_;
    int code_ = kSaveOk;
    std::string why_;
};

// Reads of one chunk body, bounded by that body: a read past its end (or a
// text without its zero byte) yields 0 or "" and sets the reader failed for
// good, so a reader can read a group of fields and test ok() once before
// applying them.
class ChunkReader final {
  public:
    explicit ChunkReader(std::span<const std::uint8_t> body)
        : body_(std::vector<std::uint8_t>(body.begin(), body.end())) {}

    std::int64_t u8() { return body_.read_u8(); }
    std::int64_t s8() { return body_.read_s8(); }
    std::int64_t u16() { return body_.read_u16(); }
    std::int64_t s16() { return body_.read_s16(); }
    std::int64_t u32() { return body_.read_u32(); }
    std::int64_t s32() { return body_.read_s32(); }
    std::string text() { return body_.read_string(); }

    bool ok() const { return !body_.eof(); }
    std::size_t consumed() const { return body_.tell(); }

  private:
    eng::Buffer body_;
};

using ChunkWriteFn = void (*)(SaveWriter&);
struct ChunkReadEntry {
    std::uint32_t tag = 0;
    void (*read)(ChunkReader&) = nullptr;
};

// Builds a whole unscrambled-then-scrambled image from the writers, in order.
// On failure the writer carries the code and the reason.
void build_save_image(SaveWriter& out, std::uint32_t key, std::uint16_t magic,
                      std::span<const ChunkWriteFn> writers);
// Checks, unscrambles (in place) and applies an image with the given readers;
// tags without a reader are skipped by their length. *damaged (when given) is
// set when the chunks end before the end tag: what was there is applied.
int load_save_image(eng::Buffer& image, std::uint16_t expected_magic,
                    std::span<const ChunkReadEntry> readers, bool* damaged = nullptr);

// The game's entry points: the eight chunks of the live state, the running
// build's magic, the file in the platform's data folder. A file the readers
// cannot use (too short, another edition's magic, larger than the image, not
// readable, or chunks that end before the end tag) is first kept aside as
// "<name>.unreadable-<n>" (eng::Fs::keep_aside), so that the next save cannot
// destroy it, and reported (eng::log_error); the readers' results stay as
// they are. When it cannot be kept aside the run does not save at all
// (global2::save_off), and says so once in a message.
// A save that fails or is refused is reported (eng::log_error), told to the
// player once per kind in a message, and makes the program end with
// kExitSaveFailed; a save that replaced the file but could not flush its
// folder succeeds with a warning. The image is built and written to its
// temporary file in the call, so a refused image, a folder that cannot be
// written or a full disk answer at once; the flush to the disk and the
// rename over the old file follow on the engine's writer thread
// (eng::Fs::save_in_background), and a failure there (the old file left as
// it was) is reported the same way at the next look at the data folder: the
// next save or load, or the program's end.
int x_save(std::string_view name);
void x_save_to_file();
int x_load(std::string_view name);
int x_load_depth(eng::Buffer& image);
int x_load_core(std::string_view name);
int x_load_core_depth(eng::Buffer& image);
// A chunk reader found something in the file this build cannot read back
// (`what`, e.g. "inventory rows of unknown items"), which the next save
// drops: a file being loaded is then kept aside as an unreadable one is
// (or, failing that, the run does not save). Nothing while no file loads.
void x_save_reading_loses(const std::string& what);

}  // namespace vm
