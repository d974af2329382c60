#pragma once

#include "game/data/entity_inputs.h"
#include "game/data/entity_tables.h"

namespace vm {

// Equipment bonus columns the derived stats read (summed over the slots).
inline constexpr int kBonusAtk = 1;
inline constexpr int kBonusDef = 2;
inline constexpr int kBonusHp = 3;
inline constexpr int kBonusSp = 4;
inline constexpr int kBonusStr = 5;
inline constexpr int kBonusVit = 6;
inline constexpr int kBonusDex = 7;
inline constexpr int kBonusInt = 8;
inline constexpr int kBonusAspd = 9;
inline constexpr int kBonusMspd = 10;
inline constexpr int kBonusCri = 11;
inline constexpr int kBonusHrecCut = 48;

// LANG_MONSTER index of a type's display name, -1 for a type without one.
int entity_monster_name_index(int type);

void re_entity_status_0_init(EntityTables& e, int type, const EntityInputs& in);
void re_entity_status_1_init(EntityTables& e, int type, const EntityInputs& in);
void re_entity_status_2_init(EntityTables& e, int type);
void re_entity_status_3_init(EntityTables& e, int type, const EntityInputs& in);
void re_entity_grow_status_init(EntityTables& e, int type, const EntityInputs& in);
void re_entity_status_item_init(EntityTables& e, int type);
void re_entity_status_bonus_init(EntityTables& e);

// The diminishing attack and move speed bonus for a bonus share b.
Real entity_speed_bonus(Real b);

Real re_stat_get_str(const EntityTables& e);
Real re_stat_get_vit(const EntityTables& e);
Real re_stat_get_dex(const EntityTables& e);
Real re_stat_get_int(const EntityTables& e);
Real re_stat_get_hp(const EntityTables& e);
Real re_stat_get_sp(const EntityTables& e);
Real re_stat_get_atk(const EntityTables& e);
Real re_stat_get_def(const EntityTables& e);
Real re_stat_get_aspd(const EntityTables& e);
Real re_stat_get_mspd(const EntityTables& e);
Real re_stat_get_cri(const EntityTables& e);
Real re_stat_get_hrec(const EntityTables& e);

// Derives the combat stats from the base tables, the allocated points and the
// equipment, and keeps HP and SP at the same share of their new maxima.
void re_entity_status_calc(EntityTables& e);

}  // namespace vm
