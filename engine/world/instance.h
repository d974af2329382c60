#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/assets/assets.h"
#include "engine/collision/mask.h"
#include "engine/core/types.h"
#include "engine/world/events.h"

namespace eng {

class Gfx;
class World;

// A real whose writes are counted. The timeline runner needs to know whether a
// moment set the position, even when it set it to the value it already had.
class TrackedReal final {
  public:
    TrackedReal() = default;
    explicit TrackedReal(Real v) : value_(v) {}
    TrackedReal(const TrackedReal&) = default;
    TrackedReal& operator=(const TrackedReal& o) {
        set(o.value_);
        return *this;
    }
    TrackedReal& operator=(Real v) {
        set(v);
        return *this;
    }
    TrackedReal& operator+=(Real d) {
        set(value_ + d);
        return *this;
    }
    TrackedReal& operator-=(Real d) {
        set(value_ - d);
        return *this;
    }
    operator Real() const { return value_; }
    Real value() const { return value_; }
    std::uint64_t writes() const { return writes_; }
    // For the runner's own advance, which is not a write by game code.
    void set_quietly(Real v) { value_ = v; }

  private:
    void set(Real v) {
        value_ = v;
        ++writes_;
    }
    Real value_ = 0;
    std::uint64_t writes_ = 0;
};

class Instance;

// A built-in field that decides where an instance's collision mask lies
// (position, scales, angle, sprite, mask sprite, the solid flag). It reads and
// writes like the plain value; a write that changes the value tells the
// instance's world, whose collision index then files the instance again, so
// no query rebuilds a mask that has not changed. A copy of the field is a
// plain value that belongs to no instance.
template <class T>
class ShapeField final {
  public:
    ShapeField() = default;
    explicit ShapeField(T v) : v_(v) {}
    ShapeField(const ShapeField& o) : v_(o.v_) {}
    ShapeField& operator=(const ShapeField& o) {
        set(o.v_);
        return *this;
    }
    ShapeField& operator=(T v) {
        set(v);
        return *this;
    }
    ShapeField& operator+=(T d) {
        set(static_cast<T>(v_ + d));
        return *this;
    }
    ShapeField& operator-=(T d) {
        set(static_cast<T>(v_ - d));
        return *this;
    }
    ShapeField& operator*=(T f) {
        set(static_cast<T>(v_ * f));
        return *this;
    }
    ShapeField& operator/=(T f) {
        set(static_cast<T>(v_ / f));
        return *this;
    }
    operator T() const { return v_; }
    T value() const { return v_; }

  private:
    friend class Instance;
    inline void set(T v);
    T v_{};
    Instance* owner_ = nullptr;
};

enum class AsyncKind { image_loaded, dialog };

// An asynchronous result, delivered on the game thread at the start of a frame.
struct AsyncEvent {
    AsyncKind kind = AsyncKind::image_loaded;
    std::int64_t request = -1;  // the id the request returned
    int status = -1;            // 0 or more: success
    int sprite = -1;            // image_loaded: the new sprite, -1 on failure
    std::int64_t value = 0;     // dialog: the number entered
};

// The base of every object type. Fields are the platform's built-ins, named as
// game code writes them.
//
// Every event but the numbered ones is a virtual handler that does nothing
// unless a type overrides it, so a child without a handler uses its parent's;
// a child that wants its parent's too calls Parent::on_step() itself.
// User events and alarms are defined one number at a time in the class's
// events hook (see EventTable): a type has the numbers it lists and its parent
// type's for the rest, and a handler reaches its parent type's version of the
// running event with event_inherited().
//
// Handlers are run by the World and the frame, which skip destroyed and
// deactivated instances; game code runs another instance's user event through
// event_user() or World::user_event().
class Instance {
  public:
    virtual ~Instance() = default;

    // The hook of a class that defines no user events or alarms.
    static void events(EventTable<Instance>& /*e*/) {}

    InstId id() const { return id_; }
    TypeId object_index() const { return type_; }
    bool is_a(TypeId ancestor) const;
    const std::string& type_name() const;
    // False once its destroy handler has returned, or discarded with its room.
    bool alive() const { return alive_; }
    bool active() const { return active_; }
    World* world() const { return world_; }

    // Runs user event n (0-15) now, unless this instance is destroyed or
    // deactivated. An event neither the type nor an ancestor defines does
    // nothing. Inside its own destroy handler an instance still runs them.
    void event_user(int n);
    // Destroys this instance at once (its destroy handler runs); idempotent.
    void instance_destroy();

    // The box of its mask (or sprite) in the room as it stands now; right and
    // bottom are exclusive. A point at (x, y) without a sprite or a world.
    BBox bbox() const;
    Real bbox_left() const { return bbox().left; }
    Real bbox_right() const { return bbox().right; }
    Real bbox_top() const { return bbox().top; }
    Real bbox_bottom() const { return bbox().bottom; }

    ShapeField<Real> x, y;
    // Where the instance stood at the start of the current frame.
    Real xprevious = 0, yprevious = 0;
    Real xstart = 0, ystart = 0;
    // Lower depth is drawn later, in front.
    Real depth = 0;
    bool visible = true;
    ShapeField<bool> solid{false};
    bool persistent = false;
    ShapeField<int> sprite_index{-1};
    // -1: the mask is the drawn sprite.
    ShapeField<int> mask_index{-1};
    Real image_index = 0;
    Real image_speed = 1;
    ShapeField<Real> image_xscale{1}, image_yscale{1};
    ShapeField<Real> image_angle{0};
    Colour image_blend = kWhite;
    Real image_alpha = 1;
    // Built-in motion, applied by the frame after the timelines.
    Real hspeed = 0, vspeed = 0;
    Real friction = 0;
    Real gravity = 0;
    Real gravity_direction = 270;
    // Frames until the alarm fires; -1 (or 0) is off.
    std::array<int, kAlarmCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    int timeline_index = -1;
    TrackedReal timeline_position;
    Real timeline_speed = 1;
    bool timeline_running = false;
    bool timeline_loop = false;

  protected:
    Instance() = default;
    Instance(const Instance&) = default;
    Instance& operator=(const Instance&) = default;

    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_begin_step() {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_outside_room() {}
    virtual void on_outside_view(int /*view*/) {}
    virtual void on_collision(Instance& /*other*/) {}
    // Without an override an instance draws its own sprite (draw_self).
    virtual void on_draw(Gfx& g);
    // Does nothing. The frame tells the types without a GUI draw by seeing
    // this run once, and passes them by from then on; an override never calls it.
    virtual void on_draw_gui(Gfx& g);
    virtual void on_async(const AsyncEvent& /*e*/) {}

    // Inside a user event or alarm handler: runs the version of that event
    // of the nearest ancestor of the handler's type that defines it (nothing
    // when none does), then carries on with the caller.
    void event_inherited();

  private:
    friend class World;
    friend class Runtime;
    friend class Timelines;
    friend class Rooms;
    friend class CollisionIndex;
    template <class T>
    friend class ShapeField;
    friend const Mask& placed_mask(const Assets& assets, const Instance& inst);

    // The world binds the shape fields when the instance enters it.
    void bind_shape_fields();
    void shape_changed();

    // The user event or alarm whose handler is running, and the type that
    // handler belongs to, for event_inherited().
    struct Running {
        EventKind kind = EventKind::none;
        int n = 0;
        TypeId owner = kNoType;
    };

    // The type's handler of a user event or alarm, run without any check.
    void run_event(EventKind kind, int n);
    void run_slot(EventKind kind, int n, EventSlot slot);

    InstId id_ = kNoone;
    TypeId type_ = kNoType;
    World* world_ = nullptr;
    bool alive_ = true;
    bool active_ = true;
    // Set while its destroy handler runs: a second destroy does nothing.
    bool destroying_ = false;
    Running running_;
    // The collision index's slot for this instance and whether its shape
    // changed since the index last filed it.
    bool shape_dirty_ = false;
    int index_slot_ = -1;
    bool plain_gui_draw_ran_ = false;

    // The mask where the instance stands, with everything it was computed
    // from (the catalogue's stamp and the shape fields' bits), so that its box
    // read several times a step, or the queries of one that stands still,
    // cost a few comparisons (see placed_mask).
    struct MaskMemo {
        std::uint64_t stamp = 0;  // no catalogue has stamp 0
        std::array<std::uint64_t, 5> bits{};
        int sprite = -1, mask_sprite = -1;
        Mask mask;
    };
    mutable MaskMemo mask_memo_;
};

template <class T>
void ShapeField<T>::set(T v) {
    const bool changed = !(v == v_);
    v_ = v;  // always stored: -0 and 0 compare equal but are different numbers
    if (changed && owner_ != nullptr) owner_->shape_changed();
}

}  // namespace eng
