/*
 * Pops are created through the two re_hud_number_msg_create overloads, which share make_pop and
 * differ only in whether they fill the frame number or the text. Each step wears down the jitter,
 * settles the scale during the hold and then squashes the pop until its height passes zero, which
 * destroys it. Drawing picks image or text by type and wraps either in the white shader while the
 * flash counter runs.
 */
#include "game/stage_ui/hud_num_msg.h"

#include <algorithm>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw_shaders.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_place.h"

namespace vm {

namespace {

constexpr eng::Real kStartScale = 1.5;
constexpr eng::Real kSettleStep = 0.05;
constexpr eng::Real kSquashHeight = 0.2;
constexpr eng::Real kSquashWidth = 0.1;
constexpr eng::Real kShakeFade = 0.5;
constexpr eng::Real kOutline = 2;

// Creation is refused without a runtime or with the HUD hidden, so both overloads check for null
// before they store the content.
sys_hud_num_msg* make_pop(eng::Real x, eng::Real y, int type, eng::Real shake) {
    if (!eng::has_rt() || g2().interface_view == 0) return nullptr;
    auto* pop = eng::rt().world.create<sys_hud_num_msg>(x, y);
    pop->type = type;
    pop->shake_val = shake;
    return pop;
}

}  // namespace

sys_hud_num_msg::sys_hud_num_msg() {
    image_xscale = image_yscale = kStartScale;
}

void sys_hud_num_msg::on_create() {
    font = g2().FONT_BUFFNAME_16;
    image_sprite_ = eng::rt().assets.find_sprite("i_info_num_msg_spr");
}

void sys_hud_num_msg::on_step() {
    const eng::Real d = delta_hud_current;
    // The jitter loses a fixed 0.5 a step, whatever the HUD speed: a shake of 8 is gone after 16
    // steps.
    shake_val = std::max(eng::Real{0}, shake_val - kShakeFade);
    // Height shrinks twice as fast as width grows, and alpha stays untouched: the pop disappears
    // by flattening, not by fading.
    if (time[0] <= 0) {
        image_yscale -= kSquashHeight * d;
        image_xscale += kSquashWidth * d;
        if (image_yscale < 0) {
            instance_destroy();
            return;
        }
    } else if (image_xscale > 1) {
        image_xscale -= kSettleStep * d;
        image_yscale -= kSettleStep * d;
    }
    // Hold and flash count whole steps, while the scaling above runs on the HUD clock.
    for (eng::Real& t : time)
        if (t > 0) t -= 1;
}

void sys_hud_num_msg::draw_text(eng::Gfx& g, eng::Real px, eng::Real py) const {
    g.set_font(font);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = image_xscale * text_xscale;
    o.yscale = image_yscale * text_yscale;
    o.alpha = hud_alpha(image_alpha);
    g.set_colour(eng::kBlack);
    static constexpr eng::Real kAround[4][2] = {
        {0, -kOutline}, {0, kOutline}, {-kOutline, 0}, {kOutline, 0}};
    // Four black copies shifted by 2 px form the outline. They must come before the coloured text,
    // which covers their middle.
    for (const auto& at : kAround) g.draw_text_ext(px + at[0], py + at[1], msg_2, o);
    o.corners = true;
    o.corner = {image_blend, image_blend, eng::kWhite, eng::kWhite};
    g.draw_text_ext(px, py, msg_2, o);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

void sys_hud_num_msg::on_draw_gui(eng::Gfx& g) {
    GuiPoint p = hud_project(x, y);
    // Only the drawn point is shaken; x itself stays put, so the jitter cannot add up to a drift.
    if (shake_val > 0) p.x += g.rng().random_range(-shake_val, shake_val);
    const bool white = time[1] > 0;
    if (white) white_shader(g);
    if (type == 0) {
        g.draw_sprite_ext(image_sprite_, msg, p.x, p.y, image_xscale, image_yscale, 0, image_blend,
                          hud_alpha(image_alpha));
    } else {
        draw_text(g, p.x, p.y);
    }
    // The shader stays set until it is changed, so leaving it on would whiten whatever is drawn
    // next.
    if (white) plain_shader(g);
}

// The type is stored as passed, not derived from the content: a frame number shows only with type
// 0, and the text overload needs a nonzero type.
sys_hud_num_msg* re_hud_number_msg_create(eng::Real x, eng::Real y, int type, int content,
                                          eng::Real shake) {
    sys_hud_num_msg* pop = make_pop(x, y, type, shake);
    if (pop != nullptr) pop->msg = content;
    return pop;
}

sys_hud_num_msg* re_hud_number_msg_create(eng::Real x, eng::Real y, int type,
                                          const std::string& content, eng::Real shake) {
    sys_hud_num_msg* pop = make_pop(x, y, type, shake);
    if (pop != nullptr) pop->msg_2 = content;
    return pop;
}

}  // namespace vm
