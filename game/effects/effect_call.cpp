#include "game/effects/effect_call.h"

namespace vm {

void re_effect_call(const eng::Instance* /*source*/, int /*effect*/, eng::Real /*power*/,
                    eng::Real /*x1*/, eng::Real /*x2*/, eng::Real /*y1*/, eng::Real /*y2*/) {}

}  // namespace vm
