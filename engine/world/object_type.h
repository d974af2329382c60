#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/events.h"

namespace eng {

class Instance;

// Object types are facts of the program, like the C++ classes behind them, so
// there is one registry for the whole process. Ids are handed out in the order
// of definition, from 0; they never reach the instance id range.
class TypeRegistry final {
  public:
    using Factory = std::function<std::unique_ptr<Instance>()>;
    using Cloner = std::function<std::unique_ptr<Instance>(const Instance&)>;

    // Defines a type. A name that is taken, a parent that is not defined or a
    // missing factory or copier is refused: kNoType back and a log line.
    // `own` holds the user events and alarms the type defines itself; it has
    // its parent's for every other number.
    TypeId define(std::string_view name, TypeId parent, Factory make, Cloner clone,
                  const EventSlots& own = {});

    bool defined(TypeId t) const { return t >= 0 && static_cast<std::size_t>(t) < types_.size(); }
    // True when t is ancestor or derives from it, at any depth.
    bool is_a(TypeId t, TypeId ancestor) const;
    TypeId parent(TypeId t) const;
    // "<undefined>" for an unknown id, so a caption never reads garbage.
    const std::string& name(TypeId t) const;
    // kNoType when there is no type of that name.
    TypeId find(std::string_view name) const;
    // The type itself and every type derived from it, in id order.
    const std::vector<TypeId>& family(TypeId t) const;
    std::size_t size() const { return types_.size(); }

    // The handler of user event or alarm n that instances of t run, with the
    // type that defines it; null for an unknown type or number.
    const EventSlot* event(TypeId t, EventKind kind, int n) const;

    std::unique_ptr<Instance> make(TypeId t) const;
    std::unique_ptr<Instance> clone(TypeId t, const Instance& from) const;

  private:
    struct Entry {
        std::string name;
        TypeId parent = kNoType;
        Factory make;
        Cloner clone;
        std::vector<TypeId> family;
        EventSlots events;  // its own and its ancestors', nearest first
    };
    std::vector<Entry> types_;
    // The types by name, so a level's instances (named by type) and each
    // definition's check of its name cost the same however many types there are.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, TypeId, NameHash, std::equal_to<>> by_name_;
};

TypeRegistry& types();

namespace detail {
template <class T>
struct TypeSlot {
    static inline TypeId id = kNoType;
};
}  // namespace detail

// The type id of a game class defined with define_type; kNoType before that.
template <class T>
TypeId type_of() {
    return detail::TypeSlot<T>::id;
}

namespace detail {
template <class Hook>
struct HookClass;
template <class X>
struct HookClass<void (*)(EventTable<X>&)> {
    using type = X;
};

// Whether the hook lookup finds for T is the one class X declares.
template <class T, class X>
constexpr bool hook_declared_by() {
    if constexpr (std::is_same_v<decltype(&X::events), decltype(&T::events)>)
        return &X::events == &T::events;
    else
        return false;
}

// The user events and alarms T's class adds to its parent type's: those of the
// nearest events hook up its class chain, unless that hook is the parent
// type's class's or one above it, whose events the parent type has already.
template <class T, class Parent>
EventSlots own_events() {
    using X = typename HookClass<decltype(&T::events)>::type;
    static_assert(std::is_base_of_v<X, T> && hook_declared_by<T, X>(),
                  "a class's hook takes a table of its own class: "
                  "static void events(eng::EventTable<ThisClass>& e)");
    if constexpr (std::is_base_of_v<Parent, X> && !std::is_same_v<Parent, X>) {
        EventTable<X> table;
        X::events(table);
        return table.slots();
    } else {
        return {};
    }
}
}  // namespace detail

// Binds the C++ class T to an object type of the given name whose parent is the
// type of class Parent (Instance itself means: no parent type). Calling it again
// is harmless. The parent must be defined first. The class's public
// `static void events(eng::EventTable<T>&)`, when it has one, lists the user
// events and alarms the type defines.
template <class T, class Parent = Instance>
TypeId define_type(std::string_view name) {
    static_assert(std::is_base_of_v<Parent, T>,
                  "a type's class must derive from its parent's class");
    static_assert(std::is_base_of_v<Instance, Parent>, "object types derive from eng::Instance");
    static_assert(std::is_default_constructible_v<T>, "a type's class needs a default constructor");
    static_assert(std::is_copy_constructible_v<T>,
                  "instances are copied field by field (instance_copy)");
    if (detail::TypeSlot<T>::id != kNoType) return detail::TypeSlot<T>::id;
    TypeId parent = kNoType;
    if constexpr (!std::is_same_v<Parent, Instance>) {
        parent = type_of<Parent>();
        if (parent == kNoType) return kNoType;
    }
    const TypeId id = types().define(
        name, parent, [] { return std::unique_ptr<Instance>(std::make_unique<T>()); },
        [](const Instance& from) {
            return std::unique_ptr<Instance>(std::make_unique<T>(static_cast<const T&>(from)));
        },
        detail::own_events<T, Parent>());
    detail::TypeSlot<T>::id = id;
    return id;
}

}  // namespace eng
