#pragma once

#include <array>
#include <string_view>

#include "engine/world/instance.h"
#include "engine/world/object_type.h"
#include "game/core/fields.h"

namespace vm::test {

// A challenge-mode controller with the one field the drops write, for as
// long as the stage does not define the real ones.
class mode_standin final : public eng::Instance {
  public:
    std::array<eng::Real, 12> time{};
};

inline eng::Real& mode_timer_11(mode_standin& m) {
    return m.time[11];
}

// The type of that name: the stage's once it defines it, else the stand-in.
inline eng::TypeId mode_type(std::string_view name) {
    const eng::TypeId known = eng::types().find(name);
    if (known != eng::kNoType) return known;
    const eng::TypeId t = eng::define_type<mode_standin>(name);
    FieldTable<mode_standin>(t).number("time[11]", &mode_timer_11);
    return t;
}

}  // namespace vm::test
