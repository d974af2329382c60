#include "game/stage_ui/hud_arrow_guide.h"

#include "engine/runtime/runtime.h"

namespace vm {

namespace {

constexpr eng::Real kFromRightEdge = 125;

}  // namespace

void sys_hud_arrow_guide::on_create() {
    const eng::View& v = eng::rt().rooms.view();
    arrow_x = v.port_w - kFromRightEdge;
    arrow_y = v.port_h / 2.0;
}

}  // namespace vm
