#pragma once

#include <array>
#include <cstdint>

#include "engine/core/types.h"

namespace eng {

class Instance;

inline constexpr int kAlarmCount = 12;
inline constexpr int kUserEventCount = 16;

// The numbered events. A type defines each user event and alarm on its own;
// every number it leaves out comes from its parent type.
enum class EventKind : std::uint8_t { none, user, alarm };

using EventFn = void (Instance::*)();

struct EventSlot {
    EventFn fn = nullptr;
    // The type whose table holds fn: where an inherited call goes on from.
    TypeId owner = kNoType;
};

struct EventSlots {
    std::array<EventSlot, kUserEventCount> user{};
    std::array<EventSlot, kAlarmCount> alarm{};

    EventSlot* find(EventKind kind, int n);
    const EventSlot* find(EventKind kind, int n) const;
};

namespace detail {
// Logs a registration that names no such event or no handler.
void refuse_event(EventKind kind, int n);
}  // namespace detail

// What a type's class hands to define_type in its public hook
//
//     static void events(eng::EventTable<my_type>& e) {
//         e.user(14, &my_type::init);
//         e.alarm(0, &my_type::blink);
//     }
//
// The handlers are member functions of the class (or of a base class) taking
// nothing; they may be private.
template <class T>
class EventTable final {
  public:
    void user(int n, void (T::*handler)()) { add(EventKind::user, n, handler); }
    void alarm(int n, void (T::*handler)()) { add(EventKind::alarm, n, handler); }

    const EventSlots& slots() const { return slots_; }

  private:
    void add(EventKind kind, int n, void (T::*handler)()) {
        EventSlot* s = slots_.find(kind, n);
        if (s == nullptr || handler == nullptr) {
            detail::refuse_event(kind, n);
            return;
        }
        s->fn = static_cast<EventFn>(handler);
    }
    EventSlots slots_;
};

}  // namespace eng
