/*
 * One countdown splits the banner's life in two: while it runs the banner rises and fades in along
 * a sine, and once it is spent a flag makes each step shrink and fade the banner until it destroys
 * itself. Drawing only reads what the steps left. The second instance draws nothing and just
 * counts its time down. Both take the GUI centre once, at creation.
 */
#include "game/stage/game_over.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/stage/modes.h"

namespace vm {

namespace {

constexpr eng::Real kBannerTime = 180;
constexpr eng::Real kRiseEnd = 60;
constexpr eng::Real kRise = 10;
constexpr eng::Real kShrinkPerTick = 0.0025;
constexpr eng::Real kFadePerTick = 0.025;
constexpr eng::Real kGoneBelowAlpha = -1.5;
constexpr eng::Real kShadowXScale = 24;
constexpr eng::Real kShadowYScale = 7;
constexpr eng::Real kShadowAlpha = 0.8;
constexpr int kSoundGameOver = 8;
constexpr eng::Real kClearMarkerTime = 180;

int sprite(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

}  // namespace

void sys_gameover_obj::on_create() {
    global2& g = g2();
    eng::Runtime& r = eng::rt();
    g.record = 0;
    // No mode controller gives its alarm 0 an action; it is only cancelled.
    if (eng::type_of<sys_mode_maneger>() != eng::kNoType)
        r.world.for_each<sys_mode_maneger>([](sys_mode_maneger& m) { m.alarm[0] = -1; });
    time = kBannerTime;
    main_x = g.device_gui_w / 2;
    main_y = g.device_gui_h / 2;
    y_power = 0;
    opening = 1;
    r.audio.pause(g.music_id);
    re_sound_control(this, kSoundGameOver, 0, 1);
}

void sys_gameover_obj::on_step() {
    const eng::Real h = delta_hud_current;
    // The test still passes at exactly 60, so with steps of 1 the phase stops at 61; its sine is
    // about 0.87, which leaves the banner about 8.7 above main_y.
    if (y_power <= kRiseEnd) y_power += h;
    if (opening == 0) {
        if (image_yscale > 0) {
            image_xscale = image_xscale - kShrinkPerTick * h;
            image_yscale = image_yscale - kShrinkPerTick * h;
        }
        image_alpha -= kFadePerTick * h;
        // Drawing clamps alpha at 0, so from there the instance stays on unseen for about 60 more
        // ticks (1.5 / 0.025).
        if (image_alpha < kGoneBelowAlpha) {
            instance_destroy();
            return;
        }
    }
    // The countdown comes after the closing block, so fading starts one step after opening is
    // cleared.
    if (time > 0) {
        time -= h;
        if (time <= 0) opening = 0;
    }
}

void sys_gameover_obj::on_draw_gui(eng::Gfx& g) {
    const eng::Real s = eng::dsin(y_power);
    const eng::Real draw_y = main_y - kRise * s;
    const eng::Real banner_alpha = opening == 1 ? s : image_alpha;
    g.draw_sprite_ext(sprite("sys_dec_shadow_spr"), 0, main_x, draw_y, kShadowXScale, kShadowYScale,
                      0, eng::kBlack, std::max(0.0, kShadowAlpha * banner_alpha));
    g.draw_sprite_ext(sprite("info_gameover_spr"), 0, main_x, draw_y, image_xscale, image_yscale,
                      image_angle, image_blend, std::max(0.0, banner_alpha));
}

void sys_clear_obj::on_create() {
    const global2& g = g2();
    time = kClearMarkerTime;
    main_x = g.device_gui_w / 2;
    main_y = g.device_gui_h / 2;
}

void sys_clear_obj::on_step() {
    time -= delta_hud_current;
    if (time <= 0) instance_destroy();
}

}  // namespace vm
