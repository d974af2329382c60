#include "engine/collision/index.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/world/instance.h"

namespace eng {
namespace {

// Cells of 64 px: an actor's mask covers a few, an attack box one to four.
constexpr Real kCell = 64;
// A box over more cells than this is kept in the short list instead.
constexpr std::int64_t kMaxSpan = 256;
// The grid never grows past this many cells; what lies beyond goes to the short list.
constexpr std::int64_t kMaxCells = std::int64_t{1} << 18;
// Boxes further out than this are not filed in cells (their cell numbers would not fit).
constexpr Real kFarthest = 1e9;
// Room left around a grid's contents when it grows, so that walking actors do not make it grow
// at every step.
constexpr int kGrowMargin = 8;

// floor(v / kCell) for |v| up to kFarthest, where the quotient fits an int:
// the cast truncates toward zero, one less below it for a negative fraction
// (std::floor is a call on the processors the game is built for).
int cell_of(Real v) {
    const Real q = v / kCell;
    const int t = static_cast<int>(q);
    return q < static_cast<Real>(t) ? t - 1 : t;
}

void erase_one(std::vector<int>& v, int slot) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == slot) {
            v[i] = v.back();
            v.pop_back();
            return;
        }
}

}  // namespace

CollisionIndex::CollisionIndex(World& world, const Assets& assets)
    : world_(world), assets_(assets), sprites_seen_(assets.sprites_defined()) {
    world_.set_watcher(this);
}

CollisionIndex::~CollisionIndex() {
    world_.set_watcher(nullptr);
    for (Entry& e : entries_)
        if (e.inst != nullptr) e.inst->index_slot_ = -1;
}

bool CollisionIndex::range_of(const BBox& b, CellRange* out) {
    // Written so that a NaN fails too.
    if (!(b.left >= -kFarthest && b.right <= kFarthest && b.top >= -kFarthest &&
          b.bottom <= kFarthest && b.left <= b.right && b.top <= b.bottom))
        return false;
    // Both ends included: a box that only touches a cell's edge is still filed in it, so two
    // boxes that meet always share a cell.
    out->x0 = cell_of(b.left);
    out->x1 = cell_of(b.right);
    out->y0 = cell_of(b.top);
    out->y1 = cell_of(b.bottom);
    return true;
}

bool CollisionIndex::Grid::holds(const CellRange& r) const {
    return r.x0 >= ox_ && r.y0 >= oy_ && r.x1 < ox_ + w_ && r.y1 < oy_ + h_;
}

bool CollisionIndex::Grid::grow_to(const CellRange& r) {
    if (holds(r)) return true;
    // Only the sides that must move move, each with room to spare: half the
    // grid's extent, so filing a long room cell by cell copies the grid a
    // few times, not once per margin; a plain margin when that passes the cap.
    const bool empty = w_ == 0;
    for (const bool wide : {true, false}) {
        const std::int64_t mx = wide ? std::max<std::int64_t>(kGrowMargin, w_ / 2) : kGrowMargin,
                           my = wide ? std::max<std::int64_t>(kGrowMargin, h_ / 2) : kGrowMargin;
        std::int64_t x0 = ox_, y0 = oy_, x1 = std::int64_t{ox_} + w_ - 1,
                     y1 = std::int64_t{oy_} + h_ - 1;
        if (empty || r.x0 < x0) x0 = std::int64_t{r.x0} - mx;
        if (empty || r.y0 < y0) y0 = std::int64_t{r.y0} - my;
        if (empty || r.x1 > x1) x1 = std::int64_t{r.x1} + mx;
        if (empty || r.y1 > y1) y1 = std::int64_t{r.y1} + my;
        const std::int64_t w = x1 - x0 + 1, h = y1 - y0 + 1;
        if (w * h > kMaxCells) continue;
        std::vector<std::vector<int>> cells(static_cast<std::size_t>(w * h));
        for (int cy = oy_; cy < oy_ + h_; ++cy)
            for (int cx = ox_; cx < ox_ + w_; ++cx)
                cells[static_cast<std::size_t>((cy - y0) * w + (cx - x0))] =
                    std::move(cell(cx, cy));
        cells_ = std::move(cells);
        ox_ = static_cast<int>(x0), oy_ = static_cast<int>(y0);
        w_ = static_cast<int>(w), h_ = static_cast<int>(h);
        return true;
    }
    return false;
}

void CollisionIndex::cover(const BBox& area) {
    CellRange r;
    if (!range_of(area, &r)) return;
    for (Grid* g : {&solids_, &others_}) g->grow_to(r);
}

void CollisionIndex::Grid::add(int slot, const CellRange& r) {
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) cell(cx, cy).push_back(slot);
}

void CollisionIndex::Grid::remove(int slot, const CellRange& r) {
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) erase_one(cell(cx, cy), slot);
}

void CollisionIndex::instance_added(Instance& inst) {
    // Always a slot of its own: a copy arrives with the slot number of what it was copied from.
    int slot = -1;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    e.inst = &inst;
    e.phase = 0;
    inst.index_slot_ = slot;
    inst.shape_dirty_ = true;
    dirty_.push_back(slot);
    ++changes_;
}

void CollisionIndex::instance_removed(Instance& inst) {
    const int slot = inst.index_slot_;
    if (slot < 0) return;
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    unfile(e, slot);
    e.inst = nullptr;
    free_.push_back(slot);
    inst.index_slot_ = -1;
    inst.shape_dirty_ = false;
    ++changes_;
}

void CollisionIndex::shape_changed(Instance& inst) {
    ++changes_;
    if (inst.index_slot_ >= 0) dirty_.push_back(inst.index_slot_);
}

std::uint64_t CollisionIndex::changes() const {
    return changes_ + assets_.sprites_defined();
}

void CollisionIndex::unfile(Entry& e, int slot) {
    switch (e.where) {
        case Where::nowhere:
            return;
        case Where::solid_grid:
            solids_.remove(slot, e.cells);
            break;
        case Where::other_grid:
            others_.remove(slot, e.cells);
            break;
        case Where::solid_far:
            erase_one(solids_far_, slot);
            break;
        case Where::other_far:
            erase_one(others_far_, slot);
            break;
    }
    e.where = Where::nowhere;
    --filed_;
}

void CollisionIndex::file(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    Instance& inst = *e.inst;
    inst.shape_dirty_ = false;
    e.mask = instance_mask(assets_, inst, inst.x, inst.y);
    Where where = Where::nowhere;
    CellRange r;
    if (e.mask.shape != MaskShape::none) {
        const bool solid = inst.solid;
        Grid& grid = solid ? solids_ : others_;
        const bool in_cells =
            range_of(e.mask.box, &r) && r.count() <= kMaxSpan && (grid.holds(r) || grid.grow_to(r));
        where = in_cells ? (solid ? Where::solid_grid : Where::other_grid)
                         : (solid ? Where::solid_far : Where::other_far);
    }
    const bool in_grid = where == Where::solid_grid || where == Where::other_grid;
    if (where == e.where && (!in_grid || r == e.cells)) return;  // the same cells as before
    unfile(e, slot);
    e.where = where;
    e.cells = r;
    switch (where) {
        case Where::nowhere:
            return;
        case Where::solid_grid:
            solids_.add(slot, r);
            break;
        case Where::other_grid:
            others_.add(slot, r);
            break;
        case Where::solid_far:
            solids_far_.push_back(slot);
            break;
        case Where::other_far:
            others_far_.push_back(slot);
            break;
    }
    ++filed_;
}

void CollisionIndex::refresh() {
    if (assets_.sprites_defined() != sprites_seen_) {
        // A sprite defined after its users were filed: every mask may have changed.
        sprites_seen_ = assets_.sprites_defined();
        dirty_.clear();
        for (std::size_t s = 0; s < entries_.size(); ++s)
            if (entries_[s].inst != nullptr) dirty_.push_back(static_cast<int>(s));
    }
    // A slot can come twice (freed and given to a newer instance); filing again is harmless.
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        const int slot = dirty_[i];
        if (entries_[static_cast<std::size_t>(slot)].inst != nullptr) file(slot);
    }
    dirty_.clear();
}

std::uint32_t CollisionIndex::next_stamp() {
    if (++stamp_ == 0) {
        for (Entry& e : entries_) e.seen = 0;
        stamp_ = 1;
    }
    return stamp_;
}

void CollisionIndex::begin_phase(const std::vector<Instance*>& members) {
    if (++phase_ == 0) {
        for (Entry& e : entries_) e.phase = 0;
        phase_ = 1;
    }
    for (Instance* i : members)
        if (i->index_slot_ >= 0) entries_[static_cast<std::size_t>(i->index_slot_)].phase = phase_;
}

bool CollisionIndex::in_phase(const Instance& inst) const {
    return inst.index_slot_ >= 0 &&
           entries_[static_cast<std::size_t>(inst.index_slot_)].phase == phase_;
}

}  // namespace eng
