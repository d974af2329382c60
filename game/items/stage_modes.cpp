/*
 * Finds the defence and survival controllers by type name, and either tests for a live one or sets
 * a timer field on each instance.
 */
#include "game/items/stage_modes.h"

#include <array>

#include "engine/runtime/runtime.h"
#include "game/actors/stage_links.h"

namespace vm {

namespace {

const StageType kModeDefence{"sys_mode_defence"};
const StageType kModeSurvival{"sys_mode_survival"};
const std::array<const StageType*, 2> kModes = {&kModeDefence, &kModeSurvival};

}  // namespace

bool challenge_mode_running() {
    const eng::World& world = eng::rt().world;
    for (const StageType* mode : kModes) {
        const eng::TypeId t = mode->id();
        // The kNoType test comes first, so the world is not asked to count a type that has no id.
        if (t != eng::kNoType && world.count(t) > 0) return true;
    }
    return false;
}

void challenge_modes_recount() {
    eng::World& world = eng::rt().world;
    for (const StageType* mode : kModes) {
        const eng::TypeId t = mode->id();
        if (t == eng::kNoType) continue;
        world.for_each(t, [](eng::Instance& m) { stage_field_set(m, "time[11]", 1); });
    }
}

}  // namespace vm
