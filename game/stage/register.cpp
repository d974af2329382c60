/*
 * Introduces the stage's object types, the fields that can be set on them by name, two collision
 * pairs, hooks for other modules and the stage rooms to the game registry. stage_register is the
 * entry point: it registers types with parents ahead of their children and chains fields onto the
 * table that each registration returns. Plain members go in as member pointers, while array slots
 * go through small accessor functions, because C++ has no member pointer to a single array
 * element. Spawn points share one field list on their parent type, and the numbered monster
 * spawners are expanded at compile time from an id list.
 */
#include "game/stage/register.h"

#include <string>
#include <utility>

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/attack_box.h"
#include "game/core/registry.h"
#include "game/stage/ally_order.h"
#include "game/stage/bounty_crate.h"
#include "game/stage/camera.h"
#include "game/stage/carry_over.h"
#include "game/stage/conveyor_tile.h"
#include "game/stage/dispenser.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/exit_portal.h"
#include "game/stage/game_over.h"
#include "game/stage/level_file.h"
#include "game/stage/modes.h"
#include "game/stage/pause.h"
#include "game/stage/result.h"
#include "game/stage/revive.h"
#include "game/stage/spawn_marker.h"
#include "game/stage/spawn_point.h"
#include "game/stage/stage_controller.h"
#include "game/stage/stage_door.h"
#include "game/stage/stage_map_controller.h"
#include "game/stage/stage_room_parent.h"
#include "game/stage/stage_rooms.h"
#include "game/stage/wave_gate.h"
#include "game/stage/wave_manager.h"
#include "game/stage/wave_veil.h"
#include "game/stage_ui/stage_ui_hooks.h"

namespace vm {

namespace {

// The mode controllers' recount request, which a kill arms.
eng::Real& mode_recount(sys_mode_maneger& m) {
    // Slot 11 is kRecountTimer of the mode controller. On sys_game the same text "time[11]" stands
    // for the game-over countdown, so the name has a meaning only together with its type.
    return m.time[11];
}

// The countdowns that other objects arm, by name ("time[10]").
template <std::size_t I>
eng::Real& countdown(sys_game& g) {
    // The result is a reference into the controller's own array, so a write through the field name
    // arms the timer itself and not a copy.
    return g.time[I];
}

// The index is a template argument, so each slot gets a function of its own whose address can be
// stored in the field table.
template <std::size_t I>
eng::Real& status_offset(parent_entity_creater& p) {
    return p.e_status_etc[I];
}
// Same scheme as status_offset, but for whole-number ids, hence the int reference.
template <std::size_t I>
int& dispensed_id(parent_entity_creater& p) {
    return p.d_spawn_id[I];
}

// Every field a level may set on a spawn point; summoner_id is for code alone.
void spawn_point_fields(FieldTable<parent_entity_creater> t) {
    using P = parent_entity_creater;
    // The text is the key and the second argument the storage, so both must be kept in step by
    // hand. The two target fields are entered with instance() because they refer to another
    // object, and depth_fix with number_or_none(). A further array slot needs its own line here:
    // status offsets are reachable for slots 0 to 3, dispensed ids for slots 0 to 6.
    t.number("spawn_id", &P::spawn_id)
        .number("team_id", &P::team_id)
        .number("is_player", &P::is_player)
        .number("wave", &P::wave)
        .number("kill_spawn", &P::kill_spawn)
        .number("time", &P::time)
        .number("spawn_time", &P::spawn_time)
        .number("is_boss", &P::is_boss)
        .number("champ_fix", &P::champ_fix)
        .number("lv_fix", &P::lv_fix)
        .number("e_status_etc[0]", &status_offset<0>)
        .number("e_status_etc[1]", &status_offset<1>)
        .number("e_status_etc[2]", &status_offset<2>)
        .number("e_status_etc[3]", &status_offset<3>)
        .number("grade_per", &P::grade_per)
        .number("hp_per", &P::hp_per)
        .number("aspd_per", &P::aspd_per)
        .number("mspd_per", &P::mspd_per)
        .number("hrecover_per", &P::hrecover_per)
        .number("drop_per", &P::drop_per)
        .number("gold_per", &P::gold_per)
        .number("exp_per", &P::exp_per)
        .number("is_not_drop", &P::is_not_drop)
        .number("pos_fix", &P::pos_fix)
        .number("dir_fix", &P::dir_fix)
        .number_or_none("depth_fix", &P::depth_fix)
        .number("ai_fix", &P::ai_fix)
        .number("ai_x_sight_fix", &P::ai_x_sight_fix)
        .instance("ai_start_target", &P::ai_start_target)
        .number("is_chaser", &P::is_chaser)
        .number("is_patrol", &P::is_patrol)
        .number("patrol_x_fix", &P::patrol_x_fix)
        .number("patrol_y_fix", &P::patrol_y_fix)
        .number("patrol_x_range_fix", &P::patrol_x_range_fix)
        .number("patrol_y_range_fix", &P::patrol_y_range_fix)
        .instance("patrol_target_fix", &P::patrol_target_fix)
        .number("patrol_target_return_fix", &P::patrol_target_return_fix)
        .number("hud_type_fix", &P::hud_type_fix)
        .number("hud_boss", &P::hud_boss)
        .number("spawn_effect_fix", &P::spawn_effect_fix)
        .number("spawn_string_fix", &P::spawn_string_fix)
        .number("is_camera_zoom", &P::is_camera_zoom)
        .number("life", &P::life)
        .number("delay", &P::delay)
        .number("amount", &P::amount)
        .number("max_count", &P::max_count)
        .number("d_spawn_id[0]", &dispensed_id<0>)
        .number("d_spawn_id[1]", &dispensed_id<1>)
        .number("d_spawn_id[2]", &dispensed_id<2>)
        .number("d_spawn_id[3]", &dispensed_id<3>)
        .number("d_spawn_id[4]", &dispensed_id<4>)
        .number("d_spawn_id[5]", &dispensed_id<5>)
        .number("d_spawn_id[6]", &dispensed_id<6>)
        .number("spawn_death", &P::spawn_death);
}

// The fold over the comma operator registers one type for each index, in list order. An id of 7 in
// kMonsterSpawnerIds would give enemy_create_obj<7> under the name "enemy_7_create_obj". The ids
// serve as template arguments, so the list must be a compile-time constant.
template <std::size_t... I>
void monster_spawners(GameRegistry& reg, std::index_sequence<I...>) {
    (reg.type<enemy_create_obj<kMonsterSpawnerIds[I]>, parent_entity_creater>(
         eng::str::cat({"enemy_", std::to_string(kMonsterSpawnerIds[I]), "_create_obj"})),
     ...);
}

}  // namespace

void stage_register(GameRegistry& reg) {
    reg.type<sys_camera>("sys_camera");
    reg.hud_tick_event<sys_camera>(HudTick::camera, 1);
    // The actor code and the stage interface reach these stage functions through hook tables. The
    // assignments must have run before anything there asks for a zoom, an epic summon or a pause.
    actor_hooks().re_camera_zoom = re_camera_zoom;
    actor_hooks().re_epic_summon = re_epic_summon;
    stage_ui_hooks().re_sys_pause_call = re_sys_pause_call;

    // The gate fields are listed on the parent type; stg_gate_left names that parent and adds no
    // field of its own. The veils below follow the same pattern.
    reg.type<parent_wave_gate>("parent_wave_gate")
        .number("wave", &parent_wave_gate::wave)
        .number("x_range", &parent_wave_gate::x_range)
        .number("y_range", &parent_wave_gate::y_range)
        .number("gate_view_hold", &parent_wave_gate::gate_view_hold)
        .number("gate_view_hold_dir", &parent_wave_gate::gate_view_hold_dir);
    reg.type<stg_gate_left, parent_wave_gate>("stg_gate_left");
    reg.type<parent_wave_veil>("parent_wave_veil").number("wave", &parent_wave_veil::wave);
    reg.type<stg_gate_veil_r, parent_wave_veil>("stg_gate_veil_r");
    reg.type<stg_gate_veil_right, parent_wave_veil>("stg_gate_veil_right");
    reg.type<eff_stage_door_obj>("eff_stage_door_obj");
    reg.type<b_trap_mtile>("b_trap_mtile")
        .number("m_direction", &b_trap_mtile::m_direction)
        .number("m_power", &b_trap_mtile::m_power)
        .number("m_type", &b_trap_mtile::m_type);
    // Pairs the conveyor tile with sys_entity, so the tile's collision event is raised against
    // that type and what derives from it.
    reg.run().collision.add_event(eng::type_of<b_trap_mtile>(), eng::type_of<sys_entity>());

    // The index inside each name is written by hand, while the slot comes from the kTimer
    // constant. Renumbering a timer therefore means changing the text here as well as whatever
    // uses it.
    reg.type<sys_game>("sys_game")
        .number("time[0]", &countdown<kTimerFrameClock>)
        .number("time[1]", &countdown<kTimerPause>)
        .number("time[8]", &countdown<kTimerAfterDeath>)
        .number("time[9]", &countdown<kTimerResult>)
        .number("time[10]", &countdown<kTimerMapClear>)
        .number("time[11]", &countdown<kTimerGameOver>);
    reg.type<sys_game_parent_obj>("sys_game_parent_obj");
    reg.type<sys_stage_maneger, sys_game_parent_obj>("sys_stage_maneger");
    // Both challenge modes below take this type as their parent, which is also how the result
    // screen finds a mode run: it looks for the first sys_mode_maneger and then tests for
    // survival.
    reg.type<sys_mode_maneger, sys_game_parent_obj>("sys_mode_maneger")
        .number("time[11]", &mode_recount);
    reg.type<sys_mode_survival, sys_mode_maneger>("sys_mode_survival");
    reg.type<sys_mode_defence, sys_mode_maneger>("sys_mode_defence");
    reg.type<sys_wave_maneger>("sys_wave_maneger")
        .number("kill_count", &sys_wave_maneger::kill_count);
    reg.type<entity_spawn_point>("entity_spawn_point")
        .number("boss_spawn", &entity_spawn_point::boss_spawn);
    // The long field list is attached once, to the common parent. The spawner types after it, from
    // player_create_obj to entity_dummy, name that parent and list no fields themselves.
    spawn_point_fields(reg.type<parent_entity_creater>("parent_entity_creater"));
    reg.type<player_create_obj, parent_entity_creater>("player_create_obj");
    // The sequence runs from 0 to the size of the id list minus 1, so an id added to the list is
    // registered without a change here.
    monster_spawners(reg, std::make_index_sequence<kMonsterSpawnerIds.size()>{});
    reg.type<entity_npc_1050, parent_entity_creater>("entity_npc_1050");
    reg.type<entity_npc_1051, parent_entity_creater>("entity_npc_1051");
    reg.type<entity_npc_1052, parent_entity_creater>("entity_npc_1052");
    reg.type<entity_npc_1040, parent_entity_creater>("entity_npc_1040");
    reg.type<entity_obj_100, parent_entity_creater>("entity_obj_100");
    reg.type<entity_dispenser, parent_entity_creater>("entity_dispenser");
    reg.type<entity_dummy, parent_entity_creater>("entity_dummy");
    reg.type<sys_entity_dispenser>("sys_entity_dispenser")
        .number("spawn_count", &sys_entity_dispenser::spawn_count);
    // The result screen finds this type by its text name when it ends the carry-over. Under
    // another name that lookup would find no type and the object would be left standing.
    reg.type<sys_pc_info_obj>("sys_pc_info_obj");
    reg.type<ally_create_obj>("ally_create_obj");
    reg.type<npc_bounty_crate_obj>("npc_bounty_crate_obj")
        .number("gold_count", &npc_bounty_crate_obj::gold_count)
        .number("exp_count", &npc_bounty_crate_obj::exp_count)
        .number("exp_amount", &npc_bounty_crate_obj::exp_amount)
        .number("item_per", &npc_bounty_crate_obj::item_per)
        .number("consume_per", &npc_bounty_crate_obj::consume_per)
        .number("rune_per", &npc_bounty_crate_obj::rune_per);
    // Bounty crates get their collision event against sys_deter, not against sys_entity as the
    // conveyor tiles do.
    reg.run().collision.add_event(eng::type_of<npc_bounty_crate_obj>(), eng::type_of<sys_deter>());
    reg.type<entity_warp_point>("entity_warp_point")
        .number("goto_map", &entity_warp_point::goto_map)
        .number("move_check", &entity_warp_point::move_check);
    reg.type<sys_result_obj>("sys_result_obj");
    reg.type<sys_gameover_obj>("sys_gameover_obj");
    reg.type<sys_clear_obj>("sys_clear_obj");
    reg.type<sys_revive_obj>("sys_revive_obj");
    reg.type<sys_pause_after_obj>("sys_pause_after_obj");

    // Each stage room is read from its level file every time it is entered.
    for (const StageRoom& room : stage_rooms()) {
        // The definition is a local value, so the loading mode can be set on it before it is moved
        // into the registry; it must not be read after the move.
        eng::RoomDef def = stage_room_def(room);
        def.load_in_parts = level_room_loading(room.number, room.name);
        reg.room(std::move(def));
    }
}

}  // namespace vm
