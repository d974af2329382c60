/*
 * Keeps a spinning weapon attached to its creator and draws it with motion blur. The end step
 * moves and turns it and records the turn, which on_draw passes to the blur together with the
 * distance and direction back to the previous position.
 */
#include "game/effects/weapon_spin.h"

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"
#include "game/effects/motion_blur.h"

namespace vm {

eff_weapon_spin::eff_weapon_spin() {
    image_speed = 0;
}

void eff_weapon_spin::on_end_step() {
    if (!effect_follow(*this, creater_id, x_offset, y_offset)) {
        instance_destroy();
        return;
    }
    // Cleared before the hit-stop return, or a frozen weapon would still be blurred by its last
    // turn.
    image_angle_power_out = 0;
    if (frozen_by_creator(creater_id)) return;
    image_angle_power_out = image_angle_power * delta_current;
    image_angle += image_angle_power_out;
}

void eff_weapon_spin::on_draw(eng::Gfx& g) {
    if (sprite_index < 0) return;
    re_effect_draw_motionblur(
        g, sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
        image_alpha, eng::point_distance(x, y, xprevious, yprevious),
        eng::point_direction(x, y, xprevious, yprevious), image_angle_power_out);
}

}  // namespace vm
