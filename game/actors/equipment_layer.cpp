#include "game/actors/equipment_layer.h"

namespace vm {

void layer_parent_obj::on_user(int /*n*/) {}

}  // namespace vm
