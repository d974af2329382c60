/*
 * Turns one row of a step table into a live step widget and carries it to its end. tutorial_play
 * builds the widget under the root and hangs a caption and spotlight on it; the widget then waits
 * for a tap, a press on a copied control or an alarm. Each of these ends in tutorial_step_done,
 * which makes the runners destroy the widget and ask for the next, so a step must not touch itself
 * after that call. A press step whose control cannot be pressed ends its own runner instead.
 */
#include "game/tutorial/tutorial_steps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_hud.h"
#include "game/core/global2.h"
#include "game/core/utilities.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/widgets/button.h"
#include "game/widgets/widget_draw.h"

namespace vm {

void TutorialOverlay::cover_screen() {
    const eng::Gfx& g = eng::rt().gfx;
    __width = g.gui_width();
    __height = g.gui_height();
    __anchorx = 0;
    __anchory = 0;
}

// --- tap anywhere ----------------------------------------------------------------

void m_tutorial_action_full::init() {
    cover_screen();
    pressed = 0;
}

void m_tutorial_action_full::on_step() {
    const eng::Input& in = eng::rt().input;
    if (in.touch_pressed(0) && zui_on(__hover)) pressed = 1;
    if (in.touch_released(0)) {
        const bool done = zui_on(pressed) && zui_on(__hover);
        // Any release clears the press, so one that slid off the widget cannot be completed by a
        // later release over it; done keeps the answer past the reset.
        pressed = 0;
        if (done) tutorial_step_done();
    }
}

// --- press one control -----------------------------------------------------------

void m_tutorial_action_button::init() {
    cover_screen();
    target = eng::kNoone;
    callback = eng::kNoone;
    // The target is still none here: tutorial_play sets it once the widget is made, so the copying
    // has to wait for the alarm.
    alarm[0] = 5;
}

void m_tutorial_action_button::copy_target() {
    eng::World& world = eng::rt().world;
    // The cast also gives null for a widget that is not an o_zui_button, so such a target ends the
    // tutorial too.
    const auto* control = dynamic_cast<const o_zui_button*>(zui_get(target));
    // A control that is gone, hidden or disabled could never be pressed, and
    // nothing else would end this step: end its tutorial instead.
    if (control == nullptr || !zui_on(control->__enabled) || !zui_on(control->__visible)) {
        abandon();
        return;
    }
    const eng::Real dx = control->__dx;
    const eng::Real dy = control->__dy;
    auto* copy = static_cast<o_zui_button*>(zui_get(world.copy(target)));
    copy->depth = kTutorialCopyDepth;
    zui_add_child(*this, *copy);
    // The copy shows the control alone and never owns the target's children.
    copy->__childs = 0;
    copy->__child.clear();
    copy->__parent = id();
    copy->persistent = true;
    copy->__x = dx;
    copy->__y = dy;
    // The owner must be saved before the copy's cbargument is overwritten with this step's id. The
    // copy's click then arrives here as user event 0, and clicked passes it on to the saved owner.
    callback = copy->cbargument;
    copy->cbargument = id();
    auto* spot = zui_create<m_tutorial_sub_highlight>(*this, dx, dy, kTutorialSpotlightDepth);
    // The enlarged size makes the resting ellipse pass through the control's corners: a control
    // 100 wide gives a spotlight 141.4 wide, a semi-axis of 70.7.
    spot->__width = copy->__width * kTutorialCornerScale;
    spot->__height = copy->__height * kTutorialCornerScale;
}

// The owner handles the click before the step ends, and lastbutton names the original control, not
// the copy, so the owner sees its own button. With the owner gone, the step still completes.
void m_tutorial_action_button::clicked() {
    if (eng::Instance* owner = eng::rt().world.get(callback)) {
        if (auto* o = dynamic_cast<ZuiOwner*>(owner)) o->lastbutton = target;
        owner->event_user(0);
    }
    tutorial_step_done();
}

// Ends only the runner holding this step; others keep going. The widget destroys itself last,
// after the runner has let go of it.
void m_tutorial_action_button::abandon() {
    const eng::InstId self = id();
    eng::rt().world.for_each<m_tutorial>([self](m_tutorial& r) {
        if (r.stepobject != self) return;
        r.stepobject = eng::kNoone;
        r.instance_destroy();
    });
    zui_destroy(*this);
}

// --- wait ------------------------------------------------------------------------

void m_tutorial_action_delay::init() {
    cover_screen();
    alarm[0] = 1;
}

void m_tutorial_action_delay::read_delay() {
    // One frame has already passed on alarm 0, which was needed because delay is set after init. A
    // delay of 30 waits 1 + 29 frames; a delay of 0 still waits 1 + 1.
    alarm[1] = std::max(1, delay - 1);
}

void m_tutorial_action_delay::done() {
    tutorial_step_done();
}

// --- caption boxes ---------------------------------------------------------------

TutorialCaptionLayout tutorial_caption_layout(TutorialCaption kind, eng::Real w, eng::Real h,
                                              eng::Real th) {
    TutorialCaptionLayout l;
    switch (kind) {
        case TutorialCaption::none:
        case TutorialCaption::full:
            l = {0, 0, w, h, false, 0.775, w / 2, h / 2};
            break;
        case TutorialCaption::bottom:
            // The box is the text height plus 40, kept 10 from the edges. With h 360 and th 40 it
            // spans 270 to 350 and the text centres on 310.
            l = {10, h - 50 - th, w - 10, h - 10, true, 0.9, w / 2, h - 30 - th / 2};
            break;
        case TutorialCaption::top:
            l = {10, 10, w - 10, 50 + th, true, 0.9, w / 2, 30 + th / 2};
            break;
    }
    return l;
}

void TutorialCaptionBox::init() {
    const eng::Gfx& g = eng::rt().gfx;
    __width = g.gui_width();
    __height = g.gui_height();
    __anchorx = 0;
    __anchory = 0;
    __enabled = 0;
}

void TutorialCaptionBox::draw() {
    eng::Gfx& g = zui_gfx();
    const eng::Real w = eng::rt().gfx.gui_width();
    const eng::Real h = eng::rt().gfx.gui_height();
    eng::TextOpts o;
    // The rounded boxes are w - 20 wide, so this wrap leaves 12 on either side. Measuring and
    // drawing share these options and the font, which must be set before measuring for the height
    // to match.
    o.wrap = w - 44;
    g.set_font(g2().FONT_12);
    const eng::Real th = g.measure_text(caption, o).h;
    const TutorialCaptionLayout l = tutorial_caption_layout(kind_, w, h, th);
    g.set_colour(eng::kBlack);
    g.set_alpha(l.alpha);
    if (l.rounded)
        g.draw_roundrect(l.x1, l.y1, l.x2, l.y2, 48, 48, false);
    else
        g.draw_rectangle(l.x1, l.y1, l.x2, l.y2, false);
    g.set_alpha(1);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    g.draw_text_ext(l.text_x, l.text_y, caption, o);
}

// --- spotlight -------------------------------------------------------------------

TutorialSpotlightShape tutorial_spotlight_shape(eng::Real animate) {
    // The curve runs from 0 to 1, so the hole shrinks from 2 to 1, while the darkening grows
    // linearly: 0.25 at animate 0.5, 0.5 at the end.
    return {2 - x_catmull_rom(1, 0, 1, 0, animate), 0.5 * animate};
}

void tutorial_draw_ring(eng::Gfx& g, eng::Real cx, eng::Real cy, eng::Real rx, eng::Real ry,
                        eng::Real outer, int count, eng::Real dangle, eng::Real alpha) {
    constexpr eng::Real kRad = std::numbers::pi / 180;
    g.prim_begin(eng::PrimKind::triangle_strip);
    for (int i = 0; i < count; ++i) {
        // Each segment emits the inner and outer point at both its ends, so neighbours repeat
        // their shared edge; the extra triangles have no area and draw nothing. The ring closes
        // only if count times dangle is 360.
        for (const eng::Real a : {i * dangle * kRad, (i + 1) * dangle * kRad}) {
            g.vertex(cx + std::cos(a) * rx, cy - std::sin(a) * ry, eng::kBlack, alpha);
            g.vertex(cx + std::cos(a) * outer, cy - std::sin(a) * outer, eng::kBlack, alpha);
        }
    }
    g.prim_end();
}

void m_tutorial_sub_highlight::init() {
    count = 24;
    dangle = 360.0 / count;
    animate = 0;
    handon = 1;
    t = 0;
    __enabled = 0;
}

void m_tutorial_sub_highlight::on_step() {
    // At a delta of 1 the easing takes 13 steps, the last one capped at 1. The arrow's t counts
    // steps whatever the delta.
    animate = std::min<eng::Real>(1, animate + 0.08 * delta_hud_current);
    ++t;
}

void m_tutorial_sub_highlight::draw() {
    eng::Gfx& g = zui_gfx();
    // Half the size serves both as the centre in the widget's own coordinates and as the ellipse's
    // semi-axes.
    const eng::Real cx = __width / 2;
    const eng::Real cy = __height / 2;
    // On a view no taller than wide this radius reaches the farthest corner from a centre anywhere
    // on screen: for 640 x 360 it is about 905, against a diagonal of about 734.
    const eng::Real r = kTutorialCornerScale * eng::rt().gfx.gui_width();
    const TutorialSpotlightShape s = tutorial_spotlight_shape(animate);
    tutorial_draw_ring(g, cx, cy, cx * s.hole, cy * s.hole, r, count, dangle, s.alpha);
    g.set_alpha(1);
    if (handon != 1) return;
    g.set_colour(eng::kWhite);
    const eng::Real arrow_y = 1.15 * cy + std::abs(std::cos(0.05 * t)) * 30;
    g.draw_sprite(kGuideArrowSprite, 0, cx, arrow_y);
    // The second image pulses in time with the bob: it is invisible when the arrow is lowest, as
    // at t 0, and fully opaque when it is highest, near t 31.
    g.set_alpha(0.5 - 0.5 * std::cos(0.1 * t));
    g.draw_sprite(kGuideArrowSprite, 1, cx, arrow_y);
    g.set_alpha(1);
}

// --- step tables -----------------------------------------------------------------

eng::InstId tutorial_play(std::span<const TutorialStep> steps, int step) {
    if (step < 1 || step > static_cast<int>(steps.size())) return eng::kNoone;
    const TutorialStep& s = steps[static_cast<std::size_t>(step - 1)];
    // This is asked before also runs, so a tutorial that ends here leaves none of the step's side
    // effects behind.
    if (s.ends != nullptr && s.ends()) return eng::kNoone;
    if (s.also != nullptr) s.also();
    ZuiWidget* root = zui_main();
    // Tested only after also has run, so an end step can still do its work, and so does a step
    // that finds no root.
    if (s.kind == TutorialStepKind::end || root == nullptr) return eng::kNoone;
    ZuiWidget* w = nullptr;
    switch (s.kind) {
        case TutorialStepKind::tap:
            w = zui_create<m_tutorial_action_full>(*root, 0, 0, s.depth);
            break;
        case TutorialStepKind::press: {
            auto* b = zui_create<m_tutorial_action_button>(*root, 0, 0, s.depth);
            if (s.target != nullptr) b->target = s.target();
            w = b;
            break;
        }
        case TutorialStepKind::wait: {
            auto* d = zui_create<m_tutorial_action_delay>(*root, 0, 0, s.depth);
            d->delay = s.delay;
            w = d;
            break;
        }
        case TutorialStepKind::end:
            break;
    }
    if (w == nullptr) return eng::kNoone;
    TutorialCaptionBox* box = nullptr;
    switch (s.caption) {
        case TutorialCaption::none:
            break;
        case TutorialCaption::full:
            box = zui_create<m_tutorial_desc_full>(*w, 0, 0, kTutorialCaptionDepth);
            break;
        case TutorialCaption::bottom:
            box = zui_create<m_tutorial_desc_bottom>(*w, 0, 0, kTutorialCaptionDepth);
            break;
        case TutorialCaption::top:
            box = zui_create<m_tutorial_desc_top>(*w, 0, 0, kTutorialCaptionDepth);
            break;
    }
    if (box != nullptr && s.text != nullptr) box->caption = s.text();
    if (s.spot != nullptr) {
        const TutorialSpot p = s.spot();
        auto* spot = zui_create<m_tutorial_sub_highlight>(*w, p.x, p.y, kTutorialSpotlightDepth);
        // The size is used as given, without the corner scale of press steps, so the resting
        // ellipse touches the middle of the box's sides and cuts its corners.
        spot->__width = p.w;
        spot->__height = p.h;
        spot->handon = p.handon;
    }
    return w->id();
}

}  // namespace vm
