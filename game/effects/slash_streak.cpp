/*
 * Draws a slash streak that speeds up while it shrinks and fades. The step event moves and fades
 * it, the end step then ties it to what it follows, and drawing lays one or two additive bright
 * copies over a half-opaque dark one. Its colours come from the same table as the slash trail's.
 */
#include "game/effects/slash_streak.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"
#include "game/effects/slash_trail.h"

namespace vm {

namespace {

// The streak is drawn this far above its place.
constexpr eng::Real kDrawAbove = 25;

}  // namespace

slash_upper_effect_obj::slash_upper_effect_obj() {
    image_speed = 0;
    image_xscale = 1.7;
    image_yscale = 1.4;
    if (eng::has_rt()) sprite_index = eng::rt().assets.find_sprite("eff_slash_upper_spr");
}

void slash_upper_effect_obj::colour_by_element() {
    const SlashColours c = slash_colours(ele_id);
    image_blend_2 = c.bright;
    image_blend_1 = c.dark;
    blend_double_2 = c.top_doubled ? 1 : 0;
}

void slash_upper_effect_obj::on_step() {
    if (frozen_by_creator(creater_id)) return;
    image_xscale = std::max<eng::Real>(0, image_xscale - image_xscale_speed * delta_current);
    image_alpha -= image_alpha_speed * delta_current;
    // The travel speed moves it once a frame; a negative one goes forward.
    const eng::Real dx = eng::lengthdir_x(-modify_speed, shot_dir);
    const eng::Real dy = eng::lengthdir_y(-modify_speed, shot_dir);
    // While the followed instance exists only the offset moves, since the end step works from that
    // offset; once it is gone the streak flies on by its own x and y.
    if (eng::rt().world.exists(follow_check)) {
        x_offset += dx;
        y_offset += dy;
    } else {
        x += dx;
        y += dy;
    }
    // Raised after the move, so with the default rates and one tick per frame the streak travels
    // 0, 4 and then 8 pixels in its first three frames.
    modify_speed += move_speed * delta_current;
    image_yscale = std::max<eng::Real>(0, image_yscale - image_yscale_speed * delta_current);
    if (image_alpha < 0) instance_destroy();
}

void slash_upper_effect_obj::on_end_step() {
    effect_follow(*this, follow_check, x_offset, y_offset);
}

void slash_upper_effect_obj::on_draw(eng::Gfx& g) {
    const eng::Real h = image_xscale, v = image_yscale, top = y - kDrawAbove;
    g.draw_sprite_ext(sprite_index, 0, x, top, h, 2 * v, shot_dir, image_blend_1,
                      image_alpha * 0.5);
    g.set_blend(eng::BlendMode::add);
    // Twice the dark copy's scale along shot_dir.
    g.draw_sprite_ext(sprite_index, 0, x, top, 2 * h, 2 * v, shot_dir, image_blend_2, image_alpha);
    if (blend_double_2 == 1)
        g.draw_sprite_ext(sprite_index, 0, x, top, 2 * h, v, shot_dir, image_blend_2, image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

}  // namespace vm
