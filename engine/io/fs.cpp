#include "engine/io/fs.h"

#include "engine/core/str.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace eng {
namespace fsys = std::filesystem;

bool Fs::valid_name(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

bool Fs::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

std::optional<fsys::path> Fs::resolve(std::string_view name, Folder folder) {
    if (!valid_name(name)) {
        fail(str::cat({"refused file name \"", name,
                       "\": only a plain name inside the game's folder is allowed"}));
        return std::nullopt;
    }
    error_.clear();
    return (folder == Folder::Data ? data_dir_ : asset_dir_) / std::string(name);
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

std::optional<std::string> Fs::read_all(std::string_view name, Folder folder) {
    const auto path = resolve(name, folder);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!fsys::is_regular_file(*path, ec)) {
        fail(str::cat({"no file \"", name, "\""}));
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    std::string data;
    if (in) {
        data.resize(static_cast<std::size_t>(in.tellg()));
        in.seekg(0);
        in.read(data.data(), static_cast<std::streamsize>(data.size()));
    }
    if (!in) {
        fail(str::cat({"cannot read \"", name, "\""}));
        return std::nullopt;
    }
    return data;
}

std::optional<Buffer> Fs::load(std::string_view name, Folder folder) {
    auto data = read_all(name, folder);
    if (!data) return std::nullopt;
    return Buffer(std::vector<std::uint8_t>(data->begin(), data->end()));
}

bool Fs::save(std::string_view name, const Buffer& buf) {
    const auto path = resolve(name, Folder::Data);
    if (!path) return false;
    const std::string what = str::cat({"cannot save \"", name, "\": "});
    std::error_code ec;
    fsys::create_directories(data_dir_, ec);
    const fsys::path tmp = data_dir_ / str::cat({".", name, ".tmp"});

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(what + std::strerror(errno));
    auto abandon = [&](int err) {
        ::close(fd);
        fsys::remove(tmp, ec);
        return fail(what + std::strerror(err));
    };
    const auto bytes = buf.bytes();
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = bytes.size() - done;
        if (disk_limit_) {
            if (done >= *disk_limit_) return abandon(ENOSPC);
            chunk = std::min(chunk, *disk_limit_ - done);
        }
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        fsys::remove(tmp, ec);
        return fail(what + std::strerror(err));
    }
    if (::rename(tmp.c_str(), path->c_str()) != 0) {
        const int err = errno;
        fsys::remove(tmp, ec);
        return fail(what + std::strerror(err));
    }
    // The rename itself must reach the disk too, or a crash could bring back
    // the old directory entry.
    const int dir = ::open(data_dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::vector<std::string>> Fs::read_lines(std::string_view name, bool keep_breaks,
                                                       Folder folder) {
    const auto data = read_all(name, folder);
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

}  // namespace eng
