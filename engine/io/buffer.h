#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A fixed-size byte buffer, zero-filled when made, with a cursor. Numbers are
// little-endian; a text is its UTF-8 bytes followed by one zero byte.
//
// Out of range is defined behaviour, never undefined:
//   - A read (or peek) that does not fit inside the buffer returns 0, or ""
//     for a text, reads nothing, moves the cursor to the end and sets the
//     sticky eof() flag. A text with no zero byte before the end counts as
//     such a read: the caller gets "" rather than a text cut off at the end.
//   - A write (or poke, or copy) that does not fit is refused as a whole:
//     no byte changes, the cursor stays and the sticky overrun() flag is set.
//   - seek() past the end stops at the end; the next read then flags eof.
// The flags stay set until clear_flags(), so a reader can run a whole record
// and test once at the end.
class Buffer final {
  public:
    explicit Buffer(std::size_t size = 0) : bytes_(size, 0) {}
    explicit Buffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t size() const { return bytes_.size(); }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    // The bytes to change in place, for a pass over a whole range.
    std::span<std::uint8_t> mutable_bytes() { return bytes_; }

    void seek(std::size_t pos) { pos_ = pos < bytes_.size() ? pos : bytes_.size(); }
    std::size_t tell() const { return pos_; }

    bool eof() const { return eof_; }
    bool overrun() const { return overrun_; }
    void clear_flags() { eof_ = overrun_ = false; }

    std::uint8_t read_u8() { return static_cast<std::uint8_t>(read_le(1)); }
    std::int8_t read_s8() { return static_cast<std::int8_t>(read_le(1)); }
    std::uint16_t read_u16() { return static_cast<std::uint16_t>(read_le(2)); }
    std::int16_t read_s16() { return static_cast<std::int16_t>(read_le(2)); }
    std::uint32_t read_u32() { return static_cast<std::uint32_t>(read_le(4)); }
    std::int32_t read_s32() { return static_cast<std::int32_t>(read_le(4)); }
    std::string read_string();

    // Each write answers whether it was done.
    bool write_u8(std::uint8_t v) { return write_le(v, 1); }
    bool write_s8(std::int8_t v) { return write_le(static_cast<std::uint8_t>(v), 1); }
    bool write_u16(std::uint16_t v) { return write_le(v, 2); }
    bool write_s16(std::int16_t v) { return write_le(static_cast<std::uint16_t>(v), 2); }
    bool write_u32(std::uint32_t v) { return write_le(v, 4); }
    bool write_s32(std::int32_t v) { return write_le(static_cast<std::uint32_t>(v), 4); }
    // A text holding a zero byte is written up to that byte, which is all a
    // reader could get back from it anyway.
    bool write_string(std::string_view s);

    // Peek and poke work at an offset and leave the cursor alone.
    std::uint8_t peek_u8(std::size_t at) { return static_cast<std::uint8_t>(peek_le(at, 1)); }
    std::int8_t peek_s8(std::size_t at) { return static_cast<std::int8_t>(peek_le(at, 1)); }
    std::uint16_t peek_u16(std::size_t at) { return static_cast<std::uint16_t>(peek_le(at, 2)); }
    std::int16_t peek_s16(std::size_t at) { return static_cast<std::int16_t>(peek_le(at, 2)); }
    std::uint32_t peek_u32(std::size_t at) { return static_cast<std::uint32_t>(peek_le(at, 4)); }
    std::int32_t peek_s32(std::size_t at) { return static_cast<std::int32_t>(peek_le(at, 4)); }

    bool poke_u8(std::size_t at, std::uint8_t v) { return poke_le(at, v, 1); }
    bool poke_s8(std::size_t at, std::int8_t v) {
        return poke_le(at, static_cast<std::uint8_t>(v), 1);
    }
    bool poke_u16(std::size_t at, std::uint16_t v) { return poke_le(at, v, 2); }
    bool poke_s16(std::size_t at, std::int16_t v) {
        return poke_le(at, static_cast<std::uint16_t>(v), 2);
    }
    bool poke_u32(std::size_t at, std::uint32_t v) { return poke_le(at, v, 4); }
    bool poke_s32(std::size_t at, std::int32_t v) {
        return poke_le(at, static_cast<std::uint32_t>(v), 4);
    }

    // Copies len bytes from this buffer at src_at into dst at dst_at (dst may
    // be this buffer; overlapping ranges copy as if through a scratch block).
    // Refused as a whole, flagging overrun on dst, unless both ranges fit.
    bool copy_to(Buffer& dst, std::size_t src_at, std::size_t len, std::size_t dst_at) const;

  private:
    static bool fits(std::size_t at, std::size_t n, std::size_t size) {
        return at <= size && n <= size - at;
    }
    std::uint32_t read_le(std::size_t n);
    std::uint32_t peek_le(std::size_t at, std::size_t n);
    bool write_le(std::uint32_t v, std::size_t n);
    bool poke_le(std::size_t at, std::uint32_t v, std::size_t n);

    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool eof_ = false;
    bool overrun_ = false;
};

}  // namespace eng
