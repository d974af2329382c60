#include "game/core/save_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"

namespace vm {

std::int64_t x_shr_ex(std::int64_t v) {
    constexpr std::int64_t kBit31 = std::int64_t{1} << 31;
    constexpr std::int64_t kTop32 = (std::int64_t{1} << 32) - 1;
    if (v >= kBit31 && v <= kTop32) return (v >> 1) - kBit31;
    return v >> 1;  // arithmetic: a negative value stays negative
}

std::uint32_t x_string_to_u32(std::string_view tag) {
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = i < tag.size() ? static_cast<std::uint8_t>(tag[i]) : std::uint8_t{0};
        packed |= static_cast<std::uint32_t>(c) << (24 - 8 * i);
    }
    return packed;
}

std::string x_u32_to_string(std::uint32_t tag) {
    std::string s(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) s[i] = static_cast<char>((tag >> (24 - 8 * i)) & 255u);
    return s;
}

void x_buffer_crypt(std::span<std::uint8_t> image, std::int64_t key, std::size_t start,
                    std::size_t length) {
    using namespace save_crypt;
    if (start >= image.size()) return;
    length = std::min(length, image.size() - start);

    // Every term stays far inside 64 bits even for a key read from a damaged
    // file (up to 2^32 - 1), so the arithmetic is exact and well defined.
    std::array<std::uint8_t, kTableLength> table{};
    std::int64_t p = key;
    for (auto& t : table) {
        p = (x_shr_ex(p ^ kXor) + p * kMultiplier + key) % kModulus;
        t = static_cast<std::uint8_t>(p & 255);
    }
    std::vector<std::uint8_t> scratch(image.begin() + static_cast<std::ptrdiff_t>(start),
                                      image.begin() + static_cast<std::ptrdiff_t>(start + length));
    for (std::size_t i = 0; i < scratch.size(); ++i)
        scratch[i] ^= static_cast<std::uint8_t>((table[i % kTableLength] + i) & 255u);
    std::copy(scratch.begin(), scratch.end(), image.begin() + static_cast<std::ptrdiff_t>(start));
}

std::uint16_t save_magic_for(std::string_view build_config_name) {
    return build_config_name == "Paid" ? kSaveMagicPaid : kSaveMagic;
}

namespace {
std::string& build_config_name() {
    static std::string name = "Default";
    return name;
}
}  // namespace

const std::string& save_build_config_name() { return build_config_name(); }
void set_save_build_config_name(std::string name) { build_config_name() = std::move(name); }
std::uint16_t save_magic() { return save_magic_for(build_config_name()); }

// --- SaveWriter ---

void SaveWriter::fail(int code, std::string why) {
    if (failed()) return;  // the first reason is the one worth reporting
    code_ = code;
    why_ = std::move(why);
}

void SaveWriter::put(std::int64_t v, int width) {
    if (failed()) return;
    const auto w = static_cast<std::size_t>(width);
    if (w > bytes_.size() - pos_) {
        fail(kSaveImageFull, "save image full: " + std::to_string(pos_) + " + " +
                                 std::to_string(w) + " bytes exceed " +
                                 std::to_string(bytes_.size()));
        return;
    }
    poke(pos_, v, width);
    pos_ += w;
}

void SaveWriter::poke(std::size_t at, std::int64_t v, int width) {
    const auto w = static_cast<std::size_t>(width);
    if (at > bytes_.size() || w > bytes_.size() - at) return;
    // Two's complement, little-endian; only the field's low bytes are kept.
    const auto u = static_cast<std::uint64_t>(v);
    for (std::size_t i = 0; i < w; ++i) bytes_[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

void SaveWriter::text(std::string_view s) {
    s = s.substr(0, std::min(s.find('\0'), s.size()));
    if (failed()) return;
    if (s.size() + 1 > bytes_.size() - pos_) {
        fail(kSaveImageFull, "save image full: a text of " + std::to_string(s.size()) +
                                 " bytes at " + std::to_string(pos_) + " does not fit");
        return;
    }
    std::copy(s.begin(), s.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += s.size();
    bytes_[pos_++] = 0;
}

std::size_t SaveWriter::begin_chunk(std::string_view tag) {
    const auto start = pos_;
    u32(x_string_to_u32(tag));
    u32(0);
    return start;
}

void SaveWriter::end_chunk(std::size_t start) {
    if (failed()) return;
    poke_u32(start + 4, static_cast<std::int64_t>(pos_ - start - 8));
}

void SaveWriter::poke_count_u8(std::size_t at, std::int64_t count, std::string_view what) {
    if (count > 255) {
        fail(kSaveCountTooLarge, std::string(what) + ": " + std::to_string(count) +
                                     " records do not fit a one-byte count");
        return;
    }
    poke_u8(at, count);
}

// --- ChunkReader ---

std::int64_t ChunkReader::get(int width, bool is_signed) {
    const auto w = static_cast<std::size_t>(width);
    if (!ok_ || w > body_.size() - pos_) {
        ok_ = false;
        return 0;
    }
    std::uint64_t u = 0;
    for (std::size_t i = 0; i < w; ++i) u |= std::uint64_t{body_[pos_ + i]} << (8 * i);
    pos_ += w;
    if (is_signed && (u >> (8 * w - 1)) != 0) return static_cast<std::int64_t>(u) - (std::int64_t{1} << (8 * w));
    return static_cast<std::int64_t>(u);
}

std::string ChunkReader::text() {
    if (!ok_) return {};
    const auto rest = body_.subspan(pos_);
    const auto zero = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    if (zero == rest.end()) {
        ok_ = false;
        return {};
    }
    std::string s(rest.begin(), zero);
    pos_ += s.size() + 1;
    return s;
}

// --- building and applying images ---

void build_save_image(SaveWriter& out, std::uint32_t key, std::uint16_t magic,
                      std::span<const ChunkWriteFn> writers) {
    out.u16(magic);
    out.u32(key);
    for (const auto write : writers) write(out);
    out.u32(kTagEnd);
    if (out.failed()) return;
    x_buffer_crypt(out.bytes(), key, kSaveHeaderSize, out.tell() - kSaveHeaderSize);
}

namespace {
std::uint64_t peek_le(std::span<const std::uint8_t> image, std::size_t at, int width) {
    std::uint64_t u = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(width); ++i)
        u |= std::uint64_t{image[at + i]} << (8 * i);
    return u;
}
}  // namespace

int load_save_image(std::span<std::uint8_t> image, std::uint16_t expected_magic,
                    std::span<const ChunkReadEntry> readers) {
    if (image.size() < kSaveMinimumSize) return kLoadTooShort;
    if (peek_le(image, 0, 2) != expected_magic) return kLoadWrongMagic;
    const auto key = static_cast<std::int64_t>(peek_le(image, 2, 4));
    x_buffer_crypt(image, key, kSaveHeaderSize, image.size() - kSaveHeaderSize);

    const std::size_t end = image.size();
    std::size_t pos = kSaveHeaderSize;
    while (true) {
        if (end - pos < 4) {
            eng::log_debug("save: data ends before the end tag at " + std::to_string(pos));
            break;
        }
        const auto tag = static_cast<std::uint32_t>(peek_le(image, pos, 4));
        if (tag == kTagEnd) break;
        if (end - pos < 8) {
            eng::log_debug("save: data ends inside the header of chunk " + x_u32_to_string(tag));
            break;
        }
        const auto length = peek_le(image, pos + 4, 4);
        const std::size_t body = pos + 8;
        // A length past the data still lets the chunk's reader have what is
        // there; then reading stops.
        const bool clipped = length > end - body;
        const std::size_t body_end = clipped ? end : body + static_cast<std::size_t>(length);
        for (const auto& r : readers) {
            if (r.tag != tag) continue;
            ChunkReader in(std::span<const std::uint8_t>(image).subspan(body, body_end - body));
            r.read(in);
            break;
        }
        if (clipped) {
            eng::log_debug("save: chunk " + x_u32_to_string(tag) + " runs past the end of the data");
            break;
        }
        pos = body_end;
    }
    return kLoadOk;
}

}  // namespace vm
