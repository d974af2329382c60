/*
 * Keeps the process-wide table of object types, in which a type's id is its index. define copies
 * the parent's event slots, lays the type's own over them and adds the id to the family of each
 * ancestor, so that event and family answer without a walk up the chain. A parent must be defined
 * before its children, and later changes never reach back into a defined type's events.
 */
#include "engine/world/object_type.h"

#include "engine/core/log.h"
#include "engine/world/instance.h"

namespace eng {

TypeRegistry& types() {
    static TypeRegistry r;
    return r;
}

TypeId TypeRegistry::define(std::string_view name, TypeId parent, Factory make, Cloner clone,
                            const EventSlots& own) {
    if (name.empty() || find(name) != kNoType) {
        log_debug("object type refused, name empty or taken: " + std::string(name));
        return kNoType;
    }
    if (!make || !clone) {
        log_debug("object type refused, no way to make or copy it: " + std::string(name));
        return kNoType;
    }
    if (parent != kNoType && !defined(parent)) {
        log_debug("object type refused, unknown parent: " + std::string(name));
        return kNoType;
    }
    const auto id = static_cast<TypeId>(types_.size());
    EventSlots events =
        parent != kNoType ? types_[static_cast<std::size_t>(parent)].events : EventSlots{};
    // Works number by number. If the parent defines alarms 0 and 1 and the child only 1, slot 0
    // keeps the parent's handler and owner, and slot 1 gets the child's handler with the child's
    // id.
    auto overlay = [id](auto& mine, const auto& given) {
        for (std::size_t n = 0; n < mine.size(); ++n)
            if (given[n].fn != nullptr) mine[n] = EventSlot{given[n].fn, id};
    };
    overlay(events.user, own.user);
    overlay(events.alarm, own.alarm);
    types_.push_back(
        Entry{std::string(name), parent, std::move(make), std::move(clone), {}, events});
    by_name_.emplace(std::string(name), id);
    // Starts at the new type itself, so a type is in its own family. Ids only grow, so appending
    // keeps the family in id order.
    for (TypeId a = id; a != kNoType; a = types_[static_cast<std::size_t>(a)].parent)
        types_[static_cast<std::size_t>(a)].family.push_back(id);
    return id;
}

bool TypeRegistry::is_a(TypeId t, TypeId ancestor) const {
    if (!defined(ancestor)) return false;
    // The walk ends because a parent has a lower id than its child.
    for (; defined(t); t = types_[static_cast<std::size_t>(t)].parent)
        if (t == ancestor) return true;
    return false;
}

TypeId TypeRegistry::parent(TypeId t) const {
    return defined(t) ? types_[static_cast<std::size_t>(t)].parent : kNoType;
}

const std::string& TypeRegistry::name(TypeId t) const {
    static const std::string undefined = "<undefined>";
    return defined(t) ? types_[static_cast<std::size_t>(t)].name : undefined;
}

TypeId TypeRegistry::find(std::string_view name) const {
    const auto it = by_name_.find(name);
    return it != by_name_.end() ? it->second : kNoType;
}

// The reference may point into types_, so it must not be held across a define.
const std::vector<TypeId>& TypeRegistry::family(TypeId t) const {
    static const std::vector<TypeId> none;
    return defined(t) ? types_[static_cast<std::size_t>(t)].family : none;
}

const EventSlot* TypeRegistry::event(TypeId t, EventKind kind, int n) const {
    return defined(t) ? types_[static_cast<std::size_t>(t)].events.find(kind, n) : nullptr;
}

std::unique_ptr<Instance> TypeRegistry::make(TypeId t) const {
    if (!defined(t)) return nullptr;
    return types_[static_cast<std::size_t>(t)].make();
}

std::unique_ptr<Instance> TypeRegistry::clone(TypeId t, const Instance& from) const {
    if (!defined(t)) return nullptr;
    return types_[static_cast<std::size_t>(t)].clone(from);
}

}  // namespace eng
