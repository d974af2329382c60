/*
 * Draws images and particle systems as widgets. The draw handlers paint at local (0, 0) and take
 * position and scale from the transform zui_draw sets just before user event 15. The two sprite
 * types share one helper that wraps the draw in a blend mode.
 */
#include "game/widgets/sprite.h"

#include "engine/gfx/gfx.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// The platform's numbered blend modes: 1 additive, 2 max, 3 subtractive.
void select_blend(eng::Gfx& g, int mode) {
    switch (mode) {
        case 1:
            g.set_blend(eng::BlendMode::add);
            break;
        case 2:
            g.set_blend_factors(eng::BlendFactor::src_alpha, eng::BlendFactor::inv_src_colour);
            break;
        case 3:
            g.set_blend(eng::BlendMode::subtract);
            break;
        default:
            break;
    }
}

// The normal mode is put back after the draw, so a blended sprite does not affect what is drawn
// next. A mode of 0 or less leaves the blend state untouched.
template <class Draw>
void draw_blended(int mode, Draw&& draw) {
    eng::Gfx& g = zui_gfx();
    if (mode > 0) select_blend(g, mode);
    draw(g);
    if (mode > 0) g.set_blend(eng::BlendMode::normal);
}

}  // namespace

void o_ui_sprite::sprite_init() {
    blend_mode = 0;
}

void o_ui_sprite::sprite_draw() {
    if (sprite_index < 0) return;
    draw_blended(blend_mode, [this](eng::Gfx& g) {
        g.draw_sprite_ext(sprite_index, image_index, 0, 0, image_xscale, image_yscale, image_angle,
                          image_blend, image_alpha);
    });
}

// Size comes from __width and __height, so the image scales and angle play no part here.
void o_ui_sprite_stretched::stretched_draw() {
    if (sprite_index < 0) return;
    draw_blended(blend_mode, [this](eng::Gfx& g) {
        g.draw_sprite_stretched_ext(sprite_index, image_index, 0, 0, __width, __height, image_blend,
                                    image_alpha);
    });
}

o_ui_particle::o_ui_particle() {
    image_speed = 0;
}

// Runs within zui_create, so a creator must set system_id after that call or it is reset to -1.
void o_ui_particle::particle_init() {
    system_id = -1;
    image_speed = 0;
}

void o_ui_particle::particle_draw() {
    if (system_id >= 0) zui_gfx().draw_particles(system_id);
}

}  // namespace vm
