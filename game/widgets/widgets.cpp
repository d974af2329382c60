/*
 * Defines the widget toolkit's object types by calling the define function of each widget group in
 * turn, from the root type to the tooltip, which is not itself a widget.
 */
#include "game/widgets/widgets.h"

#include "game/widgets/black.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/loading.h"
#include "game/widgets/popup.h"
#include "game/widgets/sprite.h"
#include "game/widgets/tooltip.h"
#include "game/widgets/zui_main.h"

namespace vm {

void widgets_define_types() {
    o_zui_main_define_type();
    button_define_types();
    label_define_types();
    sprite_define_types();
    o_ui_loading_define_type();
    o_ui_black_define_type();
    o_ui_popup_define_type();
    sys_ui_tooltip_define_type();
}

}  // namespace vm
