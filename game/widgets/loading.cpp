/*
 * Turns a sprite by a fixed step per frame and draws it with or without a text. The init fills in
 * a localized caption, so a creator that wants the bare spinner clears it afterwards.
 */
#include "game/widgets/loading.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/text/languages.h"
#include "game/widgets/widget_draw.h"

namespace vm {

void o_ui_loading::on_step() {
    // Per frame, on neither clock: it must turn while the game waits.
    angle += 6;
}

void o_ui_loading::loading_init() {
    angle = 0;
    caption = loc().LANG_POPUP_DEC[41];
}

void o_ui_loading::loading_draw() {
    eng::Gfx& g = zui_gfx();
    const int spinner = eng::rt().assets.find_sprite("s_ui_loading");
    if (caption.empty()) {
        g.draw_sprite_ext(spinner, image_index, 0, 0, 0.75, 0.75, angle, eng::kWhite, 1);
        return;
    }
    g.set_font(g2().FONT_12);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::top);
    // The 40 is the spinner's room above the text: a text 20 high gives h = 60, so the text starts
    // at y = 10 and the spinner is drawn at y = -11.
    const eng::Real h = g.string_height(caption) + 40;
    eng::TextOpts o;
    o.xscale = 0.9;
    o.yscale = 0.9;
    g.draw_text_ext(0, -h / 2 + 40, caption, o);
    g.draw_sprite_ext(spinner, image_index, 0, -h / 2 + 19, 0.75, 0.75, angle, eng::kWhite, 1);
}

}  // namespace vm
