/*
 * Places the arrow once, counts its time down on the HUD clock, then fades it out and destroys it.
 * Step and draw leave through the same test, so time spent hidden costs the arrow nothing. Both
 * the bob and the pulse are computed from the one phase that the step advances.
 */
#include "game/stage_ui/hud_arrow_guide.h"

#include <cmath>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_exits.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Real kFromRightEdge = 125;
constexpr eng::Real kPhaseStep = 0.2;
constexpr eng::Real kFadeStep = 0.1;
constexpr eng::Real kBobHeight = 25;
constexpr eng::Colour kGradientBottom = 13421772;
constexpr eng::Colour kTextShadow = 3355443;

// The same state in which the stage interface draws its gauges and controls.
bool controls_shown() {
    return g2().interface_view == 2;
}

}  // namespace

void sys_hud_arrow_guide::on_create() {
    const eng::View& v = eng::rt().rooms.view();
    arrow_x = v.port_w - kFromRightEdge;
    arrow_y = v.port_h / 2.0;
    pointer_sprite_ = eng::rt().assets.find_sprite("s_ingame_guide_arrow");
}

void sys_hud_arrow_guide::on_step() {
    if (!controls_shown()) return;
    const eng::Real d = delta_hud_current;
    phase += kPhaseStep * d;
    // Tested before the countdown below, so the step that uses up the time does not fade yet;
    // fading starts with the next one.
    if (time <= 0) {
        image_alpha -= kFadeStep * d;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    }
    if (time > 0) time -= d;
}

void sys_hud_arrow_guide::on_draw_gui(eng::Gfx& g) {
    if (!controls_shown()) return;
    const eng::Real bob = std::abs(std::cos(0.35 * phase)) * kBobHeight;
    // Equals the square of cos(0.35 * phase), so it keeps pace with the bob: full brightness at 25
    // pixels to the right, nothing at the rest place, about every 45 ticks.
    const eng::Real pulse = 0.5 + 0.5 * std::cos(0.7 * phase);
    const eng::Real alpha = pulse * image_alpha;
    g.draw_sprite_ext(kGoldLightSprite, 0, arrow_x - 50 + bob, arrow_y, 3, 3, 0, eng::kBlack,
                      0.5 * alpha);
    // Turned a quarter and flipped, it points at the right edge.
    g.draw_sprite_ext(pointer_sprite_, 0, arrow_x + bob, arrow_y - 25, 1.3, -1.3, 90, eng::kWhite,
                      alpha);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = o.yscale = 1.8;
    o.alpha = alpha;
    const eng::Real text_x = arrow_x - 40 + bob;
    // The plain colour serves the shadow, drawn first and 2 pixels lower; the second text takes
    // its gradient from the corner colours.
    g.set_colour(kTextShadow);
    g.draw_text_ext(text_x, arrow_y + 27, "GO!!", o);
    o.corners = true;
    o.corner = {eng::kWhite, eng::kWhite, kGradientBottom, kGradientBottom};
    g.draw_text_ext(text_x, arrow_y + 25, "GO!!", o);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
