/*
 * Keeps one counter for a chain of hits and shows it sliding in, holding and squashing flat. Each
 * hit goes through re_hud_combo_create, which finds or makes the counter, adds to it and restarts
 * the display of one already there. The restart leaves the count alone; the chain ends when the
 * step destroys the counter, and the next hit begins a new one at 0.
 */
#include "game/stage_ui/hud_combo.h"

#include <algorithm>

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_place.h"

namespace vm {

namespace {

constexpr eng::Real kComboHoldTicks = 90;
// From the right edge of the display to the counter's rest place.
constexpr eng::Real kComboRightInset = 120;
constexpr int kAirborneRibbon = 0;
constexpr eng::Real kSlideLength = 60;
// Progress per tick, so the slide takes 10. The remaining distance goes with the square: 60 pixels
// at the start, 15 at half progress, 0 at the end.
constexpr eng::Real kSlideStep = 0.1;
constexpr eng::Real kFadeInStep = 0.1;
// The height is used up in about 5 ticks while the width grows to about 1.5.
constexpr eng::Real kSquashHeight = 0.2;
constexpr eng::Real kSquashWidth = 0.1;
constexpr eng::Real kRibbonAbove = 25;
constexpr eng::Real kCountLeftOf = 80;

}  // namespace

void sys_hud_num_combo::on_create() {
    const eng::Assets& art = eng::rt().assets;
    image_sprite_ = art.find_sprite("i_info_combo_spr");
    ribbon_sprite_ = art.find_sprite("i_info_combo_m_spr");
    restart();
}

void sys_hud_num_combo::restart() {
    // A hit during the squash brings the counter back to full size.
    image_xscale = image_yscale = 1;
    image_alpha = 0;
    time[0] = kComboHoldTicks;
    // Read again at every restart, so a changed display width takes effect with the next hit.
    dx = g2().device_w - kComboRightInset;
    dy = 96;
    orig_x = dx;
    x_move = -60;
    opening = 1;
    animate = 0;
    msg[0] = -1;
}

void sys_hud_num_combo::on_step() {
    const eng::Real d = delta_hud_current;
    if (opening == 1) animate = std::min(animate + kSlideStep * d, eng::Real{1});
    // Fast at first, settling at its rest place.
    dx = orig_x + kSlideLength * (1 - animate) * (1 - animate);
    if (time[0] > 0) {
        image_alpha += kFadeInStep * d;
    } else {
        image_yscale -= kSquashHeight * d;
        image_xscale += kSquashWidth * d;
        if (image_yscale < 0) {
            instance_destroy();
            return;
        }
    }
    if (time[0] > 0) time[0] -= d;
}

void sys_hud_num_combo::on_draw_gui(eng::Gfx& g) {
    // Only 0 hides the counter; the gauges and controls need 2, so it can show without them.
    if (g2().interface_view == 0) return;
    const eng::Real alpha = hud_alpha(image_alpha);
    g.draw_sprite_ext(image_sprite_, 0, dx, dy, image_xscale, image_yscale, 0, eng::kWhite, alpha);
    if (msg[0] != -1)
        g.draw_sprite_ext(ribbon_sprite_, msg[0], dx, dy - kRibbonAbove, image_xscale, image_yscale,
                          0, eng::kWhite, alpha);
    g.set_font(g2().combo_number_fnt);
    g.set_halign(eng::HAlign::right);
    g.set_valign(eng::VAlign::middle);
    g.set_colour(eng::kWhite);
    eng::TextOpts o;
    o.xscale = image_xscale;
    o.yscale = image_yscale;
    o.alpha = alpha;
    // Right-aligned, so a longer count grows to the left, away from the label.
    g.draw_text_ext(dx - kCountLeftOf, dy, eng::str::from_real(value), o);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

void re_hud_combo_create(int kind, eng::Real add) {
    if (!eng::has_rt()) return;
    eng::World& w = eng::rt().world;
    auto* combo = w.first<sys_hud_num_combo>();
    // Remembered before creation: a new counter has already run its restart and needs no second
    // one.
    const bool showing = combo != nullptr;
    if (!showing) combo = w.create<sys_hud_num_combo>(0, 0);
    combo->value += add;
    if (showing) combo->event_user(0);
    // Must follow the restart, which clears the ribbon.
    if (kind == 0) combo->msg[0] = kAirborneRibbon;
    global2& g = g2();
    if (g.record != 1) return;
    g.stage_score[2][0] += 1;
    // With single hits the first leaves the best combo as it was and the second raises it to at
    // least 2.
    if (showing) g.stage_score[2][2] = std::max(g.stage_score[2][2], combo->value);
}

}  // namespace vm
