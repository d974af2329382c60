#pragma once

#include <array>
#include <optional>

#include "engine/core/types.h"
#include "engine/world/events.h"
#include "engine/world/instance.h"
#include "game/assets/sprites_stage.h"

namespace vm {

class sys_entity;
struct EntityTables;

// Spawn ids from which a point makes a timed spawner instead of an actor, and
// below which it spawns a player character or box without the difficulty and
// boss modifiers.
inline constexpr int kSpawnDispenserFrom = 100000;
inline constexpr int kSpawnMonsterFrom = 1000;
inline constexpr eng::Real kSpawnIdle = -10000;

// The no-drop bits (bit n: `set_flag`(n)): 1 experience, 2 gold, 3 item,
// 4 orb, 5 buff pick-up. Bit 0 alone, the default, suppresses nothing.
inline constexpr int kNoDropNone = 1;
inline constexpr int kNoDropAll = 62;

// A spawn point: every actor but the revived player enters a stage through
// one. It says what to spawn, when and with which modifiers; when its
// countdown runs out (end step, game clock) it creates the actor, applies
// the modifiers in their fixed order, presents it, pokes the wave manager
// and destroys itself. A creator may instead fill the fields and run user
// event 0 for a spawn at once. A point never spawns twice.
//
// The wave manager starts the placed points of a story map by setting
// `spawn_time` to `time`; any value of 0 or more starts one.
class parent_entity_creater : public eng::Instance {
  public:
    parent_entity_creater();

    // --- what ---
    // Below 1000 a player character (0-2) or box (100); 1000 to 99999 a
    // monster or npc; 100000 or more a dispenser.
    int spawn_id = 0;
    int team_id = 0;
    int is_player = 0;
    // Copied to the actor when above 0: it is a summoned minion of that
    // instance (no wave kill, gone with its summoner).
    eng::InstId summoner_id = 0;

    // --- when ---
    int wave = 1;
    // Kills since the current wave began that must have been made first.
    eng::Real kill_spawn = 0;
    // Game ticks from the start to the spawn.
    eng::Real time = 1;
    // The countdown; below 0 idle.
    eng::Real spawn_time = kSpawnIdle;

    // --- how ---
    // 0 none, 1 boss, 2 boss with the boss music.
    int is_boss = 0;
    // 0 may be marked champion at the map's start, 1 champion, -1 never.
    int champ_fix = 0;
    int lv_fix = 0;
    // Added to the actor's level, HP, attack and defence factors.
    std::array<eng::Real, 4> e_status_etc{};
    eng::Real grade_per = 1;
    eng::Real hp_per = 1;
    eng::Real aspd_per = 1;
    eng::Real mspd_per = 1;
    eng::Real hrecover_per = 1;
    eng::Real drop_per = 1;
    eng::Real gold_per = 1;
    eng::Real exp_per = 1;
    int is_not_drop = kNoDropNone;
    int pos_fix = 1;
    // 1 or -1 fixes the facing; 0 leaves it free.
    int dir_fix = 0;
    // None keeps the depth the actor was made at.
    std::optional<eng::Real> depth_fix;
    int ai_fix = -1;
    eng::Real ai_x_sight_fix = 0;
    eng::InstId ai_start_target = eng::kNoone;
    int is_chaser = 0;
    int is_patrol = 0;
    // The point's place at its creation.
    eng::Real patrol_x_fix = 0;
    eng::Real patrol_y_fix = 0;
    eng::Real patrol_x_range_fix = 0;
    eng::Real patrol_y_range_fix = 0;
    eng::InstId patrol_target_fix = eng::kNoone;
    eng::Real patrol_target_return_fix = -1;
    int hud_type_fix = -1;
    // The marker over the actor: 1 champion, 2 boss.
    int hud_boss = 0;
    // 0 shows the spawn flash.
    int spawn_effect_fix = 0;
    // -1: no name tooltip.
    int spawn_string_fix = 0;
    int is_camera_zoom = 0;

    // --- handed to the dispenser a point of 100000 or more makes ---
    eng::Real life = 300;
    eng::Real delay = 60;
    int amount = 1;
    int max_count = 1;
    // Only the first five are handed over.
    std::array<int, 7> d_spawn_id{1000, 1000, 1000, 1000, 1000, 1000, 1000};
    int spawn_death = 1;

    // 0 the spawn.
    static void events(eng::EventTable<parent_entity_creater>& e) {
        e.user(0, &parent_entity_creater::spawn);
    }

  protected:
    void on_create() override;
    void on_end_step() override;
    // Only while a developer overlay shows the point.
    void on_draw(eng::Gfx& g) override;

    void spawn();

  private:
    void spawn_actor();
    bool difficulty_and_boss(sys_entity& a);
    void boss_presentation_of(sys_entity& a);
    bool offsets_and_multipliers(EntityTables& t) const;
    void ai_and_patrol(sys_entity& a) const;
    void presentation(sys_entity& a) const;
    void player_extras(sys_entity& a) const;
    void monster_extras(sys_entity& a) const;
    void hand_off() const;
};

// A boss's two skills, 108 and 111, learned and each put in the next free AI
// row and its slot; a row past the sixth is refused, never written.
void spawn_boss_skills(sys_entity& a);

// The player's spawn point: the current character, wave 0, no AI. The first
// map of a stage run also makes the carry-over object, which starts the run;
// every map then has it give the new actor what the run carries.
class player_create_obj final : public parent_entity_creater {
  public:
    static void events(eng::EventTable<player_create_obj>& e) {
        e.user(0, &player_create_obj::spawn_player);
    }

  protected:
    void on_create() override;

  private:
    void spawn_player();
};

// The placed spawners of one type id and team; shown at half opacity.
template <int Id, int Team, int NoDrop = kNoDropNone>
class placed_spawner final : public parent_entity_creater {
  public:
    placed_spawner() {
        image_alpha = 0.5;
        // A level sizes a dispenser's area through its spawn point.
        if constexpr (Id >= kSpawnDispenserFrom) sprite_index = kDispenserSprite;
    }

  protected:
    void on_create() override {
        parent_entity_creater::on_create();
        spawn_id = Id;
        team_id = Team;
        is_not_drop = NoDrop;
        if constexpr (Id == 1007) image_xscale = image_yscale = 1.2;
        if constexpr (Id == 1017 || Id == 1022) image_xscale = image_yscale = 2;
    }
};

template <int Id>
using enemy_create_obj = placed_spawner<Id, 1>;
using entity_npc_1050 = placed_spawner<1050, 0, kNoDropAll>;
using entity_npc_1051 = placed_spawner<1051, 0, kNoDropAll>;
using entity_npc_1052 = placed_spawner<1052, 0, kNoDropAll>;
using entity_npc_1040 = placed_spawner<1040, 1>;
using entity_obj_100 = placed_spawner<100, 1>;
using entity_dispenser = placed_spawner<kSpawnDispenserFrom, 0>;

// The ids of the 33 monster spawners, enemy_<id>_create_obj.
inline constexpr std::array<int, 33> kMonsterSpawnerIds = {
    1000, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1011, 1012,
    1013, 1014, 1015, 1016, 1017, 1018, 1020, 1021, 1022, 1023, 1024,
    1025, 1026, 1027, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037};

}  // namespace vm
