#pragma once

#include "engine/core/types.h"

namespace eng {
class Instance;
}

namespace vm {

// Effect ids the actors request.
inline constexpr int kEffectHpRecovery = 1000;
inline constexpr int kEffectSpRecovery = 1001;

// Bursts the particle recipe of an effect id over the area x1..x2, y1..y2,
// its counts scaled by power; an id without a recipe does nothing. The
// recipes come with the battle effects; until then no id has one.
void re_effect_call(const eng::Instance* source, int effect, eng::Real power, eng::Real x1,
                    eng::Real x2, eng::Real y1, eng::Real y2);

}  // namespace vm
