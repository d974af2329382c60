/*
 * Makes ripples and draws them into the shared flex target during the step, so that the distortion
 * pass finds them there when the GUI is drawn. A drawn ripple raises global2.screen_flex, which
 * tells the pass to clear the target after use. Following another instance happens in the end
 * step, so the new place shows in the next step's drawing.
 */
#include "game/effects/ripple.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"

namespace vm {

namespace {

constexpr eng::Real kFadeFromScale = 0.75;
constexpr eng::Real kGoneBelow = 0.05;

}  // namespace

eff_ripple::eff_ripple() {
    image_xscale = 0;
    image_yscale = 0;
    image_speed = 0;
    sprite_index = effect_sprite("eff_ripple_spr");
}

void eff_ripple::on_step() {
    // With target 2 and divisor 10 the scale runs 0.2, 0.38, 0.54, 0.69, 0.82, so fading starts on
    // the fifth frame. The divisors must not be zero, and the horizontal target must exceed 0.75
    // for the fade to begin.
    image_xscale += (wave_xscale - image_xscale) / wave_xspeed;
    image_yscale += (wave_yscale - image_yscale) / wave_yspeed;
    if (image_xscale > kFadeFromScale) image_alpha -= image_alpha / wave_aspeed;
    if (image_alpha < kGoneBelow) instance_destroy();

    eng::Runtime& r = eng::rt();
    global2& g = g2();
    if (!r.gfx.set_target(g.flexsurface)) return;
    const eng::View& v = r.rooms.view();
    // The target matches the view, not the room, so the view's corner is subtracted first: x 500
    // in a view at 300 with ratio 2 lands at 400.
    r.gfx.draw_sprite_ext(sprite_index, 0, (x - v.x) * g.x_view_scale_ratio,
                          (y - v.y) * g.y_view_scale_ratio, image_xscale, image_yscale, 0,
                          eng::kWhite, image_alpha);
    r.gfx.reset_target();
    g.screen_flex = 1;
}

void eff_ripple::on_end_step() {
    effect_follow(*this, follow_check, x_offset, y_offset);
}

void eff_ripple::on_destroy() {
    // Another ripple that is still alive raises the flag again when it next draws.
    g2().screen_flex = 0;
}

void re_effect_ripple_call(eng::InstId creator, int wave_type, eng::Real x, eng::Real y,
                           eng::Real xscale, eng::Real yscale, eng::Real xspeed, eng::Real yspeed,
                           eng::Real aspeed, eng::InstId follow) {
    if (!eng::has_rt() || g2().ripple_effect_check == 0) return;
    auto* ripple = eng::rt().world.create<eff_ripple>(x, y);
    ripple->creater_id = creator;
    ripple->wave_type = wave_type;
    ripple->wave_xscale = xscale;
    ripple->wave_yscale = yscale;
    ripple->wave_xspeed = xspeed;
    ripple->wave_yspeed = yspeed;
    ripple->wave_aspeed = aspeed;
    const FollowLink link = follow_link(follow, x, y);
    ripple->follow_check = link.id;
    ripple->x_offset = link.x_offset;
    ripple->y_offset = link.y_offset;
}

}  // namespace vm
