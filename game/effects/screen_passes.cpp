#include "game/effects/screen_passes.h"

#include "engine/world/object_type.h"

namespace vm {

void screen_passes_define_types() {
    eng::define_type<sys_screenfilter>("sys_screenfilter");
    eng::define_type<sys_postprocess>("sys_postprocess");
}

}  // namespace vm
