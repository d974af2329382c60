/*
 * Shows short-lived text boxes on the GUI layer, outside the widget tree. re_ui_tooltip fades out
 * older boxes of the same id, creates a new one, fills it in and has it measured. The step then
 * counts time down and afterwards lowers image_alpha until the instance destroys itself. Clearing
 * opening is the one signal that starts a fade, whether it comes from the timer, a replacement or
 * re_ui_tooltip_clear.
 */
#include "game/widgets/tooltip.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kFadePerTick = 0.3;
constexpr eng::Real kBoxPadX = 16;
constexpr eng::Real kBoxPadY = 8;
constexpr eng::Real kBoxCorner = 8;

void fade_matching(eng::InstId id, bool every) {
    eng::rt().world.for_each<sys_ui_tooltip>([id, every](sys_ui_tooltip& t) {
        if (every || t.tooltip_id == id) t.opening = 0;
    });
}

}  // namespace

void sys_ui_tooltip::on_create() {
    tooltip_id = -1;
    tooltip_font = g2().FONT_12;
    tooltip_string.clear();
    tooltip_scale = 1;
    tooltip_margin_x = 0;
    tooltip_margin_y = 0;
    tooltip_color = eng::kWhite;
    tooltip_follow_id = eng::kNoone;
    time = 1;
    opening = 1;
    const eng::View& v = eng::rt().rooms.view();
    // Taken once, while the view position is read at each draw. A port 1600 wide over a view 800
    // wide gives 2; a view without width gives 1.
    local_ratio = v.w != 0 ? v.port_w / v.w : 1;
    image_alpha = 1;
}

// Measures at scale 1 and multiplies afterwards. The results are stored, so a later change of
// text, font or scale needs user event 0 again.
void sys_ui_tooltip::measure() {
    const eng::TextSize s = zui_measure(tooltip_font, tooltip_string, 1);
    tooltip_string_width = s.w * tooltip_scale;
    tooltip_string_height = s.h * tooltip_scale;
    tooltip_string_wcenter = tooltip_string_width / 2;
    tooltip_string_hcenter = tooltip_string_height / 2;
}

void sys_ui_tooltip::on_step() {
    const eng::Real d = delta_hud_current;
    // With a delta of 1, alpha goes 1, 0.7, 0.4, 0.1 and then below 0, which destroys the box on
    // the fourth tick. This check comes before the timer, so a fade the timer starts first shows
    // on the next step.
    if (opening == 0) {
        image_alpha -= kFadePerTick * d;
        if (image_alpha < 0) {
            instance_destroy();
            return;
        }
    }
    // The outer test keeps a time of 0 or less from ever counting as run out.
    if (time > 0) {
        time -= d;
        if (time <= 0) opening = 0;
    }
}

void sys_ui_tooltip::on_end_step() {
    const eng::Instance* f = eng::rt().world.get(tooltip_follow_id);
    // When the followed instance is gone, the box stays at its last position.
    if (f == nullptr) return;
    x = f->x + tooltip_margin_x;
    y = f->y + tooltip_margin_y;
}

void sys_ui_tooltip::on_draw_gui(eng::Gfx& g) {
    // Only the drawing stops here; on_step goes on counting and fading.
    if (g2().interface_view == 0) return;
    const eng::View& v = eng::rt().rooms.view();
    // The margins count again here, so a follower's box sits at twice them.
    const eng::Real cx = (x + tooltip_margin_x - v.x) * local_ratio;
    const eng::Real cy = (y + tooltip_margin_y - v.y) * local_ratio;
    // Half the box's width: a text 100 wide gives 50 + 16 = 66 at ratio 1, so the box is 132 wide.
    const eng::Real bw = (tooltip_string_wcenter + kBoxPadX) * local_ratio;
    const eng::Real bh = (tooltip_string_hcenter + kBoxPadY) * local_ratio;
    g.set_colour(eng::kBlack);
    g.set_alpha(0.5 * image_alpha);
    g.draw_roundrect(cx - bw, cy - bh, cx + bw, cy + bh, kBoxCorner, kBoxCorner, false);
    g.set_font(tooltip_font);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    g.set_alpha(image_alpha);
    eng::TextOpts o;
    o.xscale = tooltip_scale;
    o.yscale = tooltip_scale;
    // The colour is still black here, which makes this a shadow 2 pixels below the coloured text.
    g.draw_text_ext(cx, cy + 2, tooltip_string, o);
    g.set_colour(tooltip_color);
    g.draw_text_ext(cx, cy, tooltip_string, o);
    g.set_alpha(1);
    g.set_colour(eng::kWhite);
}

sys_ui_tooltip* re_ui_tooltip(eng::InstId id, eng::Real x, eng::Real y, int font,
                              std::string_view text, eng::Real scale, eng::Real margin_x,
                              eng::Real margin_y, eng::Real depth, eng::Real time,
                              eng::Colour colour, eng::InstId follow) {
    // Done before the new tooltip exists, or it would match its own id and start fading at once.
    if (id != -1) fade_matching(id, false);
    auto* t = eng::rt().world.create<sys_ui_tooltip>(x, y);
    t->tooltip_id = id;
    t->tooltip_font = font;
    t->tooltip_string = std::string(text);
    t->tooltip_scale = scale;
    t->tooltip_margin_x = margin_x;
    t->tooltip_margin_y = margin_y;
    t->tooltip_color = colour;
    t->tooltip_follow_id = follow;
    t->depth = depth;
    t->time = time;
    // Measures the text, so it must follow the font, text and scale set above.
    t->event_user(0);
    return t;
}

void re_ui_tooltip_clear(eng::InstId id) {
    fade_matching(id, id == -3);
}

}  // namespace vm
