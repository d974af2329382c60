/*
 * Runs a guided overlay that draws one point at a time from parallel lists. The init event empties
 * the lists, x_ui_help_add fills them, and place then picks the side for the text and restarts the
 * hole's growth. After that, on_begin_step turns taps into the next index or the start of the
 * fade-out, on_step moves the two 0 to 1 progress values, and draw derives sizes and opacity from
 * them. Points must therefore be added after init and before place, which destroys an overlay
 * without any.
 */
#include "game/tutorial/coach_mark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// Fade and growth per frame: about 14 frames from nothing to full.
constexpr eng::Real kFadeStep = 0.075;
// Taps count once the overlay is this far faded in.
constexpr eng::Real kTapFrom = 0.9;

}  // namespace

// Only one axis is chosen and the other stays at 1, centred. On a view 1000 wide, x 650 with w 100
// leaves the hole's left edge at 550, past the middle, so the text goes to its left. With w 200
// the edge is at 450, and the text goes above or below instead.
HelpPlacement ui_help_placement(eng::Real x, eng::Real y, eng::Real w, eng::Real vw, eng::Real vh) {
    HelpPlacement p;
    const int above_or_below = y > 0.5 * vh ? 2 : 0;
    if (x > 0.4 * vw && x < 0.6 * vw)
        p.valign = above_or_below;
    else if (x > 0.5 * vw && x - w > 0.5 * vw)
        p.halign = 2;
    else if (x < 0.5 * vw && x + w < 0.5 * vw)
        p.halign = 0;
    else
        p.valign = above_or_below;
    return p;
}

void o_ui_popup_help::init() {
    const eng::Gfx& g = eng::rt().gfx;
    __width = g.gui_width();
    __height = g.gui_height();
    __anchorx = 0;
    __anchory = 0;
    helpx.clear();
    helpy.clear();
    helpw.clear();
    helph.clear();
    help1.clear();
    help2.clear();
    helpcount = 0;
    helpcurrent = 0;
    radius = kTutorialCornerScale * eng::rt().rooms.width();
    count = 24;
    dangle = 360.0 / count;
    halign = 1;
    valign = 1;
    opening = 1;
    tanimate = 0;
    animate = 0;
}

void o_ui_popup_help::place() {
    // Also catches the empty list, where helpcurrent and helpcount are both 0, before any list is
    // indexed.
    if (helpcurrent < 0 || helpcurrent >= helpcount) {
        zui_destroy(*this);
        return;
    }
    const auto i = static_cast<std::size_t>(helpcurrent);
    const eng::View& view = eng::rt().rooms.view();
    const HelpPlacement p = ui_help_placement(helpx[i], helpy[i], helpw[i], view.w, view.h);
    halign = p.halign;
    valign = p.valign;
    animate = 0;
}

void o_ui_popup_help::on_begin_step() {
    if (!eng::rt().input.touch_pressed(0) || tanimate <= kTapFrom) return;
    if (helpcurrent < helpcount - 1) {
        ++helpcurrent;
        event_user(1);
    } else {
        opening = 0;
    }
}

void o_ui_popup_help::on_step() {
    if (opening == 1) {
        tanimate = std::min<eng::Real>(1, tanimate + kFadeStep);
    } else {
        tanimate -= kFadeStep;
        if (tanimate < 0) {
            zui_destroy(*this);
            return;
        }
    }
    // Growth waits for the fade to pass half, which the seventh step reaches at 0.525. For later
    // points the fade is already full, so growth starts at once.
    if (tanimate > 0.5) animate = std::min<eng::Real>(1, animate + kFadeStep);
}

void o_ui_popup_help::draw() {
    if (helpcurrent < 0 || helpcurrent >= helpcount) return;
    const auto i = static_cast<std::size_t>(helpcurrent);
    const eng::Real px = helpx[i];
    const eng::Real py = helpy[i];
    const eng::Real hw = helpw[i];
    const eng::Real hh = helph[i];
    // Eases out: growth is fast at first and slow at the end. At animate 0.5, m is already about
    // 0.82.
    const eng::Real m = 1 - std::pow(1 - animate, 2.5);

    eng::Gfx& g = zui_gfx();
    g.push_transform();
    // The stored points are GUI coordinates, so the transform in force must not shift them;
    // pop_transform puts it back.
    g.set_transform(eng::Mat4::identity());
    tutorial_draw_ring(g, px, py, hw * m, hh * m, radius, count, dangle, 0.8 * tanimate);

    // The hole's rim, along the same segments as the darkening.
    constexpr eng::Real kRad = std::numbers::pi / 180;
    const eng::Real rim = 0.5 * m * tanimate;
    g.prim_begin(eng::PrimKind::line_strip);
    // Runs to count inclusive, so the last vertex at 360 degrees meets the first and closes the
    // rim.
    for (int k = 0; k <= count; ++k) {
        const eng::Real a = k * dangle * kRad;
        g.vertex(px + std::cos(a) * hw * m, py - std::sin(a) * hh * m, eng::kWhite, rim);
    }
    g.prim_end();

    const std::string& title = help1[i];
    const std::string& text = help2[i];
    const int font = g2().FONT_12;
    const eng::Real title_h = zui_measure(font, title, 1).h;
    const eng::Real text_h = zui_measure(font, text, 1).h;
    const eng::Real tx = px - (hw + 10) * (halign - 1) * m;
    eng::Real ty = py - (hh + 6) * (valign - 1) * m;
    // Moves the block up by none, half or all of its height. With heights 20 and 16 the block is
    // 40, so valign 2 lifts it by 40 and it ends above the hole.
    ty -= 0.5 * valign * (title_h + 4 + text_h);
    g.set_font(font);
    g.set_halign(zui_halign(halign));
    g.set_valign(eng::VAlign::top);
    g.set_colour(eng::kWhite);
    g.set_alpha(m * tanimate);
    eng::TextOpts o;
    o.xscale = o.yscale = 1.02;
    g.draw_text_ext(tx, ty, title, o);
    o.xscale = o.yscale = 0.8;
    g.draw_text_ext(tx, ty + title_h + 4, text, o);
    g.set_alpha(1);
    g.pop_transform();
}

void x_ui_help_add(eng::Real x, eng::Real y, eng::Real w, eng::Real h, const std::string& title,
                   const std::string& text) {
    // All six lists and helpcount must grow together, because draw and place use one index for
    // them, checked against helpcount alone.
    eng::rt().world.for_each<o_ui_popup_help>([&](o_ui_popup_help& p) {
        p.helpx.push_back(x);
        p.helpy.push_back(y);
        p.helpw.push_back(w / 2 * kTutorialCornerScale);
        p.helph.push_back(h / 2 * kTutorialCornerScale);
        p.help1.push_back(title);
        p.help2.push_back(text);
        ++p.helpcount;
    });
}

// True means only that the widget was visible; it is also returned when no overlay exists to take
// the point.
bool x_ui_help_add_zui(const ZuiWidget& widget, const std::string& title, const std::string& text) {
    if (!zui_on(widget.__visible)) return false;
    x_ui_help_add(widget.__dx, widget.__dy, widget.__width, widget.__height, title, text);
    return true;
}

}  // namespace vm
