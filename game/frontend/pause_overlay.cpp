/*
 * Captures the running stage into a render target, then shows that picture behind two buttons
 * while the stage is inactive. Creation points the view at the target and sets an alarm; the alarm
 * detaches the view and raises event 5, which deactivates the world. From then on the step handler
 * drives everything from `opening` and `animate`: clicks and answers only change flags, and the
 * overlay destroys itself once the closing animation has run out. Destruction raises event 6,
 * where the target is freed, the world is woken and a confirmed exit starts the room change.
 */
#include "game/frontend/pause_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/utilities.h"
#include "game/effects/effect_draw_switch.h"
#include "game/effects/screen_flash.h"
#include "game/effects/screen_passes.h"
#include "game/stage/modes.h"
#include "game/stage_ui/control_pad.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/popup.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr int kCaptureFrames = 3;
constexpr eng::Real kAnimateStep = 0.1;
constexpr eng::Colour kFrozenGrey = 6710886;
constexpr eng::Real kButtonW = 160;
constexpr eng::Real kButtonH = 56;
constexpr eng::Real kButtonOffset = 36;
constexpr eng::Real kLostTargetAlpha = 0.5;

// 0.2 at 0, 1 at 1, springing past 1 on the way: the popups' opening curve.
eng::Real overlay_scale(eng::Real a) {
    // At 0.5 this gives 1 - 0.177 + 0.15 = 0.973, and at 0.8 it gives 1 - 0.018 + 0.072 = 1.054,
    // the overshoot. The argument must not exceed 1, because `pow` of a negative base with
    // exponent 2.5 is NaN; on_step clamps `animate` for that.
    return 1 - std::pow(1 - a, 2.5) + (1 - a * a) * 0.2;
}

o_ui_button& make_button(o_ui_pause& overlay, eng::Real y, int sprite, const std::string& text) {
    auto* b = zui_create<o_ui_button>(overlay, overlay.__width / 2, y, 0);
    b->__width = kButtonW;
    b->__height = kButtonH;
    b->sprite = sprite;
    b->caption = text;
    // Clicks are reported to the overlay by its id, and arrive in click() with the button in
    // `lastbutton`.
    zui_button_set_callback(*b, ui_button_callback_object, overlay.id());
    return *b;
}

}  // namespace

void o_ui_pause::on_create() {
    eng::Runtime& r = eng::rt();
    r.world.activate_type(eng::kAll);
    eng::rt().world.destroy_type<sys_screen_fade_out>();
    eng::rt().world.destroy_type<sys_screen_flash>();
    eng::rt().world.destroy_type<sys_pause_after_obj>();
    r.input.clear();
    eng::View& view = r.rooms.view();
    surf = r.gfx.target_create(static_cast<int>(view.w), static_cast<int>(view.h));
    if (r.gfx.set_target(surf)) {
        // Starts the target out fully transparent, so no leftover pixels can show in the capture.
        r.gfx.clear(eng::kBlack, 0);
        r.gfx.reset_target();
    }
    view.target = surf;
    screen_blend = eng::kWhite;
    // The view keeps drawing into the target until this alarm runs capture_done.
    alarm[0] = kCaptureFrames;
}

void o_ui_pause::init() {
    const global2& g = g2();
    __scalex = 0;
    __scaley = 0;
    __enabled = 0;
    animate = 0;
    opening = 1;
    popup_exit = eng::kNoone;
    __width = g.device_gui_w;
    __height = g.device_gui_h;
    exit_check = 0;
    const __localize& t = loc();
    button_close =
        make_button(*this, __height / 2 - kButtonOffset, kSpritePanelDefault, t.LANG_RESUME).id();
    button_exit =
        make_button(*this, __height / 2 + kButtonOffset, kSpriteButtonPrimary, t.LANG_EXIT).id();
}

void o_ui_pause::stop_capture() const {
    eng::View& view = eng::rt().rooms.view();
    // Detaches the view only if it still draws into this overlay's target. That makes a second
    // call harmless: capture_done calls it first, and close_down again in case the overlay goes
    // before its alarm has fired.
    if (view.target == surf) view.target = -1;
}

void o_ui_pause::capture_done() {
    stop_capture();
    event_user(5);
}

void o_ui_pause::freeze() {
    eng::World& w = eng::rt().world;
    g2().interface_view = 0;
    re_effect_draw(0);
    re_control_pad(0);
    eng::rt().world.destroy_type<sys_postprocess>();
    w.for_each<o_zui_button>([](o_zui_button& b) { b.__hover = 0; });
    // This stops the whole world apart from the overlay, so the core set has to be activated after
    // it; in the other order it would be put to sleep again.
    w.deactivate_all_except({id()});
    pause_core_set_activate();
    pause_sounds();
}

void o_ui_pause::on_begin_step() {
    eng::Runtime& r = eng::rt();
    r.set_draw_enabled(true);
    if (r.input.key_pressed(eng::kKeyBack)) re_sys_pause_call(0);
}

void o_ui_pause::on_step() {
    // The widget accepts input only when fully open. Closing ends when `animate` drops below 0,
    // not at 0, and the return then keeps the rest of the step from working on a destroyed
    // overlay.
    if (opening == 1) {
        animate += kAnimateStep * delta_hud_current;
        if (animate >= 1) {
            animate = 1;
            __enabled = 1;
        } else {
            __enabled = 0;
        }
    } else {
        animate -= kAnimateStep * delta_hud_current;
        __enabled = 0;
        if (animate < 0) {
            zui_destroy(*this);
            return;
        }
    }
    // The tint follows the animation, so the frozen frame darkens as the buttons grow and
    // brightens again on closing.
    screen_blend = merge_color(eng::kWhite, kFrozenGrey, animate);
    for (const eng::InstId b : {button_close, button_exit})
        if (ZuiWidget* button = zui_get(b)) button->__visible = 1;
    __scalex = __scaley = overlay_scale(animate);
}

void o_ui_pause::click() {
    if (lastbutton == button_close) {
        __enabled = 0;
        opening = 0;
    } else if (lastbutton == button_exit) {
        const __localize& t = loc();
        // The overlay stays open beneath the question. Its id is kept so that answer() can tell
        // this popup from another one.
        if (auto* p = ui_popup_message(*this, t.LANG_POPUP_NAME[8], t.LANG_POPUP_DEC[27], 2,
                                       t.LANG_YES, t.LANG_NO, ""))
            popup_exit = p->id();
    }
}

void o_ui_pause::answer() {
    if (lastpopup != popup_exit) return;
    popup_exit = eng::kNoone;
    const auto* p = eng::rt().world.get<o_ui_popup_message>(lastpopup);
    // Button 0 is the first label given above, Yes. Another button, or a popup that can no longer
    // be found, leaves the pause open.
    if (p == nullptr || p->button != 0) return;
    // Only marks the exit: the room change waits until the closing animation is over and
    // close_down reads this value.
    exit_check = 2;
    opening = 0;
}

void o_ui_pause::close_down() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    // The view must let go of the target before it is freed, or it would go on drawing into a
    // target that no longer exists.
    stop_capture();
    r.gfx.target_free(surf);
    surf = -1;
    r.input.clear();
    r.world.activate_type(eng::kAll);
    if (exit_check == 2) {
        if (sys_screen_fade_in* fade = re_room_change(g.room_lobby, 0)) fade->depth = depth - 2;
        // The difficulty is reset only when leaving a survival or defence stage; resuming leaves
        // it alone.
        if (eng::rt().world.exists_type<sys_mode_survival>() ||
            eng::rt().world.exists_type<sys_mode_defence>())
            g.stage_difficulty = 0;
    }
    // One resume object is enough, so an existing one is kept. on_create removes it when the next
    // pause begins.
    if (!eng::rt().world.exists_type<sys_pause_after_obj>())
        r.world.create<sys_pause_after_obj>(0, 0);
}

void o_ui_pause::on_destroy() {
    event_user(6);
}

void o_ui_pause::on_room_end() {
    // Leaving the room must also go through the destroy handler, since close_down is what frees
    // the target.
    zui_destroy(*this);
}

void o_ui_pause::draw() {
    eng::Gfx& gfx = zui_gfx();
    gfx.push_transform();
    // The frozen frame has to fill the screen whatever the widget's own scale is, so the opening
    // animation must not apply to it.
    gfx.set_transform(eng::Mat4::identity());
    if (gfx.target_exists(surf)) {
        const global2& g = g2();
        // Factors one and zero replace what is on screen with the captured pixels, ignoring their
        // alpha.
        gfx.set_blend_factors(eng::BlendFactor::one, eng::BlendFactor::zero);
        gfx.draw_target_stretched(surf, 0, 0, g.device_gui_w, g.device_gui_h, screen_blend, 1);
        gfx.set_blend(eng::BlendMode::normal);
    } else {
        const eng::View& view = eng::rt().rooms.view();
        // Without the target there is no picture to show, so the view's port is dimmed with
        // half-transparent black instead.
        gfx.set_colour(eng::kBlack);
        gfx.set_alpha(kLostTargetAlpha);
        gfx.draw_rectangle(view.port_x, view.port_y, view.port_x + view.port_w,
                           view.port_y + view.port_h, false);
        gfx.set_alpha(1);
        gfx.set_colour(eng::kWhite);
    }
    gfx.pop_transform();
}

void pause_overlay_remove() {
    const eng::TypeId t = eng::type_of<o_ui_pause>();
    // The type may have no id yet, in which case there can be no overlay to look for.
    if (t == eng::kNoType) return;
    if (auto* overlay = eng::rt().world.first<o_ui_pause>()) zui_destroy(*overlay);
}

}  // namespace vm
