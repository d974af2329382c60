#pragma once

#include "engine/core/types.h"
#include "game/actors/attack_box.h"
#include "game/moves/move_vocabulary.h"

namespace vm {

class sys_entity;
class sys_deter;

// The fields of an attack box a move writes, stated for facing right: a
// move names only what it sets, and what it leaves out stays (the box's
// default on a new box, its value on a re-armed one). Sizes are the
// half-extents d_trans_x_scale and d_trans_y_scale; damage is the ratio of
// the actor's attack (d_target_damage = attack x ratio).
//
//     constexpr BoxSettings kCut = {.xoffset = 80, .effect = {9, 8}, .xscale = 80,
//                               .yscale = 70, .damage = 0.9, .target_max = 7, ...};
//     new_box(e, kCut);                                   // a moment's strike
//     rearm_box(e, {.xoffset = -64, .more_targets = 1});  // a later moment
struct BoxSettings {
    // --- placement and mask ---
    Opt<Mirror> xoffset = {};
    Opt<eng::Real> yoffset = {};
    Opt<eng::Real> xscale = {};
    Opt<eng::Real> yscale = {};
    Opt<int> shape = {};  // 1 ellipse, else a rectangle; taken when armed only
    Opt<Mirror> angle = {};
    // --- life and targets ---
    Opt<eng::Real> time = {};
    Opt<int> target_max = {};
    // The target limit as the targets hit so far plus this many.
    Opt<int> more_targets = {};
    // Added to the remaining life before the box is re-armed.
    Opt<eng::Real> add_life = {};
    Opt<int> team = {};
    Opt<Mirror> x_ignore = {};  // 1 skips targets in front: the box hits only behind
    // --- damage ---
    Opt<eng::Real> damage = {};
    Opt<int> caster_stat = {};
    Opt<int> element = {};
    Opt<int> buff = {};
    // --- reactions ---
    Opt<int> priority = {};
    Opt<eng::Real> x_knock = {};
    Opt<eng::Real> x_knock_air = {};
    Opt<eng::Real> x_knock_fix = {};
    Opt<Mirror> x_knock_dir = {};  // 1 pushes the way the actor faces, -1 toward its back
    Opt<eng::Real> y_knock = {};
    Opt<eng::Real> y_knock_air = {};
    Opt<eng::Real> motion = {};
    Opt<eng::Real> target_stiff = {};
    Opt<eng::Real> creater_stiff = {};
    // --- feedback ---
    Opt<Sided> effect = {};
    Opt<int> sound = {};
    Opt<eng::Real> shake_x = {};
    Opt<eng::Real> shake_y = {};
    Opt<int> number = {};
    Opt<int> hit_code = {};
};

// Which of a box's offsets and sizes the actor's image scale multiplies:
// the horizontal ones by image_xscale, the vertical ones by image_yscale.
struct BoxScale {
    bool xoffset = false;
    bool yoffset = false;
    bool width = false;
    bool height = false;
};
inline constexpr BoxScale kScaledBox = {true, true, true, true};
inline constexpr BoxScale kPlainBox = {};
// The settings with the marked values times the actor's image scale.
BoxSettings scaled_box(const BoxSettings& settings, BoxScale scale, const sys_entity& e);

// The monsters' strike: round, one target over its life, pushed from its
// owner (priority 3), any other team; the rest as given.
constexpr BoxSettings strike_box(BoxSettings b) {
    b.shape = 1;
    b.target_max = 1;
    b.priority = 3;
    b.team = kTeamOthers;
    return b;
}

// Writes the settings onto the box by the actor's facing and attack.
void apply_box_settings(sys_deter& box, const BoxSettings& settings, const sys_entity& e);

// The move's box: made at the actor's place, owned and followed by it,
// kept in deter_id[0] (the next motion start destroys it), the settings
// written and armed.
sys_deter& new_box(sys_entity& e, const BoxSettings& settings);
// The move's box as new_box, but following nothing: it stays where it was
// made for its whole life. Storing the next one leaves it to run out.
sys_deter& standing_box(sys_entity& e, const BoxSettings& settings);
// The live deter_id[0] takes the settings and is re-armed (its shape, tilt,
// remaining life and hit list stay); nothing when it is gone.
void rearm_box(sys_entity& e, const BoxSettings& settings);
// The live deter_id[0] takes the settings and is armed anew (user event 0):
// the size they give, its life restarted at its d_time, its hit list and
// count kept. Nothing when it is gone.
void renew_box(sys_entity& e, const BoxSettings& settings);
// Destroys the move's box deter_id[0] when it is still there.
void drop_box(sys_entity& e);
// A box owned by the actor at (x, y) that follows nothing and is not the
// move's: the next motion start leaves it alive.
sys_deter& detached_box(sys_entity& e, eng::Real x, eng::Real y, const BoxSettings& settings);

// A box made as new_box, then let go of (deter_id[0] -4): it rides on the
// actor for its whole life, and no later motion start ends it.
sys_deter& riding_box(sys_entity& e, const BoxSettings& settings);

}  // namespace vm
