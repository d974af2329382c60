/*
 * Draws two markers that hang on another instance, one for bosses and one for alerts. Each takes
 * its position from effect_follow in the end step, before drawing, and destroys itself when that
 * call reports failure.
 */
#include "game/effects/boss_marker.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"

namespace vm {

namespace {

constexpr eng::Real kIconAbove = 35;
constexpr eng::Real kGlowScale = 1.2;
constexpr eng::Real kArrowScale = 0.8;
constexpr eng::Real kArrowDown = 270;
constexpr eng::Colour kArrowColour = 3355647;

}  // namespace

eff_boss::eff_boss() {
    image_speed = 0;
}

void eff_boss::on_end_step() {
    if (!effect_follow(*this, follow_id, offset_x, offset_y)) instance_destroy();
}

// The glow's alpha is drawn anew between 0.5 and 1 on each call, which makes it flicker. Normal
// blending returns before the icon and arrow, so these are not added to the background.
void eff_boss::on_draw(eng::Gfx& g) {
    const int glow = effect_sprite("eff_gold_light_spr");
    const int icon = effect_sprite("i_info_boss_spr");
    const int arrow = effect_sprite("i_info_arrow_spr");
    const eng::Real top = y - kIconAbove;
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(glow, 0, x, top, image_xscale * kGlowScale, image_yscale * kGlowScale, 0,
                      light_blend, 0.5 + g.rng().random(0.5));
    g.set_blend(eng::BlendMode::normal);
    g.draw_sprite_ext(icon, type, x, top, image_xscale, image_yscale, 0, eng::kWhite, 1);
    g.draw_sprite_ext(arrow, 0, x, y, kArrowScale, kArrowScale, kArrowDown, kArrowColour, 1);
}

eff_alert::eff_alert() {
    image_speed = 0;
    sprite_index = effect_sprite("eff_alert_spr");
}

// Starts at 0 or 1, so the first shaken frame is either in place or to the left.
void eff_alert::on_create() {
    shake_count = static_cast<int>(effect_rng().irandom(1));
}

// The offset shrinks with the remaining shake: 4 left gives 8 pixels to either side. It is kept
// apart from x, which following rewrites, and zeroed first so that it ends with the shake.
void eff_alert::on_end_step() {
    shake_x = 0;
    if (shake > 0) {
        shake -= delta_hud_current;
        shake_count = (shake_count + 1) % 3;
        // Right, in place, left.
        if (shake_count == 0) shake_x = 2 * shake;
        if (shake_count == 2) shake_x = -2 * shake;
    }
    if (!effect_follow(*this, follow_id, offset_x, offset_y)) {
        instance_destroy();
        return;
    }
    life -= delta_hud_current;
    if (life <= 0) instance_destroy();
}

void eff_alert::on_draw(eng::Gfx& g) {
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(sprite_index, 0, x + shake_x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
    g.set_blend(eng::BlendMode::normal);
}

}  // namespace vm
