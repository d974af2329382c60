#include "game/stage_ui/hud_place.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

GuiPoint hud_project(eng::Real x, eng::Real y) {
    const eng::View& v = eng::rt().rooms.view();
    const global2& g = g2();
    return {(x - v.x) * g.x_view_scale_ratio, (y - v.y) * g.y_view_scale_ratio};
}

}  // namespace vm
