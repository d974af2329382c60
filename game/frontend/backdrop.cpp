/*
 * Paints the lobby background in layers, from the stretched picture up to the border, all measured
 * from the current view so that it fills the screen wherever the view stands. Opacity and colour
 * are set back to 1 and white for whatever draws next.
 */
#include "game/frontend/backdrop.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"

namespace vm {

namespace {

// The map picture at a quarter of its brightness.
constexpr eng::Colour kDarkened = 4210752;
constexpr eng::Colour kScreenTint = 6697728;
constexpr eng::Colour kBorder = 2105376;

}  // namespace

void draw_lobby_backdrop(eng::Gfx& g) {
    eng::Runtime& r = eng::rt();
    const eng::View& v = r.rooms.view();
    const int back = r.assets.find_sprite("s_ui_lobby_back");
    const int dots = r.assets.find_sprite("s_ui_dot_screen");
    const int shadow = r.assets.find_sprite("s_ui_shadow_small");
    g.draw_sprite_stretched_ext(back, 0, v.x, v.y, v.w, v.h, kDarkened, 1);
    g.set_colour(kScreenTint);
    g.set_alpha(0.15);
    g.draw_rectangle(v.x, v.y, v.x + v.w, v.y + v.h, false);
    g.set_alpha(1);
    // The scale stretches the strip to the view's width: a sprite 64 wide in a 640 view is scaled
    // by 10. Without the sprite's data the strip is left out.
    if (const eng::SpriteInfo* s = r.assets.sprite(shadow))
        g.draw_sprite_ext(shadow, 0, v.x, v.y, v.w / s->width, 4, 0, eng::kBlack, 0.5);
    if (const eng::SpriteInfo* d = r.assets.sprite(dots))
        for (eng::Real y = v.y; y < v.y + v.h; y += d->height)
            for (eng::Real x = v.x; x < v.x + v.w; x += d->width)
                g.draw_sprite_ext(dots, 0, x, y, 1, 1, 0, eng::kWhite, 0.08);
    g.set_colour(kBorder);
    g.draw_rectangle(v.x + 2, v.y + 2, v.x + v.w - 3, v.y + v.h - 3, true);
    g.set_colour(eng::kWhite);
}

}  // namespace vm
