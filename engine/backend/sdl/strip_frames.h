#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/sdl/internal/render_common.h"

namespace eng::sdl {

// The frames of a sprite's image strip (its frames side by side, each the
// strip's height) for the atlas's trimmed draws, without the whole strip
// decoded at once: a large monster's strip is several MiB of pixels, most of
// it clear. The file is read twice: first for each frame's inked box (its
// pixels with any alpha), then for that box with one pixel around it, kept
// in the file's own bytes. A frame made from it is clear elsewhere, which a
// trimmed draw never samples, so the atlas keeps the same pixels of it.
class StripFrames {
  public:
    // A strip of fewer pixel bytes than this is read whole: its second read
    // would cost more time than the little memory it saves.
    static constexpr std::size_t kWholeBelow = std::size_t{1} << 20;

    // False when the file is not an 8-bit RGBA PNG without interlacing (what
    // the build draws), is smaller than `smallest` bytes of pixels, or cannot
    // be read: read it whole then.
    bool read(const std::filesystem::path& file, int frames, std::size_t smallest = kWholeBelow);

    int frames() const { return static_cast<int>(kept_.size()); }
    int frame_w() const { return frame_w_; }
    int frame_h() const { return frame_h_; }
    // Frame f at its full size (an RGBA surface), its kept pixels let go;
    // null when f is out of range.
    render::SurfacePtr take(int f);
    // The pixels held, all frames together (bytes).
    std::size_t bytes() const;

  private:
    // A frame's inked box with one pixel around it (right and bottom
    // exclusive), empty for a clear frame, and its pixels row by row.
    struct Kept {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::vector<std::uint8_t> rgba;
    };
    std::vector<Kept> kept_;
    int frame_w_ = 0, frame_h_ = 0;
};

}  // namespace eng::sdl
