/*
 * Sizes a black rectangle to the view on init and paints it at image_alpha, which starts at 0, so
 * the overlay stays invisible until its owner raises that value.
 */
#include "game/widgets/black.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/widgets/widget_draw.h"

namespace vm {

o_ui_black::o_ui_black() {
    image_speed = 0;
}

void o_ui_black::black_init() {
    const eng::View& v = eng::rt().rooms.view();
    __width = v.w;
    __height = v.h;
    __anchorx = 0;
    __anchory = 0;
    image_alpha = 0;
    image_speed = 0;
}

void o_ui_black::black_draw() {
    eng::Gfx& g = zui_gfx();
    g.push_transform();
    // Identity drops the widget's own place and scale, so the rectangle starts at the layer's
    // corner.
    g.set_transform(eng::Mat4::identity());
    g.set_colour(eng::kBlack);
    g.set_alpha(image_alpha);
    g.draw_rectangle(0, 0, __width, __height, false);
    g.set_alpha(1);
    g.set_colour(eng::kWhite);
    g.pop_transform();
}

void o_ui_black::close() {
    zui_destroy(*this);
}

}  // namespace vm
