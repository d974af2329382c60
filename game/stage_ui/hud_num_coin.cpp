/*
 * Rolls a shown amount, past_gold, up to current_gold above the instance that interface_id names,
 * then waits and fades. Nothing here writes current_gold; user event 0 restarts the display at
 * full size. on_step places, shrinks and counts, and takes close_check from 0 through 1 to 2.
 * c_length depends on the digits shown, so measure has to run whenever past_gold changes.
 */
#include "game/stage_ui/hud_num_coin.h"

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/stage_ui/hud_place.h"

namespace vm {

namespace {

constexpr eng::Real kBumpScale = 1.5;
// Above 1 it draws opaque, so it holds a while before it visibly fades.
constexpr eng::Real kBumpAlpha = 2;
constexpr eng::Real kShrinkStep = 0.05;
constexpr eng::Real kFadeStep = 0.025;
constexpr eng::Real kAboveActor = 100;
constexpr eng::Real kCountEvery = 3;
constexpr eng::Real kWaitTicks = 60;
constexpr int kCoinTickSound = 5;
constexpr eng::Real kIconScale = 0.75;
constexpr eng::Real kTextScale = 0.8;
// The number ends this far inside the icon's left edge.
constexpr eng::Real kTextIntoIcon = 14;

// The next amount shown on the way up to the total: big gaps close by
// 789, 89 and 9, the last ten one by one.
eng::Real count_step(eng::Real gap) {
    // A gap of 1200 takes 20 steps: one of 789 to 411, four of 89 to 55, five of 9 to 10, then ten
    // of 1. Each limit is above its step, so whole amounts never overshoot.
    if (gap > 1000) return 789;
    if (gap > 100) return 89;
    if (gap > 10) return 9;
    return 1;
}

}  // namespace

sys_hud_num_coin::sys_hud_num_coin() {
    image_alpha = kBumpAlpha;
}

bool sys_hud_num_coin::follow_actor() {
    const eng::Instance* actor = eng::rt().world.get(g2().interface_id);
    if (actor == nullptr) return false;
    const GuiPoint p = hud_project(actor->x, actor->y);
    x = p.x;
    y = p.y - kAboveActor;
    return true;
}

void sys_hud_num_coin::on_create() {
    // Made where the coin was picked up, it is drawn over the actor already
    // in the frame it was made.
    follow_actor();
    icon_sprite_ = eng::rt().assets.find_sprite("item_gold_spr");
    const eng::SpriteInfo* icon = eng::rt().assets.sprite(icon_sprite_);
    // Needed before bump, whose measuring adds the icon's width.
    gold_spr_size = icon != nullptr ? icon->width : 0;
    bump();
}

void sys_hud_num_coin::bump() {
    image_xscale = kBumpScale;
    image_yscale = kBumpScale;
    image_alpha = kBumpAlpha;
    close_check = 0;
    // Stops a wait already running; otherwise it could end during the new count and start the
    // closing early.
    time[1] = -1;
    measure();
    visible = true;
}

void sys_hud_num_coin::measure() {
    eng::Gfx& g = eng::rt().gfx;
    const int font = g.font();
    g.set_font(g2().item_number_fnt);
    // Half the width of number and icon together, so that the pair can be centred on x.
    c_length = (g.string_width(eng::str::from_real(past_gold)) + gold_spr_size) / 2;
    g.set_font(font);
}

void sys_hud_num_coin::on_step() {
    const eng::Real d = delta_hud_current;
    if (!follow_actor()) {
        instance_destroy();
        return;
    }
    if (image_xscale > 1) {
        image_xscale -= kShrinkStep * d;
        image_yscale -= kShrinkStep * d;
    }
    // The close_check test arms the wait once; without it each step would start the 60 ticks
    // again.
    if (past_gold == current_gold && close_check == 0) {
        time[1] = kWaitTicks;
        close_check = 1;
    }
    // From an alpha of 2 it stays opaque for about 40 ticks and fades over the next 40.
    if (close_check == 2 && image_xscale <= 1) {
        image_alpha -= kFadeStep * d;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    }
    // At most one count step is made a frame, and time overshot is dropped, not carried over.
    time[0] -= d;
    if (time[0] <= 0) {
        if (past_gold < current_gold) {
            past_gold += count_step(current_gold - past_gold);
            re_sound_control(this, kCoinTickSound, 0, 1);
            measure();
        }
        time[0] = kCountEvery;
    }
    if (time[1] > 0) {
        time[1] -= d;
        if (time[1] <= 0) close_check = 2;
    }
}

void sys_hud_num_coin::on_draw_gui(eng::Gfx& g) {
    const eng::Real alpha = hud_alpha(image_alpha);
    g.draw_sprite_ext(icon_sprite_, 0, x + c_length, y, kIconScale * image_xscale,
                      kIconScale * image_yscale, 0, eng::kWhite, alpha);
    g.set_font(g2().item_number_fnt);
    g.set_halign(eng::HAlign::right);
    g.set_valign(eng::VAlign::middle);
    g.set_colour(eng::kWhite);
    eng::TextOpts o;
    o.xscale = kTextScale * image_xscale;
    o.yscale = kTextScale * image_yscale;
    o.alpha = alpha;
    // The text is right-aligned, so a growing number or the bump's larger scale extends it to the
    // left, away from the icon.
    g.draw_text_ext(x + c_length - (gold_spr_size - kTextIntoIcon), y,
                    eng::str::from_real(past_gold), o);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
