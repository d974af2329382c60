/*
 * Sets an actor's start values, runs its cleanup and works out its timeline and sprite rates. Live
 * rates are rebuilt from the base rates times delta, while a hit-stop or the freeze stops the
 * timeline and notes what it stopped in timeline_held_ and speed_before_freeze_. apply_rates
 * undoes both notes once the actor is no longer frozen.
 */
#include "game/actors/actor.h"

#include "engine/core/rng.h"
#include "engine/world/object_type.h"
#include "game/actors/actor_tick.h"
#include "game/core/room_change.h"

namespace vm {

void sys_entity::on_create() {
    e_direction = eng::game_rng().choose({-1.0, 1.0});
    patrol_x = x;
    patrol_y = y;
    round_x = previous_x = x;
    round_y = previous_y = y;
    re_control_key_input_init(*this);
    re_entity_buff_init(e_buff);
    e_skill_time.fill(-1);
    e_sp_time = 0;
}

void sys_entity::hud_tick() {
    entity_hud_tick(*this);
}

void sys_entity::cleanup() {
    if (cleaned_up_) return;
    cleaned_up_ = true;
    entity_cleanup(*this);
}

void sys_entity::on_destroy() {
    event_user(15);
}

void sys_entity::on_room_end() {
    if (!texture_clean_running()) event_user(15);
}

void sys_entity::on_outside_room() {
    entity_outside_room(*this);
}

void sys_entity::apply_rates(eng::Real delta) {
    if (!frozen()) resume_held_timeline();
    if (timeline_speed_orig != 0) {
        timeline_speed = timeline_speed_orig * delta;
        timeline_running = true;
    } else if (image_speed_orig != 0) {
        image_speed = image_speed_orig * delta;
    }
    if (e_angle_power != 0) e_angle -= e_angle_power * delta;
    // The rates above may have set the timeline running again, so the freeze has to be applied
    // last.
    if (frozen()) {
        hold_timeline();
        freeze_rates();
    }
}

void sys_entity::hold_rates() {
    hold_timeline();
    image_speed = 0;
}

void sys_entity::freeze_rates() {
    // Only the first frozen tick stores the speed; on later ones timeline_speed may already be 0
    // and would replace it.
    if (speed_before_freeze_ < 0) speed_before_freeze_ = timeline_speed;
    timeline_speed = 0;
    image_speed = 0;
}

void sys_entity::hold_timeline() {
    if (timeline_running) timeline_held_ = true;
    timeline_running = false;
}

// Nothing else would start a timeline whose motion's base rate is 0 again,
// nor give it back a speed the freeze took.
void sys_entity::resume_held_timeline() {
    if (speed_before_freeze_ >= 0) {
        timeline_speed = speed_before_freeze_;
        speed_before_freeze_ = -1;
    }
    if (!timeline_held_) return;
    timeline_held_ = false;
    if (timeline_index != -1) timeline_running = true;
}

}  // namespace vm
