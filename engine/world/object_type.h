#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/types.h"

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
    TypeId define(std::string_view name, TypeId parent, Factory make, Cloner clone);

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

    std::unique_ptr<Instance> make(TypeId t) const;
    std::unique_ptr<Instance> clone(TypeId t, const Instance& from) const;

  private:
    struct Entry {
        std::string name;
        TypeId parent = kNoType;
        Factory make;
        Cloner clone;
        std::vector<TypeId> family;
    };
    std::vector<Entry> types_;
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

// Binds the C++ class T to an object type of the given name whose parent is the
// type of class Parent (Instance itself means: no parent type). Calling it again
// is harmless. The parent must be defined first.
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
        });
    detail::TypeSlot<T>::id = id;
    return id;
}

}  // namespace eng
