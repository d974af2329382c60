/*
 * Draws two kinds of additive light. The ray rolls its random limits once at creation; each step
 * then derives angle, opacity, size and colour from a single phase, effect_index, and moves that
 * phase on, and the end step places the ray by what it follows. The column gets its widths and
 * opacity from its scale and is drawn down from the top of the room.
 */
#include "game/effects/light_ray.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/utilities.h"
#include "game/effects/effect_common.h"

namespace vm {

namespace {

constexpr eng::Colour kColumnBlue = 16739072;
constexpr eng::Real kColumnDepth = 1000700;

}  // namespace

eff_light_line::eff_light_line() {
    image_speed = 0;
    image_xscale = 0;
    image_yscale = 0;
    image_alpha = 0;
    sprite_index = effect_sprite("eff_light_line_spr");
}

void eff_light_line::on_create() {
    auto& rng = effect_rng();
    angle_max = rng.random_range(5, 45);
    alpha_max = rng.random_range(0.5, 1);
    // The sense multiplies the base angle too: base 100 with a turn of 20 gives 120 or -120.
    image_rotaion = rng.choose({-1.0, 1.0});
    angle_val = rng.random(360);
    effect_speed = static_cast<eng::Real>(rng.irandom_range(3, 5));
    xscale_max = rng.random_range(0.2, 0.4);
    yscale_max = rng.random_range(0.5, 1.5);
}

void eff_light_line::on_step() {
    const eng::Real p = effect_index;
    image_angle = (curve_s(angle_max, p) + angle_val) * image_rotaion;
    image_alpha = curve_s(alpha_max, 2 * p);
    image_xscale = curve_c(xscale_max, p);
    image_yscale = curve_s(yscale_max, p);
    image_blend = merge_color3(blend_start, blend_mid, blend_end, curve_s(blend_max, p));
    // The phase moves on last, so the values above belong to the phase before this step.
    effect_phase(*this, effect_index, effect_speed);
}

void eff_light_line::on_end_step() {
    effect_follow(*this, follow_id, offset_x, offset_y);
}

void eff_light_line::on_draw(eng::Gfx& g) {
    if (draw_side != 0) draw_ray(g);
}

void eff_light_line::on_draw_gui(eng::Gfx& g) {
    if (draw_gui_side != 0) draw_ray(g);
}

void eff_light_line::draw_ray(eng::Gfx& g) const {
    g.set_blend(eng::BlendMode::add);
    for (int copy = 0; copy < (blend_double != 0 ? 2 : 1); ++copy)
        g.draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle,
                          image_blend, image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

eff_map_stickcircle_b::eff_map_stickcircle_b() {
    image_speed = 0;
    image_blend = kColumnBlue;
    sprite_index = effect_sprite("eff_act3_light_b_spr");
}

void eff_map_stickcircle_b::on_create() {
    // Rolled before the quality check, so the effect generator advances even when the column
    // destroys itself.
    const eng::Real scale = effect_rng().random_range(0.5, 3);
    image_xscale = scale;
    image_yscale = scale;
    if (g2().map_effect == 0) {
        instance_destroy();
        return;
    }
    randomise();
}

void eff_map_stickcircle_b::randomise() {
    // Both widths come from the scale, so on_create sets it first: scale 2 gives strips of 3 and
    // 1.
    wide_xscale = 1.5 * image_xscale;
    narrow_xscale = 0.5 * image_xscale;
    image_alpha = effect_rng().random_range(0.5, 1);
    depth = kColumnDepth;
}

void eff_map_stickcircle_b::on_draw(eng::Gfx& g) {
    const auto height = static_cast<eng::Real>(eng::rt().rooms.height());
    g.set_blend(eng::BlendMode::add);
    // The room's height is the vertical scale, from y 0; the instance's own y and image_yscale
    // play no part.
    g.draw_sprite_ext(sprite_index, 0, x, 0, wide_xscale, height, 0, image_blend, image_alpha);
    g.draw_sprite_ext(sprite_index, 0, x, 0, narrow_xscale, height, 0, eng::kWhite, image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

}  // namespace vm
