/*
 * Shows a flash whose opacity follows a phase that advances with the HUD delta. Its maker sets the
 * look after creation, the step turns the phase into image_alpha, and one of two draw events
 * paints it, chosen by draw_gui. Both events share one routine and differ just in the area they
 * pass.
 */
#include "game/effects/screen_flash.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Real kLastPhase = 90;

}  // namespace

sys_screen_flash::sys_screen_flash() {
    image_blend = eng::kWhite;
}

void sys_screen_flash::on_create() {
    // The type is assigned after creation, so the border is looked up for a filled flash too.
    border_sprite_ = eng::rt().assets.find_sprite("i_border_w_spr");
}

void sys_screen_flash::on_step() {
    effect_power += effect_speed * delta_hud_current;
    // Tested before the opacity is set, because past 90 the sine falls and the flash would
    // brighten again. Phase 30 gives opacity 0.5, phase 60 about 0.13.
    if (effect_power > kLastPhase) {
        instance_destroy();
        return;
    }
    // Full strength at once, fading quickly at first and then slowly.
    image_alpha = 1 - std::abs(eng::dsin(effect_power));
}

void sys_screen_flash::on_room_end() {
    instance_destroy();
}

void sys_screen_flash::draw_over(eng::Gfx& g, eng::Real left, eng::Real top, eng::Real w,
                                 eng::Real h) const {
    const eng::Real alpha = image_alpha * screen_power;
    if (type == 0) {
        // The fill uses the current colour, alpha and shader. The shader is put back as it was,
        // the other two are set to white and 1.
        const int shader = g.state().shader;
        g.reset_shader();
        g.set_colour(image_blend);
        g.set_alpha(alpha);
        g.draw_rectangle(left, top, left + w, top + h, false);
        g.set_colour(eng::kWhite);
        g.set_alpha(1);
        g.set_shader(shader);
        return;
    }
    g.draw_sprite_stretched_ext(border_sprite_, 0, left, top, w, h, image_blend, alpha);
}

void sys_screen_flash::on_draw(eng::Gfx& g) {
    if (draw_gui != 0) return;
    const eng::View& v = eng::rt().rooms.view();
    // Room drawing starts at the view's corner, GUI drawing at 0, 0.
    draw_over(g, v.x, v.y, v.w, v.h);
}

void sys_screen_flash::on_draw_gui(eng::Gfx& g) {
    if (draw_gui == 0) return;
    const global2& gl = g2();
    draw_over(g, 0, 0, gl.device_gui_w, gl.device_gui_h);
}

sys_screen_flash* re_effect_flash(int type, eng::Colour colour, eng::Real power, eng::Real speed,
                                  eng::Real x, eng::Real y) {
    if (!eng::has_rt()) return nullptr;
    auto* flash = eng::rt().world.create<sys_screen_flash>(x, y);
    flash->type = type;
    flash->image_blend = colour;
    flash->screen_power = power;
    flash->effect_speed = speed;
    // draw_gui keeps its default of 1; a caller wanting the flash in the room sets it to 0 on the
    // returned instance.
    return flash;
}

}  // namespace vm
