/*
 * Moves a rune through one 360 degree phase and derives its angle, opacity, colour and depth from
 * that phase in each step. The end step then places it at its followed instance, and whichever
 * draw event matches draw_gui paints it through the tilted transform.
 */
#include "game/effects/trail_rune.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/utilities.h"
#include "game/effects/effect_common.h"
#include "game/effects/sprite_draw.h"

namespace vm {

namespace {

constexpr eng::Real kOrbit = 360;

}  // namespace

eff_trail_rune::eff_trail_rune() {
    image_xscale = -1.1;
    image_yscale = 1.1;
    image_speed = 0;
    if (eng::has_rt()) sprite_index = eng::rt().assets.find_sprite("eff_trail_rune_spr");
}

void eff_trail_rune::on_create() {
    auto& rng = effect_rng();
    const int frames = eng::has_rt() ? eng::rt().assets.sprite_frames(sprite_index) : 0;
    // The modulo keeps the frame in range even if the draw returns its upper bound: with 4 frames,
    // a 4 becomes 0.
    if (frames > 0) image_index = static_cast<eng::Real>(rng.irandom(frames) % frames);
    trail_x = static_cast<eng::Real>(rng.irandom_range(-70, 70));
    trail_y = static_cast<eng::Real>(rng.irandom_range(-50, 50));
}

void eff_trail_rune::on_step() {
    effect_phase(*this, effect_power, effect_speed, kOrbit);
    image_angle = effect_power;
    // Half the phase makes one rise and fall last the whole orbit, with the peak at 180, where the
    // argument is 90.
    image_alpha = curve_s(effect_per2, effect_power / 2);
    image_blend = merge_color(image_blend_s, image_blend_m, image_alpha);
    // The far half of the orbit passes behind the reference.
    const bool near_side = effect_power > 90 && effect_power < 270;
    // An upside-down rune has its near and far halves swapped; the smaller depth is the one in
    // front.
    const bool in_front = image_yscale < 0 ? !near_side : near_side;
    depth = in_front ? image_depth - 1 : image_depth + 1;
}

void eff_trail_rune::on_end_step() {
    effect_follow(*this, follow_check, x_offset, y_offset);
}

void eff_trail_rune::on_draw(eng::Gfx& g) {
    if (draw_gui == 0) draw_rune(g);
}

void eff_trail_rune::on_draw_gui(eng::Gfx& g) {
    if (draw_gui == 1) draw_rune(g);
}

void eff_trail_rune::draw_rune(eng::Gfx& g) const {
    const eng::Real px = x, py = y;
    g.push_transform();
    g.set_transform(g.transform() * tilted_about(px, py, image_xscale, image_yscale,
                                                 trail_x * angle_check, trail_y, 0));
    g.set_blend(eng::BlendMode::add);
    // Additive copies sum, so two at opacity 0.4 add the light of one at 0.8.
    for (int copy = 0; copy < 2; ++copy)
        g.draw_sprite_ext(sprite_index, image_index, px, py, angle_check, 1,
                          image_angle * angle_check, image_blend, image_alpha * image_alpha_ratio);
    g.set_blend(eng::BlendMode::normal);
    g.pop_transform();
}

}  // namespace vm
