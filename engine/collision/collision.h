#pragma once

#include <functional>
#include <vector>

#include "engine/collision/index.h"
#include "engine/collision/mask.h"
#include "engine/core/types.h"

namespace eng {

class Assets;
class Instance;
class World;

// Collision queries over the active instances of a world (deactivated and
// destroyed instances are found by nothing), and the frame's collision events.
//
// Masks come from an instance's mask sprite (or its sprite) with its scales
// and angle (see Mask for the edge rule). Solids are the instances whose
// `solid` flag is set at the moment of the query; an instance never meets
// itself. Queries that name a type cover its child types (kAll: every type)
// and answer in creation order: the first found is the oldest.
//
// The queries ask a spatial index (CollisionIndex) for what lies near, so
// their cost does not grow with the room's instance count; masks are kept
// with the index and computed again only when an instance's shape changes.
//
// Directions and distances between two points are point_direction and
// point_distance of engine/core/math.h.
class Collision final {
  public:
    Collision(World& world, const Assets& assets)
        : world_(world), assets_(assets), index_(world, assets) {}
    Collision(const Collision&) = delete;
    Collision& operator=(const Collision&) = delete;

    // Makes the index ready for what lies in and around the area (the room,
    // at its entry): see CollisionIndex::cover.
    void cover(const BBox& area) { index_.cover(area); }

    // The instance's mask where it stands, or as if it stood at (x, y).
    Mask mask(const Instance& inst) const;
    Mask mask_at(const Instance& inst, Real x, Real y) const;
    BBox bbox(const Instance& inst) const { return mask(inst).box; }

    // True when the instance's mask at (x, y) overlaps no solid.
    bool place_free(const Instance& self, Real x, Real y) const;
    // True when it overlaps some instance of the type there.
    bool place_meeting(const Instance& self, Real x, Real y, TypeId type) const {
        return instance_place(self, x, y, type) != nullptr;
    }
    // The oldest instance of the type that its mask at (x, y) overlaps; null if none.
    Instance* instance_place(const Instance& self, Real x, Real y, TypeId type) const;
    // Every instance of the type under its mask at (x, y), in creation order,
    // appended to out; answers how many were added.
    int instance_place_list(const Instance& self, Real x, Real y, TypeId type,
                            std::vector<Instance*>& out) const;
    // The oldest instance of the type whose mask holds the point.
    Instance* instance_position(Real x, Real y, TypeId type) const {
        return collision_point(x, y, type, true, nullptr);
    }

    // Shape tests against instances of a type, the oldest first; `precise`
    // false tests each instance's bounding box instead of its mask; `exclude`
    // (may be null) is never answered.
    Instance* collision_point(Real x, Real y, TypeId type, bool precise,
                              const Instance* exclude) const;
    Instance* collision_line(Real x1, Real y1, Real x2, Real y2, TypeId type, bool precise,
                             const Instance* exclude) const;
    // The area [min(x1, x2), max(x1, x2)) x [min(y1, y2), max(y1, y2)).
    Instance* collision_rectangle(Real x1, Real y1, Real x2, Real y2, TypeId type, bool precise,
                                  const Instance* exclude) const;
    Instance* collision_circle(Real x, Real y, Real r, TypeId type, bool precise,
                               const Instance* exclude) const;

    // Moves the instance 1 px at a time in the direction (degrees) for at
    // most floor(max_dist) steps, stopping at the last place free of solids.
    // An instance that is not free where it starts does not move. Answers
    // the number of steps taken.
    int move_contact_solid(Instance& inst, Real direction, Real max_dist) const;
    // Moves the instance 1 px at a time in the direction until its place is
    // free of solids, for at most floor(max_dist) steps; where none is free
    // it stays at the last step. A free instance does not move. Answers the
    // number of steps taken.
    int move_outside_solid(Instance& inst, Real direction, Real max_dist) const;

    // Euclidean distance from the instance's bounding box to the point, or
    // between two instances' boxes; 0 where they overlap or touch.
    Real distance_to_point(const Instance& inst, Real x, Real y) const;
    Real distance_to_object(const Instance& a, const Instance& b) const;

    // Collision events: every frame, in its collision phase, each instance
    // of `type` (and its children) receives on_collision(other) once for
    // each instance of `other` (and its children) its mask overlaps. Walks
    // the instances active when the phase starts in creation order, the
    // registered types of each in registration order; an instance destroyed
    // or deactivated on the way is skipped at once, one made on the way takes
    // part next frame. Registering a pair twice changes nothing.
    void add_event(TypeId type, TypeId other);
    // The frame's collision phase; `raise` runs the handler.
    void run_events(const std::function<void(Instance& self, Instance& other)>& raise) const;

  private:
    // The oldest active instance of the type (not `exclude`) whose mask
    // passes the test, among those whose box may meet `area`.
    template <class F>
    Instance* oldest(const BBox& area, TypeId type, const Instance* exclude, F&& hit) const;
    // Whether some solid of `candidates` overlaps the mask.
    static bool blocked(const Mask& m, const std::vector<const Mask*>& candidates);
    // The solids but `self` that a 1 px walk from (x0, y0) can meet in n steps.
    void solids_along(const Instance& self, Real x0, Real y0, const Turn& t, int n) const;
    void gather_meeting(Instance& self, TypeId other, InstId after) const;
    // The types of `other` the instances of a type have events with, in
    // registration order: made at the type's first walk and kept until a
    // pair is added (a type's ancestors never change).
    const std::vector<TypeId>& others_of(TypeId type) const;

    const World& world_;
    const Assets& assets_;
    mutable CollisionIndex index_;
    struct Event {
        TypeId type = kNoType;
        TypeId other = kNoType;
    };
    std::vector<Event> events_;
    // Buffers reused by every call: the queries run no handlers, so none
    // is in use twice at once; the event walk keeps its own.
    mutable std::vector<Instance*> hits_;
    mutable std::vector<const Mask*> solids_;
    mutable std::vector<Instance*> phase_walk_, event_hits_;
    mutable std::vector<TypeId> event_others_;
    mutable std::vector<std::vector<TypeId>> others_of_;
    mutable std::vector<bool> others_made_;
};

}  // namespace eng
