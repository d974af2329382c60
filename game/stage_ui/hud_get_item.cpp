/*
 * Draws a reward label at the instance's own GUI position and removes it when its time runs out.
 * Nothing here changes x or y: the movement comes from the instance's speed, which the friction
 * set in the constructor wears down.
 */
#include "game/stage_ui/hud_get_item.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/widgets/button.h"
#include "game/widgets/panel.h"

namespace vm {

namespace {

// The speed it is given falls by this each frame until it stops.
constexpr eng::Real kFriction = 0.2;
constexpr eng::Real kShadowAlpha = 0.8;
constexpr eng::Real kCardSize = 64;

}  // namespace

sys_hud_get_item::sys_hud_get_item() {
    friction = kFriction;
}

void sys_hud_get_item::on_step() {
    time -= delta_hud_current;
    if (time <= 0) instance_destroy();
}

void sys_hud_get_item::on_draw_gui(eng::Gfx& g) {
    if (item_string.empty()) return;
    static const eng::SpriteName kShadow{"sys_dec_shadow_spr"};
    const int shadow = kShadow.in(eng::rt().assets);
    // The wide, flat shadow lies behind the name and the squarer one behind the card, both drawn
    // first so that everything else covers them.
    g.draw_sprite_ext(shadow, 0, x, y + 20, 5, 1, 0, eng::kBlack, kShadowAlpha);
    g.draw_sprite_ext(shadow, 0, x, y - 20, 2, 2, 0, eng::kBlack, kShadowAlpha);
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    // The card runs from y - 52 to y + 12, so its middle is y - 20, where the icon is drawn.
    x_ui_draw_panel(kSpritePanelDefault, 0, x - kCardSize / 2, y - 52, kCardSize, kCardSize);
    if (item_sprite != 0)
        g.draw_sprite_ext(item_sprite, 0, x, y - 20, item_size, item_size, 0, eng::kWhite, 1);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    // A black copy 2 pixels lower goes first and gives the name its drop shadow.
    g.set_colour(eng::kBlack);
    g.draw_text(x, y + 22, item_string);
    g.set_colour(item_color);
    g.draw_text(x, y + 20, item_string);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
