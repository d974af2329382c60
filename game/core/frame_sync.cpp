/*
 * Turns real time into whole ticks, and slows or stops the game's share of them for effects.
 * on_step measures the frame, scales it to a HUD and a game delta, adds each to a remainder in the
 * global record and runs the ticks owed, HUD first. sys_killcam and sys_slowcam change just the
 * game speed, count down on the HUD delta so that a stopped game cannot stop them, and put the
 * room's speed back when destroyed or when the room ends.
 */
#include "game/core/frame_sync.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "engine/world/world.h"
#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/core/registry.h"

namespace vm {

namespace {

eng::Real room_speed() {
    return eng::has_rt() ? eng::rt().rooms.state().speed : kTicksPerSecond;
}

template <std::size_t N>
void run_steps(const std::array<WorldStep, N>& steps, eng::World& w) {
    for (const WorldStep& step : steps)
        if (step) step(w);
}

void effect_resume() {
    if (core_hooks().re_effect_resume != nullptr) core_hooks().re_effect_resume();
}

}  // namespace

void re_set_game_speed(eng::Real speed) {
    global2& g = g2();
    g.game_speed = speed;
    // Microseconds per tick, 33333.3 at speed 30; 0 stands for a stopped clock, which on_step
    // tests for before dividing.
    g.delta_clock = speed > 0 ? 1000000.0 / speed : 0;
}

void re_set_hud_speed(eng::Real speed) {
    global2& g = g2();
    g.game_hud_speed = speed;
    g.delta_hud_clock = speed > 0 ? 1000000.0 / speed : 0;
}

std::string re_get_time_value(eng::Real frames) {
    // Rounded before the split into minutes and seconds, so 3576 frames (59.6 s) give "1:00" and
    // not "0:60".
    const auto s = static_cast<std::int64_t>(eng::round_nearest(frames / kTicksPerSecond));
    const std::int64_t seconds = s % 60;
    return eng::str::cat(
        {std::to_string(s / 60), ":", seconds < 10 ? "0" : "", std::to_string(seconds)});
}

// --- frame clock ---

sys_frame_sync::sys_frame_sync() {
    persistent = true;
}

void sys_frame_sync::on_create() {
    // Without a starting value the first step would measure its frame from timer value 0.
    if (eng::has_rt()) last_micros = eng::rt().os.timer_micros();
    event_user(0);
}

// Its user event 15 is not defined, so this runs nothing.
void sys_frame_sync::on_destroy() {
    event_user(15);
}

void sys_frame_sync::on_room_start() {
    event_user(0);
}

void sys_frame_sync::on_room_end() {
    event_user(0);
}

void sys_frame_sync::clock_reset() {
    // on_step may have left drawing off on an even frame.
    if (eng::has_rt()) eng::rt().set_draw_enabled(true);
    global2& g = g2();
    g.game_speed = kTicksPerSecond;
    g.game_hud_speed = kTicksPerSecond;
    g.delta_clock = kMicrosPerTick;
    g.delta_hud_clock = kMicrosPerTick;
    delta_current = 1;
    delta_hud_current = 1;
    g.delta_cap = 3;
    g.remind_step = 0;
    g.remind_step_hud = 0;
    // The particle systems that advance only in game ticks from here on.
    if (eng::World* w = world()) run_steps(game_tables().clock_resets, *w);
}

void sys_frame_sync::on_step() {
    global2& g = g2();
    ++frame_counter;
    if (g.fps_option == 1 && eng::has_rt()) eng::rt().set_draw_enabled(frame_counter % 2 == 1);

    const std::uint64_t now = eng::has_rt() ? eng::rt().os.timer_micros() : last_micros;
    const auto elapsed = static_cast<eng::Real>(now - last_micros);
    last_micros = now;
    if (g.sync_option == 1) {
        delta_current = g.delta_clock != 0 ? elapsed / g.delta_clock : 0;
        delta_hud_current = g.delta_hud_clock != 0 ? elapsed / g.delta_hud_clock : 0;
    } else {
        delta_current = g.game_speed / kTicksPerSecond;
        delta_hud_current = g.game_hud_speed / kTicksPerSecond;
    }
    // With the cap of 3, a stall of 100000 microseconds at speed 60 counts as 3 ticks, not 6; the
    // rest is dropped.
    delta_current = eng::clamp(delta_current, 0, g.delta_cap);
    delta_hud_current = eng::clamp(delta_hud_current, 0, g.delta_cap);

    // Ticking while the remainder is above 0 leaves it between -1 and 0. At a delta of 0.5 it goes
    // to 0.5, ticks down to -0.5, then reaches 0 without a tick, so a tick comes every second
    // frame.
    g.remind_step += delta_current;
    g.remind_step_hud += delta_hud_current;
    // A tick may end the clock itself (the stage controller replaces it).
    while (g.remind_step_hud > 0 && alive()) {
        hud_tick();
        g.remind_step_hud -= 1;
    }
    // Asked before the loop, since the loop brings the remainder to 0 or below in frames that tick
    // as well.
    if (g.remind_step <= 0) refresh_actor_rates();
    while (g.remind_step > 0 && alive()) {
        game_tick();
        g.remind_step -= 1;
    }
}

void sys_frame_sync::hud_tick() {
    run_steps(game_tables().hud_ticks, *world());
}

void sys_frame_sync::game_tick() {
    run_steps(game_tables().game_ticks, *world());
}

void sys_frame_sync::refresh_actor_rates() {
    if (const WorldStep& step = game_tables().frame_without_game_tick) step(*world());
}

// --- killcam ---

void sys_killcam::on_create() {
    time = {90, -1};
    re_set_game_speed(0);
}

void sys_killcam::on_step() {
    // The half speed starts once, in the frame the freeze runs out.
    if (time[0] > 0) {
        // At a HUD delta of 1 the freeze lasts 90 steps; the step that ends it falls through and
        // takes the first unit off the 120.
        time[0] -= delta_hud_current;
        if (time[0] <= 0) {
            re_set_game_speed(room_speed() / 2);
            time[1] = 120;
        }
    }
    if (time[1] > 0) {
        time[1] -= delta_hud_current;
        if (time[1] <= 0) instance_destroy();
    }
}

// Also covers a killcam destroyed before its countdowns are over, which would otherwise leave the
// game stopped or at half speed.
void sys_killcam::on_destroy() {
    re_set_game_speed(room_speed());
    effect_resume();
}

void sys_killcam::on_room_end() {
    re_set_game_speed(room_speed());
    effect_resume();
}

// --- slowcam ---

void sys_slowcam::slow_down() {
    // slow_time has to be above 0, as on_step counts down and ends the effect just from a positive
    // time.
    time = slow_time;
    re_set_game_speed(room_speed() * slow_power);
}

void sys_slowcam::start_later() {
    event_user(0);
}

// time stays at -1 until slow_down runs, so waiting for a delayed start does not end the instance.
void sys_slowcam::on_step() {
    if (time > 0) {
        time -= delta_hud_current;
        if (time <= 0) instance_destroy();
    }
}

void sys_slowcam::on_destroy() {
    re_set_game_speed(room_speed());
    effect_resume();
}

void sys_slowcam::on_room_end() {
    re_set_game_speed(room_speed());
    effect_resume();
}

}  // namespace vm
