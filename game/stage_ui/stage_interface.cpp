/*
 * Lays out the stage interface, makes its pause button and runs the radar that points to enemies
 * outside the view. global2.interface_view is the shared switch: creation sets it to 1,
 * controls_shown or show_hud brings it to 2, and both the pause click and the radar drawing need
 * that 2. radar() searches the actors on a repeating alarm and leaves ids and angles in two
 * arrays, which on_draw reads without searching. layout() has to run before widget_init, which
 * places the button from its results.
 */
#include "game/stage_ui/stage_interface.h"

#include <cstddef>
#include <string_view>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/gamepad.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/data/actor_controls.h"
#include "game/data/entity_record.h"
#include "game/stage_ui/control_pad.h"
#include "game/stage_ui/stage_ui_hooks.h"
#include "game/widgets/button.h"

namespace vm {

namespace {

// The stage flow's and the actors' types live above the interface; it knows
// them by name.
constexpr std::string_view kActorType = "sys_entity";
constexpr std::string_view kWaveManagerType = "sys_wave_maneger";
constexpr std::string_view kGameOverType = "sys_gameover_obj";

constexpr eng::Real kPauseButtonSize = 50;
constexpr eng::Real kAnimationPhaseSpeed = 0.2;
constexpr eng::Real kControlsShownAlpha = 0.75;
constexpr eng::Colour kRadarColour = 13311;
// The pad's grab radius is this at the 800-pixel base width.
constexpr eng::Real kPadRadiusAt800 = 144;

// A name that was never registered counts as not present.
bool exists_named(std::string_view type) {
    const eng::TypeId t = eng::types().find(type);
    return t != eng::kNoType && eng::rt().world.exists_type(t);
}

}  // namespace

// Callers must expect null: there may be no runtime, or the type may not be registered yet.
sys_interface* stage_interface() {
    if (!eng::has_rt() || eng::type_of<sys_interface>() == eng::kNoType) return nullptr;
    return eng::rt().world.first<sys_interface>();
}

// Checked afresh on each call, so unplugging the pad brings the touch controls back without a
// further setting.
bool stage_gamepad_mode() {
    if (g2().gamepad_enabled != 1) return false;
    const sys_gamepad* poller = eng::rt().world.first<sys_gamepad>();
    return poller != nullptr && poller->gpindex >= 0 &&
           eng::rt().input.pad_connected(poller->gpindex);
}

// Works from the GUI size, the display size and the size options as they are now. The results are
// stored, so a change to any of these shows only after another call.
void sys_interface::layout() {
    eng::Runtime& r = eng::rt();
    const global2& g = g2();
    const eng::Real w = r.gfx.gui_width();
    const eng::Real h = r.gfx.gui_height();
    const eng::Real a = g.action_size_option;
    const eng::Real m = g.move_size_option;
    const eng::Real t = g.item_size_option;
    // From the right and bottom edges, past the margin.
    const auto right = [&](eng::Real d) { return w - (d * a + offset_x); };
    // The size option scales the distance but not the margin: on a GUI 800 wide with option 1 and
    // offset_x 10, right(148) is 800 - 158 = 642.
    const auto bottom = [&](eng::Real d) { return h - (d * a + offset_y); };

    pause_x = w - 23;
    pause_y = 28;
    hp_x = 78;
    hp_y = 18;
    hp_gage_x = hp_x + 31;
    hp_gage_y = hp_y + 7;
    hp_bar_max = 150;
    sp_x = 78;
    sp_y = 42;
    sp_gage_x = sp_x + 31;
    sp_gage_y = sp_y + 7;
    sp_bar_max = 150;
    fever_x = 40;
    fever_y = 44;
    fever_eff_x = fever_x - 30;
    fever_eff_y = fever_y + 30;
    fever_bar_max = 60;
    exp_bar_x = 0;
    exp_bar_y = 0;
    exp_bar_max = w;
    // A length along the bar, not hit points: 0.35 of 150 is 52.5.
    warnning_hp = 0.35 * hp_bar_max;

    const bool swapped = g.action_key_option == 1;
    action_attack_x = right(swapped ? 48 : 148);
    action_attack_y = bottom(48);
    action_jump_x = right(swapped ? 148 : 48);
    action_jump_y = bottom(48);
    action_backstep_x = right(48);
    action_backstep_y = bottom(136);
    skill_0_x = right(236);
    skill_0_y = bottom(64);
    skill_1_x = right(200);
    skill_1_y = bottom(128);
    skill_2_x = right(128);
    skill_2_y = bottom(128);
    skill_change_x = right(32);
    skill_change_y = bottom(208);

    stick_offset_x = 112 * m;
    stick_offset_y = h - 88 * m;
    // A GUI 1000 wide gives 144 * 1000 / 800 = 180, which the move size then scales.
    pad_radius = eng::round_nearest(kPadRadiusAt800 * w / 800) * m;
    y_input_range = 30 * m;
    const eng::SizeI display = r.os.display_size();
    // A display reported with no width or height gets the ratio 1 in place of a division by zero.
    pad_ratio_x = display.w > 0 ? w / display.w : 1;
    pad_ratio_y = display.h > 0 ? h / display.h : 1;
    arrow_width = 65 * m;
    arrow_height = 55 * m;

    // Builds on stick_offset_x and pad_radius from above: the first potion button is centred 5 +
    // 32 * t beyond the right edge of the pad's grab circle.
    item_bar_1_x = 5 + stick_offset_x + pad_radius + 32 * t;
    item_bar_1_y = h - 48 * t;
    item_bar_2_x = 5 + stick_offset_x + pad_radius + 104 * t;
    item_bar_2_y = h - 48 * t;
    tray_item_bar_1_x = 4 + 48 * t;
    tray_item_bar_1_y = h - 48 * t;
    tray_item_bar_2_x = 4 + 120 * t;
    tray_item_bar_2_y = h - 48 * t;
    tray_skill_0_x = right(170);
    tray_skill_0_y = bottom(40);
    tray_skill_1_x = right(105);
    tray_skill_1_y = bottom(40);
    tray_skill_2_x = right(40);
    tray_skill_2_y = bottom(40);
    tray_backstep_x = right(40);
    tray_backstep_y = bottom(105);
}

void sys_interface::on_create() {
    layout();
    global2& g = g2();
    skill_icon.fill(g.db_skill.num(0, SkillCol::skill_icon));
    g.key_analog_direct = -1;
    g.key_analog_direct_pressed = -1;
    // No actor is controlled yet, so controls_tick finds none to write to until this is set.
    g.interface_id = eng::kNoone;
    g.interface_view = 1;
    // The animation phase: with no sprite of its own the index keeps rising.
    image_speed = kAnimationPhaseSpeed;
    radar_clear();
    // Starts the radar's round; radar() sets the same alarm again each time it ends.
    alarm[9] = rader_clac_time;
}

void sys_interface::widget_init() {
    auto* pause = zui_create<o_zui_button>(*this, pause_x, pause_y, 0);
    if (pause == nullptr) return;
    pause->sprite = eng::rt().assets.find_sprite("i_keypad_pause_spr");
    pause->image_speed = 0;
    pause->__width = kPauseButtonSize;
    pause->__height = kPauseButtonSize;
    pause->__visible = 0;
    // The button is given the interface's id, and the interface keeps the button's id, so neither
    // holds a pointer that could outlive the other.
    zui_button_set_callback(*pause, ui_button_callback_object, id());
    button_pause = pause->id();
}

void sys_interface::button_clicked() {
    if (g2().interface_view != 2 || exists_named(kGameOverType)) return;
    if (lastbutton != button_pause) return;
    // With no pause hook installed the click does nothing.
    if (auto* pause = stage_ui_hooks().re_sys_pause_call) pause(1);
}

void sys_interface::radar_clear() {
    last_stand_id.fill(eng::kNoone);
    last_stand_direction.fill(0);
}

// Raises the view from 1 only, so any other state stays as it is, whereas show_hud sets 2
// regardless. In gamepad mode it changes nothing.
void sys_interface::controls_shown() {
    if (stage_gamepad_mode()) return;
    controller_alpha = kControlsShownAlpha;
    if (g2().interface_view == 1) g2().interface_view = 2;
}

// Slots from 3 up form the second skill page, the same split as page * 3 + j in write_buttons. One
// filled slot there is enough to set the flag; without an actor it stays 0.
void sys_interface::skill_changer_refresh() {
    const EntityRecord* actor = entity_record_of(eng::rt().world.get(g2().interface_id));
    skill_changer_check = 0;
    if (actor == nullptr) return;
    for (std::size_t k = 3; k < kSkillSlotCount; ++k)
        if (actor->e_skill[k] >= 1) skill_changer_check = 1;
}

void sys_interface::show_hud() {
    g2().interface_view = 2;
}

// Marks opponents outside the view once no more than max_target entities are left, and clears the
// marks while there are more. With no controlled actor or wave manager the arrays keep their
// contents.
void sys_interface::radar() {
    eng::Runtime& r = eng::rt();
    const global2& g = g2();
    const eng::Instance* controlled = r.world.get(g.interface_id);
    if (controlled != nullptr && exists_named(kWaveManagerType)) {
        if (g.entity_count <= max_target) {
            const eng::TypeId actor_type = eng::types().find(kActorType);
            // Without a player's actor the controlled actor's side is the one spared.
            const ActorControls* player = actor_controls_of(r.world.get(g.player_id));
            if (player == nullptr) player = actor_controls_of(r.world.get(g.interface_id));
            const eng::View& v = r.rooms.view();
            for (std::size_t k = 0; k < last_stand_id.size(); ++k) {
                // Slot k belongs to the k-th actor, so empty slots can lie between filled ones,
                // and actors past the number of slots are not looked at.
                eng::Instance* inst = actor_type == eng::kNoType
                                          ? nullptr
                                          : r.world.nth(actor_type, static_cast<int>(k));
                const ActorControls* actor = actor_controls_of(inst);
                last_stand_id[k] = eng::kNoone;
                if (actor == nullptr || (player != nullptr && actor->t_id == player->t_id))
                    continue;
                // Judged by the actor's position alone, not its sprite, with the edges of the view
                // counting as inside.
                const bool on_screen = inst->x >= v.x && inst->x <= v.x + v.w && inst->y >= v.y &&
                                       inst->y <= v.y + v.h;
                if (on_screen) continue;
                last_stand_id[k] = inst->id();
                // Skipped slots keep an old angle, which does no harm because on_draw passes over
                // slots without an id.
                last_stand_direction[k] =
                    eng::point_direction(controlled->x, controlled->y, inst->x, inst->y);
            }
        } else {
            radar_clear();
        }
    }
    // Set again on every path, since a branch that missed it would end the radar for good.
    alarm[9] = rader_clac_time;
}

void sys_interface::hp_flash_end() {
    hp_image_blend = eng::kWhite;
}

void sys_interface::sp_flash_end() {
    sp_image_blend = eng::kWhite;
}

void sys_interface::on_room_start() {
    re_control_pad(1);
}

void sys_interface::on_room_end() {
    // A texture flush comes back to this same room, so the control pad and the widgets have to
    // stay.
    if (texture_clean_running()) return;
    re_control_pad(0);
    zui_destroy(*this);
}

void sys_interface::on_draw(eng::Gfx& g) {
    if (g2().interface_view != 2) return;
    const eng::Instance* controlled = eng::rt().world.get(g2().interface_id);
    if (controlled == nullptr) return;
    static const eng::SpriteName kPointer{"i_info_laststand_spr"};
    const int pointer = kPointer.in(eng::rt().assets);
    for (std::size_t k = 0; k < last_stand_id.size(); ++k) {
        if (last_stand_id[k] == eng::kNoone) continue;
        // Drawn at the controlled actor and turned towards the target; image_index serves as the
        // animation phase that on_create set going.
        g.draw_sprite_ext(pointer, image_index, controlled->x, controlled->y, 1, 1,
                          last_stand_direction[k], kRadarColour, 1);
    }
}

}  // namespace vm
