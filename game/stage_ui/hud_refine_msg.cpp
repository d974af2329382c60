/*
 * The word passes through three phases told apart by time and ending: it grows while time is not
 * positive, waits while time counts down, and stretches and fades once ending is 1. Drawing layers
 * a glow, a shadow and the gradient text, all following the same scale and alpha.
 */
#include "game/stage_ui/hud_refine_msg.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_exits.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_num_cost.h"

namespace vm {

namespace {

constexpr eng::Real kFullPhase = 90;
constexpr eng::Real kStretchStep = 0.2;
constexpr eng::Real kFlattenStep = 0.05;
constexpr eng::Real kFadeStep = 0.1;
constexpr eng::Colour kGlow = 1118481;
constexpr eng::Colour kShadow = 3355443;

}  // namespace

sys_hud_refine_msg::sys_hud_refine_msg() {
    depth = kLobbyFeedbackDepth;
    image_xscale = 0;
    image_yscale = 0;
}

void sys_hud_refine_msg::on_step() {
    const eng::Real d = delta_hud_current;
    if (ending == 1) {
        image_xscale += kStretchStep * d;
        image_yscale -= kFlattenStep * d;
        image_alpha -= kFadeStep * d;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    } else if (time <= 0) {
        // The scale follows a sine, fast at first and gentle near full size. It is taken before
        // the phase advances: at 8 degrees a tick, the twelfth tick uses 88 degrees, then 96
        // passes 90 and the wait begins.
        image_xscale = image_yscale = font_size * std::abs(eng::dsin(size_time));
        size_time += size_speed * d;
        if (size_time > kFullPhase) time = wait_time;
    }
    // While the word grows, time is -1 and must skip this block, or ending would be set on the
    // first step.
    if (time > 0) {
        time -= d;
        if (time <= 0) ending = 1;
    }
}

void sys_hud_refine_msg::on_draw_gui(eng::Gfx& g) {
    g.draw_sprite_ext(kGoldLightSprite, 0, x, y, 3 * image_xscale, 0.5 * image_yscale, 0, kGlow,
                      0.5 * image_alpha);
    g.set_font(g2().FONT_16);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = image_xscale;
    o.yscale = image_yscale;
    o.alpha = image_alpha;
    g.set_colour(kShadow);
    g.draw_text_ext(x, y + 2, text_string, o);
    o.corners = true;
    o.corner = {text_blend_0, text_blend_0, text_blend_1, text_blend_1};
    g.draw_text_ext(x, y, text_string, o);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
