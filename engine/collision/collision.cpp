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

Real box_gap(Real lo_a, Real hi_a, Real lo_b, Real hi_b) {
    return std::max<Real>({lo_a - hi_b, lo_b - hi_a, 0});
}

// No move in the game goes near the cap; it keeps a wild distance from overflowing.
int whole_steps(Real max_dist) {
    if (!(max_dist >= 1)) return 0;
    return static_cast<int>(std::floor(std::min<Real>(max_dist, 1e6)));
}

}  // namespace

Mask Collision::mask(const Instance& inst) const {
    return instance_mask(assets_, inst, inst.x, inst.y);
}

Mask Collision::mask_at(const Instance& inst, Real x, Real y) const {
    return instance_mask(assets_, inst, x, y);
}

bool Collision::meets(const Mask& m, const Instance& o) const {
    return may_meet(assets_, o, m.box) && overlaps(m, mask(o));
}

template <class F>
Instance* Collision::first_where(TypeId type, const Instance* exclude, F&& hit) const {
    if (type == kAll)
        return world_.find_active([&](const Instance& i) { return &i != exclude && hit(i); });
    world_.snapshot_into(type, scratch_);
    for (Instance* i : scratch_)
        if (i != exclude && hit(*i)) return i;
    return nullptr;
}

bool Collision::place_free(const Instance& self, Real x, Real y) const {
    const Mask m = mask_at(self, x, y);
    if (m.shape == MaskShape::none) return true;
    return first_where(kAll, &self, [&](const Instance& o) { return o.solid && meets(m, o); }) ==
           nullptr;
}

Instance* Collision::instance_place(const Instance& self, Real x, Real y, TypeId type) const {
    const Mask m = mask_at(self, x, y);
    if (m.shape == MaskShape::none) return nullptr;
    return first_where(type, &self, [&](const Instance& o) { return meets(m, o); });
}

int Collision::instance_place_list(const Instance& self, Real x, Real y, TypeId type,
                                   std::vector<Instance*>& out) const {
    const Mask m = mask_at(self, x, y);
    if (m.shape == MaskShape::none) return 0;
    world_.snapshot_into(type, scratch_);
    int n = 0;
    for (Instance* i : scratch_) {
        if (i == &self || !meets(m, *i)) continue;
        out.push_back(i);
        ++n;
    }
    return n;
}

Instance* Collision::collision_point(Real x, Real y, TypeId type, bool precise,
                                     const Instance* exclude) const {
    return first_where(type, exclude, [&](const Instance& o) {
        const Mask m = mask(o);
        return contains(precise ? m : box_mask(m), x, y);
    });
}

Instance* Collision::collision_line(Real x1, Real y1, Real x2, Real y2, TypeId type, bool precise,
                                    const Instance* exclude) const {
    return first_where(type, exclude, [&](const Instance& o) {
        const Mask m = mask(o);
        return crosses(precise ? m : box_mask(m), x1, y1, x2, y2);
    });
}

Instance* Collision::collision_rectangle(Real x1, Real y1, Real x2, Real y2, TypeId type,
                                         bool precise, const Instance* exclude) const {
    if (x1 == x2 || y1 == y2) return collision_line(x1, y1, x2, y2, type, precise, exclude);
    const Mask area = rect_mask(x1, y1, x2, y2);
    return first_where(type, exclude, [&](const Instance& o) {
        const Mask m = mask(o);
        return overlaps(area, precise ? m : box_mask(m));
    });
}

Instance* Collision::collision_circle(Real x, Real y, Real r, TypeId type, bool precise,
                                      const Instance* exclude) const {
    if (r == 0) return collision_point(x, y, type, precise, exclude);
    const Mask area = circle_mask(x, y, r);
    return first_where(type, exclude, [&](const Instance& o) {
        const Mask m = mask(o);
        return overlaps(area, precise ? m : box_mask(m));
    });
}

int Collision::move_contact_solid(Instance& inst, Real direction, Real max_dist) const {
    const Real x0 = inst.x, y0 = inst.y;
    if (!place_free(inst, x0, y0)) return 0;
    const Turn t = turn_of(direction);
    const int n = whole_steps(max_dist);
    int k = 0;
    // Positions are taken from the start, not summed, so long moves do not drift.
    while (k < n && place_free(inst, x0 + (k + 1) * t.c, y0 - (k + 1) * t.s)) ++k;
    inst.x = x0 + k * t.c;
    inst.y = y0 - k * t.s;
    return k;
}

int Collision::move_outside_solid(Instance& inst, Real direction, Real max_dist) const {
    const Real x0 = inst.x, y0 = inst.y;
    const Turn t = turn_of(direction);
    const int n = whole_steps(max_dist);
    int k = 0;
    while (k < n && !place_free(inst, x0 + k * t.c, y0 - k * t.s)) ++k;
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
}

void Collision::run_events(const std::function<void(Instance&, Instance&)>& raise) const {
    if (events_.empty()) return;
    // Like every phase, the walk is over the instances active when it starts
    // (as selves and as others); handlers may run queries, which use
    // scratch_, so the walk keeps its own lists.
    const std::vector<Instance*> everyone = world_.snapshot(kAll);
    std::vector<std::pair<TypeId, std::vector<Instance*>>> of_type;
    auto candidates = [&](TypeId other) -> const std::vector<Instance*>& {
        for (const auto& [t, list] : of_type)
            if (t == other) return list;
        std::vector<Instance*> list;
        for (Instance* i : everyone)
            if (other == kAll || i->is_a(other)) list.push_back(i);
        of_type.emplace_back(other, std::move(list));
        return of_type.back().second;
    };
    std::vector<TypeId> others;
    for (Instance* self : everyone) {
        if (!usable(self)) continue;
        others.clear();
        for (const Event& e : events_)
            if (self->is_a(e.type) &&
                std::find(others.begin(), others.end(), e.other) == others.end())
                others.push_back(e.other);
        for (TypeId other : others) {
            // of_type grows only in candidates(), never during this walk.
            const std::vector<Instance*>& list = candidates(other);
            for (Instance* o : list) {
                if (!usable(self)) break;
                if (o == self || !usable(o)) continue;
                if (overlaps(mask(*self), mask(*o))) raise(*self, *o);
            }
            if (!usable(self)) break;
        }
    }
}

}  // namespace eng
