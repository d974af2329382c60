/*
 * Turns keys, gamepad bits and touches into the input fields of the controlled actor.
 * controls_tick drives it: with control off it clears the pad and the actor's inputs, otherwise it
 * takes a direction from the touch pad or the gamepad, samples the buttons through one path for
 * both modes, and last updates the cooldown numbers and automatic potions. The touch pad passes
 * its result through global2.key_analog_direct, where -1 means no direction. Attack, jump and
 * skill presses are latched, so they wait for the actor, while releases and held states are
 * written afresh on each sampling.
 */
#include <cmath>
#include <cstddef>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/data/actor_controls.h"
#include "game/data/entity_record.h"
#include "game/stage_ui/control_pad.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

namespace {

// Gamepad bits (global2.gamepad_button and its pressed and released masks).
enum PadBit : int {
    kPadLeft = 1,
    kPadRight = 2,
    kPadUp = 4,
    kPadDown = 8,
    kPadAttack = 16,
    kPadJump = 32,
    kPadSkill0 = 64,
    kPadSkill1 = 128,
    kPadSkill2 = 256,
    kPadPage = 512,
    kPadPotion1 = 1024,
    kPadPotion2 = 2048,
    kPadFever = 4096,
};
constexpr int kFeverChord = kPadPage | kPadAttack | kPadJump;

// Ten refreshes a second at 60 ticks.
constexpr int kCooldownRefreshTicks = 6;
constexpr eng::Real kTicksPerSecond = 60;
constexpr eng::Real kAutoPotionRatio = 0.25;
// Above or below the pad centre by less than the dead band and this, a finger
// steers left and right only.
constexpr eng::Real kDeadBandSlack = 0.1;

// Cells of e_status_1.
constexpr std::size_t kMaxHp = 0, kHp = 1, kMaxSp = 2, kSp = 3, kMaxFury = 4, kFury = 5;

// One input as a HUD tick samples it: held, went down, went up.
struct Sample {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

Sample key_sample(const eng::Input& in, int code) {
    return {in.key_held(code), in.key_pressed(code), in.key_released(code)};
}

// The key, or in gamepad mode the key or the pad bit.
Sample button(const eng::Input& in, int code, bool pad, int bit) {
    Sample s = key_sample(in, code);
    if (!pad) return s;
    const global2& g = g2();
    // Each state is merged on its own, so letting go of the key while the pad button stays down
    // gives held and released together.
    s.held = s.held || (g.gamepad_button & bit) != 0;
    s.pressed = s.pressed || (g.gamepad_button_p & bit) != 0;
    s.released = s.released || (g.gamepad_button_r & bit) != 0;
    return s;
}

int flag(bool on) {
    return on ? 1 : 0;
}

// A press that stays set until the actor consumes it.
void latch(int& pressed, bool sample) {
    // Writing the sample straight in would put 0 over a press the actor has not read yet.
    if (pressed == 0) pressed = flag(sample);
}

bool direction_is(int code, int a, int b, int c) {
    return code == a || code == b || code == c;
}

// Buttons that read alike in both modes: the keys, and in gamepad mode their
// pad bits too. Potions are written only when `potions` holds.
void write_buttons(VirtualController& c, int page, bool pad, bool potions) {
    const eng::Input& in = eng::rt().input;
    const global2& g = g2();

    const Sample change = button(in, g.key_skill_change, pad, kPadPage);
    c.key_input_skill_change_pressed = flag(change.pressed);
    // Compared with the whole mask, 512 + 16 + 32 = 560, because a non-zero test would already
    // fire on attack alone. It tests held bits, so the fever flag stays 1 for as long as the chord
    // is held.
    const bool chord = pad && (g.gamepad_button & kFeverChord) == kFeverChord;
    c.key_input_fever_pressed = flag(button(in, g.key_fever, pad, kPadFever).pressed || chord);

    // When skipped, the four fields keep their earlier values; they are not cleared.
    if (potions) {
        const Sample p1 = button(in, g.key_item_use_1, pad, kPadPotion1);
        const Sample p2 = button(in, g.key_item_use_2, pad, kPadPotion2);
        c.key_input_item_use_1_pressed = flag(p1.pressed);
        c.key_input_item_use_1_released = flag(p1.released);
        c.key_input_item_use_2_pressed = flag(p2.pressed);
        c.key_input_item_use_2_released = flag(p2.released);
    }

    const int skill_keys[3] = {g.key_skill_0, g.key_skill_1, g.key_skill_2};
    const int skill_bits[3] = {kPadSkill0, kPadSkill1, kPadSkill2};
    for (std::size_t j = 0; j < 3; ++j) {
        const Sample s = button(in, skill_keys[j], pad, skill_bits[j]);
        // Two pages of three slots: page 1 with j = 2 gives slot 5. The other page's slots are
        // left as they are.
        const std::size_t slot = static_cast<std::size_t>(page) * 3 + j;
        c.*kSkillUseHeld[slot] = flag(s.held);
        latch(c.*kSkillUsePressed[slot], s.pressed);
        c.*kSkillUseReleased[slot] = flag(s.released);
    }

    const Sample attack = button(in, g.key_attack, pad, kPadAttack);
    c.key_input_attack = flag(attack.held);
    latch(c.key_input_attack_pressed, attack.pressed);
    c.key_input_attack_released = flag(attack.released);
    // Auto-fire waits until the actor has consumed the latched press: a press first counts as a
    // single attack, and only a button still held after that starts the repeat, which lasts until
    // the release is sampled.
    if (g.auto_fire_option == 1) {
        if (attack.held && c.key_input_attack_pressed == 0 && c.key_input_attack_auto == 0)
            c.key_input_attack_auto = 1;
        else if (attack.released)
            c.key_input_attack_auto = 0;
    }

    const Sample jump = button(in, g.key_jump, pad, kPadJump);
    c.key_input_jump = flag(jump.held);
    latch(c.key_input_jump_pressed, jump.pressed);
    c.key_input_jump_released = flag(jump.released);

    // The jump press was latched above as well, so on this chord the actor receives both flags.
    // key_sp itself has no pad bit, hence key_sample and not button.
    const bool step_chord =
        pad && (g.gamepad_button & kPadDown) != 0 && (g.gamepad_button_p & kPadJump) != 0;
    c.key_input_sp_pressed = flag(key_sample(in, g.key_sp).pressed || step_chord);
}

}  // namespace

void sys_interface::controls_tick() {
    eng::World& w = eng::rt().world;
    global2& g = g2();

    // While the toggle is on, HP and SP are put one short of their maximum and fury is filled.
    if (zui_on(debug_god_toggle)) {
        if (EntityTables* player = entity_tables_of(w.get(g.player_id))) {
            auto& s = player->e_status_1;
            s[kHp] = s[kMaxHp] - 1;
            s[kSp] = s[kMaxSp] - 1;
            s[kFury] = s[kMaxFury];
        }
    }

    ActorControls* actor = actor_controls_of(w.get(g.interface_id));
    // Resetting the actor keeps a key held at this moment from staying set. The early return also
    // skips the cooldowns and potion countdowns, which stand still while control is off.
    if (g.control_check != 1) {
        pad_release();
        if (actor != nullptr) re_control_key_input_init(*actor);
        return;
    }

    const bool pad = stage_gamepad_mode();
    // Gamepad mode leaves stick_active at its last value, which is why the potion condition below
    // tests pad first.
    if (!pad) track_pad();
    if (actor != nullptr) {
        // Any value other than 1 counts as page 0, which keeps the slot index within 0 to 5.
        const int page = actor->pc_skill_switch == 1 ? 1 : 0;
        if (pad) {
            actor->key_input_up = flag((g.gamepad_button & kPadUp) != 0);
            actor->key_input_down = flag((g.gamepad_button & kPadDown) != 0);
            actor->key_input_left = flag((g.gamepad_button & kPadLeft) != 0);
            actor->key_input_right = flag((g.gamepad_button & kPadRight) != 0);
            actor->key_input_left_pressed = flag((g.gamepad_button_p & kPadLeft) != 0);
            actor->key_input_right_pressed = flag((g.gamepad_button_p & kPadRight) != 0);
        } else {
            // The codes go round in eighths: 2 up, 4 left, 6 down, 8 right, with the odd ones as
            // diagonals. Code 3 therefore sets both up and left, and -1 matches nothing.
            const int d = g.key_analog_direct;
            const bool left = direction_is(d, 3, 4, 5);
            const bool right = direction_is(d, 7, 8, 1);
            // True only on the tick the finger goes down, so sliding from left to right gives no
            // new press. A flag left over from an earlier touch has no effect, since the direction
            // is then -1.
            const bool fresh = g.key_analog_direct_pressed == 1;
            actor->key_input_up = flag(direction_is(d, 1, 2, 3));
            actor->key_input_down = flag(direction_is(d, 5, 6, 7));
            actor->key_input_left = flag(left);
            actor->key_input_right = flag(right);
            actor->key_input_left_pressed = flag(left && fresh);
            actor->key_input_right_pressed = flag(right && fresh);
        }
        // A finger sliding from the pad over a potion button drinks nothing.
        write_buttons(*actor, page, pad, pad || stick_active == -1);
        skill_toggle = actor->pc_skill_switch;
    }

    refresh_cooldowns();
    // Must follow write_buttons, which would otherwise overwrite the released flag set in here
    // with the plain sample.
    auto_potions();
}

void sys_interface::pad_release() {
    stick_active = -1;
    angle = -1;
    g2().key_analog_direct = -1;
}

// Follows one finger: a new one must be inside the grab radius, while the current holder keeps
// steering from outside it. The scan does not stop at a match, so a second finger inside the
// radius can take the pad over, the higher index winning when both are inside.
void sys_interface::track_pad() {
    const eng::Input& in = eng::rt().input;
    global2& g = g2();
    // Must come before the scan, or a lifted finger would still match as the holder.
    if (stick_active < 0 || !in.touch_held(stick_active)) pad_release();
    eng::Real holder_y = 0;
    for (int i = 0; i < eng::kTouchCount; ++i) {
        // layout() sets the ratios that turn display pixels into GUI units: on a display twice as
        // wide as the GUI the ratio is 0.5, and a touch at 400 counts as 200.
        const eng::Real tx = in.touch_x(i) * pad_ratio_x;
        const eng::Real ty = in.touch_y(i) * pad_ratio_y;
        const bool inside =
            eng::point_distance(stick_offset_x, stick_offset_y, tx, ty) < pad_radius;
        if (!((in.touch_held(i) && inside) || i == stick_active)) continue;
        stick_active = i;
        angle = eng::point_direction(stick_offset_x, stick_offset_y, tx, ty);
        g.key_analog_direct_pressed = flag(in.touch_pressed(i));
        holder_y = ty;
    }
    if (stick_active < 0) return;
    // With a move size of 1 the limit is 30.1: a finger 30 above the centre still steers two ways,
    // one 31 above steers eight ways.
    const bool level = std::abs(holder_y - stick_offset_y) < y_input_range + kDeadBandSlack;
    g.key_analog_direct = Angle_Script(level ? kAngleTwoWay : kAngleEightWay, angle);
}

void sys_interface::refresh_cooldowns() {
    // The clock is set again before the actor is looked up, so a missing actor means waiting a
    // full round for the next try.
    if (--skill_cooltime_clock > 0) return;
    skill_cooltime_clock = kCooldownRefreshTicks;
    eng::Instance* inst = eng::rt().world.get(g2().interface_id);
    const ActorControls* actor = actor_controls_of(inst);
    const EntityRecord* record = entity_record_of(inst);
    if (actor == nullptr || record == nullptr) return;
    // A ready cooldown (-1) rounds to 0 with the rest under half a second;
    // adding 0 keeps that 0 from reading as -0.
    for (std::size_t k = 0; k < kSkillSlotCount; ++k)
        if (record->e_skill[k] != kSkillSlotEmpty)
            skill_time[k] = eng::round_nearest(actor->e_skill_time[k] / kTicksPerSecond) + 0.0;
    // 200 ticks left are 3.33 seconds and read as 3.
    sp_time = eng::round_nearest(actor->e_sp_time / kTicksPerSecond) + 0.0;
}

// Index 0 stands for HP, any other for SP. A negative countdown is at rest; one that has run out
// leads to the checks below, and every failed check just skips that potion for this tick.
void sys_interface::auto_potions() {
    const global2& g = g2();
    eng::Instance* inst = eng::rt().world.get(target_id);
    for (std::size_t k = 0; k < auto_potion.size(); ++k) {
        if (auto_potion[k] < 0) continue;
        if (--auto_potion[k] > 0) continue;
        ActorControls* actor = actor_controls_of(inst);
        const EntityTables* tables = entity_tables_of(inst);
        if (target_id != g.player_id || actor == nullptr || tables == nullptr) continue;
        const auto& s = tables->e_status_1;
        const std::size_t value = k == 0 ? kHp : kSp;
        const std::size_t max = k == 0 ? kMaxHp : kMaxSp;
        // Rules out a dead actor and a used-up limit, and the zero maximum that the next division
        // could not take.
        if (s[kHp] <= 0 || g.consume_limit[k] <= 0 || s[max] <= 0) continue;
        // 25 of 100 is exactly 0.25 and still triggers the potion; 26 does not.
        if (s[value] / s[max] > kAutoPotionRatio) continue;
        (k == 0 ? actor->key_input_item_use_1_released : actor->key_input_item_use_2_released) = 1;
        // The statement above imitates letting go of the potion button, not pressing it.
        actor->pc_auto_string = 1;
    }
}

}  // namespace vm
