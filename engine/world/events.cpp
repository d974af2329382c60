/*
 * Finds a numbered event's slot in a table, null for a number out of range or the kind none, and
 * logs refused registrations.
 */
#include "engine/world/events.h"

#include <string>

#include "engine/core/log.h"

namespace eng {

EventSlot* EventSlots::find(EventKind kind, int n) {
    // Dropping const is allowed here, because the slot was reached through a non-const object.
    return const_cast<EventSlot*>(static_cast<const EventSlots&>(*this).find(kind, n));
}

const EventSlot* EventSlots::find(EventKind kind, int n) const {
    if (n < 0) return nullptr;
    const auto i = static_cast<std::size_t>(n);
    if (kind == EventKind::user && i < user.size()) return &user[i];
    if (kind == EventKind::alarm && i < alarm.size()) return &alarm[i];
    return nullptr;
}

namespace detail {
void refuse_event(EventKind kind, int n) {
    log_debug(std::string(kind == EventKind::alarm ? "alarm " : "user event ") + std::to_string(n) +
              " refused: no such event or no handler");
}
}  // namespace detail

}  // namespace eng
