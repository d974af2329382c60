/*
 * Experience labels are built by re_hud_exp_create, which measures the text once so that drawing
 * can centre icon and value as one unit. Each step then pins the label to its target, or leaves it
 * to its own climb, while it fades in, counts its time down, flattens and destroys itself. Drawing
 * projects the room position afresh, so a moving view does not drag the label along.
 */
#include "game/stage_ui/hud_num_exp.h"

#include <algorithm>

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_place.h"

namespace vm {

namespace {

constexpr eng::Real kClimbSpeed = -4;
constexpr eng::Real kClimbSlowdown = 0.2;
constexpr eng::Real kFadeStep = 0.2;
constexpr eng::Real kShadowAlpha = 0.8;

}  // namespace

sys_hud_num_exp::sys_hud_num_exp() {
    image_alpha = 0;
}

void sys_hud_num_exp::on_create() {
    const eng::Assets& art = eng::rt().assets;
    icon_sprite_ = art.find_sprite("i_info_getexp_spr");
    shadow_sprite_ = art.find_sprite("sys_dec_shadow_spr");
    // A missing icon counts as width 0, which leaves the text centred alone. This has to run
    // before re_hud_exp_create adds getexp_size to the text width.
    const eng::SpriteInfo* icon = art.sprite(icon_sprite_);
    getexp_size = icon != nullptr ? icon->width : 0;
}

void sys_hud_num_exp::on_step() {
    const eng::Real d = delta_hud_current;
    // Once the target is gone, x and y keep their last values and the label finishes its life
    // there.
    if (const eng::Instance* target = eng::rt().world.get(target_id)) {
        x = target->x;
        y = target->bbox_top();
    }
    if (time <= 0) {
        image_alpha -= kFadeStep * d;
        image_yscale -= kFadeStep * d;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    } else {
        image_alpha = std::min(eng::Real{1}, image_alpha + kFadeStep * d);
    }
    if (time > 0) time -= d;
}

void sys_hud_num_exp::on_draw_gui(eng::Gfx& g) {
    // c_length is half the width of icon plus text. With an icon of 20 and a text of 60 it is 40:
    // the icon is centred at p.x - 30 and the text runs from p.x - 20 to p.x + 40.
    const GuiPoint p = hud_project(x, y);
    const eng::Real py = p.y + y_offset;
    // The icon's centre, so that icon and value together centre on the point.
    const eng::Real left = p.x - c_length;
    g.draw_sprite_ext(icon_sprite_, 0, left + getexp_size / 2, py, 1, image_yscale, 0, eng::kWhite,
                      image_alpha);
    const eng::Real text_x = left + getexp_size;
    g.draw_sprite_ext(shadow_sprite_, 0, text_x, py, c_length * 0.1, image_yscale, 0, eng::kBlack,
                      kShadowAlpha * image_alpha);
    g.set_font(g2().exp_number_fnt);
    g.set_valign(eng::VAlign::middle);
    g.set_colour(eng::kWhite);
    eng::TextOpts o;
    o.yscale = image_yscale;
    o.alpha = image_alpha;
    g.draw_text_ext(text_x, py, value, o);
    g.set_valign(eng::VAlign::top);
}

sys_hud_num_exp* re_hud_exp_create(eng::Real x, eng::Real y, eng::Real value, eng::InstId target) {
    if (!eng::has_rt() || g2().interface_view == 0) return nullptr;
    auto* label = eng::rt().world.create<sys_hud_num_exp>(x, y);
    label->value = eng::str::from_real(value);
    label->target_id = target;
    label->y_offset = 0;
    // Measuring depends on the current font, so the caller's font is put back afterwards.
    eng::Gfx& g = eng::rt().gfx;
    const int font = g.font();
    g.set_font(g2().exp_number_fnt);
    label->c_length = (g.string_width(label->value) + label->getexp_size) / 2;
    g.set_font(font);
    // A followed label gets no speed, since on_step overwrites its position. A free one stops
    // after 20 frames, about 40 px up.
    if (target == eng::kNoone) {
        // The platform's own motion: friction takes the speed down to a stop.
        label->vspeed = kClimbSpeed;
        label->friction = kClimbSlowdown;
    }
    return label;
}

}  // namespace vm
