#pragma once

namespace vm {

class sys_entity;

// The blocks of the logic tick that the actor itself owns, in the files that
// hold them; sys_entity::logic_tick (actor_tick.cpp) runs them in order.

// Block 1: whether this tick's vertical move meets a floor (or, rising, a
// ceiling); a jump-through platform under the feet that the actor meets from
// above is made solid until block 4 releases it.
void entity_ground_test(sys_entity& self);
// Block 2: a team-0 actor on the ground on a shown exit portal leaves through it.
void entity_exit_portal(sys_entity& self);
// Block 3.2: falling and rising, landing and settling, by type range; then the
// combo-protection recovery.
void entity_vertical_physics(sys_entity& self);
// Block 3.3: the horizontal step with the slope rules, the room clamp and friction.
void entity_horizontal_step(sys_entity& self);
// Instead of blocks 3.1-3.4 in hit-stop: the hurt time and the AI timer wait,
// the move and the animation stand still; the speeds are kept.
void entity_hit_stop_hold(sys_entity& self);
// Block 4: the platform of the ground test stops being solid.
void entity_platform_release(sys_entity& self);

// Block 9 (actor_timers.cpp): the slot and back-step cooldowns.
void entity_cooldowns(sys_entity& self);
// Block 10 (actor_death.cpp): a boss kill's first tick, then death on the ground.
void entity_death(sys_entity& self);
// Block 11 (actor_timers.cpp): hit-stop, hurt time, flashes, invincibility, shake.
void entity_countdowns(sys_entity& self);

// The actor's other handlers (actor_hud.cpp, actor_cleanup.cpp): the HUD
// tick's on-screen test with the name tooltip and the team ring; the cleanup
// that tells the HUD, the camera, the wave manager and the summoner that the
// actor goes; and the end of an actor that falls below the room.
void entity_hud_tick(sys_entity& self);
void entity_cleanup(sys_entity& self);
void entity_outside_room(sys_entity& self);

}  // namespace vm
