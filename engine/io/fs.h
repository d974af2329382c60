#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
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
    enum class Folder { Data, Assets };

    Fs(std::filesystem::path data_dir, std::filesystem::path asset_dir)
        : data_dir_(std::move(data_dir)), asset_dir_(std::move(asset_dir)) {}

    void set_data_dir(std::filesystem::path dir) { data_dir_ = std::move(dir); }
    void set_asset_dir(std::filesystem::path dir) { asset_dir_ = std::move(dir); }
    const std::filesystem::path& data_dir() const { return data_dir_; }
    const std::filesystem::path& asset_dir() const { return asset_dir_; }

    static bool valid_name(std::string_view name);

    bool exists(std::string_view name, Folder folder = Folder::Data);
    // Removing a file that is not there succeeds: the wanted state holds.
    bool remove(std::string_view name);

    // The whole file in a buffer of the file's own length.
    std::optional<Buffer> load(std::string_view name, Folder folder = Folder::Data);
    // Writes the whole buffer so that the old file survives any failure: the
    // bytes go to a temporary file in the same folder, are flushed to the
    // disk, and only then is the temporary renamed over the old file. On a
    // failure the temporary is removed and the old file is left byte for byte.
    bool save(std::string_view name, const Buffer& buf);

    // The file's lines, split after each "\n". With keep_breaks each line
    // keeps its own break ("\n" or "\r\n"); the last line has none when the
    // file does not end in one. An empty file has no lines.
    std::optional<std::vector<std::string>> read_lines(std::string_view name, bool keep_breaks,
                                                       Folder folder = Folder::Assets);

    const std::string& last_error() const { return error_; }

    // Tests: make every save fail once this many bytes are written, as a
    // full disk would; nullopt lifts it.
    void simulate_disk_full_after(std::optional<std::size_t> bytes) { disk_limit_ = bytes; }

  private:
    std::optional<std::filesystem::path> resolve(std::string_view name, Folder folder);
    bool fail(std::string message);
    std::optional<std::string> read_all(std::string_view name, Folder folder);

    std::filesystem::path data_dir_;
    std::filesystem::path asset_dir_;
    std::string error_;
    std::optional<std::size_t> disk_limit_;
};

}  // namespace eng
