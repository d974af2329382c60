/*
 * Draws a pulsing additive glow and, once `door_open` is 1, shrinks and fades it until the
 * instance destroys itself. Stepping and drawing share the alpha and the two scales, so the
 * collapse shows without further drawing code.
 */
#include "game/stage/stage_door.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "game/assets/sprites_stage.h"
#include "game/core/global2.h"
#include "game/stage/camera.h"

namespace vm {

namespace {

constexpr eng::Colour kDoorColour = 7829503;  // a light red
constexpr eng::Real kCollapsePerTick = 0.125;

}  // namespace

eff_stage_door_obj::eff_stage_door_obj() {
    sprite_index = kGateSprite;
    image_blend = kDoorColour;
}

void eff_stage_door_obj::on_step() {
    if (door_open != 1) return;
    // With a delta of 1, an alpha of 1 reaches 0 in eight steps, while scales of 2 shrink to 1.
    const eng::Real fall = kCollapsePerTick * delta_current;
    image_alpha -= fall;
    sprite_xscale -= fall;
    sprite_yscale -= fall;
    if (image_alpha <= 0) instance_destroy();
}

void eff_stage_door_obj::on_draw(eng::Gfx& g) {
    // Out of view the phase stands still too, as it advances at the end of a draw.
    if (!box_overlaps_view(bbox())) return;
    const eng::Real xs = sprite_xscale * image_xscale;
    const eng::Real ys = sprite_yscale * image_yscale;
    const eng::Real pulse = std::abs(eng::dsin(alpha_power));
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(kMagicCircleSprite, 0, x, y, xs * 0.4, ys * 1.5, 0, image_blend,
                      image_alpha * (0.5 + 0.5 * pulse));
    g.draw_sprite_ext(kGateSprite, 0, x, y, xs * 0.2, ys * 0.75, 0, eng::kWhite,
                      image_alpha * pulse);
    // Restored so that later drawing is not additive as well.
    g.set_blend(eng::BlendMode::normal);
    alpha_power += 2;
}

}  // namespace vm
