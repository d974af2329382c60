/*
 * Draws text labels, either afresh on each draw or from a cached image. The cached label compares
 * caption with caption_past when drawn; a difference arms alarm 0, whose render puts the text into
 * an off-screen target for later draws to copy. Nothing else here arms it, so a new font or colour
 * alone leaves the old image in place. The label owns its target and frees it on destroy, at room
 * end and before each new render.
 */
#include "game/widgets/label.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "game/core/global2.h"
#include "game/widgets/widget_draw.h"

namespace vm {

o_ui_label::o_ui_label() {
    image_speed = 0;
}

// Overwrites the text and its style, so a creator's own settings have to come after this init.
void o_ui_label::label_init() {
    caption.clear();
    caption_x = 0;
    caption_y = 0;
    caption_scale = 1;
    caption_color = eng::kWhite;
    caption_font = g2().FONT_12;
    caption_halign = 1;
    caption_valign = 1;
    __enabled = 0;
    image_speed = 0;
}

void o_ui_label::label_draw() {
    eng::Gfx& g = zui_gfx();
    g.set_font(caption_font);
    g.set_halign(zui_halign(caption_halign));
    g.set_valign(zui_valign(caption_valign));
    g.set_colour(caption_color);
    eng::TextOpts o;
    o.xscale = caption_scale;
    o.yscale = caption_scale;
    g.draw_text_ext(eng::round_nearest(caption_x), eng::round_nearest(caption_y), caption, o);
    g.set_colour(eng::kWhite);
}

// --- cached label --------------------------------------------------------------

void o_ui_label_surface::surface_init() {
    label_init();
    scroll_x = 0;
    scroll_y = 0;
    caption_surface = -1;
    caption_past.clear();
}

void o_ui_label_surface::surface_draw() {
    eng::Gfx& g = zui_gfx();
    if (caption != caption_past) {
        // An alarm already running is left alone, or each redraw would restart it. The label draws
        // nothing until the new image is ready.
        if (alarm[0] <= 0) alarm[0] = 1;
        return;
    }
    if (g.target_exists(caption_surface))
        g.draw_target(caption_surface, caption_x + caption_surface_x,
                      caption_y + caption_surface_y);
}

void o_ui_label_surface::render() {
    eng::Gfx& g = zui_gfx();
    caption_past = caption;
    const eng::TextSize size = zui_measure(caption_font, caption, caption_scale);
    free_target();
    const int w = static_cast<int>(std::ceil(size.w));
    const int h = static_cast<int>(std::ceil(size.h));
    // Sizes round up so that no part of a pixel is cut off (30.2 gives 31), and an empty caption
    // still gets a 1 x 1 target.
    caption_surface = g.target_create(w > 0 ? w : 1, h > 0 ? h : 1);
    if (!g.set_target(caption_surface)) return;
    g.push_transform();
    g.set_transform(eng::Mat4::identity());
    g.clear(eng::kBlack, 0);
    g.set_font(caption_font);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    g.set_colour(caption_color);
    g.set_alpha(1);
    eng::TextOpts o;
    o.xscale = caption_scale;
    o.yscale = caption_scale;
    g.draw_text_ext(scroll_x, scroll_y, caption, o);
    g.set_colour(eng::kWhite);
    g.pop_transform();
    g.reset_target();
    // Turns an alignment code into a shift of the image: for an extent of 30, code 0 gives 0, 1
    // gives -15 and 2 gives -30.
    auto offset = [](int code, eng::Real extent) {
        return code <= 0 ? 0.0 : code == 1 ? -eng::round_nearest(extent / 2) : -extent;
    };
    caption_surface_x = offset(caption_halign, size.w);
    caption_surface_y = offset(caption_valign, size.h);
}

void o_ui_label_surface::free_target() {
    if (caption_surface >= 0) zui_gfx().target_free(caption_surface);
    // The reset to -1 keeps a destroy after a room end from freeing the same target twice.
    caption_surface = -1;
}

void o_ui_label_surface::on_destroy() {
    free_target();
}

void o_ui_label_surface::on_room_end() {
    free_target();
}

}  // namespace vm
