/*
 * Turns settings into live attack boxes and keeps one of them reachable through the actor's
 * deter_id[0]. Creation runs through owned_box, then apply_box_settings, then user event 0.
 * Changes to a live box go through arm_live_box, which looks the id up, writes the settings and
 * fires event 0 or 1. The settings must be on the box before the event, because the event arms it
 * with them.
 */
#include "game/moves/move_box.h"

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"

namespace vm {

namespace {

template <class F, class V>
void put(F& field, const Opt<V>& v) {
    if (v.set) field = static_cast<F>(v.value);
}

template <class F, class V>
void put(F& field, const Opt<V>& v, const sys_entity& e) {
    // The facing is resolved when the value is written: xoffset 80 is stored as 80 facing right
    // and as -80 facing left.
    if (v.set) field = static_cast<F>(at_facing(e, v.value));
}

sys_deter& owned_box(sys_entity& e, eng::Real x, eng::Real y) {
    auto* b = eng::rt().world.create<sys_deter>(x, y);
    b->d_id_creater = e.id();
    b->d_tid_creater = e.t_id;
    return *b;
}

constexpr int kArm = 0;
constexpr int kRearm = 1;

// The live deter_id[0] takes the settings and runs user event `arm`.
void arm_live_box(sys_entity& e, const BoxSettings& settings, int arm) {
    auto* b = eng::rt().world.get<sys_deter>(e.deter_id[0]);
    // The stored id can outlive its box, so the lookup may find nothing; then neither settings nor
    // event apply.
    if (b == nullptr) return;
    apply_box_settings(*b, settings, e);
    b->event_user(arm);
}

// A box at the actor kept in deter_id[0], following `follow` (or nothing).
sys_deter& kept_box(sys_entity& e, eng::InstId follow, const BoxSettings& settings) {
    sys_deter& b = owned_box(e, e.x, e.y);
    b.d_coord_follow = follow;
    e.deter_id[0] = b.id();
    apply_box_settings(b, settings, e);
    b.event_user(0);
    return b;
}

}  // namespace

void apply_box_settings(sys_deter& b, const BoxSettings& s, const sys_entity& e) {
    put(b.d_coord_xoffset, s.xoffset, e);
    put(b.d_coord_yoffset, s.yoffset);
    put(b.d_trans_x_scale, s.xscale);
    put(b.d_trans_y_scale, s.yscale);
    put(b.d_trans_shape, s.shape);
    put(b.d_trans_angle, s.angle, e);
    put(b.d_time, s.time);
    put(b.d_target_max, s.target_max);
    // Runs after target_max and so wins when both are set. A box that has hit 3 targets and gets
    // more_targets 1 ends with a limit of 4.
    if (s.more_targets.set) b.d_target_max = b.target_count + s.more_targets.value;
    if (s.add_life.set) b.effect_count += s.add_life.value;
    put(b.d_type_team, s.team);
    put(b.d_target_x_ignore, s.x_ignore, e);
    // The product is stored, not the ratio: attack 200 at 0.9 gives 180. A re-arm must name damage
    // again to pick up a changed attack.
    if (s.damage.set) b.d_target_damage = e.e_status_3[0] * s.damage.value;
    put(b.d_caster_stat, s.caster_stat);
    put(b.d_type_element, s.element);
    put(b.d_type_buff, s.buff);
    put(b.d_type_priority, s.priority);
    put(b.d_target_x_knock, s.x_knock);
    put(b.d_target_x_knock_air, s.x_knock_air);
    put(b.d_target_x_knock_fix, s.x_knock_fix);
    put(b.d_target_x_knock_dir, s.x_knock_dir, e);
    put(b.d_target_y_knock, s.y_knock);
    put(b.d_target_y_knock_air, s.y_knock_air);
    put(b.d_target_motion, s.motion);
    put(b.d_target_stiff, s.target_stiff);
    put(b.d_creater_stiff, s.creater_stiff);
    put(b.d_type_effect, s.effect, e);
    put(b.d_type_sound, s.sound);
    put(b.d_hud_shake_x, s.shake_x);
    put(b.d_hud_shake_y, s.shake_y);
    put(b.d_hud_number, s.number);
    put(b.d_event_hit, s.hit_code);
}

BoxSettings scaled_box(const BoxSettings& settings, BoxScale scale, const sys_entity& e) {
    BoxSettings b = settings;
    const eng::Real xs = e.image_xscale;
    const eng::Real ys = e.image_yscale;
    // Both sides take the same factor, so an uneven pair keeps its proportions: {-40, 60} at
    // image_xscale 1.5 becomes {-60, 90}. The facing is chosen later, in apply_box_settings.
    if (scale.xoffset && b.xoffset.set) {
        b.xoffset.value.right *= xs;
        b.xoffset.value.left *= xs;
    }
    if (scale.yoffset && b.yoffset.set) b.yoffset.value *= ys;
    if (scale.width && b.xscale.set) b.xscale.value *= xs;
    if (scale.height && b.yscale.set) b.yscale.value *= ys;
    return b;
}

sys_deter& new_box(sys_entity& e, const BoxSettings& settings) {
    return kept_box(e, e.id(), settings);
}

sys_deter& standing_box(sys_entity& e, const BoxSettings& settings) {
    return kept_box(e, eng::kNoone, settings);
}

void rearm_box(sys_entity& e, const BoxSettings& settings) {
    arm_live_box(e, settings, kRearm);
}

void renew_box(sys_entity& e, const BoxSettings& settings) {
    arm_live_box(e, settings, kArm);
}

void drop_box(sys_entity& e) {
    eng::rt().world.destroy(e.deter_id[0]);
}

sys_deter& detached_box(sys_entity& e, eng::Real x, eng::Real y, const BoxSettings& settings) {
    // deter_id[0] is not touched, so rearm_box, renew_box and drop_box keep acting on the move's
    // own box.
    sys_deter& b = owned_box(e, x, y);
    apply_box_settings(b, settings, e);
    b.event_user(0);
    return b;
}

sys_deter& riding_box(sys_entity& e, const BoxSettings& settings) {
    sys_deter& b = new_box(e, settings);
    // Clearing the id after arming puts the box out of reach of rearm_box, renew_box and drop_box;
    // the returned reference is the caller's handle. A box id held here before the call is lost
    // too.
    e.deter_id[0] = eng::kNoone;
    return b;
}

}  // namespace vm
