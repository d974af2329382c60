#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/types.h"

namespace eng {

// A path-finding grid over an area: cells that are free or blocked. Only the
// developer tools make them (and free them at once). A grid of more than
// kMaxCells cells is made empty rather than taking the memory, so a stress
// key held over a large room cannot exhaust it.
class PathGrid final {
  public:
    static constexpr std::int64_t kMaxCells = std::int64_t{1} << 22;

    PathGrid(Real left, Real top, int hcells, int vcells, Real cell_w, Real cell_h)
        : left_(left), top_(top), cell_w_(cell_w), cell_h_(cell_h) {
        const std::int64_t n = static_cast<std::int64_t>(hcells) * vcells;
        if (hcells > 0 && vcells > 0 && n <= kMaxCells) {
            w_ = hcells;
            h_ = vcells;
            blocked_.assign(static_cast<std::size_t>(n), false);
        }
    }

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return blocked_.empty(); }
    Real left() const { return left_; }
    Real top() const { return top_; }
    Real cell_width() const { return cell_w_; }
    Real cell_height() const { return cell_h_; }
    // Cells outside the grid read as blocked and ignore writes.
    bool blocked(int cx, int cy) const { return !inside(cx, cy) || blocked_[index(cx, cy)]; }
    void set_blocked(int cx, int cy, bool on) {
        if (inside(cx, cy)) blocked_[index(cx, cy)] = on;
    }

  private:
    bool inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < w_ && cy < h_; }
    std::size_t index(int cx, int cy) const {
        return static_cast<std::size_t>(cy) * static_cast<std::size_t>(w_) +
               static_cast<std::size_t>(cx);
    }

    Real left_ = 0, top_ = 0, cell_w_ = 1, cell_h_ = 1;
    int w_ = 0, h_ = 0;
    std::vector<bool> blocked_;
};

}  // namespace eng
