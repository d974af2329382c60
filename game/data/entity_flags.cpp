/*
 * Turns a type id into the flag grid that entity_flag reads. re_entity_type_init clears the grid,
 * looks up one row and copies its nine values to their named cells. Two side effects reach the
 * actor itself: the double's blend colour and the solid switch.
 */
#include "game/data/entity_flags.h"

namespace vm {
namespace {

// One row of the flags table; cells left out keep the defaults.
struct FlagRow {
    // The rows in type_flags name these fields in designated initializers, which C++ requires in
    // declaration order. Moving a field here means reordering the rows that use it.
    Real no_gauge = 0;
    Real solid = 0;
    Real facing = 0;
    // The one default that is not 0: a row that leaves scheme out gets 2, and only types 0, 1, 2
    // and 1040 choose 1.
    Real scheme = 2;
    Real no_knock_x = 0;
    Real no_knock_y = 0;
    Real wobble = 0;
    Real super_armor = 0;
    Real material = 0;
};

// clang-format off
FlagRow type_flags(int type) {
    // A row lists only what differs from the defaults. Type 1022, for example, ends with
    // no_knock_y and wobble at 1, scheme at 2 and the rest at 0.
    switch (type) {
        case 0: case 1: case 2: case 1040: return {.scheme = 1, .material = 1};
        case 100:
            return {.no_gauge = 1, .facing = 1, .no_knock_x = 1, .no_knock_y = 1, .material = 2};
        case 1001: return {.no_gauge = 1, .solid = 1, .facing = 1, .no_knock_y = 1};
        case 1000: case 1020: return {.wobble = 1};
        case 1022: return {.no_knock_y = 1, .wobble = 1};
        case 1002: case 1003: case 1004: case 1005: case 1007: case 1008: case 1010: case 1011:
        case 1012: case 1016: case 1018: case 1023: case 1030: case 1031: case 1050: case 1051:
            return {.material = 1};
        case 1006: case 1013: case 1015: case 1021: case 1025: case 1033: case 1034:
            return {.no_knock_y = 1};
        case 1014: case 1026: case 1035: case 1036: return {.no_knock_y = 1, .material = 2};
        case 1017:
            return {.no_knock_x = 1, .no_knock_y = 1, .super_armor = 1, .material = 2};
        case 1037: return {.no_knock_y = 1, .super_armor = 1, .material = 2};
        case 1027: return {.facing = 1, .no_knock_x = 1, .no_knock_y = 1};
        case 1032: return {.no_knock_x = 1, .no_knock_y = 1, .material = 2};
        case 1052: return {.no_knock_x = 1, .no_knock_y = 1};
        default: return {};  // 1024 and any id not named: scheme 2, all off
    }
}
// clang-format on

void set(EntityTables& e, EntityFlagCell c, Real v) {
    e.e_entity[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)] = v;
}

}  // namespace

void re_entity_type_init(EntityTables& e, int type) {
    // Clears the cells that have no named flag too, so nothing from an earlier type survives a
    // rebuild.
    for (auto& row : e.e_entity) row.fill(0);
    const FlagRow r = type_flags(type);
    set(e, kFlagNoGauge, r.no_gauge);
    set(e, kFlagSolid, r.solid);
    set(e, kFlagFixedFacing, r.facing);
    set(e, kFlagScheme, r.scheme);
    set(e, kFlagNoKnockX, r.no_knock_x);
    set(e, kFlagNoKnockY, r.no_knock_y);
    set(e, kFlagWobble, r.wobble);
    set(e, kFlagSuperArmor, r.super_armor);
    set(e, kFlagMaterial, r.material);
    // The double draws black, its weapon layer with it.
    if (type == kEntityDouble) e.image_blend = eng::kBlack;
    // The switch is only ever turned on here. A type whose flag is 0 leaves e.solid as it was.
    if (r.solid == 1) e.solid = true;
}

}  // namespace vm
