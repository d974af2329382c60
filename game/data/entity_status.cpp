/*
 * Builds an actor's level, health, fury and combat numbers, and recalculates them from stats and
 * equipment. The inits store base values in the _orig tables; re_entity_status_calc combines these
 * with grown stats and item bonuses into the current tables. Order matters: e_status_etc must be
 * filled first, then re_entity_status_0_init sets the level that the health, combat and item inits
 * read. Monster values include random spreads, so running those inits again gives different
 * numbers.
 */
#include "game/data/entity_status.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "game/data/entity_tuning.h"

namespace vm {
namespace {

Real spread(Real s) {
    return eng::game_rng().random_range(-s, s);
}

// Attack speed, move speed, crit and hit recovery by type.
struct SpeedRow {
    Real aspd;
    Real mspd;
    Real cri;
    Real hrec;
};

constexpr SpeedRow kSpeedStart{1, 1, 0, 1};

// clang-format off
SpeedRow speed_row(int type) {
    switch (type) {
        case 0: case 1: case 2: return {0.9, 1, 0.05, 1.5};
        case 1002: case 1010: case 1030: case 1031: case 1040: case 1050: return {1, 1, 0.01, 1.4};
        case 1003: case 1014: case 1018: case 1020: case 1032: case 1035: case 1051:
            return {1, 1, 0.01, 1.5};
        case 1004: case 1007: case 1026: case 1036: case 1037: return {1, 1, 0.01, 1.3};
        case 1005: case 1011: case 1012: return {1, 1.1, 0.05, 1.3};
        case 1006: case 1013: case 1015: case 1021: case 1023: case 1034: return {1, 0.9, 0, 0.3};
        case 1008: return {1, 1, 0.01, 1.35};
        case 1016: return {1, 1.1, 0.01, 1.3};
        case 1017: return {1, 0.5, 0.01, 1.35};
        case 1022: return {1, 0.5, 0.01, 1.3};
        case 1024: return {1, 1, 0.01, 0.8};
        case 1025: return {1, 1, 0.01, 2};
        case 1027: case 1052: return {1, 0, 0, 1.5};  // they never move
        case 1033: return {1, 1, 0.01, 0.35};
        default: return kSpeedStart;  // 100, 1000, 1001 and any other
    }
}
// clang-format on

// Whole-number fury base range by stage difficulty.
struct FuryRange {
    int lo;
    int hi;
};
// Indexed by difficulty, so re_entity_status_1_init must bring the value into 0..2 first.
constexpr FuryRange kFuryByDifficulty[3] = {{45, 75}, {5, 75}, {5, 35}};

}  // namespace

// clang-format off
int entity_monster_name_index(int type) {
    switch (type) {
        case 1000: return 0;
        case 1002: return 1;
        case 1003: case 1018: return 2;
        // Consecutive types map to consecutive names: 1006 gives 1006 - 1004 + 3 = 5.
        case 1004: case 1005: case 1006: case 1007: case 1008: return type - 1004 + 3;
        case 1010: case 1011: case 1012: case 1013: return type - 1010 + 8;
        // From here the order is irregular, as with 1014 and 1015, so these ids are listed one by
        // one.
        case 1014: return 13;
        case 1015: return 12;
        case 1016: return 14;
        case 1017: return 15;
        case 1020: return 17;
        case 1021: return 19;
        case 1022: return 18;
        case 1023: return 21;
        case 1024: return 16;
        case 1025: return 20;
        case 1026: return 22;
        case 1027: return 23;
        case 1030: case 1031: case 1032: case 1033: case 1034: case 1035: case 1036: case 1037:
            return type - 1030 + 24;
        case 1050: return 32;
        case 1051: return 33;
        case 1052: return 34;
        default: return -1;
    }
}
// clang-format on

void re_entity_status_0_init(EntityTables& e, int type, const EntityInputs& in) {
    for (auto& row : e.e_status_0) row.fill(0);
    e.e_status_0_name.clear();
    // Characters replace this with their experience to the next level; other types keep -1.
    e.e_status_0[2][0] = -1;
    const Real stage_level = std::max<Real>(1, in.stage_lv);

    if (entity_is_character(type)) {
        // The type is the index into three names, so entity_is_character may accept only 0 to 2.
        e.e_status_0_name = in.char_names[static_cast<std::size_t>(type)];
        e.e_status_0[1][0] = 80;
        e.e_status_0[1][1] = in.char_level;
        e.e_status_0[2][0] = in.char_next_exp;
        e.e_status_0[2][1] = in.char_exp;
    } else if (type == kEntityBox) {
        e.e_status_0[1][1] = stage_level;
    } else if (type == kEntityCrate) {
        // No level is written, so it stays 0 and the health maximum in re_entity_status_1_init
        // comes out as 0.
        e.e_status_0_name = "Crate";
    } else if (type == kEntityDouble) {
        e.e_status_0_name = "???";
        e.e_status_0[1][1] = stage_level;
    } else if (const int index = entity_monster_name_index(type); index >= 0) {
        e.e_status_0_name = in.monster_names[static_cast<std::size_t>(index)];
        e.e_status_0[1][1] = stage_level;
    }
}

void re_entity_status_1_init(EntityTables& e, int type, const EntityInputs& in) {
    auto& s = e.e_status_1;
    s.fill(0);
    const Real n = e.e_status_0[1][1];
    const auto& etc = e.e_status_etc;
    const Real k = n * etc[0][kEtcLevel] * etc[0][kEtcHp];

    if (entity_is_character(type)) {
        // Cell 0 is the HP maximum and cell 2 the SP maximum; the current values in cells 1 and 3
        // stay 0 here. At level 5 with both multipliers at 1, HP is 1000 and cell 4 is 2400.
        s[0] = 200 * k;
        s[2] = 1000;
        s[4] = 400 + 400 * n;
    } else {
        s[0] = 110 * k * (1 + spread(etc[1][kEtcHp]));
        s[2] = n;
        // Difficulties outside 0..2 take difficulty 0's range.
        const int d =
            in.stage_difficulty >= 0 && in.stage_difficulty <= 2 ? in.stage_difficulty : 0;
        const FuryRange r = kFuryByDifficulty[d];
        const Real f =
            static_cast<Real>(eng::game_rng().irandom_range(r.lo, r.hi)) * etc[2][kDropFactorFury];
        // Fury grows with level on top of its base: a draw of 60 at factor 1 and level 10 gives 60
        // + 600 = 660. Cell 5 starts equal to it.
        s[4] = std::floor(f + n * f);
        s[5] = s[4];
    }
    e.e_status_1_orig = s;
}

void re_entity_status_2_init(EntityTables& e, int /*type*/) {
    e.e_status_2.fill(0);
    e.e_status_2_orig.fill(0);
}

void re_entity_status_3_init(EntityTables& e, int type, const EntityInputs& in) {
    auto& s = e.e_status_3;
    s.fill(0);
    const SpeedRow r = speed_row(type);
    s[4] = r.aspd;
    s[5] = r.mspd;
    s[6] = r.cri;
    s[7] = r.hrec;
    if (entity_is_character(type)) {
        s[0] = 10;
        s[1] = 10;
        s[2] = 1;
        s[3] = 1;
    }

    const auto& etc = e.e_status_etc;
    if (type >= kEntityFirstMonster) {
        const Real n = e.e_status_0[1][1];
        const Real m0 = etc[0][kEtcLevel];
        // An exact half of R rounds by the game's one rounding rule (half
        // away from zero), like every other rounded number.
        s[0] =
            10 + eng::round_nearest(10 * n * m0 * etc[0][kEtcAtk] * (1 + spread(etc[1][kEtcAtk])));
        s[1] =
            10 + eng::round_nearest(10 * n * m0 * etc[0][kEtcDef] * (1 + spread(etc[1][kEtcDef])));
    }
    if (type == 2) {
        // Only type 2 adds the upgrade bonuses, and they go in before the copy to e_status_3_orig
        // so that later recalculations keep them.
        s[0] += in.atk_upgrade_bonus;
        s[1] += in.def_upgrade_bonus;
    }
    if (type >= kEntityFirstMonster) {
        // The same index picks the multiplier column and the status cell, so kEtcAspd to kEtcHrec
        // must line up with the speed, crit and recovery cells 4 to 7.
        for (int c = kEtcAspd; c <= kEtcHrec; ++c) {
            const auto i = static_cast<std::size_t>(c);
            s[i] *= etc[0][i] * (1 + spread(etc[1][i]));
        }
    }
    e.e_status_3_orig = s;
}

void re_entity_grow_status_init(EntityTables& e, int type, const EntityInputs& in) {
    e.e_status_2_grow.fill(0);
    // Any character-type actor, an ally too, grows by the current character's points.
    if (entity_is_character(type)) e.e_status_2_grow = in.stat_spent;
}

void re_entity_status_item_init(EntityTables& e, int type) {
    for (auto& slot : e.e_status_item) slot.fill(0);
    for (auto& slot : e.e_status_item_orig) slot.fill(0);
    // Monsters take their level from e_status_0, which must be set by now; lower type ids get 1.
    e.e_status_lv.fill(type >= kEntityFirstMonster ? e.e_status_0[1][1] : 1);
}

void re_entity_status_bonus_init(EntityTables& e) {
    e.e_status_bonus.fill(0);
}

// Bonuses up to 5% count in full; beyond that a growing penalty is taken off. For b = 0.25, v is
// 25, hi is 20, the penalty is 4^1.5 = 8, and the result is (5 + 20 - 8) / 100 = 0.17. The cap at
// 50 gives 0.23 at most from there on; without it the penalty would outgrow the bonus. Negative
// bonuses pass through unreduced.
Real entity_speed_bonus(Real b) {
    const Real v = std::min<Real>(50, 100 * b);
    const Real lo = std::min<Real>(v, 5);
    const Real hi = std::max<Real>(0, v - 5);
    return (lo + hi - std::ceil(std::pow(hi / 5, 1.5))) / 100;
}

Real re_stat_get_str(const EntityTables& e) {
    return e.e_status_2_orig[0] + e.e_status_2_grow[0] +
           equip_bonus_sum(e.e_status_item, kBonusStr);
}
Real re_stat_get_vit(const EntityTables& e) {
    return e.e_status_2_orig[1] + e.e_status_2_grow[1] +
           equip_bonus_sum(e.e_status_item, kBonusVit);
}
Real re_stat_get_dex(const EntityTables& e) {
    return e.e_status_2_orig[2] + e.e_status_2_grow[2] +
           equip_bonus_sum(e.e_status_item, kBonusDex);
}
Real re_stat_get_int(const EntityTables& e) {
    return e.e_status_2_orig[3] + e.e_status_2_grow[3] +
           equip_bonus_sum(e.e_status_item, kBonusInt);
}

// The getters below read the current STR..INT cells, not the getters above.
Real re_stat_get_hp(const EntityTables& e) {
    // Each point of VIT adds 15: a base of 200 with VIT 10 and no gear gives 350.
    return std::floor(e.e_status_1_orig[0] + equip_bonus_sum(e.e_status_item, kBonusHp) +
                      15 * e.e_status_2[1]);
}
Real re_stat_get_sp(const EntityTables& e) {
    return std::floor(e.e_status_1_orig[2] + equip_bonus_sum(e.e_status_item, kBonusSp) +
                      15 * e.e_status_2[3]);
}
Real re_stat_get_atk(const EntityTables& e) {
    // Only the stat part is rounded down: STR 5 adds 7, not 7.5, while fractions in the base or
    // gear remain.
    return e.e_status_3_orig[0] + equip_bonus_sum(e.e_status_item, kBonusAtk) +
           std::floor(1.5 * e.e_status_2[0]);
}
Real re_stat_get_def(const EntityTables& e) {
    return e.e_status_3_orig[1] + equip_bonus_sum(e.e_status_item, kBonusDef) +
           std::floor(1.6 * e.e_status_2[1]);
}
Real re_stat_get_aspd(const EntityTables& e) {
    // Gear and DEX are summed before the curve, so they share one cap and one penalty. DEX 100
    // alone is 0.091, which becomes 0.081.
    return e.e_status_3_orig[4] + entity_speed_bonus(equip_bonus_sum(e.e_status_item, kBonusAspd) +
                                                     0.00091 * e.e_status_2[2]);
}
Real re_stat_get_mspd(const EntityTables& e) {
    return e.e_status_3_orig[5] + entity_speed_bonus(equip_bonus_sum(e.e_status_item, kBonusMspd) +
                                                     0.00091 * e.e_status_2[2]);
}
Real re_stat_get_cri(const EntityTables& e) {
    // Crit adds gear and DEX directly, without the curve used for speeds.
    return e.e_status_3_orig[6] + equip_bonus_sum(e.e_status_item, kBonusCri) +
           0.00091 * e.e_status_2[2];
}
Real re_stat_get_hrec(const EntityTables& e) {
    // The bonus is a cut: 0.2 turns 1.5 into 1.2. The minimum of 0.01 keeps the result positive
    // when cuts reach 1 or more.
    return std::max(0.01,
                    e.e_status_3_orig[7] * (1 - equip_bonus_sum(e.e_status_item, kBonusHrecCut)));
}

void re_entity_status_calc(EntityTables& e) {
    // Must come first, since the HP to crit getters read these four cells.
    e.e_status_2 = {re_stat_get_str(e), re_stat_get_vit(e), re_stat_get_dex(e), re_stat_get_int(e)};
    auto& s1 = e.e_status_1;
    // The old maximums are kept because the next lines overwrite them and the rescaling below
    // needs them.
    const Real old_hp_max = s1[0];
    const Real old_sp_max = s1[2];
    s1[0] = re_stat_get_hp(e);
    s1[2] = re_stat_get_sp(e);

    auto& s3 = e.e_status_3;
    s3[0] = re_stat_get_atk(e);
    s3[1] = re_stat_get_def(e);
    s3[4] = re_stat_get_aspd(e);
    s3[5] = re_stat_get_mspd(e);
    // Scaling from the base rather than the working copy keeps repeated calls from compounding. It
    // needs the move speed just stored: walk 4 at 1.1 gives 4.4.
    e.e_physics[4] = e.e_physics_orig[4] * s3[5];
    e.e_physics[5] = e.e_physics_orig[5] * s3[5];
    s3[6] = re_stat_get_cri(e);
    s3[7] = re_stat_get_hrec(e);

    // Keeps the filled share when the maximum changes: 50 of 100 becomes 75 of 150. An old maximum
    // of 0 has no share and would divide by zero, so it is skipped.
    if (s1[0] != old_hp_max && old_hp_max > 0) s1[1] = std::floor(s1[1] * s1[0] / old_hp_max);
    if (s1[2] != old_sp_max && old_sp_max > 0) s1[3] = std::floor(s1[3] * s1[2] / old_sp_max);
    // Covers the cases the rescaling skips, so current HP and SP never end above their maximum.
    s1[1] = std::min(s1[1], s1[0]);
    s1[3] = std::min(s1[3], s1[2]);
}

}  // namespace vm
