/*
 * Makes the actor types known to the game registry and hangs their events on the frame clock.
 * actors_register first registers the types, then hands the HUD and the effects small functions
 * for reading actors, then names which type gets which event in which tick phase. Those functions
 * take a plain eng::Instance and find out for themselves whether it is an actor, so their callers
 * need not know sys_entity. A last callback serves frames in which no game tick ran.
 */
#include "game/actors/register.h"

#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_draw.h"
#include "game/actors/armour_aura.h"
#include "game/actors/attack_box.h"
#include "game/actors/blocks.h"
#include "game/actors/buff.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/pet.h"
#include "game/actors/projectile.h"
#include "game/actors/projectiles/boulder_rock.h"
#include "game/actors/projectiles/bow_arrow.h"
#include "game/actors/projectiles/dark_hole_core.h"
#include "game/actors/projectiles/elf_arrow.h"
#include "game/actors/projectiles/enemy_drill.h"
#include "game/actors/projectiles/enemy_fireball.h"
#include "game/actors/projectiles/flame_control.h"
#include "game/actors/projectiles/flame_lance.h"
#include "game/actors/projectiles/frozen_orb.h"
#include "game/actors/projectiles/icicle_disk.h"
#include "game/actors/projectiles/iron_halo.h"
#include "game/actors/projectiles/light_sphere.h"
#include "game/actors/projectiles/lightning_edge.h"
#include "game/actors/projectiles/wisp_ball.h"
#include "game/actors/strikes/arrow_shower.h"
#include "game/actors/strikes/flame_flash.h"
#include "game/actors/strikes/strike_marker.h"
#include "game/actors/strikes/time_wave.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/registry.h"
#include "game/effects/effect_common.h"
#include "game/stage_ui/hud_refresh.h"

namespace vm {

namespace {

// What the effect objects read of an actor and of the stage geometry.
void install_effect_reads() {
    constexpr eng::Real kActing = 5;
    EffectActorReads& r = effect_actor_reads();
    r.in_hit_stop = [](const eng::Instance& i) {
        // A cast that fails gives null, so an instance that is not an actor reads as not being in
        // hit-stop.
        const auto* e = dynamic_cast<const sys_entity*>(&i);
        return e != nullptr && e->in_hit_stop();
    };
    r.facing = [](const eng::Instance& i) -> std::optional<eng::Real> {
        const auto* e = dynamic_cast<const sys_entity*>(&i);
        // No value, rather than 0, lets the caller tell an instance that is not an actor from one
        // with a real direction.
        if (e == nullptr) return std::nullopt;
        return e->e_direction;
    };
    r.acting = [](const eng::Instance& i) {
        const auto* e = dynamic_cast<const sys_entity*>(&i);
        return e != nullptr && e->e_stand == kActing;
    };
    // block_jt_0 is registered below without block_parent as its parent, so it is handed over as a
    // type of its own.
    r.geometry = eng::type_of<block_parent>();
    r.platform = eng::type_of<block_jt_0>();
    r.pet_particle_systems = [] {
        std::vector<int> systems;
        // One entry for each pet visited, with no filtering; the list is built anew on each call,
        // so it follows pets that come and go.
        eng::rt().world.for_each<sys_pet>(
            [&](const sys_pet& p) { systems.push_back(p.supporter_part_system); });
        return systems;
    };
}

}  // namespace

void actors_register(GameRegistry& reg) {
    reg.type<sys_entity>("sys_entity");
    reg.type<sys_entity_draw>("sys_entity_draw");
    reg.type<layer_parent_obj>("layer_parent_obj");
    // The second type argument names the parent. In this list a parent's own line comes before the
    // lines of the types that name it.
    reg.type<e_layer_b_obj, layer_parent_obj>("e_layer_b_obj");
    reg.type<e_layer_f_obj, layer_parent_obj>("e_layer_f_obj");
    reg.type<eff_armor_grade>("eff_armor_grade");
    reg.type<sys_projectile_parent_obj>("sys_projectile_parent_obj");
    reg.type<pro_lightning_edge, sys_projectile_parent_obj>("pro_lightning_edge");
    reg.type<pro_icicle_disk, sys_projectile_parent_obj>("pro_icicle_disk");
    reg.type<pro_boulder_rock, sys_projectile_parent_obj>("pro_boulder_rock");
    reg.type<pro_frozenorb, sys_projectile_parent_obj>("pro_frozenorb");
    reg.type<pro_ironhalo, sys_projectile_parent_obj>("pro_ironhalo");
    reg.type<pro_b_sphere, sys_projectile_parent_obj>("pro_b_sphere");
    reg.type<pro_flame_control, sys_projectile_parent_obj>("pro_flame_control");
    reg.type<pro_flame_lance, sys_projectile_parent_obj>("pro_flame_lance");
    reg.type<pro_wisp_ball, sys_projectile_parent_obj>("pro_wisp_ball");
    reg.type<pro_elf_arrow, sys_projectile_parent_obj>("pro_elf_arrow");
    reg.type<pro_enemy_fireball, sys_projectile_parent_obj>("pro_enemy_fireball");
    reg.type<pro_enemy_drill, sys_projectile_parent_obj>("pro_enemy_drill");
    reg.type<eff_arrow_obj, sys_projectile_parent_obj>("eff_arrow_obj");
    reg.type<eff_dark_hole_obj, sys_projectile_parent_obj>("eff_dark_hole_obj");
    reg.type<sys_deter>("sys_deter");
    reg.type<eff_magic_atk_circle_obj>("eff_magic_atk_circle_obj");
    reg.type<eff_lightning_obj>("eff_lightning_obj");
    reg.type<pro_item_shock>("pro_item_shock");
    reg.type<pro_arrowstrike_control>("pro_arrowstrike_control");
    reg.type<pro_arrow_strike>("pro_arrow_strike");
    reg.type<pro_elf_arrow_fake>("pro_elf_arrow_fake");
    reg.type<pro_arrow_upper>("pro_arrow_upper");
    reg.type<pro_elf_arrow_fake_s>("pro_elf_arrow_fake_s");
    reg.type<pro_flame_start>("pro_flame_start");
    reg.type<block_parent>("block_parent");
    reg.type<block_0, block_parent>("block_0");
    reg.type<block_jt_0>("block_jt_0");
    reg.type<sys_pet>("sys_pet");

    hud_actor_reads().fever_running = [](const eng::Instance& actor) {
        const auto* e = dynamic_cast<const sys_entity*>(&actor);
        // The null test must come first: && then skips the buff read for an instance that is not
        // an actor.
        return e != nullptr && e->e_buff[kBuffFever][0] > 0;
    };
    // Runs after the registrations above, so block_parent and block_jt_0 are already registered
    // when their type ids are taken.
    install_effect_reads();

    reg.hud_tick_event<sys_entity>(HudTick::actors, 2);
    reg.game_tick_event<sys_entity>(GameTick::actors, 1);
    reg.game_tick_event<layer_parent_obj>(GameTick::equipment_layers, 1);
    reg.game_tick_event<eff_armor_grade>(GameTick::armour_auras, 1);
    // The number is the user event to run: the projectile headers bind their tick to user event 1,
    // so changing one side alone would leave those projectiles without their tick.
    reg.game_tick_event<sys_projectile_parent_obj>(GameTick::projectiles, 1);
    reg.game_tick_event<sys_deter>(GameTick::attack_boxes, 4);
    // The logic tick refreshes the animation rates itself; a frame without a
    // game tick must still move them by this frame's delta.
    reg.frame_without_game_tick([](eng::World& w) {
        w.for_each<sys_entity>([](sys_entity& e) {
            // An actor in hit-stop must stay frozen on these frames too; applying the delta to it
            // would let its animation creep on between game ticks.
            if (e.in_hit_stop())
                e.hold_rates();
            else
                e.apply_rates(delta_current);
        });
    });
}

}  // namespace vm
