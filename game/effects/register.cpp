/*
 * Connects the effects to the game registry: it registers the instance types under their names,
 * then gives the frame clock its particle work. The particle systems advance by hand: a clock
 * reset turns their automatic update off, and each game tick then steps them. With the automatic
 * update left on, a system would advance both by itself and by hand. The shared systems are found
 * through global2, while a fever overlay's two systems are found on the overlay itself.
 */
#include "game/effects/register.h"

#include <array>

#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/core/registry.h"
#include "game/effects/buff_visuals.h"
#include "game/effects/dark_hole.h"
#include "game/effects/dust_puff.h"
#include "game/effects/effect_holder.h"
#include "game/effects/effect_objects.h"
#include "game/effects/effect_resume.h"
#include "game/effects/fever.h"
#include "game/effects/lightning_bolt.h"
#include "game/effects/magic_circle.h"
#include "game/effects/rings.h"
#include "game/effects/ripple.h"
#include "game/effects/screen_flash.h"
#include "game/effects/screen_passes.h"
#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "game/effects/trail_rune.h"
#include "game/effects/weapon_spin.h"

namespace vm {

namespace {

// The shared systems, in the order the game tick steps them.
std::array<int, 5> shared_part_systems() {
    // Read from global2 at each call, so a system made again under a new id is picked up without
    // registering anything anew.
    const global2& g = g2();
    return {g.part_system_front, g.part_system_back, g.part_system_hit, g.map_part_system_front,
            g.map_part_system_back};
}

}  // namespace

void effects_register(GameRegistry& reg) {
    reg.type<sys_fever_obj>("sys_fever_obj");
    reg.type<sys_screen_flash>("sys_screen_flash");
    reg.type<eff_afterimage_obj>("eff_afterimage_obj");
    reg.type<eff_stage_spawn_obj>("eff_stage_spawn_obj");
    reg.type<eff_player_die_obj>("eff_player_die_obj");
    reg.type<eff_light_line>("eff_light_line");
    reg.type<eff_deathdust>("eff_deathdust");
    reg.type<eff_alert>("eff_alert");
    reg.type<eff_boss>("eff_boss");
    reg.type<eff_trail_rune>("eff_trail_rune");
    reg.type<sys_effect>("sys_effect");
    reg.type<sys_screenfilter>("sys_screenfilter");
    reg.type<sys_postprocess>("sys_postprocess");
    reg.type<eff_trail_slash>("eff_trail_slash");
    reg.type<eff_dust_00_obj>("eff_dust_00_obj");
    reg.type<slash_upper_effect_obj>("slash_upper_effect_obj");
    reg.type<eff_weapon_spin>("eff_weapon_spin");
    reg.type<eff_magic_circle_obj>("eff_magic_circle_obj");
    reg.type<eff_champ_effect_4>("eff_champ_effect_4");
    reg.type<eff_map_stickcircle_b>("eff_map_stickcircle_b");
    reg.type<dark_circle_eff_obj>("dark_circle_eff_obj");
    reg.type<eff_icicle_dust_obj>("eff_icicle_dust_obj");
    reg.type<parent_buff>("parent_buff");
    // buff_atk names parent_buff as its parent type, and parent_buff is registered just before it.
    reg.type<buff_atk, parent_buff>("buff_atk");
    reg.type<eff_lightning_bolt>("eff_lightning_bolt");
    reg.type<dark_ring_obj>("dark_ring_obj");
    reg.type<dark_in2_obj>("dark_in2_obj");
    reg.type<dark_end_obj>("dark_end_obj");
    reg.type<dark_start_obj>("dark_start_obj");
    reg.type<eff_ripple>("eff_ripple");
    reg.type<sys_surface_tile>("sys_surface_tile");

    // The callbacks capture nothing and look the systems up when they run, so no system id is
    // fixed at registration.
    reg.game_tick(GameTick::shared_particles, [](eng::World&) {
        for (const int system : shared_part_systems()) part_system_step(system);
    });
    reg.game_tick(GameTick::fever_overlays, [](eng::World& w) {
        w.for_each<sys_fever_obj>([](sys_fever_obj& f) {
            part_system_step(f.Sname_a);
            part_system_step(f.Sname_b);
            // Raised once both systems have been stepped, and lowered again by the clock reset
            // below.
            f.is_particle_create = 1;
        });
    });
    reg.clock_reset(ClockReset::fever_overlays, [](eng::World& w) {
        w.for_each<sys_fever_obj>([](sys_fever_obj& f) {
            part_system_automatic(f.Sname_a, false);
            part_system_automatic(f.Sname_b, false);
            f.is_particle_create = 0;
        });
    });
    // Uses the same list as the tick, so a system added there is both taken off automatic update
    // and stepped.
    reg.clock_reset(ClockReset::shared_particles, [](eng::World&) {
        for (const int system : shared_part_systems()) part_system_automatic(system, false);
    });
    reg.hooks().re_effect_resume = re_effect_resume;
}

}  // namespace vm
