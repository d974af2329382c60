#include "game/actors/armour_aura.h"

namespace vm {

void eff_armor_grade::on_user(int /*n*/) {}

}  // namespace vm
