#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/collision/mask.h"
#include "engine/core/types.h"
#include "engine/world/world.h"

namespace eng {

class Assets;
class Instance;

// Inside the collision module: the spatial index the queries ask instead of
// scanning every instance. Callers use Collision.
//
// Every instance of the world has a slot holding its mask as it stands,
// computed when one of its shape fields (position, scales, angle, sprite,
// mask sprite, solid flag) changed or a sprite was defined, never per query.
// Instances with a mask are filed in a uniform grid of square cells by their
// box: solids in one grid, everything else in another, so a solid test never
// looks at the actors and boxes around it. A box too large for the grid (or
// not a finite number) is kept in a short list that every query reads.
//
// Deactivated instances stay filed and are passed over by the queries.
class CollisionIndex final : public WorldWatcher {
  public:
    CollisionIndex(World& world, const Assets& assets);
    ~CollisionIndex();
    CollisionIndex(const CollisionIndex&) = delete;
    CollisionIndex& operator=(const CollisionIndex&) = delete;

    void instance_added(Instance& inst) override;
    void instance_removed(Instance& inst) override;
    void shape_changed(Instance& inst) override;

    // Files again what changed since the last call; every query starts with it.
    void refresh();

    enum class Which { solids, all };
    // Calls f(inst, mask) once for every instance (active ones only, unless
    // `inactive_too`) whose box may meet `area`, in no particular order; f
    // answers true to stop the walk. Answers whether it was stopped.
    template <class F>
    bool visit(const BBox& area, Which which, bool inactive_too, F&& f);

    // The same over the instances of a type and its children only (kAll:
    // every one): a type with few instances (a player among a heap of
    // pick-ups) is walked through its own list instead of the grid's cells.
    template <class F>
    bool visit_type(const BBox& area, TypeId type, bool inactive_too, F&& f);
    // Counts every change the index hears of (an instance added, removed or
    // changed, a sprite defined), so a walk can tell that a handler it ran
    // changed nothing.
    std::uint64_t changes() const;

    // Widens both grids to hold the area's cells, with room around them, so
    // what later moves about in it is filed without the grid growing (and
    // copying its cells) in the middle of a busy frame. Nothing when that
    // would pass the grids' cap.
    void cover(const BBox& area);

    // How many filed instances lie outside the grid, where every query reads them.
    std::size_t read_by_every_query() const { return solids_far_.size() + others_far_.size(); }

    // Marks the instances of a collision phase (those active when it starts).
    void begin_phase(const std::vector<Instance*>& members);
    bool in_phase(const Instance& inst) const;

  private:
    // Grid cells a box covers, both ends included.
    struct CellRange {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        std::int64_t count() const {
            return static_cast<std::int64_t>(x1 - x0 + 1) * (y1 - y0 + 1);
        }
        bool operator==(const CellRange&) const = default;
    };
    // A grid that grows to hold what is filed in it, up to a cap.
    class Grid {
      public:
        bool holds(const CellRange& r) const;
        // Widens the grid to hold r; false when that would pass the cap.
        bool grow_to(const CellRange& r);
        void add(int slot, const CellRange& r);
        void remove(int slot, const CellRange& r);
        template <class F>
        bool for_each(const CellRange& r, F&& f) const;

      private:
        std::vector<int>& cell(int cx, int cy) {
            return cells_[static_cast<std::size_t>(cy - oy_) * static_cast<std::size_t>(w_) +
                          static_cast<std::size_t>(cx - ox_)];
        }
        int ox_ = 0, oy_ = 0, w_ = 0, h_ = 0;
        std::vector<std::vector<int>> cells_;
    };
    enum class Where : std::uint8_t { nowhere, solid_grid, other_grid, solid_far, other_far };
    struct Entry {
        Instance* inst = nullptr;  // null: a free slot
        Mask mask;
        Where where = Where::nowhere;
        CellRange cells;
        std::uint32_t seen = 0;   // the last walk that passed it
        std::uint32_t phase = 0;  // the last collision phase it took part in
    };

    static bool range_of(const BBox& b, CellRange* out);
    void file(int slot);
    void unfile(Entry& e, int slot);
    std::uint32_t next_stamp();

    World& world_;
    const Assets& assets_;
    std::vector<Entry> entries_;
    std::vector<int> free_;
    std::vector<int> dirty_;
    Grid solids_, others_;
    std::vector<int> solids_far_, others_far_;
    int filed_ = 0;
    std::uint32_t stamp_ = 0;
    std::uint32_t phase_ = 0;
    std::uint64_t changes_ = 0;
    std::uint64_t sprites_seen_ = 0;
};

template <class F>
bool CollisionIndex::Grid::for_each(const CellRange& r, F&& f) const {
    const int x0 = std::max(r.x0, ox_), x1 = std::min(r.x1, ox_ + w_ - 1);
    const int y0 = std::max(r.y0, oy_), y1 = std::min(r.y1, oy_ + h_ - 1);
    for (int cy = y0; cy <= y1; ++cy) {
        const std::size_t row = static_cast<std::size_t>(cy - oy_) * static_cast<std::size_t>(w_);
        for (int cx = x0; cx <= x1; ++cx)
            for (int slot : cells_[row + static_cast<std::size_t>(cx - ox_)])
                if (f(slot)) return true;
    }
    return false;
}

template <class F>
bool CollisionIndex::visit(const BBox& area, Which which, bool inactive_too, F&& f) {
    const std::uint32_t stamp = next_stamp();
    auto take = [&](int slot) {
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        if (e.seen == stamp) return false;
        e.seen = stamp;
        if (!inactive_too && !e.inst->active()) return false;
        return f(*e.inst, static_cast<const Mask&>(e.mask));
    };
    CellRange r;
    // A query over more cells than there are filed instances reads them all instead.
    if (!range_of(area, &r) || r.count() > std::max(64, filed_)) {
        for (std::size_t s = 0; s < entries_.size(); ++s) {
            const Where w = entries_[s].where;
            if (w == Where::nowhere ||
                (which == Which::solids && w != Where::solid_grid && w != Where::solid_far))
                continue;
            if (take(static_cast<int>(s))) return true;
        }
        return false;
    }
    if (solids_.for_each(r, take)) return true;
    for (int slot : solids_far_)
        if (take(slot)) return true;
    if (which == Which::solids) return false;
    if (others_.for_each(r, take)) return true;
    for (int slot : others_far_)
        if (take(slot)) return true;
    return false;
}

template <class F>
bool CollisionIndex::visit_type(const BBox& area, TypeId type, bool inactive_too, F&& f) {
    // Up to this many, a type's own list is cheaper than the cells a query covers.
    constexpr int kFew = 32;
    if (type == kAll || world_.alive_count(type) > kFew)
        return visit(area, Which::all, inactive_too, [&](Instance& o, const Mask& m) {
            return (type == kAll || o.is_a(type)) && f(o, m);
        });
    return world_.each_alive_of(type, [&](Instance& o) {
        if (o.index_slot_ < 0 || (!inactive_too && !o.active())) return false;
        const Entry& e = entries_[static_cast<std::size_t>(o.index_slot_)];
        return e.where != Where::nowhere && f(o, static_cast<const Mask&>(e.mask));
    });
}

}  // namespace eng
