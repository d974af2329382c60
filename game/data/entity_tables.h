#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "game/data/equip_bonus.h"

namespace vm {

using eng::Real;

// Entity type ids the tables single out by name.
inline constexpr int kEntityPet = -1;     // pets fill their tables as "any other id"
inline constexpr int kEntityAllyAi = 10;  // AI preset of allied player characters
inline constexpr int kEntityBox = 100;
inline constexpr int kEntityCrate = 1001;
inline constexpr int kEntityDouble = 1040;
// From this id on an actor is a monster-side type (levels from the stage,
// monster-type physics, monster tuning).
inline constexpr int kEntityFirstMonster = 1000;

inline bool entity_is_character(int type) {
    return type >= 0 && type <= 2;
}

inline constexpr int kAiSkillRows = 6;

// The per-type tables of one actor. The actor record embeds this whole; every
// cell has a value before any init runs, so nothing reads an undefined cell.
// The equipment bonus table (e_status_item, its copy and e_status_lv) is the
// one every holder of that table shares.
struct EntityTables : EquipBonusTable {
    // Physics.
    std::array<Real, 7> e_physics_orig{};
    std::array<Real, 7> e_physics{};
    Real vertical_grade = 0;

    // Type flags, [row][column].
    std::array<std::array<Real, 6>, 6> e_entity{};
    // Set by the type flags of solid types; only ever switched on.
    bool solid = false;
    eng::Colour image_blend = eng::kWhite;

    // Sound calls (-1 none) and the element grid nothing reads.
    std::array<Real, 11> e_sound{};
    std::array<std::array<Real, 2>, 6> e_element{};

    // AI settings. e_ai cells [row][column] cover rows 0-4, columns 0-4.
    std::array<std::array<Real, 5>, 5> e_ai{};
    Real e_ai_atk_range_x = 0;
    Real e_ai_atk_range_y = 0;
    Real e_ai_db_atk_time = 0;
    Real e_ai_db_atk_b_type = -1;
    Real e_ai_db_atk_b_speed = 1;
    Real e_ai_db_atk_b_jump_rand = 0;
    Real e_ai_db_atk_b_reset = 1;
    Real e_ai_run = 0;
    Real e_ai_run_range = 0;
    Real e_ai_run_rand = 0;
    Real e_ai_patrol = 0;
    Real e_ai_patrol_x = 64;
    Real e_ai_patrol_y = 64;
    eng::InstId e_ai_patrol_target = eng::kNoone;
    Real e_ai_patrol_return = -1;
    Real e_ai_clac_delay = 60;
    int e_ai_skill_count = 0;
    Real e_ai_random_key = 0;
    Real e_ai_atk_b_time = 0;
    // Rows: slot, stand-state mask, distance, second distance, chance, cooldown.
    std::array<std::array<Real, 6>, kAiSkillRows> e_ai_skill{};
    std::array<Real, kAiSkillRows> e_ai_skill_time{};
    std::array<Real, 7> e_ai_p{};

    // Tuning factors: row 0 multipliers, 1 spreads, 2 drop factors, 3 unused.
    std::array<std::array<Real, 8>, 4> e_status_etc{};

    // Status row 0: [1][0] level cap, [1][1] level, [2][0] experience to the
    // next level, [2][1] experience. Cell [0][0] is a text, kept beside the grid.
    std::array<std::array<Real, 2>, 4> e_status_0{};
    std::string e_status_0_name;

    // Max HP, HP, max SP, SP, max fury, fury.
    std::array<Real, 6> e_status_1{};
    std::array<Real, 6> e_status_1_orig{};
    // STR, VIT, DEX, INT.
    std::array<Real, 4> e_status_2{};
    std::array<Real, 4> e_status_2_orig{};
    std::array<Real, 4> e_status_2_grow{};
    // Attack, defence, -, -, attack speed, move speed, crit, hit recovery.
    std::array<Real, 8> e_status_3{};
    std::array<Real, 8> e_status_3_orig{};

    std::array<Real, 11> e_status_bonus{};

    // Death payout: row 0 [1] experience, [2] gold, [3..7] chances.
    std::array<std::array<Real, 8>, 2> e_drop{};
};

// The tables of an instance that carries them (every actor); null for any
// other instance or none. The layers below the actors (the HUD) read an
// actor's numbers through this.
inline EntityTables* entity_tables_of(eng::Instance* inst) {
    return dynamic_cast<EntityTables*>(inst);
}
inline const EntityTables* entity_tables_of(const eng::Instance* inst) {
    return dynamic_cast<const EntityTables*>(inst);
}

}  // namespace vm
