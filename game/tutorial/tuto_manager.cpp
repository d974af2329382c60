/*
 * Leads the player through the tutorial rooms with a banner and control markers for the current
 * wave. The manager counts down to show_hint, which looks up the row for the room and wave, opens
 * the banner and places the markers. on_end_step then keeps that banner alive until the wave is
 * over, lets it go and starts the short countdown to the next hint. current_hud links these steps:
 * while it holds an id, a hint is in force. The manager also refills the player's status values,
 * and the remaining classes draw hints placed in the room.
 */
#include "game/tutorial/tuto_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/buff.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/hud_stage_dec.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {
namespace {

constexpr eng::Colour kTextWhite = 16777215;
constexpr eng::Colour kBand = 2232593;
constexpr eng::Colour kHintGlow = 3355443;
constexpr eng::Colour kClearGlow = 16737792;
constexpr eng::Colour kMarkerGreen = 65280;
// The times here are used up by delta_hud_current per step or handed to the banner, so they are
// not plain frame counts.
constexpr eng::Real kFirstHint = 60;
constexpr eng::Real kNextHint = 10;
constexpr eng::Real kHintLife = 120;
constexpr eng::Real kClearLife = 180;

int sprite(const char* name) {
    return eng::rt().assets.find_sprite(name);
}

// The last wave that still releases a held hint in each room: the movement
// room's table runs further than its waves so its clear follows wave 5.
int last_releasing_wave(int room) {
    return room == kRoomTutorial0 ? 7 : 4;
}

}  // namespace

// --- markers ---

sys_tuto_interface::sys_tuto_interface() {
    image_blend = kMarkerGreen;
    image_speed = 0;
    image_index = 0;
}

// Pulses the control's icon: it grows as it fades, then shrinks back as it returns.
void sys_tuto_interface::on_draw_gui(eng::Gfx& g) {
    if (g2().interface_view != 2) return;
    const auto* hud = eng::rt().world.first<sys_interface>();
    // Follows the opacity of the on-screen controls; without a stage interface the last value is
    // kept.
    image_alpha = hud != nullptr ? hud->controller_alpha : image_alpha;
    // c swings between 1 and 0. At 1 the icon has its base size and full alpha, at 0 it has grown
    // by effect_size and is invisible.
    const eng::Real c = 0.5 + 0.5 * std::cos(fever_ani);
    const eng::Real grow = (1 - c) * effect_size;
    // Growth must go away from zero, or mirrored icons would shrink. With effect_size 0.6 and c
    // 0.5, a scale of 0.8 becomes 1.1 and -0.8 becomes -1.1.
    const eng::Real xs = image_xscale > 0 ? image_xscale + grow : image_xscale - grow;
    const eng::Real ys = image_yscale > 0 ? image_yscale + grow : image_yscale - grow;
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(sprite_index, 0, x, y, xs, ys, 0, image_blend, image_alpha * c);
    g.set_blend(eng::BlendMode::normal);
    fever_ani += 0.1 * delta_hud_current;
}

// Looks up the place, sprite and scale of the on-screen control, so the marker lies over it at the
// player's chosen button size. Returns null when the control has nothing to mark.
sys_tuto_interface* tuto_marker_create(const sys_interface& hud, TutoControl control) {
    const global2& g = g2();
    const eng::Real move = g.move_size_option;
    const eng::Real action = g.action_size_option;
    struct Look {
        eng::Real x, y;
        int sprite;
        eng::Real xscale, yscale;
    };
    Look look{};
    switch (control) {
        case TutoControl::right_arrow:
            // There is no separate right arrow: the left one is used with a negative x scale. The
            // down arrow below flips the up arrow in the same way.
            look = {hud.stick_offset_x + hud.arrow_width, hud.stick_offset_y,
                    sprite("i_keypad_arrow_left_spr"), -move, move};
            break;
        case TutoControl::left_arrow:
            look = {hud.stick_offset_x - hud.arrow_width, hud.stick_offset_y,
                    sprite("i_keypad_arrow_left_spr"), move, move};
            break;
        case TutoControl::down_arrow:
            look = {hud.stick_offset_x, hud.stick_offset_y + hud.arrow_height,
                    sprite("i_keypad_arrow_up_spr"), 0.8 * move, -0.8 * move};
            break;
        case TutoControl::jump:
            look = {hud.action_jump_x, hud.action_jump_y, sprite("i_keypad_jump_spr"), 1.1 * action,
                    1.1 * action};
            break;
        case TutoControl::attack:
            look = {hud.action_attack_x, hud.action_attack_y, sprite("i_keypad_attack_spr"),
                    1.1 * action, 1.1 * action};
            break;
        case TutoControl::back_step:
            look = {hud.action_backstep_x, hud.action_backstep_y, sprite("i_keypad_backstep_spr"),
                    0.9 * action, 0.9 * action};
            break;
        case TutoControl::skill_0:
            // An empty slot has no skill to point at, so this check comes before its icon is read.
            if (hud.skill_id[0] == -1) {
                eng::log_debug("tutorial marker left out: the first skill slot is empty");
                return nullptr;
            }
            look = {hud.skill_0_x, hud.skill_0_y, hud.skill_icon[0], 0.9 * action, 0.9 * action};
            break;
        case TutoControl::fever_gauge:
            look = {hud.fever_x, hud.fever_y, sprite("spr_hud_bar_f"), 1, 1};
            break;
    }
    auto* m = eng::rt().world.create<sys_tuto_interface>(look.x, look.y);
    m->sprite_index = look.sprite;
    m->image_xscale = look.xscale;
    m->image_yscale = look.yscale;
    return m;
}

// --- the hint tables ---

TutoHint tuto_hint_for(int room, int stage_wave) {
    const __localize& t = loc();
    using C = TutoControl;
    // Stores the address of the text, not a copy, so it must be given a string that outlives the
    // row. The language table's fields are passed by reference for this; a temporary would leave a
    // dangling pointer.
    auto hint = [](const std::string& text, std::initializer_list<C> controls) {
        TutoHint h;
        h.kind = TutoHint::Kind::hint;
        h.text = &text;
        // control_count is both the next free index and the final length. The longest row below
        // lists three controls, and controls must have room for it.
        for (const C c : controls) h.controls[static_cast<std::size_t>(h.control_count++)] = c;
        return h;
    };
    TutoHint clear;
    clear.kind = TutoHint::Kind::clear;
    clear.text = &t.LANG_CLEAR;
    if (room == kRoomTutorial0) {
        switch (stage_wave) {
            case 0:
                return hint(t.LANG_TUTORIAL_M_0, {C::right_arrow});
            case 1:
                return hint(t.LANG_TUTORIAL_M_1, {C::right_arrow});
            case 2:
                return hint(t.LANG_TUTORIAL_M_2, {C::right_arrow, C::jump});
            case 3:
                return hint(t.LANG_TUTORIAL_M_3, {C::right_arrow, C::left_arrow, C::jump});
            case 4:
                return hint(t.LANG_TUTORIAL_M_4, {C::right_arrow, C::jump});
            case 5:
                return hint(t.LANG_TUTORIAL_M_5, {C::down_arrow, C::jump});
            case 6:
                // The clear row carries no controls and comes one wave after the last hint.
                return clear;
            default:
                return {};
        }
    }
    if (room == kRoomTutorial1) {
        switch (stage_wave) {
            case 0:
                return hint(t.LANG_TUTORIAL_M_6, {C::attack});
            case 1:
                return hint(t.LANG_TUTORIAL_M_7, {C::back_step});
            case 2:
                return hint(t.LANG_TUTORIAL_M_8, {C::skill_0});
            case 3:
                return hint(t.LANG_TUTORIAL_M_9, {C::fever_gauge});
            case 4:
                return clear;
            default:
                return {};
        }
    }
    return {};
}

// --- the manager ---

void sys_tuto_maneger::on_create() {
    // Only the first timer runs at the start; -1 keeps the second one idle.
    time = {kFirstHint, -1};
    current_hud = eng::kNoone;
    re_hud_stage_dec(0, loc().LANG_TUTORIAL, "", kTextWhite);
}

// The first timer starts the second at 1, and the second is checked in the same step. With a delta
// of 1, the hint therefore appears in step 60. Both fire once, because a timer at or below zero is
// no longer counted.
void sys_tuto_maneger::on_step() {
    if (time[0] > 0) {
        time[0] -= delta_hud_current;
        if (time[0] <= 0) time[1] = 1;
    }
    if (time[1] > 0) {
        time[1] -= delta_hud_current;
        if (time[1] <= 0) show_hint();
    }
}

void sys_tuto_maneger::show_hint() {
    eng::Runtime& r = eng::rt();
    const global2& g = g2();
    const TutoHint row = tuto_hint_for(r.rooms.current(), g.stage_wave);
    if (row.kind == TutoHint::Kind::clear) {
        // The clear message is not stored in current_hud, so on_end_step neither prolongs it nor
        // waits for a wave to release it.
        re_hud_game_hmsg(g.device_gui_h / 2, *row.text, kTextWhite, kBand, kClearGlow, 1,
                         kClearLife);
        return;
    }
    if (row.kind != TutoHint::Kind::hint) return;
    // A banner that is still up is kept, so a repeated call does not add a second banner or a
    // second set of markers.
    if (!r.world.exists(current_hud)) {
        sys_hud_game_hmsg* banner =
            re_hud_game_hmsg(-1, *row.text, kTextWhite, kBand, kHintGlow, 1, kHintLife);
        // Without a banner current_hud stays unset and no markers are made, since nothing would
        // later release them.
        if (banner == nullptr) return;
        current_hud = banner->id();
        if (const auto* hud = r.world.first<sys_interface>()) {
            for (int i = 0; i < row.control_count; ++i)
                tuto_marker_create(*hud, row.controls[static_cast<std::size_t>(i)]);
        } else {
            eng::log_debug("tutorial hint without a stage interface: no markers");
        }
    }
    // The hint reads at its natural size: the band is measured again for it.
    if (auto* banner = r.world.get<sys_hud_game_hmsg>(current_hud)) {
        banner->string_xscale = 1;
        banner->string_yscale = 1;
        banner->event_user(0);
    }
}

void sys_tuto_maneger::on_end_step() {
    eng::Runtime& r = eng::rt();
    const global2& g = g2();
    // While the hint is held, its remaining time is set again at each end step, so kHintLife does
    // not end it. Once current_hud is cleared, this stops and the banner keeps only the time last
    // given.
    if (auto* banner = r.world.get<sys_hud_game_hmsg>(current_hud))
        banner->time = 2 + delta_hud_current;

    // A held banner that something else closed is still released with its
    // wave, so the next hint comes as usual.
    const auto* waves = r.world.first<sys_wave_maneger>();
    if (current_hud != eng::kNoone && waves == nullptr) {
        // Nothing will ever count this wave over: the hint lets go as if
        // done and no further hint follows.
        eng::log_debug("tutorial hint released: the room has no wave manager");
        current_hud = eng::kNoone;
        // Stops the second timer, so show_hint is not called again.
        time[1] = -1;
        r.world.destroy_type(eng::type_of<sys_tuto_interface>());
    } else if (current_hud != eng::kNoone && waves != nullptr && waves->wave_state == 2 &&
               g.stage_wave >= 0 && g.stage_wave <= last_releasing_wave(r.rooms.current())) {
        // Clearing the id first makes this release happen once, although wave_state may stay 2 for
        // many frames. The timer set next leads to the hint for whatever stage_wave then holds.
        current_hud = eng::kNoone;
        time[1] = kNextHint;
        // Removes markers by type, which includes any that sys_tuto_combo has created.
        r.world.destroy_type(eng::type_of<sys_tuto_interface>());
    }
    refill();
}

// Works on pairs in e_status_1: the even index holds the limit and the odd one after it the
// current value. The display is refreshed only when a value was changed, as this runs at every end
// step.
void sys_tuto_maneger::refill() const {
    eng::Runtime& r = eng::rt();
    const global2& g = g2();
    auto* player = r.world.get<sys_entity>(g.player_id);
    if (player == nullptr) return;
    auto& s = player->e_status_1;
    if (s[1] < s[0]) {
        s[1] = s[0];
        re_hud_refresh_hp();
    }
    if (s[3] < s[2]) {
        s[3] = s[2];
        re_hud_refresh_sp();
    }
    // The fever value is filled only in the second room, from the wave of the fever hint onwards,
    // and not while the buff is active, so that it can run down. It must also be at least 1 short:
    // with a limit of 100, 99 is filled but 99.5 is left alone.
    const bool fever_off = player->e_buff[kBuffFever][0] == -1;
    if (r.rooms.current() == kRoomTutorial1 && g.stage_wave >= 3 && fever_off && s[5] <= s[4] - 1) {
        s[5] = s[4];
        re_hud_refresh_fp();
    }
}

// --- placed hints ---

void sys_tuto_parent::on_create() {
    // The rounded position is taken once, so moving the instance later does not move its sprite or
    // centred message.
    view_x = std::round(static_cast<eng::Real>(x));
    view_y = std::round(static_cast<eng::Real>(y));
    image_speed = 0;
}

void sys_tuto_parent::on_draw(eng::Gfx& g) {
    if (sprite_index >= 0)
        g.draw_sprite_ext(sprite_index, image_index, view_x, view_y, 0.8 * image_xscale,
                          0.8 * image_yscale, image_angle, image_blend, image_alpha);
    g.set_font(g2().FONT_16);
    g.set_valign(eng::VAlign::middle);
    // Draws the text twice, first in black 2 lower as a shadow, then in the instance's own colour.
    // Reversing the order would put the shadow on top.
    auto text = [&](const std::string& s, eng::HAlign align, eng::Real at) {
        if (s.empty()) return;
        g.set_halign(align);
        g.set_alpha(image_alpha);
        g.set_colour(eng::kBlack);
        g.draw_text(at, view_y + 2, s);
        g.set_colour(image_blend);
        g.draw_text(at, view_y, s);
    };
    text(message, eng::HAlign::centre, view_x);
    // The side messages start at the edges of the bounding box and are aligned away from it, so
    // longer text grows outwards and not over the sprite.
    text(message_right, eng::HAlign::left, bbox_right());
    text(message_left, eng::HAlign::right, bbox_left());
    // Puts the text settings back, so that later drawing does not inherit this alignment, colour
    // or alpha.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
}

void sys_tuto_skill_1::on_create() {
    sys_tuto_parent::on_create();
    static constexpr const char* kIcons[] = {"i_skill_icon_10", "i_skill_icon_21",
                                             "i_skill_icon_63"};
    const int character = sv_get(sv_char);
    // The range check protects the three-entry table; for any other value the instance keeps the
    // sprite it already has.
    if (character >= 0 && character <= 2) sprite_index = sprite(kIcons[character]);
}

void sys_tuto_fever::on_draw(eng::Gfx& g) {
    sys_tuto_parent::on_draw(g);
    const int icon = sprite("i_info_fever_spr");
    // The x scale is used for both axes, so the icon keeps its proportions and image_yscale has no
    // effect on it.
    const eng::Real xs = 0.8 * image_xscale;
    g.draw_sprite_ext(icon, 0, x, y, xs, xs, 0, eng::kWhite, 1);
    g.set_blend(eng::BlendMode::add);
    // A second, additive copy makes the icon flash. Its phase moves 2 radians per draw, so one
    // cycle takes just over three draws, whatever the frame time.
    g.draw_sprite_ext(icon, 0, x, y, xs, xs, 0, eng::kWhite, 0.5 + 0.5 * std::cos(2 * fever_ani));
    g.set_blend(eng::BlendMode::normal);
    fever_ani += 1;
}

}  // namespace vm
