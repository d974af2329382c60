/*
 * Floating numbers are set up by re_hud_number_create and then move, shrink and fade entirely in
 * on_step. The two flows share that step code and differ in their starting speeds, gravity and
 * friction: flow 0 stands still until its hold runs out and is then given a rising speed, while
 * flow 1 is launched at creation. Drawing only projects the position and applies the current
 * scale, alpha and flash.
 */
#include "game/stage_ui/hud_number.h"

#include <cmath>

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/draw_shaders.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_place.h"

namespace vm {

namespace {

constexpr eng::Real kSettledScale = 0.8;
// Repeated steps of 0.05 land a hair off 0.8; no extra step for that.
constexpr eng::Real kScaleSlack = 1e-9;
constexpr eng::Real kSettleStep = 0.05;
constexpr eng::Real kArcShrink = 0.025;
constexpr eng::Real kDepthCreep = 0.1;
constexpr eng::Real kRiseSpeed = -6;
constexpr eng::Real kRiseFriction = 0.3;

int number_font(int style) {
    const global2& g = g2();
    switch (style) {
        case kNumberHeal:
            return g.heal_number_fnt;
        case kNumberSpHeal:
            return g.mpheal_number_fnt;
        case kNumberDamageTaken:
            return g.damage_number_fnt;
        case kNumberSkill:
            return g.skill_number_fnt;
        default:
            return g.normal_number_fnt;
    }
}

// A speed slowed by `by` toward 0, and stopped once it is no faster than that.
eng::Real slowed(eng::Real speed, eng::Real by) {
    // Stopping here keeps friction from reversing the motion: 0.2 slowed by 0.3 gives 0, not a
    // step back the other way.
    if (std::abs(speed) <= by) return 0;
    return speed > 0 ? speed - by : speed + by;
}

}  // namespace

void sys_hud_num::on_step() {
    const eng::Real d = delta_hud_current;
    if (time[0] <= 0) {
        image_alpha -= image_alpha_time * d;
        if (flow_type == 1) {
            image_xscale -= kArcShrink * d;
            image_yscale -= kArcShrink * d;
        }
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    }
    // At size 1 the scale falls from 1.5 to 0.8 in 14 ticks. A number that starts at or below 0.8
    // keeps its scale here.
    if (image_xscale > kSettledScale + kScaleSlack) {
        image_xscale -= kSettleStep * d;
        image_yscale -= kSettleStep * d;
    }
    // So that an older number is drawn behind the newer ones.
    depth += kDepthCreep;
    if (sspeed != 0) x += sspeed * d;
    sspeed = slowed(sspeed, sspeed_friction * d);
    // Gravity is added once a frame, but the move is scaled by the HUD clock. At one tick a frame,
    // flow 1 goes from -8 to -7.6 before its first move and climbs 76 px in 19 moves, peaking as
    // the 20-tick hold ends.
    v_speed += v_gravity;
    y += v_speed * d;
    v_speed = slowed(v_speed, v_friction * d);
    if (time[0] > 0) {
        time[0] -= d;
        // The outer test lets this happen once, as the hold crosses zero. The rise starts on the
        // next step; at one tick a frame it covers 63 px in 20 moves, about as long as the default
        // fade of 0.05 takes.
        if (time[0] <= 0 && flow_type == 0) {
            v_speed = kRiseSpeed;
            v_friction = kRiseFriction;
        }
    }
    if (time[1] > 0) time[1] -= d;
}

void sys_hud_num::on_draw_gui(eng::Gfx& g) {
    const GuiPoint p = hud_project(x, y);
    const bool white = time[1] > 0.5;
    if (white) white_shader(g);
    g.set_font(font);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    g.set_colour(eng::kWhite);
    eng::TextOpts o;
    o.xscale = image_xscale * image_scale_facter;
    o.yscale = image_yscale * image_scale_facter;
    o.alpha = hud_alpha(image_alpha);
    g.draw_text_ext(p.x, p.y, value, o);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    if (white) plain_shader(g);
}

void re_hud_number_create(eng::Real x, eng::Real y, int style, int flow, eng::Real scale_factor,
                          eng::Real size, eng::Real value) {
    if (!eng::has_rt() || g2().interface_view == 0) return;
    auto* n = eng::rt().world.create<sys_hud_num>(x, y);
    n->value = eng::str::from_real(value);
    n->font = number_font(style);
    n->flow_type = flow;
    n->image_scale_facter = scale_factor;
    // The scale factor is kept apart and multiplied in at drawing, so the settling to 0.8 ignores
    // it: size 1 with factor 0.5 shows from 0.75 down to 0.4.
    n->image_xscale = n->image_yscale = 1.5 * size;
    if (flow == 1) {
        n->image_alpha_time = 0.1;
        // Whole speeds from -2 to 2 spread numbers from one spot; 0 goes straight up.
        n->sspeed = static_cast<eng::Real>(eng::game_rng().irandom_range(-2, 2));
        n->sspeed_friction = 0.05;
        n->v_speed = -8;
        n->v_gravity = 0.4;
    }
}

}  // namespace vm
