/*
 * Turns presses of pointer 0 into callbacks and draws the buttons that take them. On each step a
 * button records in pressed that a press began over it, and a release over it then calls fire,
 * which hands the button's id and cbargument to cbfunction. The panel button changes only the
 * look; the auto-repeat button replaces the step and fires through its user event 5. A button
 * without a callback still clicks and darkens.
 */
#include "game/widgets/button.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/widgets/panel.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// Device 0: touch point 0 merged with the left mouse button.
bool pointer_went_down() {
    return eng::rt().input.touch_pressed(0);
}
bool pointer_went_up() {
    return eng::rt().input.touch_released(0);
}
bool pointer_held() {
    return eng::rt().input.touch_held(0);
}

}  // namespace

// --- sprite button ---------------------------------------------------------------

void o_zui_button::fire() {
    if (cbfunction != nullptr) cbfunction(id(), cbargument);
}

void o_zui_button::restart_sound() const {
    re_sound_control(this, csound, 0, 0);
    re_sound_control(this, csound, 0, 1);
}

void o_zui_button::on_step() {
    // Disabling or hiding a button during a press drops that press, so a release after it comes
    // back fires nothing.
    if (!zui_on(__enabled) || !zui_on(__visible)) {
        pressed = 0;
        return;
    }
    if (pointer_went_down() && zui_on(__hover)) {
        pressed = 1;
        restart_sound();
    }
    if (pointer_went_up()) {
        // pressed is read before it is cleared, and fire comes last, so nothing here touches the
        // button after its callback has run.
        const bool fires = zui_on(pressed) && zui_on(__hover);
        pressed = 0;
        if (fires) fire();
    }
}

void o_zui_button::button_draw() {
    eng::Gfx& g = zui_gfx();
    const eng::Real w = __width;
    const eng::Real h = __height;
    g.set_font(g2().FONT_12);
    const eng::Colour colour =
        zui_on(pressed) ? zui_darken(image_blend, kPressedDarken) : image_blend;
    if (sprite >= 0)
        g.draw_sprite_ext(sprite, image_index, w / 2, h / 2, sprite_xscale, sprite_yscale,
                          image_angle, colour, 1);
    const eng::Colour text =
        zui_on(pressed) ? zui_darken(caption_color, kPressedDarken) : caption_color;
    // The overlay takes the caption's colour and image_alpha, whereas the button image itself is
    // drawn at alpha 1.
    auto draw_over = [&] {
        g.draw_sprite_ext(oversprite, image_index, w / 2, h / 2, image_xscale, image_yscale,
                          image_angle, text, image_alpha);
    };
    if (overinvert == 1 && oversprite >= 0) draw_over();
    g.set_colour(text);
    g.set_halign(zui_halign(caption_halign));
    g.set_valign(zui_valign(caption_valign));
    eng::TextOpts o;
    o.xscale = caption_scale;
    o.yscale = caption_scale;
    g.draw_text_ext(w / 2 + caption_x, h / 2 + caption_y, caption, o);
    g.set_colour(eng::kWhite);
    // An overinvert other than 0 or 1 draws no overlay.
    if (overinvert == 0 && oversprite >= 0) draw_over();
}

void zui_button_set_callback(o_zui_button& button, ZuiCallback callback, std::int64_t value) {
    button.cbfunction = callback;
    button.cbargument = value;
}

// --- panel button --------------------------------------------------------------

o_ui_button::o_ui_button() {
    sprite = kSpritePanelDefault;
}

void o_ui_button::on_create() {
    caption_font = g2().FONT_12;
}

void o_ui_button::panel_draw() {
    eng::Gfx& g = zui_gfx();
    const eng::Real w = __width;
    const eng::Real h = __height;
    g.set_font(caption_font);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::middle);
    if (sprite > -1) {
        g.set_colour(zui_on(pressed) ? zui_darken(image_blend, kPressedDarken) : image_blend);
        g.set_alpha(1);
        x_ui_draw_panel(sprite, highlight == 1 ? 1 : 0, 0, 0, w, h);
    }
    const eng::Colour text =
        zui_on(pressed) ? zui_darken(caption_color, kPressedDarken) : caption_color;
    // A disabled button fades its text and icon to half; the panel behind them stays opaque.
    const eng::Real alpha = zui_on(__enabled) ? 1 : 0.5;
    g.set_colour(text);
    g.set_alpha(alpha);
    eng::TextOpts o;
    o.xscale = caption_scale;
    o.yscale = caption_scale;
    const eng::Real tw = caption_title.empty() ? 0 : g.measure_text(caption_title, o).w;
    const eng::Real hw = header == -1 ? 0 : zui_sprite_width(header) * caption_scale;
    const eng::Real cw = caption.empty() ? 0 : g.measure_text(caption, o).w;
    // The parts are centred as one block: w = 200, tw = 40, hw = 20, cw = 60 and no caption_x
    // start the row at (200 - 120) / 2 = 40, put the icon at 90 and start the caption at 100.
    const eng::Real row_x = (w - tw - hw - cw) / 2 + caption_x;
    const eng::Real row_y = h / 2 + caption_y;
    if (tw > 0) g.draw_text_ext(row_x, row_y, caption_title, o);
    if (hw > 0)
        g.draw_sprite_ext(header, image_index, row_x + tw + hw / 2, row_y, caption_scale,
                          caption_scale, 0, text, alpha);
    if (cw > 0) g.draw_text_ext(row_x + tw + hw, row_y, caption, o);
    g.set_alpha(1);
    g.set_colour(eng::kWhite);
}

// --- auto-repeat button --------------------------------------------------------

o_zui_button_turbo::o_zui_button_turbo() {
    image_speed = 0;
}

void o_zui_button_turbo::on_step() {
    if (!zui_on(__enabled) || !zui_on(__visible)) {
        pressed = 0;
        turboing = 0;
        return;
    }
    const eng::Real d = delta_hud_current;
    if (pointer_went_down() && zui_on(__hover)) {
        turboing = 0;
        turbo_speed = 0;
        pressed = 1;
        restart_sound();
        turbo_delay = 18;
    }
    if (pointer_held() && zui_on(pressed)) {
        // The delay also runs while the held pointer is off the button, so coming back after it
        // ran out fires at once.
        turbo_delay -= d;
        if (zui_on(__hover) && turbo_delay <= 0) {
            turboing = 1;
            // turbo_speed grows once per repeat, not per step: with d = 1 the wait after the first
            // repeat is 9 - 1 = 8 ticks, after the fourth 9 - 2 = 7, and from the 64th on it stays
            // at 1.
            turbo_speed += d;
            turbo_delay = std::clamp(9 - std::sqrt(turbo_speed), 1.0, 8.0);
            restart_sound();
            event_user(5);
        }
    }
    if (pointer_went_up()) {
        // A hold that has already repeated must not fire once more on its release.
        const bool fires = zui_on(pressed) && zui_on(__hover) && turboing == 0;
        pressed = 0;
        if (fires) event_user(5);
    }
}

}  // namespace vm
