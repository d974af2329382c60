/*
 * Compares the player's presses with a target sequence, one code at a time. In each step
 * pressed_commands turns keys, touch pad and gamepad into codes, append stores a code, and
 * entry_matches checks the entry so far against the target. A wrong code empties the entry, while
 * a full match creates the markers and starts a pause. The two alarms share the work: alarm 0
 * empties the entry, and alarm 1 blocks input while it runs. Only the first command_count codes of
 * command_stack count as entered.
 */
#include "game/tutorial/tuto_combo.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/stage_interface.h"
#include "game/tutorial/tuto_manager.h"

namespace vm {
namespace {

constexpr int kResetFrames = 180;
constexpr int kSuccessPause = 30;
// One less than the pause, so the finished entry is emptied before on_step reads input again.
constexpr int kSuccessReset = 29;
constexpr int kMarkerLife = 25;
constexpr eng::Real kIconStep = 64;
constexpr eng::Real kIconScale = 0.8;
constexpr eng::Colour kMarkerGreen = 65280;

// Gamepad bits.
constexpr int kPadLeft = 1, kPadRight = 2, kPadUp = 4, kPadDown = 8;
constexpr int kPadAttack = 16, kPadJump = 32;
constexpr int kPadSkill0 = 64, kPadSkill1 = 128, kPadSkill2 = 256;
constexpr int kPadPage = 512, kPadFever = 4096;

// Tells whether an analog direction lies in a group of three. Neighbouring groups share their
// diagonal: 3 is in both the up group (1, 2, 3) and the left group (3, 4, 5), so it can give two
// commands.
bool pad_points(int direction, int a, int b, int c) {
    return direction == a || direction == b || direction == c;
}

}  // namespace

void sys_tuto_combo::on_create() {
    eng::Runtime& r = eng::rt();
    const int arrow = r.assets.find_sprite("i_keypad_arrow_left_spr");
    const int up = r.assets.find_sprite("i_keypad_arrow_up_spr");
    // The position in this list is the command code, so the order must follow TutoCommand. The
    // skill entries stay -1, which draws no icon, unless the stage interface fills them below.
    icon_sprite = {arrow,
                   arrow,
                   up,
                   up,
                   r.assets.find_sprite("i_keypad_attack_spr"),
                   r.assets.find_sprite("i_keypad_jump_spr"),
                   r.assets.find_sprite("i_keypad_backstep_spr"),
                   r.assets.find_sprite("i_info_fever_spr"),
                   -1,
                   -1,
                   -1};
    icon_xscale.fill(1);
    icon_yscale.fill(1);
    // Right and down have no sprites of their own: they are the left and up arrows mirrored by a
    // negative scale.
    icon_xscale[kCmdRight] = -1;
    icon_yscale[kCmdDown] = -1;
    // Skill icons are copied once here, so the stage interface must already exist, and a later
    // change of skills does not reach the trainer.
    if (const auto* hud = r.world.first<sys_interface>()) {
        for (int slot = 0; slot < 3; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            if (hud->skill_id[s] != -1) icon_sprite[kCmdSkill0 + s] = hud->skill_icon[s];
        }
    }
}

void sys_tuto_combo::set_target(const std::vector<int>& codes) {
    // An empty target keeps the -1 placeholder with stack_count 0. Any press then makes the entry
    // longer than the target, so nothing can match.
    icon_stack = codes.empty() ? std::vector<int>{-1} : codes;
    stack_count = static_cast<int>(codes.size());
    command_count = 0;
}

std::vector<int> sys_tuto_combo::pressed_commands() const {
    eng::Runtime& r = eng::rt();
    const global2& g = g2();
    const auto key = [&](int code) { return r.input.key_pressed(code); };
    const auto* hud = r.world.first<sys_interface>();
    // Without a stage interface no skill counts as ready, and its key gives no code.
    const auto skill_ready = [&](int slot) {
        return hud != nullptr && hud->skill_id[static_cast<std::size_t>(slot)] >= 0;
    };
    bool up, left, down, right, attack, jump, fever, back, skill[3];
    if (g.gamepad_enabled == 0) {
        const int held = g.key_analog_direct;
        const int touched = g.key_analog_direct_pressed;
        up = key(g.key_up) || pad_points(held, 1, 2, 3);
        left = key(g.key_left) || pad_points(touched, 3, 4, 5);
        down = key(g.key_down) || pad_points(held, 5, 6, 7);
        right = key(g.key_right) || pad_points(touched, 7, 8, 1);
        attack = key(g.key_attack);
        jump = key(g.key_jump);
        fever = key(g.key_fever);
        back = key(g.key_sp);
        skill[0] = key(g.key_skill_0);
        skill[1] = key(g.key_skill_1);
        skill[2] = key(g.key_skill_2);
    } else {
        const int p = g.gamepad_button_p;
        const int h = g.gamepad_button;
        up = key(g.key_up) || (p & kPadUp) != 0;
        left = key(g.key_left) || (p & kPadLeft) != 0;
        down = key(g.key_down) || (p & kPadDown) != 0;
        right = key(g.key_right) || (p & kPadRight) != 0;
        attack = key(g.key_attack) || (p & kPadAttack) != 0;
        jump = key(g.key_jump) || (p & kPadJump) != 0;
        const int chord = kPadPage | kPadAttack | kPadJump;
        // The comparison with the whole chord asks for all three bits; a test for non-zero would
        // accept any one of them.
        fever = key(g.key_fever) || (h & chord) == chord || (p & kPadFever) != 0;
        back = key(g.key_sp) || ((h & kPadDown) != 0 && (p & kPadJump) != 0);
        skill[0] = key(g.key_skill_0) || (p & kPadSkill0) != 0;
        skill[1] = key(g.key_skill_1) || (p & kPadSkill1) != 0;
        skill[2] = key(g.key_skill_2) || (p & kPadSkill2) != 0;
    }
    std::vector<int> codes;
    // Several commands can arrive in one frame, and this fixed order decides how they are entered:
    // directions first, then actions, then skills.
    const std::pair<bool, int> order[] = {
        {up, kCmdUp},           {left, kCmdLeft},       {down, kCmdDown},      {right, kCmdRight},
        {attack, kCmdAttack},   {jump, kCmdJump},       {fever, kCmdFever},    {back, kCmdBackStep},
        {skill[0], kCmdSkill0}, {skill[1], kCmdSkill1}, {skill[2], kCmdSkill2}};
    for (const auto& [on, code] : order) {
        if (!on) continue;
        if (code >= kCmdSkill0 && !skill_ready(code - kCmdSkill0)) continue;
        codes.push_back(code);
    }
    return codes;
}

void sys_tuto_combo::on_step() {
    if (alarm[1] > 0) return;
    for (const int code : pressed_commands()) {
        append(code);
        if (!entry_matches()) {
            // The wrong code is dropped with the rest and not tried again as a first command. With
            // target 1, 1, 4, entering 1 then 4 empties the entry, and the next code must be 1.
            command_count = 0;
            continue;
        }
        if (stack_count > 0 && command_count == stack_count) {
            show_success();
            // The entry is full, so further codes from this frame are ignored; another append
            // would go past the target.
            return;
        }
    }
}

void sys_tuto_combo::append(int code) {
    const auto at = static_cast<std::size_t>(command_count);
    // The vector only grows. Emptying the entry resets command_count alone, so old codes may
    // remain behind it and must not be read.
    if (command_stack.size() <= at) command_stack.resize(at + 1, -1);
    command_stack[at] = code;
    ++command_count;
    // Each code restarts the wait, so the limit applies to the gap between two inputs, not to the
    // whole sequence.
    alarm[0] = kResetFrames;
}

bool sys_tuto_combo::entry_matches() const {
    // Also guards the indexing below, as icon_stack holds only stack_count codes.
    if (command_count > stack_count) return false;
    for (int i = 0; i < command_count; ++i)
        if (command_stack[static_cast<std::size_t>(i)] != icon_stack[static_cast<std::size_t>(i)])
            return false;
    return true;
}

void sys_tuto_combo::show_success() {
    eng::Runtime& r = eng::rt();
    for (int i = 0; i < stack_count; ++i) {
        const int code = command_stack[static_cast<std::size_t>(i)];
        if (code < 0 || code >= kCmdCount) continue;
        const auto c = static_cast<std::size_t>(code);
        auto* m = r.world.create<sys_tuto_interface>(x + kIconStep * i, y);
        m->sprite_index = icon_sprite[c];
        m->image_xscale = kIconScale * icon_xscale[c];
        m->image_yscale = kIconScale * icon_yscale[c];
        m->image_blend = kMarkerGreen;
        m->effect_size = 0.6;
        m->alarm[0] = kMarkerLife;
    }
    alarm[1] = kSuccessPause;
    // Replaces the longer wait that append has just set. Until it ends, command_count stays full
    // and the completed row remains lit.
    alarm[0] = kSuccessReset;
}

void sys_tuto_combo::on_draw_gui(eng::Gfx& g) {
    auto icon = [&](int code, eng::Real at) {
        if (code < 0 || code >= kCmdCount) return;
        const auto c = static_cast<std::size_t>(code);
        if (icon_sprite[c] < 0) return;
        g.draw_sprite_ext(icon_sprite[c], 0, at, y, kIconScale * icon_xscale[c],
                          kIconScale * icon_yscale[c], 0, eng::kWhite, 1);
    };
    for (int i = 0; i < stack_count; ++i)
        icon(icon_stack[static_cast<std::size_t>(i)], x + kIconStep * i);
    // The entered codes are drawn again over the same target icons with additive blending, so the
    // finished part of the row lights up. Normal blending must be restored for what is drawn next.
    g.set_blend(eng::BlendMode::add);
    for (int i = 0; i < std::min(stack_count, command_count); ++i)
        icon(command_stack[static_cast<std::size_t>(i)], x + kIconStep * i);
    g.set_blend(eng::BlendMode::normal);
}

}  // namespace vm
