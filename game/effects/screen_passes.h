#pragma once

#include "engine/world/instance.h"

namespace vm {

// The screen filter over every stage (border vignette, dot pattern, the
// room's ambience); its drawing comes with the screen passes.
class sys_screenfilter final : public eng::Instance {};

// The distortion pass, made only while global2.ripple_effect_check is 1.
class sys_postprocess final : public eng::Instance {};

}  // namespace vm
