#include "game/stage_ui/level_up_burst.h"

#include "engine/world/object_type.h"

namespace vm {

void eff_lvup_define_type() {
    eng::define_type<eff_lvup>("eff_lvup");
}

}  // namespace vm
