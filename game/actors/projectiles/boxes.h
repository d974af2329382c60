#pragma once

#include "engine/core/types.h"
#include "game/actors/attack_box.h"

namespace vm {

class sys_projectile_parent_obj;

// The fixed fields of one projectile box. Every such box is round, gives its
// owner no hit-stop, takes the projectile's damage times `damage` and hits
// only actors of other teams; a member writes what its row leaves open (a
// follow, a carrier, a size or count that varies) before the box is armed.
struct ProjectileBoxRow {
    eng::Real x_scale = 0;
    eng::Real y_scale = 0;
    eng::Real yoffset = 0;
    eng::Real time = 0;
    int target_max = 0;
    int priority = 0;
    eng::Real damage = 1;
    int element = 0;
    eng::Real x_knock = 0;
    eng::Real y_knock = 0;
    eng::Real x_knock_air = 0;
    eng::Real y_knock_air = 0;
    eng::Real x_knock_fix = 0;
    eng::Real motion = 0;
    eng::Real stiff = 0;
    eng::Real shake_x = 0;
    eng::Real shake_y = 0;
    int effect = 0;
    int sound = 0;
    int number = 1;
    int hit_code = 0;
};

// A sound call number that names no call: the hit plays only its element's
// own hit sound (-1 would silence that too).
inline constexpr int kNoSoundCall = 0;

// clang-format off
// Lightning edge; x knock 5 + half its speed, pushed the way it travels.
inline constexpr ProjectileBoxRow kBoxEdge{.x_scale = 64, .y_scale = 200, .yoffset = -64, .time = 5,
    .target_max = 3, .priority = 3, .element = 3, .x_knock = 5, .motion = 12, .stiff = 4,
    .shake_y = 12, .effect = 0, .sound = 107, .hit_code = kHitCodeCountOnCarrier};
inline constexpr ProjectileBoxRow kBoxDiskPulse{.x_scale = 150, .y_scale = 100, .time = 5,
    .target_max = 3, .element = 2, .x_knock = -4, .y_knock_air = 2, .motion = 4, .stiff = 1,
    .shake_y = 7, .effect = 7, .sound = 102};
// Draws everything under it toward the disk at 8 px a tick, without damage.
inline constexpr ProjectileBoxRow kBoxDiskPull{.x_scale = 250, .y_scale = 175, .time = 1,
    .target_max = 5, .damage = 0, .x_knock_fix = -8, .shake_y = -1, .effect = -1, .sound = -1,
    .number = 0};
inline constexpr ProjectileBoxRow kBoxDiskBurst{.x_scale = 150, .y_scale = 100, .time = 5,
    .target_max = 3, .damage = 1.5, .element = 2, .x_knock = 10, .y_knock = 6, .motion = 10,
    .stiff = 10, .shake_y = 12, .effect = 0, .sound = 107};
inline constexpr ProjectileBoxRow kBoxBoulder{.x_scale = 96, .y_scale = 96, .time = 15,
    .target_max = 2, .element = 4, .x_knock = 8, .y_knock = 8, .y_knock_air = -12, .motion = 10,
    .stiff = 9, .shake_y = 12, .effect = 0, .sound = 107};
inline constexpr ProjectileBoxRow kBoxOrbPulse{.x_scale = 160, .y_scale = 160, .time = 14,
    .target_max = 4, .damage = 0.38, .element = 2, .x_knock = 1, .y_knock = 4, .y_knock_air = 3,
    .motion = 5, .stiff = 5, .shake_y = 10, .effect = 0, .sound = 107};
inline constexpr ProjectileBoxRow kBoxOrbLastPulse{.x_scale = 160, .y_scale = 160, .time = 14,
    .target_max = 4, .damage = 0.78, .element = 2, .x_knock = 12, .y_knock = 6, .motion = 10,
    .stiff = 16, .shake_y = 18, .effect = 0, .sound = 107};
// Iron halo; it rides on the creator and may hit 1 + the skill's level.
inline constexpr ProjectileBoxRow kBoxHalo{.x_scale = 128, .y_scale = 128, .time = 20,
    .target_max = 1, .stiff = 5, .shake_y = 8, .effect = 5, .sound = 109,
    .hit_code = kHitCodeCountOnCarrier};
// Thorns of light; 2 or 3 targets at random.
inline constexpr ProjectileBoxRow kBoxSphere{.x_scale = 200, .y_scale = 200, .time = 1,
    .target_max = 2, .element = 6, .shake_y = 5, .effect = 0, .sound = 112};
// Flame lance; its size grows with the lance's scale, it rides on the lance
// and pushes the way the lance flies.
inline constexpr ProjectileBoxRow kBoxLance{.x_scale = 88, .y_scale = 66, .time = 2,
    .target_max = 5, .element = 1, .x_knock = 6, .y_knock = 1, .y_knock_air = 5, .motion = 4,
    .stiff = 3, .shake_x = 10, .effect = 7, .sound = 102, .hit_code = kHitCodeCountOnCarrier};
// Wisp ball burst; element, status proc and reactions come from the ball.
inline constexpr ProjectileBoxRow kBoxWispBurst{.x_scale = 48, .y_scale = 48, .time = 2,
    .target_max = 3, .shake_y = 8, .effect = 0, .sound = kNoSoundCall};
// Elf arrow; it rides on the arrow, whose knockback and hurt base it takes.
inline constexpr ProjectileBoxRow kBoxArrow{.x_scale = 32, .y_scale = 32, .time = 3,
    .target_max = 2, .priority = 3, .y_knock_air = 5, .stiff = 3, .shake_x = 8, .effect = 5,
    .sound = 102, .hit_code = kHitCodeTargetOnCarrier};
// The monsters' fireball and drill explosion.
inline constexpr ProjectileBoxRow kBoxExplosion{.x_scale = 48, .y_scale = 48, .time = 15,
    .target_max = 3, .element = 1, .x_knock = 8, .y_knock = 8, .x_knock_air = 6,
    .y_knock_air = 10, .motion = 9, .stiff = 9, .shake_y = 14, .effect = 1004, .sound = 20001};
// A monster's bow arrow.
inline constexpr ProjectileBoxRow kBoxBowArrow{.x_scale = 32, .y_scale = 32, .time = 5,
    .target_max = 1, .priority = 3, .x_knock = 4, .motion = 8, .stiff = 6, .shake_y = 8,
    .effect = 5, .sound = 102};
// clang-format on

// A box of the projectile at (x, y): owned by its creator with its team,
// filter "other teams", the row's fields; then `fill` writes the member's
// own and the box is armed. Made whether or not the creator exists: the
// member decides that (a box whose owner is gone ends at its first candidate).
template <class Fill>
sys_deter& projectile_box(const sys_projectile_parent_obj& p, const ProjectileBoxRow& row,
                          eng::Real x, eng::Real y, Fill&& fill);
inline sys_deter& projectile_box(const sys_projectile_parent_obj& p, const ProjectileBoxRow& row,
                                 eng::Real x, eng::Real y) {
    return projectile_box(p, row, x, y, [](sys_deter&) {});
}

// The unarmed box with the owner, team, filter and row written.
sys_deter& new_projectile_box(const sys_projectile_parent_obj& p, const ProjectileBoxRow& row,
                              eng::Real x, eng::Real y);

template <class Fill>
sys_deter& projectile_box(const sys_projectile_parent_obj& p, const ProjectileBoxRow& row,
                          eng::Real x, eng::Real y, Fill&& fill) {
    sys_deter& box = new_projectile_box(p, row, x, y);
    fill(box);
    box.event_user(0);
    return box;
}

}  // namespace vm
