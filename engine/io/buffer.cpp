/*
 * Moves little-endian numbers, zero-ended texts and byte ranges in and out of a fixed-size buffer.
 * The cursor versions build on the offset ones, and each range is checked before a byte is
 * touched, with failures kept in sticky flags.
 */
#include "engine/io/buffer.h"

#include <algorithm>
#include <cstring>

namespace eng {

std::uint32_t Buffer::peek_le(std::size_t at, std::size_t n) {
    if (!fits(at, n, bytes_.size())) {
        eof_ = true;
        return 0;
    }
    std::uint32_t v = 0;
    // Bytes 0x34 0x12 give 0x1234.
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(bytes_[at + i]) << (8 * i);
    return v;
}

std::uint32_t Buffer::read_le(std::size_t n) {
    // Checked here as well because peek_le() leaves the cursor alone, while a failed read must
    // move it to the end.
    if (!fits(pos_, n, bytes_.size())) {
        eof_ = true;
        pos_ = bytes_.size();
        return 0;
    }
    const std::uint32_t v = peek_le(pos_, n);
    pos_ += n;
    return v;
}

bool Buffer::poke_le(std::size_t at, std::uint32_t v, std::size_t n) {
    if (!fits(at, n, bytes_.size())) {
        overrun_ = true;
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    return true;
}

bool Buffer::write_le(std::uint32_t v, std::size_t n) {
    if (!poke_le(pos_, v, n)) return false;
    pos_ += n;
    return true;
}

std::string Buffer::read_string() {
    const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(pos_);
    const auto zero = std::find(begin, bytes_.end(), std::uint8_t{0});
    if (zero == bytes_.end()) {
        eof_ = true;
        pos_ = bytes_.size();
        return {};
    }
    std::string s(begin, zero);
    // The extra one steps over the zero byte.
    pos_ += s.size() + 1;
    return s;
}

bool Buffer::write_string(std::string_view s) {
    // find() gives npos when there is no zero byte, and min() turns that into the full length.
    s = s.substr(0, std::min(s.find('\0'), s.size()));
    if (!fits(pos_, s.size() + 1, bytes_.size())) {
        overrun_ = true;
        return false;
    }
    if (!s.empty()) std::memcpy(bytes_.data() + pos_, s.data(), s.size());
    bytes_[pos_ + s.size()] = 0;
    pos_ += s.size() + 1;
    return true;
}

bool Buffer::copy_to(Buffer& dst, std::size_t src_at, std::size_t len, std::size_t dst_at) const {
    if (!fits(src_at, len, bytes_.size()) || !fits(dst_at, len, dst.bytes_.size())) {
        dst.overrun_ = true;
        return false;
    }
    // memmove because dst may be this very buffer with overlapping ranges.
    if (len > 0) std::memmove(dst.bytes_.data() + dst_at, bytes_.data() + src_at, len);
    return true;
}

}  // namespace eng
