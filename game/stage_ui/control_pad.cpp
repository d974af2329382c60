/*
 * Turns stick angles into direction codes and puts the touch keys of the stage on screen. One
 * table ties each key's handle in global2 to its centre in the stage interface, its binding and
 * its unscaled rectangle, so adding and removing walk the same rows. Centres, size options and
 * bindings are read at the moment of the call, so a change to one of them reaches the keys only
 * through another re_control_pad(1).
 */
#include "game/stage_ui/control_pad.h"

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

namespace {

// One on-screen key: its handle, its button's centre, the binding it
// presses, and its rectangle as multiples of the size option from the
// centre. A height of 0 runs to the view's whole height.
struct KeyRow {
    // Written when the key is added and read when it is removed, so the row is the only link
    // between a button and its live key.
    int global2::*handle;
    eng::Real sys_interface::*x;
    eng::Real sys_interface::*y;
    int global2::*binding;
    eng::Real left, top, width, height;
    bool potion;  // sized by the potion option, else by the action option
};

// In the order they are added.
constexpr KeyRow kKeys[] = {
    {&global2::vk_key_attack, &sys_interface::action_attack_x, &sys_interface::action_attack_y,
     &global2::key_attack, 44, 44, 93, 0, false},
    {&global2::vk_key_jump, &sys_interface::action_jump_x, &sys_interface::action_jump_y,
     &global2::key_jump, 50, 44, 94, 0, false},
    {&global2::vk_key_backstep, &sys_interface::action_backstep_x,
     &sys_interface::action_backstep_y, &global2::key_sp, 30, 30, 74, 72, false},
    {&global2::vk_key_skill_0, &sys_interface::skill_0_x, &sys_interface::skill_0_y,
     &global2::key_skill_0, 33, 30, 66, 70, false},
    {&global2::vk_key_skill_1, &sys_interface::skill_1_x, &sys_interface::skill_1_y,
     &global2::key_skill_1, 33, 40, 66, 65, false},
    {&global2::vk_key_skill_2, &sys_interface::skill_2_x, &sys_interface::skill_2_y,
     &global2::key_skill_2, 33, 40, 66, 65, false},
    {&global2::vk_key_skill_change, &sys_interface::skill_change_x, &sys_interface::skill_change_y,
     &global2::key_skill_change, 30, 30, 60, 60, false},
    {&global2::vk_key_fever, &sys_interface::fever_x, &sys_interface::fever_y, &global2::key_fever,
     35, 35, 70, 70, false},
    {&global2::vk_key_item_use_1, &sys_interface::item_bar_1_x, &sys_interface::item_bar_1_y,
     &global2::key_item_use_1, 35, 35, 70, 70, true},
    {&global2::vk_key_item_use_2, &sys_interface::item_bar_2_x, &sys_interface::item_bar_2_y,
     &global2::key_item_use_2, 35, 35, 70, 70, true},
};

void remove_keys(eng::Input& in, global2& g) {
    for (const KeyRow& k : kKeys) in.remove_virtual_key(g.*k.handle);
}

}  // namespace

int Angle_Script(int mode, eng::Real angle) {
    switch (mode) {
        case kAngleEightWay: {
            // 30 / 45 rounds to 1, up-right. The right-hand sector straddles 0 degrees: 10 rounds
            // to 0 and 350 to 8, and both must come out as 8.
            const auto n = static_cast<int>(eng::round_nearest(angle / 45));
            return n == 0 || n == 8 ? 8 : n;
        }
        case kAngleTwoWay: {
            // 120 / 180 rounds to 1 and gives left; 60 rounds to 0 and 300 to 2, which both give
            // right.
            const auto n = static_cast<int>(eng::round_nearest(angle / 180));
            return n == 1 ? 4 : 8;
        }
        default:
            return -1;
    }
}

int re_control_pad(int on) {
    const sys_interface* hud = stage_interface();
    if (hud == nullptr) return 0;
    global2& g = g2();
    eng::Input& in = eng::rt().input;
    // Must come before the loop below overwrites the handles, or the earlier keys could no longer
    // be reached for removal.
    remove_keys(in, g);
    if (on != 1) {
        g.control_check = 0;
        return 1;
    }
    const eng::Real a = g.action_size_option;
    const eng::Real t = g.item_size_option;
    const eng::Real view_h = eng::rt().gfx.gui_height();
    for (const KeyRow& k : kKeys) {
        const eng::Real s = k.potion ? t : a;
        // Only the height escapes the size option; the offset above the centre still scales. At
        // size 1.5 the attack key starts 66 left of and above its centre and is 139.5 wide, but
        // exactly as high as the view.
        const eng::Real height = k.height == 0 ? view_h : k.height * s;
        g.*k.handle = in.add_virtual_key(hud->*k.x - k.left * s, hud->*k.y - k.top * s, k.width * s,
                                         height, g.*k.binding);
    }
    g.control_check = 1;
    return 1;
}

}  // namespace vm
