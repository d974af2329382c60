#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/assets/assets.h"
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
    // False once destroyed, or discarded with its room.
    bool alive() const { return alive_; }
    bool active() const { return active_; }
    World* world() const { return world_; }

    // Runs user event n (0-15) now, unless this instance is destroyed or
    // deactivated. An event neither the type nor an ancestor defines does
    // nothing.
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

    Real x = 0, y = 0;
    // Where the instance stood at the start of the current frame.
    Real xprevious = 0, yprevious = 0;
    Real xstart = 0, ystart = 0;
    // Lower depth is drawn later, in front.
    Real depth = 0;
    bool visible = true;
    bool solid = false;
    bool persistent = false;
    int sprite_index = -1;
    // -1: the mask is the drawn sprite.
    int mask_index = -1;
    Real image_index = 0;
    Real image_speed = 1;
    Real image_xscale = 1, image_yscale = 1;
    Real image_angle = 0;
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
    virtual void on_draw_gui(Gfx& /*g*/) {}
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
    Running running_;
};

}  // namespace eng
