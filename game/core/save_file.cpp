/*
 * Builds, encrypts and writes the save, and reads it back. x_save has the registered chunk writers
 * fill a SaveWriter, encrypts the part after the header and hands the image to the file system to
 * write in the background. Loading checks size and magic, undoes the encryption and walks the
 * chunks by their lengths, giving each known one to its reader. A file that cannot be read in full
 * is kept aside first; if that fails, global2.save_off is set and x_save refuses for the rest of
 * the run, so that the file is not overwritten.
 */
#include "game/core/save_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/save_chunks.h"

namespace vm {

// Shifts right by one as a signed 32-bit value would. Numbers from 2^31 to 2^32 - 1 count as
// negative, so 4294967295 gives -1; others are shifted as they are.
std::int64_t x_shr_ex(std::int64_t v) {
    constexpr std::int64_t kBit31 = std::int64_t{1} << 31;
    constexpr std::int64_t kTop32 = (std::int64_t{1} << 32) - 1;
    if (v >= kBit31 && v <= kTop32) return (v >> 1) - kBit31;
    return v >> 1;  // arithmetic: a negative value stays negative
}

// The first character lands in the highest byte, so "OP00" becomes 0x4F503030. A tag shorter than
// four characters is filled up with zero bytes.
std::uint32_t x_string_to_u32(std::string_view tag) {
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = i < tag.size() ? static_cast<std::uint8_t>(tag[i]) : std::uint8_t{0};
        packed |= static_cast<std::uint32_t>(c) << (24 - 8 * i);
    }
    return packed;
}

// Gives back four characters in every case, zero bytes included, and so reverses x_string_to_u32.
std::string x_u32_to_string(std::uint32_t tag) {
    std::string s(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) s[i] = static_cast<char>((tag >> (24 - 8 * i)) & 255u);
    return s;
}

// An XOR with a stream made from the key, so the same call both encrypts and decrypts. The stream
// is counted from start, which means saving and loading must pass the same start.
void x_buffer_crypt(eng::Buffer& image, std::int64_t key, std::size_t start, std::size_t length) {
    using namespace save_crypt;
    // A range that begins past the end does nothing, and one that runs over the end is cut to it.
    if (start >= image.size()) return;
    length = std::min(length, image.size() - start);

    // Every term stays far inside 64 bits even for a key read from a damaged
    // file (up to 2^32 - 1), so the arithmetic is exact and well defined.
    std::array<std::uint8_t, kTableLength> table{};
    std::int64_t p = key;
    for (auto& t : table) {
        // The remainder can be negative, and the mask below still yields a byte from 0 to 255.
        p = (x_shr_ex(p ^ kXor) + p * kMultiplier + key) % kModulus;
        t = static_cast<std::uint8_t>(p & 255);
    }
    const auto bytes = image.mutable_bytes().subspan(start, length);
    std::size_t t = 0;  // i % kTableLength, kept as it goes
    for (std::size_t i = 0; i < length; ++i) {
        // The sum wraps at 256: a table byte of 250 at position 10 gives 4. Adding the position
        // keeps the stream from simply repeating with the table.
        bytes[i] ^= static_cast<std::uint8_t>(table[t] + i);
        if (++t == table.size()) t = 0;
    }
}

// The "Paid" build has a magic of its own, so a save of one edition is turned down by the other
// with kLoadWrongMagic.
std::uint16_t save_magic_for(std::string_view build_config_name) {
    return build_config_name == "Paid" ? kSaveMagicPaid : kSaveMagic;
}

std::uint16_t save_magic() {
    return save_magic_for(eng::rt().os.config_name());
}

// --- SaveWriter ---

void SaveWriter::fail(int code, std::string why) {
    if (failed()) return;  // the first reason is the one worth reporting
    code_ = code;
    why_ = std::move(why);
}

void SaveWriter::done(bool written, std::size_t width) {
    // Once something has failed, later writes are expected to fail as well and add nothing to the
    // report.
    if (written || failed()) return;
    fail(kSaveImageFull, "save image full: " + std::to_string(width) + " bytes at " +
                             std::to_string(tell()) + " exceed " + std::to_string(image_.size()));
}

void SaveWriter::text(std::string_view s) {
    // Cuts the text at its first zero byte. Without one, find returns npos and the minimum picks
    // the full size.
    s = s.substr(0, std::min(s.find('\0'), s.size()));
    if (image_.write_string(s) || failed()) return;
    fail(kSaveImageFull, "save image full: a text of " + std::to_string(s.size()) + " bytes at " +
                             std::to_string(tell()) + " does not fit");
}

std::size_t SaveWriter::begin_chunk(std::string_view tag) {
    const auto start = tell();
    u32(x_string_to_u32(tag));
    // Holds the place of the length until end_chunk knows it.
    u32(0);
    return start;
}

void SaveWriter::end_chunk(std::size_t start) {
    if (failed()) return;
    // The length covers the body alone, without the 8 bytes of tag and length. A chunk that starts
    // at 6 and ends at 40 has a length of 26.
    poke_u32(start + 4, static_cast<std::int64_t>(tell() - start - 8));
}

void SaveWriter::poke_count_u8(std::size_t at, std::int64_t count, std::string_view what) {
    // 255 records still fit. 256 would be stored as 0 and lose them all on loading, so the save is
    // failed instead.
    if (count > 255) {
        fail(kSaveCountTooLarge, std::string(what) + ": " + std::to_string(count) +
                                     " records do not fit a one-byte count");
        return;
    }
    poke_u8(at, count);
}

// --- building and applying images ---

void build_save_image(SaveWriter& out, std::uint32_t key, std::uint16_t magic,
                      std::span<const ChunkWriteFn> writers) {
    // Magic and key stay unencrypted, because the loader needs both before it can decrypt the
    // rest.
    out.u16(magic);
    out.u32(key);
    for (const auto write : writers) write(out);
    out.u32(kTagEnd);
    if (out.failed()) return;
    // Must come last: the chunk lengths are patched into the plain bytes while the writers run.
    x_buffer_crypt(out.image(), key, kSaveHeaderSize, out.tell() - kSaveHeaderSize);
}

int load_save_image(eng::Buffer& image, std::uint16_t expected_magic,
                    std::span<const ChunkReadEntry> readers, bool* damaged) {
    auto damage = [&](const std::string& line) {
        eng::log_debug(line);
        if (damaged != nullptr) *damaged = true;
    };
    if (image.size() < kSaveMinimumSize) return kLoadTooShort;
    if (image.peek_u16(0) != expected_magic) return kLoadWrongMagic;
    const std::int64_t key = image.peek_u32(2);
    // Decrypts in place, so the caller's image is changed and a second load of it would scramble
    // it again. Bytes after the end tag are garbled by this, but the walk stops before them.
    x_buffer_crypt(image, key, kSaveHeaderSize, image.size() - kSaveHeaderSize);

    const std::size_t end = image.size();
    std::size_t pos = kSaveHeaderSize;
    while (true) {
        // Subtracting from the end keeps the test exact, since pos does not go past it.
        if (end - pos < 4) {
            damage("save: data ends before the end tag at " + std::to_string(pos));
            break;
        }
        const std::uint32_t tag = image.peek_u32(pos);
        if (tag == kTagEnd) break;
        if (end - pos < 8) {
            damage("save: data ends inside the header of chunk " + x_u32_to_string(tag));
            break;
        }
        const std::size_t length = image.peek_u32(pos + 4);
        const std::size_t body = pos + 8;
        // A length past the data still lets the chunk's reader have what is
        // there; then reading stops.
        const bool clipped = length > end - body;
        const std::size_t body_end = clipped ? end : body + length;
        // A chunk without a reader in this list is stepped over by its length. The core load
        // relies on that to pass the chunks it does not want.
        for (const auto& r : readers) {
            if (r.tag != tag) continue;
            ChunkReader in(image.bytes().subspan(body, body_end - body));
            r.read(in);
            break;
        }
        if (clipped) {
            damage("save: chunk " + x_u32_to_string(tag) + " runs past the end of the data");
            break;
        }
        // The next chunk is found from the stored length, whatever the reader took, so a reader
        // that stops early does not shift the rest.
        pos = body_end;
    }
    // Damage found on the way does not change the result; it is told through the flag, and the
    // chunks read so far stay applied.
    return kLoadOk;
}

// --- the game's entry points ---

namespace {

// The kinds of failure the player is told of once per run.
enum FailureKind { kFailRefused = 1, kFailWrite = 2, kFailOff = 4 };

// Failures are reported to the runtime on every call, but the message for one kind is shown once.
// The kinds are bits: after kinds 1 and 2 the record holds 3, and kind 4 is still untold.
void tell_once(FailureKind kind, const std::string& text) {
    global2& g = g2();
    eng::rt().report_failure(kExitSaveFailed);
    if ((g.save_failures_told & kind) != 0) return;
    g.save_failures_told |= kind;
    eng::rt().os.show_message(text);
}

void turn_saving_off(const std::string& why) {
    global2& g = g2();
    // The first reason stands. The text doubles as the switch, because x_save refuses while it is
    // not empty.
    if (!g.save_off.empty()) return;
    g.save_off = why;
    eng::log_error(why + "; this run plays without saving");
    tell_once(kFailOff, why +
                            ". This run plays without saving; move the file away or make it "
                            "readable to keep your progress.");
}

void write_failed(const std::string& why) {
    eng::log_error("SAVE FAILED: " + why);
    tell_once(kFailWrite, "The game could not be saved: " + why);
}

}  // namespace

int x_save(std::string_view name) {
    if (!g2().save_off.empty()) {
        eng::log_debug("save: not saved: " + g2().save_off);
        eng::rt().report_failure(kExitSaveFailed);
        return kSaveOff;
    }
    SaveWriter out;
    // The key is drawn anew for every save and travels in the header, so it need not be remembered
    // between runs.
    const auto key = static_cast<std::uint32_t>(eng::game_rng().irandom(kSaveKeyMax));
    build_save_image(out, key, save_magic(), save_chunk_writers());
    // An image that failed is dropped before any file is touched, so the previous save stays.
    if (out.failed()) {
        eng::log_error("SAVE REFUSED: " + out.why());
        tell_once(kFailRefused, "The game could not be saved: " + out.why());
        return out.code();
    }
    auto& fs = eng::rt().fs;
    // Errors met while the write is under way arrive in the callback. kSaveOk therefore says that
    // the write was taken on, not that it has finished.
    if (!fs.save_in_background(name, out.image(), [](const eng::Fs::SaveOutcome& done) {
            if (!done.error.empty()) write_failed(done.error);
            if (!done.warning.empty()) eng::log_error(done.warning);
        })) {
        write_failed(fs.last_error());
        return kSaveWriteFailed;
    }
    eng::log_debug("SAVED!");
    return kSaveOk;
}

void x_save_to_file() {
    x_save(g2().FILE_SAVE[0]);
}

namespace {

// Each start reads the file three times; the first read keeps it aside and
// says so, the others find it already kept.
void keep_unreadable(std::string_view name, const std::string& why, bool partly_applied) {
    auto& fs = eng::rt().fs;
    const std::string file(name);
    const auto kept = fs.keep_aside(name, "unreadable", kSaveImageSize);
    if (!kept) {
        // With no copy made, the next save would replace the one file that may still hold
        // progress, so saving is switched off.
        turn_saving_off("the save " + file + " cannot be read (" + why +
                        ") and could not be kept aside: " + fs.last_error());
        return;
    }
    // An earlier read has already kept and logged this file.
    if (!kept->fresh) {
        eng::log_debug("save: " + file + " is kept as " + kept->name);
        return;
    }
    eng::log_error("the save " + file + (partly_applied ? " is damaged (" : " cannot be read (") +
                   why +
                   (partly_applied ? "); what could be read is used" : "); the game starts anew") +
                   ", and the file is kept as " + kept->name);
}

// What the readers of the file being loaded could not keep (null while no
// file loads).
std::vector<std::string>* losses_of_load = nullptr;

void keep_before_loss(std::string_view name, const std::vector<std::string>& losses) {
    auto& fs = eng::rt().fs;
    std::string what;
    // Two losses "a" and "b" are joined as "a and b" for the log line.
    for (const auto& l : losses) what += (what.empty() ? "" : " and ") + l;
    const std::string file(name);
    const auto kept = fs.keep_aside(name, "unreadable", kSaveImageSize);
    if (!kept) {
        turn_saving_off(
            "the save " + file + " holds " + what +
            " that this game cannot read back, and could not be kept aside: " + fs.last_error());
        return;
    }
    if (kept->fresh)
        eng::log_error("the save " + file + " holds " + what +
                       " that this game cannot read back; the next save drops them, and the "
                       "file is kept as " +
                       kept->name);
}

int load_file(std::string_view name, std::span<const ChunkReadEntry> readers) {
    auto& fs = eng::rt().fs;
    auto image = fs.load(name, eng::Fs::Folder::Data, kSaveImageSize);
    if (!image) {
        // Unreadable counts as empty: nothing is applied.
        const std::string why = fs.last_error();
        eng::log_debug("save: cannot read: " + why);
        // A file that does not exist is the normal case of a first start and is not treated as
        // unreadable.
        if (fs.exists(name)) keep_unreadable(name, why, false);
        return kLoadTooShort;
    }
    bool damaged = false;
    std::vector<std::string> losses;
    // The chunk readers have no parameter for losses, so they report through this pointer. It
    // refers to a local and must be null again before the function returns.
    losses_of_load = &losses;
    const int result = load_save_image(*image, save_magic(), readers, &damaged);
    losses_of_load = nullptr;
    // One cause is handled per load, and damage comes before losses, since either way the file is
    // kept aside.
    if (result == kLoadTooShort)
        keep_unreadable(name, "shorter than " + std::to_string(kSaveMinimumSize) + " bytes", false);
    else if (result == kLoadWrongMagic)
        keep_unreadable(name, "another edition's or no save's magic", false);
    else if (damaged)
        keep_unreadable(name, "its chunks end before the end tag", true);
    else if (!losses.empty())
        keep_before_loss(name, losses);
    return result;
}

}  // namespace

int x_load_depth(eng::Buffer& image) {
    // Works on an image already in memory: there is no file to keep aside, and damage goes to the
    // log alone.
    return load_save_image(image, save_magic(), save_chunk_readers());
}
int x_load_core_depth(eng::Buffer& image) {
    return load_save_image(image, save_magic(), save_core_chunk_readers());
}
int x_load(std::string_view name) {
    return load_file(name, save_chunk_readers());
}
int x_load_core(std::string_view name) {
    // Uses the shorter list of readers but the same checks, so a bad file is kept aside by this
    // load too.
    return load_file(name, save_core_chunk_readers());
}

void x_save_reading_loses(const std::string& what) {
    // Outside load_file there is no list, and the report is dropped.
    if (losses_of_load == nullptr) return;
    // The same loss can be met many times in one file and is listed once.
    if (std::ranges::find(*losses_of_load, what) == losses_of_load->end())
        losses_of_load->push_back(what);
}

}  // namespace vm
