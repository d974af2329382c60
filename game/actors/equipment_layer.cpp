#include "game/actors/equipment_layer.h"

#include "engine/world/object_type.h"

namespace vm {

void layer_parent_obj_define_type() {
    eng::define_type<layer_parent_obj>("layer_parent_obj");
    eng::define_type<e_layer_b_obj, layer_parent_obj>("e_layer_b_obj");
    eng::define_type<e_layer_f_obj, layer_parent_obj>("e_layer_f_obj");
}

}  // namespace vm
