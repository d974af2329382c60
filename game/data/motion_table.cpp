/*
 * Bounds-checked reads and writes for an actor's motion and weapon layer tables; ids outside a
 * table read as blank and write nothing.
 */
#include "game/data/motion_table.h"

namespace vm {

const MotionRow& MotionTable::row(int motion) const {
    if (!has_row(motion)) return kBlankMotionRow;
    return rows_[static_cast<std::size_t>(motion)];
}

int MotionTable::set(int motion, const MotionRow& r) {
    if (motion < 0 || motion >= kMaxMotionRows) return 0;
    rows_[static_cast<std::size_t>(motion)] = r;
    // Only writes past the end move the count: row 53 makes it 54, so 51 and 52 become readable as
    // blanks.
    if (motion >= row_count_) row_count_ = motion + 1;
    return 1;
}

// Zero-filled cells would name sprite 0, so each starts at -1.
LayerTable::LayerTable() {
    for (auto& row : layers_) row = {kNoLayerSprite, kNoLayerSprite};
}

int LayerTable::get(int motion, int layer) const {
    if (motion < 0 || motion >= kCommonMotionRows || layer < 0 || layer > 1) return kNoLayerSprite;
    return layers_[static_cast<std::size_t>(motion)][static_cast<std::size_t>(layer)];
}

int LayerTable::set(int motion, int layer, int sprite) {
    if (motion < 0 || motion >= kCommonMotionRows || layer < 0 || layer > 1) return 0;
    layers_[static_cast<std::size_t>(motion)][static_cast<std::size_t>(layer)] = sprite;
    return 1;
}

}  // namespace vm
