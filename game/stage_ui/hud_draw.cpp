#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

// So far the HUD shows only its pause button, and only while it is shown;
// the gauges and the controls' looks come with the rest of the HUD.
void sys_interface::on_draw_gui(eng::Gfx& /*g*/) {
    ZuiWidget* pause = zui_get(button_pause);
    if (pause == nullptr) return;
    pause->__visible = g2().interface_view == 2 ? 1 : 0;
}

}  // namespace vm
