/*
 * Draws two short-lived additive effects, a ring outline and an ice puff. Each step lowers
 * image_alpha by a share of the game delta, and the instance destroys itself once that falls below
 * zero. The ring also advances a phase, from which its radius is worked out at drawing time.
 */
#include "game/effects/rings.h"

#include "engine/runtime/runtime.h"
#include "game/core/draw_shaders.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"

namespace vm {

namespace {

constexpr eng::Colour kPurple = 8388736;
constexpr int kGrowing = 1;
constexpr eng::Real kRingPhase = 3;
constexpr eng::Real kRingFade = 0.05;
constexpr eng::Real kPuffFade = 0.1;
constexpr eng::Real kPuffFriction = 0.2;

}  // namespace

dark_circle_eff_obj::dark_circle_eff_obj() {
    image_blend = kPurple;
}

eng::Real dark_circle_eff_obj::radius() const {
    return effect_type == kGrowing ? curve_s(circle_size, effect_power)
                                   : curve_c(circle_size, effect_power);
}

void dark_circle_eff_obj::on_step() {
    // From full opacity, 0.05 a tick lasts about 20 ticks, by which time the phase has reached
    // about 60.
    effect_power += kRingPhase * delta_current;
    image_alpha -= kRingFade * delta_current;
    if (image_alpha < 0) instance_destroy();
}

void dark_circle_eff_obj::on_draw(eng::Gfx& g) {
    const eng::Colour colour = g.colour();
    const eng::Real alpha = g.alpha();
    // The outline is drawn without a shader. Colour and alpha go back to the values saved above,
    // blending to normal.
    g.reset_shader();
    g.set_blend(eng::BlendMode::add);
    g.set_colour(image_blend);
    g.set_alpha(image_alpha);
    g.draw_circle(x, y, radius(), true);
    g.set_colour(colour);
    g.set_alpha(alpha);
    g.set_blend(eng::BlendMode::normal);
    plain_shader(g);
}

eff_icicle_dust_obj::eff_icicle_dust_obj() {
    image_speed = 0;
    image_xscale = 1.25;
    image_yscale = 0.75;
    if (eng::has_rt()) sprite_index = eng::rt().assets.find_sprite("eff_icicle_dust_spr");
}

void eff_icicle_dust_obj::on_create() {
    // Taken from the delta at creation: a delta of 0.5 gives a friction of 0.1.
    friction = kPuffFriction * delta_current;
}

void eff_icicle_dust_obj::on_step() {
    image_alpha -= kPuffFade * delta_current;
    if (image_alpha < 0) instance_destroy();
}

void eff_icicle_dust_obj::on_draw(eng::Gfx& g) {
    g.set_blend(eng::BlendMode::add);
    // Doubled here, so the starting scales 1.25 and 0.75 draw the sprite at 2.5 and 1.5.
    g.draw_sprite_ext(sprite_index, image_index, x, y, 2 * image_xscale, 2 * image_yscale,
                      image_angle, image_blend, image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

}  // namespace vm
