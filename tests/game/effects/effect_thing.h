#pragma once

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"

namespace vm::test {

// A plain instance for the effects to follow, size themselves by or be made
// by: it does nothing by itself and is no actor.
class effect_test_thing final : public eng::Instance {};

inline effect_test_thing& effect_thing(eng::Runtime& run, eng::Real x, eng::Real y,
                                       eng::Real depth = 0) {
    eng::define_type<effect_test_thing>("effect_test_thing");
    return *run.world.create_depth<effect_test_thing>(x, y, depth);
}

}  // namespace vm::test
