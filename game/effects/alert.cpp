/*
 * Defines the eff_alert type in the engine under that name.
 */
#include "game/effects/alert.h"

#include "engine/world/object_type.h"

namespace vm {

void eff_alert_define_type() {
    eng::define_type<eff_alert>("eff_alert");
}

}  // namespace vm
