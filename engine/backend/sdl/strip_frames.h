#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/sdl/internal/render_common.h"

namespace eng::sdl {

// The frames of a sprite's image strip (its frames side by side, each the
// strip's height), read from the file row by row without the whole strip
// held at once: a large monster's strip is several MiB of pixels, most of
// them clear. Each row of each frame keeps its pixels from the first to the
// last one that is not all zero (clear black), so a frame made from them is
// the file's frame byte for byte.
class StripFrames {
  public:
    // False when the file is not an 8-bit RGBA PNG without interlacing (what
    // the build draws), its frames are wider than 65,535 pixels or it keeps
    // 4 GiB, or it cannot be read: read it whole then.
    bool read(const std::filesystem::path& file, int frames);

    int frames() const { return static_cast<int>(rows_.size()); }
    int frame_w() const { return frame_w_; }
    int frame_h() const { return frame_h_; }
    // Frame f, frame_w() x frame_h() RGBA; null when f is out of range.
    render::SurfacePtr frame(int f) const;
    // The pixel bytes kept, all frames together.
    std::size_t bytes() const { return bytes_; }

  private:
    // A row's kept pixels: n from column x, at byte `at` of the blocks.
    struct Span {
        std::uint32_t at = 0;
        std::uint16_t x = 0, n = 0;
    };
    // The kept pixels go into blocks of 1 MiB, each its own mapping, so
    // their pages are given back when the strip is let go.
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    const std::uint8_t* at(std::uint32_t at) const {
        return blocks_[at / kBlock].get() + at % kBlock;
    }

    std::vector<std::vector<Span>> rows_;  // by frame, one for each row
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    std::size_t used_ = kBlock;  // bytes taken of the last block
    std::size_t bytes_ = 0;
    int frame_w_ = 0, frame_h_ = 0;
};

}  // namespace eng::sdl
