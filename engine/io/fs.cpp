#include "engine/io/fs.h"

#include "engine/core/log.h"
#include "engine/core/str.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

namespace eng {
namespace fsys = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tmp";
constexpr std::size_t kSuffixDigits = 16;
// A collision with a name left in the folder only costs another draw; this
// many in a row means something makes every name fail.
constexpr int kTempAttempts = 16;
constexpr int kKeptMax = 999;

std::string errno_text(int err) {
    return std::strerror(err);
}

std::string hex_suffix(std::uint64_t v) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s(kSuffixDigits, '0');
    for (std::size_t i = kSuffixDigits; i-- > 0; v >>= 4) s[i] = kHex[v & 15];
    return s;
}

bool hex_digits(std::string_view s) {
    return s.size() == kSuffixDigits &&
           s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// ".<name>.tmp" or ".<name>.tmp-<16 hex>" with <name> one of the names.
bool temporary_of(std::string_view file, std::span<const std::string> names) {
    if (file.size() < 2 || file[0] != '.') return false;
    file.remove_prefix(1);
    if (const auto dash = file.rfind('-');
        dash != std::string_view::npos && hex_digits(file.substr(dash + 1)))
        file = file.substr(0, dash);
    if (!file.ends_with(kTempMark)) return false;
    file.remove_suffix(kTempMark.size());
    return std::ranges::find(names, file) != names.end();
}

std::chrono::system_clock::time_point modified(const struct stat& st) {
    using namespace std::chrono;
    return system_clock::time_point(duration_cast<system_clock::duration>(
        seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec)));
}

// What is at the path without following a link; nullopt when nothing is.
std::optional<struct stat> lstat_of(const fsys::path& p, int* err = nullptr) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) {
        if (err != nullptr) *err = errno;
        return std::nullopt;
    }
    return st;
}

// Writes all of it; false with errno set.
bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

struct Fd final {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// Byte for byte, read in blocks: two files of one length may be large.
bool same_bytes(const fsys::path& a, const fsys::path& b) {
    const Fd fa(::open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    const Fd fb(::open(b.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fa.fd < 0 || fb.fd < 0) return false;
    std::array<char, 65536> ba{}, bb{};
    while (true) {
        const ssize_t na = ::read(fa.fd, ba.data(), ba.size());
        if (na < 0) return false;
        std::size_t got = 0;
        while (got < static_cast<std::size_t>(na)) {
            const ssize_t nb = ::read(fb.fd, bb.data() + got, static_cast<std::size_t>(na) - got);
            if (nb <= 0) return false;
            got += static_cast<std::size_t>(nb);
        }
        if (std::memcmp(ba.data(), bb.data(), got) != 0) return false;
        if (na == 0) {
            char extra = 0;
            return ::read(fb.fd, &extra, 1) == 0;
        }
    }
}

}  // namespace

Fs::Fs(fsys::path data_dir, fsys::path asset_dir)
    : data_dir_(std::move(data_dir)), asset_dir_(std::move(asset_dir)) {
    suffix_ = [gen = std::mt19937_64((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                     std::random_device{}())]() mutable { return gen(); };
}

bool Fs::valid_name(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

bool Fs::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

std::optional<fsys::path> Fs::resolve(std::string_view name, Folder folder) {
    // The data folder as the last save left it.
    if (folder == Folder::Data) settle();
    if (!valid_name(name)) {
        fail(str::cat({"refused file name \"", name,
                       "\": only a plain name inside the game's folder is allowed"}));
        return std::nullopt;
    }
    error_.clear();
    switch (folder) {
        case Folder::Data:
            return data_dir_ / std::string(name);
        case Folder::Assets:
            break;
        case Folder::Levels:
            return asset_dir_ / kLevelFolder / std::string(name);
    }
    return asset_dir_ / std::string(name);
}

bool Fs::exists(std::string_view name, Folder folder) {
    const auto path = resolve(name, folder);
    if (!path) return false;
    std::error_code ec;
    return fsys::is_regular_file(*path, ec);
}

bool Fs::remove(std::string_view name) {
    const auto path = resolve(name, Folder::Data);
    if (!path) return false;
    std::error_code ec;
    fsys::remove(*path, ec);
    if (ec) return fail(str::cat({"cannot remove \"", name, "\": ", ec.message()}));
    return true;
}

std::optional<std::string> read_regular_file(const fsys::path& path, std::string_view shown,
                                             std::size_t max_bytes, std::string* error) {
    auto failed = [&](std::string why) {
        *error = std::move(why);
        return std::nullopt;
    };
    // Not blocking: a pipe at the name must not hang the start.
    const Fd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.fd < 0) {
        const int err = errno;
        return failed(err == ENOENT ? str::cat({"no file \"", shown, "\""})
                                    : str::cat({"cannot read \"", shown, "\": ", errno_text(err)}));
    }
    struct stat st {};
    if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return failed(str::cat(
            {"cannot read \"", shown, "\": ", path.string(), " is a folder or other non-file"}));
    const std::string too_large = str::cat(
        {"cannot read \"", shown, "\": larger than ", std::to_string(max_bytes), " bytes"});
    if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return failed(too_large);
    // The size may change under us: read to the end, but never past the limit.
    std::string data(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (true) {
        if (done == data.size()) {
            if (data.size() > max_bytes) return failed(too_large);
            data.resize(std::min(max_bytes + 1, data.size() + 4096));
        }
        const ssize_t n = ::read(in.fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(str::cat({"cannot read \"", shown, "\": ", errno_text(errno)}));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    return data;
}

std::optional<std::string> Fs::read_all(std::string_view name, Folder folder,
                                        std::size_t max_bytes) {
    const auto path = resolve(name, folder);
    if (!path) return std::nullopt;
    return read_regular_file(*path, name, max_bytes, &error_);
}

std::optional<Buffer> Fs::load(std::string_view name, Folder folder, std::size_t max_bytes) {
    auto data = read_all(name, folder, max_bytes);
    if (!data) return std::nullopt;
    return Buffer(std::vector<std::uint8_t>(data->begin(), data->end()));
}

// A save whose temporary is written and still open, to be flushed and
// renamed over the file.
struct Fs::Begun {
    int fd = -1;
    fsys::path tmp, path, dir;
    std::string name, what;
    // Tests: the flushes fail so; the disk takes this long first.
    std::optional<int> flush_error, folder_sync_error;
    std::chrono::milliseconds slow_disk{0};
};

// The slow part of a save: the temporary flushed to the disk and closed,
// renamed over the file and the folder flushed. Any thread may run it.
Fs::SaveOutcome Fs::finish_save(const Begun& b) {
    SaveOutcome out{b.name, {}, {}};
    const auto failed = [&](int err) {
        ::unlink(b.tmp.c_str());
        out.error = b.what + errno_text(err);
        return out;
    };
    if (b.slow_disk.count() > 0) std::this_thread::sleep_for(b.slow_disk);
    if (b.flush_error || ::fsync(b.fd) != 0) {
        const int err = b.flush_error.value_or(errno);
        ::close(b.fd);
        return failed(err);
    }
    if (::close(b.fd) != 0) return failed(errno);
    if (::rename(b.tmp.c_str(), b.path.c_str()) != 0) return failed(errno);
    // The rename itself must reach the disk too, or a crash could bring back
    // the old directory entry. A file system that cannot flush a folder
    // (EINVAL) has nothing more to flush.
    const Fd dir(::open(b.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int err = dir.fd < 0 ? errno : ::fsync(dir.fd) == 0 ? 0 : errno;
    if (b.folder_sync_error) err = *b.folder_sync_error;
    if (err != 0 && err != EINVAL)
        out.warning = str::cat({"saved \"", b.name,
                                "\", but the folder could not be flushed, so the save may not "
                                "outlive a power cut: ",
                                errno_text(err)});
    return out;
}

// One thread that finishes one save at a time, started at the first save
// handed to it.
struct Fs::Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Begun> job;  // handed over and not finished yet
    SaveDone done;
    std::vector<std::pair<SaveDone, SaveOutcome>> finished;  // not told yet
    bool stop = false;
    std::thread thread{[this] { run(); }};

    ~Writer() {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        thread.join();
    }

    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return stop || job; });
            if (!job) return;  // stopped with nothing left to write
            const Begun b = *job;
            lock.unlock();
            SaveOutcome out = finish_save(b);
            lock.lock();
            finished.emplace_back(std::move(done), std::move(out));
            done = nullptr;
            job.reset();
            changed.notify_all();
        }
    }

    // What finished, once nothing is in flight.
    std::vector<std::pair<SaveDone, SaveOutcome>> wait_idle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !job; });
        return std::exchange(finished, {});
    }
};

Fs::~Fs() {
    if (!writer_) return;
    for (const auto& [done, out] : writer_->wait_idle()) {
        if (!out.error.empty()) log_error(out.error);
        if (!out.warning.empty()) log_error(out.warning);
    }
}

void Fs::settle() {
    if (!writer_) return;
    for (const auto& [done, out] : writer_->wait_idle())
        if (done) done(out);
}

std::optional<Fs::Begun> Fs::begin_save(std::string_view name, const Buffer& buf) {
    warning_.clear();
    const auto path = resolve(name, Folder::Data);
    if (!path) return std::nullopt;
    const std::string what = str::cat({"cannot save \"", name, "\": "});
    const auto refused = [&](std::string why) {
        fail(what + why);
        return std::nullopt;
    };
    std::error_code ec;
    fsys::create_directories(data_dir_, ec);
    // A link at the name is fine (the rename replaces the link, not what it
    // points to); a folder, pipe or device would refuse every save for ever.
    if (const auto st = lstat_of(*path); st && !S_ISREG(st->st_mode) && !S_ISLNK(st->st_mode))
        return refused(path->string() + " is a folder or other non-file, not a save; move it away");

    fsys::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
        tmp = data_dir_ / str::cat({".", name, kTempMark, "-", hex_suffix(suffix_())});
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return refused(errno_text(errno));
    }
    if (fd < 0) return refused("every temporary name tried was taken");
    const auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return refused(errno_text(err));
    };
    const auto bytes = buf.bytes();
    std::size_t size = bytes.size();
    if (disk_limit_ && *disk_limit_ < size) size = *disk_limit_;
    if (!write_all(fd, bytes.data(), size)) return abandon(errno);
    if (size < bytes.size()) return abandon(ENOSPC);
    Begun begun;
    begun.fd = fd;
    begun.tmp = tmp;
    begun.path = *path;
    begun.dir = data_dir_;
    begun.name = name;
    begun.what = what;
    begun.flush_error = flush_error_;
    begun.folder_sync_error = folder_sync_error_;
    begun.slow_disk = slow_disk_;
    return begun;
}

bool Fs::save(std::string_view name, const Buffer& buf) {
    settle();
    const auto begun = begin_save(name, buf);
    if (!begun) return false;
    const SaveOutcome out = finish_save(*begun);
    if (!out.error.empty()) return fail(out.error);
    warning_ = out.warning;
    return true;
}

bool Fs::save_in_background(std::string_view name, const Buffer& buf, SaveDone done) {
    settle();
    auto begun = begin_save(name, buf);
    if (!begun) return false;
    if (!writer_) {
        try {
            writer_ = std::make_unique<Writer>();
        } catch (const std::system_error&) {
            // No thread to be had: the save finishes here, as save() does.
            const SaveOutcome out = finish_save(*begun);
            if (!out.error.empty()) return fail(out.error);
            if (done) done(out);
            return true;
        }
    }
    {
        const std::lock_guard lock(writer_->mutex);
        writer_->job = std::move(*begun);
        writer_->done = std::move(done);
    }
    writer_->changed.notify_all();
    return true;
}

int Fs::remove_stale_temporaries(std::span<const std::string> names,
                                 std::chrono::system_clock::time_point older_than) {
    settle();
    error_.clear();
    std::error_code ec;
    int removed = 0;
    for (fsys::directory_iterator it(data_dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (!temporary_of(file, names)) continue;
        const auto st = lstat_of(it->path());
        if (!st || !(S_ISREG(st->st_mode) || S_ISLNK(st->st_mode))) continue;
        if (modified(*st) >= older_than) continue;
        if (::unlink(it->path().c_str()) == 0)
            ++removed;
        else
            fail(str::cat({"cannot remove the stale temporary ", file, ": ", errno_text(errno)}));
    }
    return removed;
}

std::optional<Fs::Kept> Fs::keep_aside(std::string_view name, std::string_view why,
                                       std::uintmax_t max_copy) {
    const auto path = resolve(name, Folder::Data);
    if (!path) return std::nullopt;
    const std::string what = str::cat({"cannot keep \"", name, "\" aside: "});
    int err = 0;
    const auto src = lstat_of(*path, &err);
    if (!src) {
        fail(what + errno_text(err));
        return std::nullopt;
    }
    for (int n = 1; n <= kKeptMax; ++n) {
        Kept kept{str::cat({name, ".", why, "-", std::to_string(n)}), true};
        const fsys::path dst = data_dir_ / kept.name;
        if (const auto st = lstat_of(dst)) {
            const bool same_file = st->st_dev == src->st_dev && st->st_ino == src->st_ino;
            if (same_file ||
                (S_ISREG(st->st_mode) && st->st_size == src->st_size && same_bytes(*path, dst))) {
                kept.fresh = false;
                return kept;
            }
            continue;
        }
        if (!no_links_) {
            if (::link(path->c_str(), dst.c_str()) == 0) return kept;
            if (errno == EEXIST) continue;
        }
        // No hard link here (some card file systems, or a file of another
        // owner): a copy of its own, or the file itself moved aside when it
        // is larger than a copy may take or cannot be read to be copied.
        auto move_aside = [&]() -> std::optional<Kept> {
            if (::rename(path->c_str(), dst.c_str()) == 0) return kept;
            fail(what + errno_text(errno));
            return std::nullopt;
        };
        if (static_cast<std::uintmax_t>(src->st_size) > max_copy || !S_ISREG(src->st_mode))
            return move_aside();
        const Fd from(::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (from.fd < 0) return move_aside();
        // A copy that fails takes with it what it made.
        const Fd to(
            ::open(dst.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (to.fd < 0) {
            if (errno == EEXIST) continue;
            fail(what + errno_text(errno));
            return std::nullopt;
        }
        auto abandon = [&](int copy_err) {
            fail(what + errno_text(copy_err));
            ::unlink(dst.c_str());
            return std::nullopt;
        };
        std::array<std::uint8_t, 65536> block{};
        std::size_t copied = 0;
        while (true) {
            const ssize_t got = ::read(from.fd, block.data(), block.size());
            if (got < 0 && errno == EINTR) continue;
            if (got == 0) break;
            if (got < 0) return abandon(errno);
            auto size = static_cast<std::size_t>(got);
            if (disk_limit_ && *disk_limit_ < copied + size) size = *disk_limit_ - copied;
            if (!write_all(to.fd, block.data(), size)) return abandon(errno);
            copied += size;
            if (size < static_cast<std::size_t>(got)) return abandon(ENOSPC);
        }
        if (::fsync(to.fd) != 0) return abandon(errno);
        return kept;
    }
    fail(what + "every name up to " + std::to_string(kKeptMax) + " is taken");
    return std::nullopt;
}

std::optional<std::vector<std::string>> Fs::read_lines(std::string_view name, bool keep_breaks,
                                                       Folder folder) {
    const auto data = read_all(name, folder, kReadLimit);
    if (!data) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < data->size()) {
        std::size_t nl = data->find('\n', start);
        const std::size_t end = nl == std::string::npos ? data->size() : nl + 1;
        std::string line = data->substr(start, end - start);
        if (!keep_breaks) {
            if (!line.empty() && line.back() == '\n') line.pop_back();
            if (!line.empty() && line.back() == '\r') line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end;
    }
    return lines;
}

FolderLock::FolderLock(const fsys::path& dir) : FolderLock(dir, {}) {}

FolderLock::FolderLock(const fsys::path& dir, const std::function<void()>& before_lock) {
    const fsys::path file = dir / kFileName;
    // Another program may remove or replace the lock file between our open
    // and our lock: the lock then holds a file nobody else finds. Locked, the
    // file must still be the one at the name, or we try again.
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd_ < 0 && (errno == EACCES || errno == EROFS))
            fd_ = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) {
            const int err = errno;
            // A read-only folder with no lock file: nothing there can be saved
            // by anyone, so nothing can be torn either.
            state_ = err == EROFS ? State::Failed : State::Refused;
            error_ = err == ELOOP || err == EISDIR || err == ENXIO
                         ? str::cat({"the lock file ", file.string(),
                                     " is no regular file (a folder, a link or a device); "
                                     "move it away"})
                         : str::cat({"cannot open the lock file ", file.string(), ": ",
                                     errno_text(err)});
            return;
        }
        struct stat held {};
        if (::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode)) {
            close_fd();
            state_ = State::Refused;
            error_ =
                str::cat({"the lock file ", file.string(), " is no regular file; move it away"});
            return;
        }
        if (before_lock) before_lock();
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            close_fd();
            if (err == EWOULDBLOCK) {
                state_ = State::Busy;
                error_ = str::cat(
                    {"another copy of the game is running on the data folder ", dir.string()});
            } else {
                // ENOLCK, EOPNOTSUPP and the like: this file system cannot lock.
                state_ = State::Failed;
                error_ = str::cat({"cannot lock ", dir.string(), ": ", errno_text(err)});
            }
            return;
        }
        const auto named = lstat_of(file);
        if (named && named->st_dev == held.st_dev && named->st_ino == held.st_ino) {
            state_ = State::Held;
            started_ = std::chrono::system_clock::now();
            return;
        }
        close_fd();
    }
    state_ = State::Refused;
    error_ = str::cat({"the lock file ", file.string(), " keeps being removed or replaced"});
}

void FolderLock::close_fd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
