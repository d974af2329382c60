#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/buffer.h"

namespace eng {

// Files by plain name ("p0.dat", "agreement3.txt") inside one of two folders:
// the data folder, the only place the game writes, and the read-only asset
// folder of files shipped with the game. A name is refused (with an error in
// last_error()) when it is empty, ".", "..", holds "..", a path separator
// ('/' or '\\'), a drive colon or a zero byte, so no name can reach outside
// its folder.
//
// Every call that fails answers false / nullopt and leaves a message in
// last_error(); a call that succeeds clears it.
class Fs final {
  public:
    // Levels: the level files of the rooms, in the asset folder's "levels".
    enum class Folder { Data, Assets, Levels };
    static constexpr const char* kLevelFolder = "levels";

    // What any read takes at most, so that a huge file is refused instead of
    // exhausting the memory.
    static constexpr std::size_t kReadLimit = std::size_t{64} << 20;

    Fs(std::filesystem::path data_dir, std::filesystem::path asset_dir);
    // Waits for the writer thread's save; an outcome not yet told is logged.
    ~Fs();
    Fs(const Fs&) = delete;
    Fs& operator=(const Fs&) = delete;

    void set_data_dir(std::filesystem::path dir) {
        settle();
        data_dir_ = std::move(dir);
    }
    void set_asset_dir(std::filesystem::path dir) { asset_dir_ = std::move(dir); }
    const std::filesystem::path& data_dir() const { return data_dir_; }
    const std::filesystem::path& asset_dir() const { return asset_dir_; }

    static bool valid_name(std::string_view name);

    bool exists(std::string_view name, Folder folder = Folder::Data);
    // Removing a file that is not there succeeds: the wanted state holds.
    bool remove(std::string_view name);

    // The whole file in a buffer of the file's own length. A file longer than
    // max_bytes is refused unread ("too large"), as is a folder or any other
    // non-file at the name.
    std::optional<Buffer> load(std::string_view name, Folder folder = Folder::Data,
                               std::size_t max_bytes = kReadLimit);
    // Writes the whole buffer so that the old file survives any failure: the
    // bytes go to a temporary file in the same folder, are flushed to the
    // disk, and only then is the temporary renamed over the old file, and the
    // folder flushed. When only that last flush fails the save has replaced
    // the file: it answers true and says so in warning(). The temporary is a
    // fresh name (".<name>.tmp-<16 hex
    // digits>") created exclusively and never through a link, so nothing left
    // at a temporary name is written through. On a failure the temporary is
    // removed and the old file is left byte for byte. A folder or other
    // non-file at the name is refused with a message that says so.
    bool save(std::string_view name, const Buffer& buf);

    // What a save handed to the writer thread came to.
    struct SaveOutcome {
        std::string name;
        std::string error;    // it failed, the old file left as it was
        std::string warning;  // it replaced the file; the folder's flush failed
    };
    using SaveDone = std::function<void(const SaveOutcome&)>;
    // save() with its slow part off the calling thread. Here the temporary
    // is made and written, so a refused name, a folder that cannot be
    // written or a full disk answer false at once, as save() answers. Then
    // the writer thread flushes it to the disk, renames it over the old file
    // and flushes the folder, each as save() does it; what that came to is
    // given to `done`, on the calling thread, at the next settle(). A save
    // still in flight is waited for first, so saves reach the disk in order.
    // Where no thread can be started the whole save runs in the call.
    bool save_in_background(std::string_view name, const Buffer& buf, SaveDone done);
    // Waits until the save in flight (if any) is on the disk or failed and
    // tells its outcome. Every call here that reads or changes the data
    // folder settles first, so none finds a half-written or an older file;
    // so must anyone else who reads the folder (the program at its end).
    void settle();

    // Removes the temporary files that interrupted saves of the given names
    // left in the data folder: files and links named as save() names them
    // (and ".<name>.tmp", the older fixed form) last written before
    // `older_than`; anything else is left, a user's ".notes.tmp" too. Only
    // safe while no other program saves into the folder (see FolderLock).
    // Answers how many went.
    int remove_stale_temporaries(std::span<const std::string> names,
                                 std::chrono::system_clock::time_point older_than);

    // Keeps the file as it is under a name of its own, "<name>.<why>-<n>"
    // with n the first free number from 1, so that a later save of <name>
    // cannot destroy it. A hard link when the file system allows one (the
    // save's rename then only moves <name> away from it), else a copy; a
    // file larger than max_copy bytes, or one that cannot be read, is moved
    // to that name instead (<name> is then gone). A failed copy leaves
    // nothing behind. When an earlier one already holds this very file (or
    // the same bytes), that one is answered and nothing is made.
    struct Kept {
        std::string name;
        bool fresh = false;  // made by this call
    };
    std::optional<Kept> keep_aside(std::string_view name, std::string_view why,
                                   std::uintmax_t max_copy = kReadLimit);

    // The file's lines, split after each "\n". With keep_breaks each line
    // keeps its own break ("\n" or "\r\n"); the last line has none when the
    // file does not end in one. An empty file has no lines.
    std::optional<std::vector<std::string>> read_lines(std::string_view name, bool keep_breaks,
                                                       Folder folder = Folder::Assets);

    const std::string& last_error() const { return error_; }
    // What the last save that succeeded could not confirm (the folder's
    // flush); empty when it could.
    const std::string& warning() const { return warning_; }

    // Tests: make every save fail once this many bytes are written, as a
    // full disk would; nullopt lifts it.
    void simulate_disk_full_after(std::optional<std::size_t> bytes) { disk_limit_ = bytes; }
    // Tests: the folder's flush after the rename fails with this errno.
    void simulate_folder_sync_error(std::optional<int> err) { folder_sync_error_ = err; }
    // Tests: the temporary's flush to the disk fails with this errno.
    void simulate_flush_error(std::optional<int> err) { flush_error_ = err; }
    // Tests: each save's flush waits this long first, as a slow disk would.
    void simulate_slow_disk(std::chrono::milliseconds wait) { slow_disk_ = wait; }
    // Tests: keep_aside() finds no hard links, as on a card's file system
    // (the disk limit above then holds for its copy too).
    void simulate_no_hard_links(bool on) { no_links_ = on; }
    // Tests: where the temporaries' random suffixes come from.
    void set_temp_suffix_source(std::function<std::uint64_t()> source) {
        suffix_ = std::move(source);
    }

  private:
    struct Writer;
    struct Begun;
    std::optional<Begun> begin_save(std::string_view name, const Buffer& buf);
    static SaveOutcome finish_save(const Begun& b);
    std::optional<std::filesystem::path> resolve(std::string_view name, Folder folder);
    bool fail(std::string message);
    std::optional<std::string> read_all(std::string_view name, Folder folder,
                                        std::size_t max_bytes);

    std::filesystem::path data_dir_;
    std::filesystem::path asset_dir_;
    std::string error_;
    std::string warning_;
    std::optional<std::size_t> disk_limit_;
    std::optional<int> folder_sync_error_;
    std::optional<int> flush_error_;
    std::chrono::milliseconds slow_disk_{0};
    bool no_links_ = false;
    std::function<std::uint64_t()> suffix_;
    std::unique_ptr<Writer> writer_;  // made at the first save in the background
};

// The bounded read of Fs::load for a path of any folder: a regular file of at
// most max_bytes, read without blocking on a pipe; nullopt with the reason in
// `error` (naming the file as `shown`).
std::optional<std::string> read_regular_file(const std::filesystem::path& path,
                                             std::string_view shown, std::size_t max_bytes,
                                             std::string* error);

// One program per data folder: an exclusive lock on "<dir>/.lock", held while
// this object lives and given up by the system if the program dies. A second
// program on the same folder finds it busy, so two programs never write one
// save at the same time. Once locked, the file must still be the one named
// ".lock" (device and inode), else the lock is taken again: a lock file
// removed or replaced meanwhile would let a second program in. A ".lock"
// that is no regular file, or that cannot be opened, is Refused; only a
// file system that cannot lock at all (or a read-only folder without a lock
// file) is Failed, which a program may run through with a warning.
class FolderLock final {
  public:
    enum class State { Held, Busy, Failed, Refused };

    explicit FolderLock(const std::filesystem::path& dir);
    // Tests: before_lock runs between each opening of the lock file and its
    // locking, where another program may replace the file.
    FolderLock(const std::filesystem::path& dir, const std::function<void()>& before_lock);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Why it is not held (Busy, Failed or Refused).
    const std::string& error() const { return error_; }
    // When the lock was taken (Held).
    std::chrono::system_clock::time_point started() const { return started_; }

    static constexpr const char* kFileName = ".lock";

  private:
    void close_fd();

    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
    std::chrono::system_clock::time_point started_{};
};

}  // namespace eng
