#include "game/widgets/popup.h"

#include "engine/world/object_type.h"

namespace vm {

void o_ui_popup_define_type() {
    eng::define_type<o_ui_popup>("o_ui_popup");
}

void o_ui_popup::on_user(int /*n*/) {}

}  // namespace vm
