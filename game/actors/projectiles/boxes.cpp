/*
 * Turns a row of fixed values and a projectile into an attack box that is not yet armed. The
 * caller may still change fields before event_user(0) arms it, as projectile_box does. The
 * projectile is not written to, so a member that wants hold_on_hit must store the box's id in
 * deter_id itself.
 */
#include "game/actors/projectiles/boxes.h"

#include "engine/runtime/runtime.h"
#include "game/actors/projectile.h"

namespace vm {

namespace {

constexpr int kRound = 1;

}  // namespace

sys_deter& new_projectile_box(const sys_projectile_parent_obj& p, const ProjectileBoxRow& row,
                              eng::Real x, eng::Real y) {
    auto& box = *eng::rt().world.create<sys_deter>(x, y);
    box.d_id_creater = p.creater_id;
    box.d_tid_creater = p.t_id;
    box.d_type_team = kTeamOthers;
    box.d_trans_shape = kRound;
    box.d_creater_stiff = 0;
    box.d_trans_x_scale = row.x_scale;
    box.d_trans_y_scale = row.y_scale;
    box.d_coord_yoffset = row.yoffset;
    box.d_time = row.time;
    box.d_target_max = row.target_max;
    box.d_type_priority = row.priority;
    // The row scales the projectile's damage without rounding: 40 with a row of 0.38 gives 15.2.
    box.d_target_damage = p.damage * row.damage;
    box.d_type_element = row.element;
    box.d_target_x_knock = row.x_knock;
    box.d_target_y_knock = row.y_knock;
    box.d_target_x_knock_air = row.x_knock_air;
    box.d_target_y_knock_air = row.y_knock_air;
    box.d_target_x_knock_fix = row.x_knock_fix;
    box.d_target_motion = row.motion;
    box.d_target_stiff = row.stiff;
    box.d_hud_shake_x = row.shake_x;
    box.d_hud_shake_y = row.shake_y;
    box.d_type_effect = row.effect;
    box.d_type_sound = row.sound;
    box.d_hud_number = row.number;
    box.d_event_hit = row.hit_code;
    return box;
}

}  // namespace vm
