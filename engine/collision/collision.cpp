#include "engine/collision/collision.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/world/instance.h"
#include "engine/world/object_type.h"
#include "engine/world/world.h"

namespace eng {
namespace {

bool usable(const Instance* i) {
    return i->alive() && i->active();
}

bool older(const Instance* a, const Instance* b) {
    return a->id() < b->id();
}

Real box_gap(Real lo_a, Real hi_a, Real lo_b, Real hi_b) {
    return std::max<Real>({lo_a - hi_b, lo_b - hi_a, 0});
}

// No move in the game goes near the cap; it keeps a wild distance from overflowing.
int whole_steps(Real max_dist) {
    if (!(max_dist >= 1)) return 0;
    return static_cast<int>(std::floor(std::min<Real>(max_dist, 1e6)));
}

BBox point_box(Real x, Real y) {
    return {x, y, x, y};
}

}  // namespace

Mask Collision::mask(const Instance& inst) const {
    return instance_mask(assets_, inst, inst.x, inst.y);
}

Mask Collision::mask_at(const Instance& inst, Real x, Real y) const {
    return instance_mask(assets_, inst, x, y);
}

template <class F>
Instance* Collision::oldest(const BBox& area, TypeId type, const Instance* exclude, F&& hit) const {
    index_.refresh();
    Instance* best = nullptr;
    index_.visit_type(area, type, false, [&](Instance& o, const Mask& m) {
        if (&o != exclude && (best == nullptr || o.id() < best->id()) && hit(m)) best = &o;
        return false;
    });
    return best;
}

bool Collision::place_free(const Instance& self, Real x, Real y) const {
    const Mask m = mask_at(self, x, y);
    if (m.shape == MaskShape::none) return true;
    index_.refresh();
    return !index_.visit(
        m.box, CollisionIndex::Which::solids, false,
        [&](const Instance& o, const Mask& om) { return &o != &self && overlaps(m, om); });
}

Instance* Collision::instance_place(const Instance& self, Real x, Real y, TypeId type) const {
    const Mask m = mask_at(self, x, y);
    if (m.shape == MaskShape::none) return nullptr;
    return oldest(m.box, type, &self, [&](const Mask& om) { return overlaps(m, om); });
}

int Collision::instance_place_list(const Instance& self, Real x, Real y, TypeId type,
                                   std::vector<Instance*>& out) const {
    const Mask m = mask_at(self, x, y);
    if (m.shape == MaskShape::none) return 0;
    index_.refresh();
    hits_.clear();
    index_.visit_type(m.box, type, false, [&](Instance& o, const Mask& om) {
        if (&o != &self && overlaps(m, om)) hits_.push_back(&o);
        return false;
    });
    std::sort(hits_.begin(), hits_.end(), older);
    out.insert(out.end(), hits_.begin(), hits_.end());
    return static_cast<int>(hits_.size());
}

Instance* Collision::collision_point(Real x, Real y, TypeId type, bool precise,
                                     const Instance* exclude) const {
    return oldest(point_box(x, y), type, exclude,
                  [&](const Mask& m) { return contains(precise ? m : box_mask(m), x, y); });
}

Instance* Collision::collision_line(Real x1, Real y1, Real x2, Real y2, TypeId type, bool precise,
                                    const Instance* exclude) const {
    const BBox area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return oldest(area, type, exclude, [&](const Mask& m) {
        return crosses(precise ? m : box_mask(m), x1, y1, x2, y2);
    });
}

Instance* Collision::collision_rectangle(Real x1, Real y1, Real x2, Real y2, TypeId type,
                                         bool precise, const Instance* exclude) const {
    if (x1 == x2 || y1 == y2) return collision_line(x1, y1, x2, y2, type, precise, exclude);
    const Mask area = rect_mask(x1, y1, x2, y2);
    return oldest(area.box, type, exclude,
                  [&](const Mask& m) { return overlaps(area, precise ? m : box_mask(m)); });
}

Instance* Collision::collision_circle(Real x, Real y, Real r, TypeId type, bool precise,
                                      const Instance* exclude) const {
    if (r == 0) return collision_point(x, y, type, precise, exclude);
    const Mask area = circle_mask(x, y, r);
    return oldest(area.box, type, exclude,
                  [&](const Mask& m) { return overlaps(area, precise ? m : box_mask(m)); });
}

bool Collision::blocked(const Mask& m, const std::vector<const Mask*>& candidates) {
    if (m.shape == MaskShape::none) return false;
    for (const Mask* c : candidates)
        if (overlaps(m, *c)) return true;
    return false;
}

void Collision::solids_along(const Instance& self, Real x0, Real y0, const Turn& t, int n) const {
    // Every step's box lies between the first one's and the last one's (each
    // edge moves one way along the walk), so the solids near that span are
    // all a step can meet; nothing changes them while the walk runs.
    const BBox a = mask_at(self, x0, y0).box;
    const BBox b = mask_at(self, x0 + n * t.c, y0 - n * t.s).box;
    const BBox span{std::min(a.left, b.left) - 1, std::min(a.top, b.top) - 1,
                    std::max(a.right, b.right) + 1, std::max(a.bottom, b.bottom) + 1};
    index_.refresh();
    solids_.clear();
    index_.visit(span, CollisionIndex::Which::solids, false, [&](const Instance& o, const Mask& m) {
        if (&o != &self) solids_.push_back(&m);
        return false;
    });
}

int Collision::move_contact_solid(Instance& inst, Real direction, Real max_dist) const {
    const Real x0 = inst.x, y0 = inst.y;
    const Turn t = turn_of(direction);
    const int n = whole_steps(max_dist);
    // No whole step to take: it stays where it is, blocked or not.
    if (n == 0) return 0;
    solids_along(inst, x0, y0, t, n);
    if (blocked(mask_at(inst, x0, y0), solids_)) return 0;
    int k = 0;
    // Positions are taken from the start, not summed, so long moves do not drift.
    while (k < n && !blocked(mask_at(inst, x0 + (k + 1) * t.c, y0 - (k + 1) * t.s), solids_)) ++k;
    inst.x = x0 + k * t.c;
    inst.y = y0 - k * t.s;
    return k;
}

int Collision::move_outside_solid(Instance& inst, Real direction, Real max_dist) const {
    const Real x0 = inst.x, y0 = inst.y;
    const Turn t = turn_of(direction);
    const int n = whole_steps(max_dist);
    if (n == 0) return 0;
    solids_along(inst, x0, y0, t, n);
    int k = 0;
    while (k < n && blocked(mask_at(inst, x0 + k * t.c, y0 - k * t.s), solids_)) ++k;
    inst.x = x0 + k * t.c;
    inst.y = y0 - k * t.s;
    return k;
}

Real Collision::distance_to_point(const Instance& inst, Real x, Real y) const {
    const BBox b = bbox(inst);
    return std::hypot(box_gap(b.left, b.right, x, x), box_gap(b.top, b.bottom, y, y));
}

Real Collision::distance_to_object(const Instance& a, const Instance& b) const {
    const BBox p = bbox(a), q = bbox(b);
    return std::hypot(box_gap(p.left, p.right, q.left, q.right),
                      box_gap(p.top, p.bottom, q.top, q.bottom));
}

void Collision::add_event(TypeId type, TypeId other) {
    for (const Event& e : events_)
        if (e.type == type && e.other == other) return;
    events_.push_back({type, other});
    others_of_.clear();
    others_made_.clear();
}

const std::vector<TypeId>& Collision::others_of(TypeId type) const {
    static const std::vector<TypeId> none;
    if (type < 0) return none;
    const auto t = static_cast<std::size_t>(type);
    if (t >= others_made_.size()) {
        others_made_.resize(t + 1, false);
        others_of_.resize(t + 1);
    }
    std::vector<TypeId>& others = others_of_[t];
    if (!others_made_[t]) {
        others_made_[t] = true;
        others.clear();
        for (const Event& e : events_)
            if (types().is_a(type, e.type) &&
                std::find(others.begin(), others.end(), e.other) == others.end())
                others.push_back(e.other);
    }
    return others;
}

// The instances of the phase of type `other`, younger than `after`, that
// self's mask overlaps now, oldest first.
void Collision::gather_meeting(Instance& self, TypeId other, InstId after) const {
    event_hits_.clear();
    const Mask m = mask(self);
    if (m.shape == MaskShape::none) return;
    index_.refresh();
    // Deactivated ones too: a handler may bring one back before its turn.
    index_.visit_type(m.box, other, true, [&](Instance& o, const Mask& om) {
        if (&o != &self && o.id() > after && index_.in_phase(o) && overlaps(m, om))
            event_hits_.push_back(&o);
        return false;
    });
    std::sort(event_hits_.begin(), event_hits_.end(), older);
}

void Collision::run_events(const std::function<void(Instance&, Instance&)>& raise) const {
    if (events_.empty()) return;
    // Like every phase, the walk is over the instances active when it starts,
    // as selves and as others. Each pair is tested when its turn comes: the
    // list of what self meets is taken again whenever a handler changed
    // anything, so a handler that moves, makes or removes instances is seen
    // by the tests after it.
    world_.snapshot_into(kAll, phase_walk_);
    index_.refresh();
    index_.begin_phase(phase_walk_);
    for (Instance* self : phase_walk_) {
        if (!usable(self)) continue;
        // A copy: a handler that adds a pair makes the kept lists again.
        event_others_ = others_of(self->object_index());
        for (TypeId other : event_others_) {
            gather_meeting(*self, other, 0);
            for (std::size_t i = 0; i < event_hits_.size(); ++i) {
                if (!usable(self)) break;
                Instance* o = event_hits_[i];
                if (!usable(o)) continue;
                const std::uint64_t before = index_.changes();
                raise(*self, *o);
                if (index_.changes() != before) {
                    gather_meeting(*self, other, o->id());
                    i = static_cast<std::size_t>(-1);  // from the start of the new list
                }
            }
            if (!usable(self)) break;
        }
    }
}

}  // namespace eng
