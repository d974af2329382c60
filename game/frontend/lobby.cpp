/*
 * Runs the root widget of the lobby rooms and the helpers their windows share. A root builds the
 * frame of panels, slides its windows into place each step, and slides them out again once opening
 * is cleared, then goes to the room in global2.map_status. m_lobby adds the Map tab's windows and
 * a refresh that starts due tutorials. The back key works through the popup stack, so windows must
 * carry the shared close button to be closed by it.
 */
#include "game/frontend/lobby.h"

#include <cmath>
#include <numbers>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/frontend/backdrop.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_panels.h"
#include "game/text/languages.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_texts.h"
#include "game/widgets/black.h"
#include "game/widgets/button.h"
#include "game/widgets/popup.h"
#include "game/widgets/sprite.h"

namespace vm {

namespace {

// Share of the slide covered per HUD tick, so a full slide takes about 20 ticks.
constexpr eng::Real kSlideStep = 0.05;
// Distances that place the windows out of view at offset 1.
constexpr eng::Real kSlideSideways = 800;
constexpr eng::Real kSlideDown = 656;
constexpr int kLobbyMusic = 1;
constexpr eng::Colour kShadowBlack = eng::kBlack;

eng::Real view_w() {
    return eng::rt().rooms.view().w;
}
eng::Real view_h() {
    return eng::rt().rooms.view().h;
}

// The stage carry-over belongs to the stage flow; the lobby only ends it.
void end_stage_carry_over() {
    // Looked up by name, so the lobby needs no header of the stage flow; if no such type is
    // registered there is nothing to end.
    const eng::TypeId carry = eng::types().find("sys_pc_info_obj");
    if (carry != eng::kNoType) eng::rt().world.destroy_type(carry);
}

template <class T>
T* make_sprite(ZuiWidget& parent, eng::Real x, eng::Real y, std::string_view sprite,
               eng::Real depth) {
    auto* s = zui_create<T>(parent, x, y, depth);
    s->sprite_index = eng::rt().assets.find_sprite(sprite);
    s->image_speed = 0;
    return s;
}

// Finds the button by its image and its direct parent, so a close button nested deeper inside the
// popup is not found. The first match wins.
o_zui_button* find_close_button(eng::InstId popup) {
    if (popup == eng::kNoone) return nullptr;
    const int close = lobby_close_sprite();
    o_zui_button* found = nullptr;
    eng::rt().world.for_each<o_zui_button>([&](o_zui_button& b) {
        if (found == nullptr && b.sprite == close && b.__parent == popup) found = &b;
    });
    return found;
}

bool any_message_popup() {
    return eng::rt().world.exists_type(eng::type_of<o_ui_popup_message>());
}

}  // namespace

eng::Real lobby_slide_offset(eng::Real a) {
    // The cubic term brings the window in and the sine adds the overshoot. At a = 0.5 the offset
    // is 0.125; at 0.75 it is about -0.014, so a window that travels 656 passes its place by
    // roughly 9 before it settles.
    return std::pow(1 - a, 3) + 0.03 * std::sin(2 * std::numbers::pi * a);
}

// --- parent_lobby ---------------------------------------------------------------

void parent_lobby::on_create() {
    global2& g = g2();
    eng::rt().gfx.set_shader(g.shader_bypass);
    g.interface_view = 2;
    animate = 0;
    opening = 1;
}

// Decides what the back key does: nothing while a message is up, else the top window's close
// button, else the exit question. A window that has no close button also ends at the exit
// question.
void parent_lobby::on_end_step() {
    if (zui_get(popup_exit) != nullptr || any_message_popup()) return;
    if (!eng::rt().input.key_pressed(eng::kKeyBack)) return;
    const eng::InstId top = ui_popup_stack_top();
    // A show on the stack that is no window (the random scroll) has nothing
    // to close, and a question would open behind the disabled widget root.
    if (top != eng::kNoone && zui_get(top) == nullptr && eng::rt().world.exists(top)) return;
    if (o_zui_button* close = find_close_button(top)) {
        // A disabled or hidden close button swallows the key.
        if (zui_on(close->__enabled) && zui_on(close->__visible) && close->cbfunction != nullptr)
            close->cbfunction(close->id(), close->cbargument);
        return;
    }
    const __localize& t = loc();
    // The id is kept so that exit_answered can tell this question from other popups that report to
    // this widget.
    if (auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], t.LANG_POPUP_DEC[25], 2, t.LANG_YES,
                                   t.LANG_NO, ""))
        popup_exit = q->id();
}

void parent_lobby::exit_answered() {
    if (lastpopup != popup_exit) return;
    const auto* q = eng::rt().world.get<o_ui_popup_message>(lastpopup);
    popup_exit = eng::kNoone;
    // Button 0 is the first label passed, LANG_YES. popup_exit is cleared for either answer, so
    // the back key can ask again.
    if (q != nullptr && q->button == 0) eng::rt().game_end();
}

void parent_lobby::on_room_end() {
    // A texture flush keeps the room as it is and comes back to it.
    if (texture_clean_running()) return;
    // Popups can leave the widget root disabled, and it outlives this room, so it is enabled again
    // or the next room would not take input. Destroying this widget comes last because nothing of
    // it may be used after that.
    if (o_zui_main* root = zui_main()) root->__enabled = 1;
    eng::rt().gfx.flush_textures();
    zui_destroy(*this);
}

void parent_lobby::on_draw(eng::Gfx& g) {
    draw_lobby_backdrop(g);
}

// Builds what the tab rooms have in common. The exp ring's id is kept in exp_info; the other
// pieces are reached by type or not at all.
void parent_lobby::frame_build() {
    eng::Runtime& r = eng::rt();
    re_music_control(kLobbyMusic, "play");
    re_window_resize();
    r.set_draw_enabled(true);
    end_stage_carry_over();

    const eng::Real w = view_w();
    const eng::Real h = view_h();
    auto* shadow = make_sprite<o_ui_sprite>(*this, 0, 0, "s_ui_shadow_small", -5);
    const eng::SpriteInfo* info = r.assets.sprite(shadow->sprite_index);
    // Stretches the shadow over the view's width: a sprite 100 wide in a view of 800 gets a scale
    // of 8. A missing sprite falls back to 1 and avoids the null info.
    shadow->image_xscale = info != nullptr ? w / info->width : 1;
    shadow->image_yscale = 4;
    shadow->image_blend = kShadowBlack;
    shadow->image_alpha = 0.5;
    shadow->__enabled = 0;

    zui_create<o_ui_top_panel>(*this, w - 12, 8, -999);
    zui_create<m_bottom_panel>(*this, eng::round_nearest(w / 2), h, -20);
    exp_info = zui_create<o_ui_exp_ring>(*this, 20, 32, -999)->id();
}

// Advances the slide and sets __enabled along the way: the root takes input only when its windows
// are in place. While opening is 1 this runs on after arrival and writes __enabled each time, so a
// value set elsewhere does not last.
void parent_lobby::lobby_slide() {
    const eng::Real d = delta_hud_current;
    if (opening == 1) {
        animate += kSlideStep * d;
        if (animate > 1) {
            animate = 1;
            __enabled = 1;
        } else {
            __enabled = 0;
        }
    } else {
        animate -= kSlideStep * d;
        __enabled = 0;
        if (animate < 0) {
            // Places the windows out of view one last time before the jump. The return keeps the
            // shared call below from running after the room change was asked for.
            slide_windows(lobby_slide_offset(animate));
            eng::rt().rooms.goto_room(g2().map_status);
            return;
        }
    }
    slide_windows(lobby_slide_offset(animate));
}

void parent_lobby::slide_windows(eng::Real f) {
    if (ZuiWidget* w = zui_get(window)) w->__y = window_y_orig - kSlideDown * f;
}

// --- m_lobby --------------------------------------------------------------------

void m_lobby::on_step() {
    lobby_slide();
}

// Moves the map to the left and the right-hand windows to the right. The info window is reached
// through the map, because each selection makes a new one with a new id.
void m_lobby::slide_windows(eng::Real f) {
    if (ZuiWidget* map = zui_get(window)) {
        map->__x = window_x_orig - kSlideSideways * f;
        if (auto* m = eng::rt().world.get<m_lobby_map>(window))
            if (ZuiWidget* info = zui_get(m->map_info_window))
                info->__x = window_x_orig2 + kSlideSideways * f;
    }
    if (ZuiWidget* ticker = zui_get(window2)) ticker->__x = window_x_orig2 + kSlideSideways * f;
}

// Builds the Map tab. The refresh must run before the map is made: it may rewrite stage_last for
// the act 2 tutorial, and the map reads that while it is built.
void m_lobby::map_tab_build() {
    re_music_control(kLobbyMusic, "play");
    g2().inven_category = 0;
    frame_build();
    popup_exit = eng::kNoone;
    lobby_refresh();
    const eng::Real w = view_w();
    // Window positions scale with the view: 190 of 800 to either side of the centre. A view 960
    // wide puts the map at 252 and the ticker at 708.
    auto* map = zui_create<m_lobby_map>(*this, eng::round_nearest(w / 2 - 190 * w / 800), 208, -10);
    window = map->id();
    window_x_orig = map->__x;
    auto* ticker =
        zui_create<m_lobby_notice>(*this, eng::round_nearest(w / 2 + 190 * w / 800), 64, -10);
    window2 = ticker->id();
    window_x_orig2 = ticker->__x;
    ticker->caption_scale = 0.8;
    ticker->scroll_x = 100;
    ticker->event_user(5);
}

void m_lobby::map_anew() {
    eng::Real at_x = window_x_orig, at_y = 208;
    // The old window's place is copied before it is destroyed. If it is already gone, the stored
    // resting x and the standard y are used.
    if (ZuiWidget* old = zui_get(window)) {
        at_x = old->__x;
        at_y = old->__y;
        zui_destroy(*old);
    }
    auto* map = zui_create<m_lobby_map>(*this, at_x, at_y, -10);
    window = map->id();
    window_x_orig = map->__x;
}

void m_lobby::lobby_refresh() {
    m_lobby_refresh();
}

// The order of the checks is the priority of the tutorials: map, skill, level-up, act 2. Pending
// marks such as did_level_up are cleared only when their tutorial was shown before or could start
// now, so a blocked one stays due for a later refresh.
void m_lobby_refresh() {
    global2& g = g2();
    const unsigned tutorial = g.game_tutorial;
    // Two runners would stack their step widgets and each tap would advance
    // both; one waiting tutorial starts at a later refresh instead.
    bool runner = eng::rt().world.exists_type(eng::type_of<m_tutorial>());
    // Returns false only when another runner is in the way. A script that is not installed still
    // returns true, so its pending mark is cleared instead of being tried for ever.
    auto start = [&runner](int script) {
        if (runner) return false;
        // A script not installed ends its runner at once and leaves the way free.
        runner = tutorial_start(script);
        return true;
    };
    if ((tutorial & kTutorialCharacterChosen) != 0 && (tutorial & kTutorialMapShown) == 0)
        start(kTutorialScriptMap);
    if ((tutorial & kTutorialStatShown) != 0 && (tutorial & kTutorialSkillShown) == 0)
        start(kTutorialScriptSkill);
    if (g.did_level_up >= 1) {
        if ((tutorial & kTutorialStatShown) != 0 || start(kTutorialScriptStat)) g.did_level_up = 0;
    }
    if (g.did_in_act > 0) {
        if (g.did_in_act != 2 || (tutorial & kTutorialAct2Shown) != 0) {
            g.did_in_act = 0;
        } else if (start(kTutorialScriptAct2nMode)) {
            // The map opens on act 1, so that the act-2 button it points at can be pressed.
            g.stage_last = "0,0,5";
            g.did_in_act = 0;
        }
    }
    if (g.need_review == 2 && sv_get(g.sv_char_offset + cb_level) >= 3) {
        g.need_review = 0;
        // Saved at once so that the cleared mark is kept even if the game ends before another
        // save.
        x_save_to_file();
    }
    eng::rt().world.user_event_type(eng::type_of<o_ui_exp_ring>(), 5);
}

// --- helpers for the windows -------------------------------------------------------

ZuiWidget* lobby_room_root(eng::TypeId root_type) {
    o_zui_main* root = zui_main();
    if (root == nullptr) return nullptr;
    ZuiWidget* made = zui_create(*root, 0, 0, root_type, 0);
    if (made == nullptr) return nullptr;
    made->__width = view_w();
    made->__height = view_h();
    made->__anchorx = 0;
    made->__anchory = 0;
    return made;
}

int lobby_close_sprite() {
    return eng::rt().assets.find_sprite("s_ui_close");
}

ZuiWidget* lobby_close_button(ZuiWidget& owner, eng::Real x, eng::Real y, eng::Real size) {
    auto* b = zui_create<o_zui_button>(owner, x, y, 0);
    b->sprite = lobby_close_sprite();
    b->image_speed = 0;
    b->__width = size;
    b->__height = size;
    // The click goes to the owner by id, so the owner decides what closing means.
    zui_button_set_callback(*b, ui_button_callback_object, owner.id());
    return b;
}

ZuiWidget* lobby_open_popup(ZuiWidget& parent, eng::TypeId type, eng::Real depth,
                            eng::Real offset_y) {
    auto* overlay = zui_create<o_ui_black>(parent, 0, 0, depth);
    ZuiWidget* popup =
        zui_create(parent, parent.__width / 2, parent.__height / 2 + offset_y, type, depth);
    if (popup == nullptr) {
        // Without its popup the overlay would stay and dim the screen with nothing left to remove
        // it.
        zui_destroy(*overlay);
        return nullptr;
    }
    if (auto* p = dynamic_cast<o_ui_popup*>(popup)) p->black = overlay->id();
    return popup;
}

// Imitates a press by filling in lastbutton and raising the bar's click event. The range test
// protects the button array.
void lobby_press_tab(int tab) {
    auto* bar = eng::rt().world.first<m_bottom_panel>();
    if (bar == nullptr || tab < 0 || tab >= kLobbyTabs) return;
    bar->lastbutton = bar->button[static_cast<std::size_t>(tab)];
    bar->event_user(0);
}

}  // namespace vm
