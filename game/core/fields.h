#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "engine/world/object_type.h"

namespace vm {

// Fields of an object type by name, so that placed instances can be given
// their values from data ({"wave": 2, "is_boss": 1}) after their creation
// handler has run. A type declares the fields data may set when it is
// registered; a child type has its parents' fields too.

// A reference to another instance, by id.
struct InstanceRef {
    eng::InstId id = eng::kNoone;
    friend bool operator==(const InstanceRef&, const InstanceRef&) = default;
};

using FieldValue = std::variant<eng::Real, std::string, InstanceRef>;

// number_or_none: a number, or the text "none" for no number at all (a
// spawn point's depth_fix keeps the spawned actor's own depth at "none").
enum class FieldKind { number, text, instance, number_or_none };

inline constexpr std::string_view kFieldNone = "none";

struct FieldDef {
    std::string name;
    FieldKind kind = FieldKind::number;
    std::function<void(eng::Instance&, const FieldValue&)> set;
    std::function<FieldValue(const eng::Instance&)> get;
};

// The fields declared for one type (not its parents'), in declaration order.
const std::vector<FieldDef>& type_fields(eng::TypeId type);
void type_fields_add(eng::TypeId type, FieldDef def);

// The field of that name on the type or its nearest parent that has one;
// null when none has.
const FieldDef* find_field(eng::TypeId type, std::string_view name);

// Sets one field. False, with the reason in `why`, when the instance's type
// has no field of that name or the value is of another kind; nothing changes
// then.
bool field_set(eng::Instance& inst, std::string_view name, const FieldValue& value,
               std::string* why = nullptr);
// The field's value; false when the type has no such field.
bool field_get(const eng::Instance& inst, std::string_view name, FieldValue* out);

using FieldValues = std::vector<std::pair<std::string, FieldValue>>;
// Sets each field in order; a field that cannot be set is logged with the
// instance's type and skipped. Answers how many were set.
int fields_apply(eng::Instance& inst, const FieldValues& values);

// The declaration side, handed out by GameRegistry::type<T>(). Numbers are
// any arithmetic member (stored values are converted from Real); an accessor
// form reaches into arrays ("d_spawn_id[2]").
template <class T>
class FieldTable final {
  public:
    explicit FieldTable(eng::TypeId type) : type_(type) {}

    template <class C, class M>
    requires std::is_base_of_v<C, T> && std::is_arithmetic_v<M> FieldTable& number(
        std::string_view name, M C::*member) {
        add(
            name, FieldKind::number,
            [member](eng::Instance& i, const FieldValue& v) {
                static_cast<T&>(i).*member = static_cast<M>(std::get<eng::Real>(v));
            },
            [member](const eng::Instance& i) {
                return FieldValue{static_cast<eng::Real>(static_cast<const T&>(i).*member)};
            });
        return *this;
    }
    template <class M>
    requires std::is_arithmetic_v<M> FieldTable& number(std::string_view name, M& (*ref)(T&)) {
        add(
            name, FieldKind::number,
            [ref](eng::Instance& i, const FieldValue& v) {
                ref(static_cast<T&>(i)) = static_cast<M>(std::get<eng::Real>(v));
            },
            [ref](const eng::Instance& i) {
                return FieldValue{
                    static_cast<eng::Real>(ref(const_cast<T&>(static_cast<const T&>(i))))};
            });
        return *this;
    }
    template <class C>
    requires std::is_base_of_v<C, T> FieldTable& number_or_none(
        std::string_view name, std::optional<eng::Real> C::*member) {
        add(
            name, FieldKind::number_or_none,
            [member](eng::Instance& i, const FieldValue& v) {
                const auto* n = std::get_if<eng::Real>(&v);
                static_cast<T&>(i).*member =
                    n != nullptr ? std::optional<eng::Real>(*n) : std::nullopt;
            },
            [member](const eng::Instance& i) {
                const std::optional<eng::Real>& n = static_cast<const T&>(i).*member;
                return n ? FieldValue{*n} : FieldValue{std::string(kFieldNone)};
            });
        return *this;
    }
    template <class C>
    requires std::is_base_of_v<C, T> FieldTable& text(std::string_view name,
                                                      std::string C::*member) {
        add(
            name, FieldKind::text,
            [member](eng::Instance& i, const FieldValue& v) {
                static_cast<T&>(i).*member = std::get<std::string>(v);
            },
            [member](const eng::Instance& i) {
                return FieldValue{static_cast<const T&>(i).*member};
            });
        return *this;
    }
    template <class C>
    requires std::is_base_of_v<C, T> FieldTable& instance(std::string_view name,
                                                          eng::InstId C::*member) {
        add(
            name, FieldKind::instance,
            [member](eng::Instance& i, const FieldValue& v) {
                static_cast<T&>(i).*member = std::get<InstanceRef>(v).id;
            },
            [member](const eng::Instance& i) {
                return FieldValue{InstanceRef{static_cast<const T&>(i).*member}};
            });
        return *this;
    }

  private:
    void add(std::string_view name, FieldKind kind,
             std::function<void(eng::Instance&, const FieldValue&)> set,
             std::function<FieldValue(const eng::Instance&)> get) {
        type_fields_add(type_, FieldDef{std::string(name), kind, std::move(set), std::move(get)});
    }

    eng::TypeId type_;
};

}  // namespace vm
