/*
 * Shows a value as a strip that follows one instance and lives by another: target_id decides
 * whether the bar exists, follow_id where it is drawn. re_hud_gage finds or makes the bar and
 * fills in its fields, then raises user event 0 to get the fill width and user event 1 to centre
 * it. on_step runs the fade, the lag and the splash, and on_draw_gui layers back, lag and fill in
 * that order.
 */
#include "game/stage_ui/hud_hpbar.h"

#include <algorithm>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_place.h"

namespace vm {

namespace {

constexpr eng::Real kSplashTicks = 5;
// The fill runs 3 pixels past each end of the bar's back.
constexpr eng::Real kFillOverhang = 6;
constexpr eng::Real kFadeStep = 0.1;
constexpr eng::Real kLagDrain = 0.5;
constexpr eng::Colour kBackGrey = 6710886;

}  // namespace

void sys_hud_hpbar::value_update() {
    // Runs before the new fill is worked out, so the lag starts from the old one; a longer lag
    // still draining is kept. At width 64 a fall from full to half takes the fill from 70 to 35
    // and leaves the lag at 70, which drains in 70 ticks.
    if (output_val_p < output_val) output_val_p = output_val;
    const eng::Real full = width + kFillOverhang;
    // A bar of an actor without a maximum shows empty rather than no number.
    const eng::Real share = max_val > 0 ? val / max_val : 0;
    // The inner max keeps the upper bound from going below the lower one, which std::clamp
    // requires, even for a negative width.
    output_val = std::clamp(share * full, eng::Real{0}, std::max(full, eng::Real{0}));
    if (output_val != output_val_p) {
        time[1] = kSplashTicks;
        val_image_blend = eng::kWhite;
        hp_splash = 1;
    }
    // This multiplies in place, so height must be set afresh before each update, as re_hud_gage
    // does, or the ratio would compound.
    height *= height_ratio;
    image_alpha = 1;
}

void sys_hud_hpbar::geometry_update() {
    width_half = width / 2;
    // At width 64 this is 35: a full fill of 70 spans -35 to 35 around the centre, the back -32 to
    // 32.
    gage_start_x = width_half + kFillOverhang / 2;
}

void sys_hud_hpbar::on_create() {
    const eng::Assets& art = eng::rt().assets;
    bar_sprite_ = art.find_sprite("i_info_mobhp_spr");
    lag_sprite_ = art.find_sprite("i_info_mobhp_p_spr");
}

void sys_hud_hpbar::on_step() {
    if (eng::rt().world.get(target_id) == nullptr) {
        instance_destroy();
        return;
    }
    const eng::Real d = delta_hud_current;
    // A value update during the fade sets the alpha back to 1, and re_hud_gage renews the time
    // with it, so the bar returns in full.
    if (time[0] <= 0) {
        image_alpha -= kFadeStep * d;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    }
    if (output_val_p > output_val)
        output_val_p = std::max(output_val, output_val_p - kLagDrain * d);
    if (time[0] > 0) time[0] -= d;
    if (time[1] > 0) {
        time[1] -= d;
        if (time[1] <= 0) {
            val_image_blend = eng::kWhite;
            hp_splash = 0;
        }
    }
}

void sys_hud_hpbar::on_draw_gui(eng::Gfx& g) {
    const eng::World& w = eng::rt().world;
    const eng::Instance* followed = w.get(follow_id);
    // If just the followed instance is gone the bar is not drawn, but it lives on and its timers
    // still run.
    if (w.get(target_id) == nullptr || followed == nullptr) return;
    const GuiPoint p = hud_project(followed->x, followed->y);
    const eng::Real bx = p.x + x_offset;
    const eng::Real by = p.y + y_offset;
    const eng::Real alpha = hud_alpha(image_alpha);
    hud_strip(g, bar_sprite_, 0, bx - width_half, by, width, height, kBackGrey, alpha);
    if (output_val_p > output_val)
        hud_strip(g, lag_sprite_, 0, bx - gage_start_x, by, output_val_p, height, eng::kWhite,
                  alpha);
    hud_strip(g, bar_sprite_, hp_splash, bx - gage_start_x, by, output_val, height, val_image_blend,
              alpha);
}

sys_hud_hpbar* re_hud_gage(eng::InstId actor, eng::InstId& g_id, int type, eng::Real time,
                           eng::Real value, eng::Real max, eng::Real x, eng::Real y,
                           eng::Real x_offset, eng::Real y_offset, eng::Real width,
                           eng::Real height, eng::Real depth, eng::InstId follow) {
    if (!eng::has_rt()) return nullptr;
    eng::World& w = eng::rt().world;
    auto* bar = w.get<sys_hud_hpbar>(g_id);
    if (bar == nullptr) {
        bar = w.create<sys_hud_hpbar>(x, y);
        g_id = bar->id();
    }
    bar->type = type;
    bar->val = value;
    bar->max_val = max;
    bar->width = width;
    bar->height = height;
    bar->x_offset = x_offset;
    bar->y_offset = y_offset;
    bar->depth = depth;
    bar->follow_id = follow;
    bar->target_id = actor;
    // Both events read the fields set above, so they have to come after them.
    bar->event_user(0);
    bar->event_user(1);
    bar->time[0] = time;
    return bar;
}

}  // namespace vm
