#include "game/core/global2.h"

#include "engine/runtime/runtime.h"
#include "engine/world/world.h"

namespace vm {

namespace {
// The record g2() answers; cleared when that instance ends, so it never dangles.
global2* current = nullptr;
// The record of a run without a world (unit tests of a single subsystem).
std::unique_ptr<global2>& standalone() {
    static std::unique_ptr<global2> record;
    return record;
}
}  // namespace

global2::global2() {
    persistent = true;
}

global2::~global2() {
    if (current == this) current = nullptr;
}

global2& global2_create() {
    if (eng::has_rt()) {
        auto& world = eng::rt().world;
        world.destroy_type(eng::type_of<global2>());
        current = world.create<global2>(0, 0);
    } else {
        standalone() = std::make_unique<global2>();
        current = standalone().get();
    }
    return *current;
}

global2& g2() {
    // The record belongs to the run that is current: one made outside any run
    // (or in an earlier run) is not the record of this one.
    eng::World* run_world = eng::has_rt() ? &eng::rt().world : nullptr;
    if (current != nullptr && current->alive() && current->world() == run_world) return *current;
    return global2_create();
}

eng::Real delta_current = 1;
eng::Real delta_hud_current = 1;

}  // namespace vm
