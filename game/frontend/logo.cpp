/*
 * Runs the logo room: the creation code picks the first logo, and a logo ends by starting what
 * follows it. A still logo creates its successor and destroys itself, while the animated one asks
 * for the next room. Alarms mark the stages and the step events move image_alpha, scaled by
 * delta_hud_current, so a logo ends when its alpha passes a negative limit, not when an alarm
 * fires.
 */
#include "game/frontend/logo.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/widgets/zui_main.h"

namespace vm {

namespace {

constexpr eng::Real kFadeStep = 0.07;
constexpr int kStillFrames = 160;
constexpr int kAnimationDelay = 30;
constexpr int kAnimationFrames = 176;
constexpr int kStillFrame = 23;
constexpr int kLastAnimationFrame = 22;
constexpr eng::Real kLeaveBelow = -0.4;

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

// The centre of the widget root, where every logo stands.
void place_at_root_centre(eng::Instance& logo) {
    // Without a widget root the logo keeps the position it was created at.
    if (const o_zui_main* root = zui_main()) {
        logo.x = root->__width / 2;
        logo.y = root->__height / 2;
    }
}

// Drawing the first frame once, unseen, makes the image resident before it shows.
void warm(eng::Gfx& g, int sprite, eng::Real x, eng::Real y) {
    g.draw_sprite_ext(sprite, 0, x, y, 0, 0, 0, eng::kWhite, 0);
}

}  // namespace

// --- animated logo ------------------------------------------------------------------

LogoFade logo_cross_fade(eng::Real phase) {
    LogoFade f;
    // The cross-fade runs from phase 26 to 40: at phase 33, d is 7 / 14 = 0.5 and both images have
    // alpha 0.5. The frame is phase * 0.8 rounded down, so phase 10 shows frame 8, and the cap of
    // 22 is reached at phase 27.5, early in the fade.
    const eng::Real d = phase < 26 ? 0 : (std::min(phase, 40.0) - 26) / 14;
    f.frame = static_cast<int>(
        std::floor(std::min(phase * 0.8, static_cast<eng::Real>(kLastAnimationFrame))));
    f.frame_alpha = d < 1 ? 1 - d : 0;
    f.still_alpha = d > 0 ? d : 0;
    return f;
}

void o_ui_logo_2::on_create() {
    place_at_root_centre(*this);
    image_alpha = 1;
    image_speed = 0;
    sprite_index = sprite_named("s_logo_animation");
    alarm[0] = kAnimationDelay;
}

void o_ui_logo_2::start_animation() {
    playing = 1;
    // Both alarms count from the start of the animation. With a delta of 1 the phase reaches 88 in
    // 176 frames, well past the 40 where the still is fully in.
    alarm[1] = kAnimationFrames;
    alarm[2] = 1;
}

void o_ui_logo_2::start_fade() {
    showing = 0;
}

void o_ui_logo_2::play_jingle() {
    eng::Runtime& r = eng::rt();
    if (g2().sound_option == 1) r.audio.play(r.assets.find_sound("se_sys_logo"), 1, false);
}

void o_ui_logo_2::on_step() {
    const eng::Real d = delta_hud_current;
    if (playing == 1) frame += 0.5 * d;
    if (showing != 0) return;
    image_alpha -= kFadeStep * d;
    // From alpha 1, steps of 0.07 go below zero on the 15th and reach -0.4 after about 20, which
    // leaves a short blank spell before the room changes. left_ keeps later steps from asking for
    // the next room again.
    if (image_alpha < kLeaveBelow && !left_) {
        left_ = true;
        eng::rt().rooms.goto_next();
    }
}

void o_ui_logo_2::on_draw(eng::Gfx& g) {
    // Comes before the early return, so the warming draw happens during the wait for alarm 0.
    if (!warmed_) {
        warm(g, sprite_index, x, y);
        warmed_ = true;
    }
    if (playing != 1 || image_alpha <= 0) return;
    const LogoFade f = logo_cross_fade(frame);
    if (f.frame_alpha > 0)
        g.draw_sprite_ext(sprite_index, f.frame, x, y, 1, 1, 0, eng::kWhite,
                          f.frame_alpha * image_alpha);
    if (f.still_alpha > 0)
        g.draw_sprite_ext(sprite_index, kStillFrame, x, y, 1, 1, 0, eng::kWhite,
                          f.still_alpha * image_alpha);
}

// --- still logos -------------------------------------------------------------------

void logo_still::on_create() {
    place_at_root_centre(*this);
    image_alpha = 0;
    image_speed = 0;
    alarm[0] = kStillFrames;
}

void logo_still::end_hold() {
    showing = 0;
}

void logo_still::on_step() {
    const eng::Real d = delta_hud_current;
    if (showing == 1) {
        image_alpha = std::min(1.0, image_alpha + kFadeStep * d);
        return;
    }
    image_alpha -= kFadeStep * d;
    // The limit is negative, so the logo has been invisible for a moment when the next one is
    // made. Destroying itself straight after keeps the hand-over from running twice.
    if (image_alpha < hand_over_below()) {
        hand_over();
        instance_destroy();
    }
}

void logo_still::on_draw(eng::Gfx& g) {
    const int sprite = logo_sprite();
    if (!warmed_) {
        warm(g, sprite, x, y);
        warmed_ = true;
    }
    if (image_alpha > 0) g.draw_sprite_ext(sprite, 0, x, y, 1, 1, 0, eng::kWhite, image_alpha);
}

int o_ui_logo_pemmick::logo_sprite() const {
    return sprite_named("s_logo_pemmick");
}

void o_ui_logo_pemmick::hand_over() {
    eng::rt().world.create<o_ui_logo_2>(x, y);
}

int o_ui_logo_ex::logo_sprite() const {
    return sprite_named("s_logo_ex");
}

void o_ui_logo_ex::hand_over() {
    eng::rt().world.create<o_ui_logo_pemmick>(x, y);
}

// --- the room ------------------------------------------------------------------------

void sys_x_logo_room_code() {
    eng::Runtime& r = eng::rt();
    re_window_resize();
    r.rooms.state().background_colour = eng::kWhite;
    // The view centre is a fallback position, since on_create moves the logo to the root's centre
    // when there is a root.
    const eng::View& v = r.rooms.view();
    const eng::Real cx = v.x + v.w / 2;
    const eng::Real cy = v.y + v.h / 2;
    if (r.os.config_name() == "Pemmick")
        r.world.create<o_ui_logo_pemmick>(cx, cy);
    else
        r.world.create<o_ui_logo_2>(cx, cy);
    r.audio.stop_all();
}

}  // namespace vm
