/*
 * Fills the e_status_etc factors of one actor. A type id is mapped to a tuning group, and the
 * group sets the multipliers and drop factors over neutral defaults. Types from 1000 on then get
 * two more steps: the defence factor is scaled by how far the player's weapon lags behind the
 * stage, and at character levels 1 to 9 the attack factor and AI timing are softened. The AI
 * fields are edited in place, so their starting values must be written first.
 */
#include "game/data/entity_tuning.h"

#include <algorithm>

#include "engine/core/math.h"

namespace vm {
namespace {

enum class TuningGroup { kDefault, kNormal, kArcher, kSwarm, kCaptain, kStone };

// clang-format off
TuningGroup tuning_group(int type) {
    switch (type) {
        case 1000: case 1002: case 1004: case 1005: case 1010: case 1011: case 1012: case 1014:
        case 1020: case 1022: case 1023: case 1024: case 1030: case 1032: case 1033: case 1035:
        case 1040: case 1050:
            return TuningGroup::kNormal;
        case 1003: case 1018: case 1031: case 1051: return TuningGroup::kArcher;
        case 1006: case 1013: case 1015: case 1021: case 1025: case 1034: return TuningGroup::kSwarm;
        case 1007: case 1008: case 1016: case 1017: case 1026: case 1027: case 1036: case 1037:
            return TuningGroup::kCaptain;
        case 1052: return TuningGroup::kStone;
        default: return TuningGroup::kDefault;
    }
}
// clang-format on

// Low-level softening by character level 1..9: attack multiplier factor,
// after-attack time factor, decision delay added.
struct Softening {
    Real atk;
    Real atk_time;
    Real delay;
};
constexpr Softening kSoftening[9] = {
    {0.1, 2, 30}, {0.2, 2, 25}, {0.3, 1.5, 20}, {0.4, 1.5, 15}, {0.5, 1.25, 10},
    {0.6, 1, 5},  {0.7, 1, 0},  {0.8, 1, 0},    {0.9, 1, 0},
};

}  // namespace

Real entity_weapon_penalty(const EntityInputs& in) {
    Real w = 0;
    Real g = 0;
    if (in.weapon_equipped) {
        w = in.weapon_level;
        g = in.weapon_refine;
    }
    // Character 2 fights with upgrades instead of a weapon's level.
    if (in.current_char == 2) {
        // Only upgrades up to the character's level count in full; the excess counts as refine,
        // worth a quarter each. Level 10 with upgrade 14 gives w 10 and g 4, an effective 11.
        w = std::min(in.char_level, in.atk_upgrade);
        g = std::max<Real>(0, in.atk_upgrade - w);
    }
    if (!(w < in.stage_lv - 1)) return 1;
    // With stage 10, weapon 5 and refine 4 the gap is 9 - 6 = 3, so the factor is 2.65. The clamp
    // keeps it from 1 to 5.95, since refine can push the gap below zero.
    return 1 + 0.55 * eng::clamp(in.stage_lv - 1 - (w + 0.25 * g), 0, 9);
}

void re_entity_status_etc_init(EntityTables& e, int type, const EntityInputs& in) {
    auto& etc = e.e_status_etc;
    etc[0].fill(1);
    etc[1].fill(0);
    etc[2].fill(1);
    etc[3].fill(0);

    // Columns 6 and 7 of the row are not touched here, so they stay at 1 for each group.
    auto set_drops = [&](Real exp, Real gold, Real item, Real orb, Real buff, Real fury) {
        etc[2][kDropFactorExp] = exp;
        etc[2][kDropFactorGold] = gold;
        etc[2][kDropFactorItem] = item;
        etc[2][kDropFactorOrb] = orb;
        etc[2][kDropFactorBuff] = buff;
        etc[2][kDropFactorFury] = fury;
    };
    switch (tuning_group(type)) {
        case TuningGroup::kNormal:
            set_drops(0.5, 0.5, 0.5, 0.5, 0.5, 0.5);
            break;
        case TuningGroup::kArcher:
            etc[0][kEtcAtk] = 1.1;
            set_drops(0.5, 0.5, 0.5, 0.5, 0.5, 0.5);
            break;
        case TuningGroup::kSwarm:
            etc[0][kEtcHp] = 0.4;
            etc[0][kEtcAtk] = 0.4;
            set_drops(0.4, 0.3, 0.1, 0.1, 0.1, 0.25);
            break;
        case TuningGroup::kCaptain:
            etc[0][kEtcAtk] = 1.25;
            etc[0][kEtcDef] = 1.25;
            set_drops(0.5, 0.5, 0.5, 0.5, 0.5, 0.5);
            break;
        case TuningGroup::kStone:
            set_drops(0, 0, 0, 0, 0, 1);
            break;
        case TuningGroup::kDefault:
            break;
    }

    if (type < kEntityFirstMonster) return;

    // Multiplies the group's factor rather than replacing it: a captain's 1.25 with a penalty of
    // 2.65 becomes 3.3125.
    etc[0][kEtcDef] *= entity_weapon_penalty(in);

    const Real c = in.char_level;
    // The level becomes an array index, so only whole values from 1 to 9 pass. Level 10 and above,
    // 0 and fractions leave attack and timing as they are.
    if (c >= 1 && c <= 9 && c == static_cast<Real>(static_cast<int>(c))) {
        const Softening& s = kSoftening[static_cast<int>(c) - 1];
        etc[0][kEtcAtk] *= s.atk;
        // The doubled and halved times can land on .5 (150 x 1.25); the
        // game's one plain-rounding rule takes it away from zero.
        e.e_ai_db_atk_time = eng::round_nearest(e.e_ai_db_atk_time * s.atk_time);
        // Adds to the current delay, so 60 becomes 90 at level 1. A second call without fresh AI
        // values would soften the timing again.
        e.e_ai_clac_delay += s.delay;
    }
}

}  // namespace vm
