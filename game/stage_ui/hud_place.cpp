/*
 * Shared drawing helpers turn room positions into GUI positions through the current view, and
 * gauge lengths in pixels into sprite scales.
 */
#include "game/stage_ui/hud_place.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

GuiPoint hud_project(eng::Real x, eng::Real y) {
    const eng::View& v = eng::rt().rooms.view();
    const global2& g = g2();
    return {(x - v.x) * g.x_view_scale_ratio, (y - v.y) * g.y_view_scale_ratio};
}

void hud_strip(eng::Gfx& g, int sprite, int frame, eng::Real x, eng::Real y, eng::Real length,
               eng::Real yscale, eng::Colour c, eng::Real alpha) {
    const eng::SpriteInfo* art = eng::rt().assets.sprite(sprite);
    // The width divides the length below: art 50 wide drawn 100 long gets scale 2.
    if (art == nullptr || art->width <= 0) return;
    g.draw_sprite_ext(sprite, frame, x, y, length / art->width, yscale, 0, c, alpha);
}

}  // namespace vm
