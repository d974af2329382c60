#include "game/actors/armour_aura.h"

#include "engine/world/object_type.h"

namespace vm {

void eff_armor_grade_define_type() {
    eng::define_type<eff_armor_grade>("eff_armor_grade");
}

}  // namespace vm
