#include "game/core/frame_sync.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "engine/world/world.h"
#include "game/actors/actor.h"
#include "game/actors/armour_aura.h"
#include "game/actors/attack_box.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/projectile.h"
#include "game/core/gamepad.h"
#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/effects/effect_resume.h"
#include "game/effects/fever.h"
#include "game/frontend/lobby_window.h"
#include "game/stage/camera.h"
#include "game/stage_ui/level_up_burst.h"
#include "game/stage_ui/stage_interface.h"
#include "game/widgets/popup.h"

namespace vm {

namespace {

eng::Real room_speed() {
    return eng::has_rt() ? eng::rt().rooms.state().speed : kTicksPerSecond;
}

void part_update(int system) {
    if (system >= 0 && core_hooks().part_system_update != nullptr)
        core_hooks().part_system_update(system);
}

void part_automatic_update(int system, bool on) {
    if (system >= 0 && core_hooks().part_system_automatic_update != nullptr)
        core_hooks().part_system_automatic_update(system, on);
}

// The shared systems, in the order the game tick steps them.
std::array<int, 5> shared_part_systems() {
    const global2& g = g2();
    return {g.part_system_front, g.part_system_back, g.part_system_hit, g.map_part_system_front,
            g.map_part_system_back};
}

template <class T>
void user_event_all(eng::World& w, int n) {
    w.user_event_type(eng::type_of<T>(), n);
}

}  // namespace

void re_set_game_speed(eng::Real speed) {
    global2& g = g2();
    g.game_speed = speed;
    g.delta_clock = speed > 0 ? 1000000.0 / speed : 0;
}

void re_set_hud_speed(eng::Real speed) {
    global2& g = g2();
    g.game_hud_speed = speed;
    g.delta_hud_clock = speed > 0 ? 1000000.0 / speed : 0;
}

std::string re_get_time_value(eng::Real frames) {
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
    // From here on these systems advance only in game ticks.
    eng::World* w = world();
    if (w == nullptr) return;
    w->for_each<sys_fever_obj>([](sys_fever_obj& f) {
        part_automatic_update(f.Sname_a, false);
        part_automatic_update(f.Sname_b, false);
        f.is_particle_create = 0;
    });
    w->for_each<eff_lvup>([](eff_lvup& l) {
        part_automatic_update(l.Sname, false);
        part_automatic_update(l.Sname2, false);
    });
    for (int system : shared_part_systems()) part_automatic_update(system, false);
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
    delta_current = eng::clamp(delta_current, 0, g.delta_cap);
    delta_hud_current = eng::clamp(delta_hud_current, 0, g.delta_cap);

    g.remind_step += delta_current;
    g.remind_step_hud += delta_hud_current;
    // A tick may end the clock itself (the stage controller replaces it).
    while (g.remind_step_hud > 0 && alive()) {
        hud_tick();
        g.remind_step_hud -= 1;
    }
    if (g.remind_step <= 0) refresh_actor_rates();
    while (g.remind_step > 0 && alive()) {
        game_tick();
        g.remind_step -= 1;
    }
}

void sys_frame_sync::hud_tick() {
    eng::World& w = *world();
    user_event_all<sys_interface>(w, 1);
    user_event_all<sys_gamepad>(w, 0);
    user_event_all<sys_camera>(w, 1);
    user_event_all<sys_entity>(w, 2);
    user_event_all<parent_lobby_window>(w, 9);
    user_event_all<o_ui_popup>(w, 9);
}

void sys_frame_sync::game_tick() {
    eng::World& w = *world();
    user_event_all<sys_entity>(w, 1);
    user_event_all<layer_parent_obj>(w, 1);
    user_event_all<eff_armor_grade>(w, 1);
    user_event_all<sys_projectile_parent_obj>(w, 1);
    user_event_all<sys_deter>(w, 4);
    for (int system : shared_part_systems()) part_update(system);
    w.for_each<sys_fever_obj>([](sys_fever_obj& f) {
        part_update(f.Sname_a);
        part_update(f.Sname_b);
        f.is_particle_create = 1;
    });
    w.for_each<eff_lvup>([](eff_lvup& l) {
        part_update(l.Sname);
        part_update(l.Sname2);
    });
}

void sys_frame_sync::refresh_actor_rates() {
    world()->for_each<sys_entity>([](sys_entity& e) {
        if (e.in_hit_stop())
            e.hold_rates();
        else
            e.apply_rates(delta_current);
    });
}

// --- killcam ---

void sys_killcam::on_create() {
    time = {90, -1};
    re_set_game_speed(0);
}

void sys_killcam::on_step() {
    // The half speed starts once, in the frame the freeze runs out.
    if (time[0] > 0) {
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

void sys_killcam::on_destroy() {
    re_set_game_speed(room_speed());
    re_effect_resume();
}

void sys_killcam::on_room_end() {
    re_set_game_speed(room_speed());
    re_effect_resume();
}

// --- slowcam ---

void sys_slowcam::slow_down() {
    time = slow_time;
    re_set_game_speed(room_speed() * slow_power);
}

void sys_slowcam::start_later() {
    event_user(0);
}

void sys_slowcam::on_step() {
    if (time > 0) {
        time -= delta_hud_current;
        if (time <= 0) instance_destroy();
    }
}

void sys_slowcam::on_destroy() {
    re_set_game_speed(room_speed());
    re_effect_resume();
}

void sys_slowcam::on_room_end() {
    re_set_game_speed(room_speed());
    re_effect_resume();
}

void frame_sync_define_types() {
    global2_define_type();
    sys_interface_define_type();
    sys_gamepad_define_type();
    sys_camera_define_type();
    sys_entity_define_type();
    parent_lobby_window_define_type();
    o_ui_popup_define_type();
    layer_parent_obj_define_type();
    eff_armor_grade_define_type();
    sys_projectile_parent_obj_define_type();
    sys_deter_define_type();
    sys_fever_obj_define_type();
    eff_lvup_define_type();
    eng::define_type<sys_frame_sync>("sys_frame_sync");
    eng::define_type<sys_killcam>("sys_killcam");
    eng::define_type<sys_slowcam>("sys_slowcam");
}

}  // namespace vm
