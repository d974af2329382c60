/*
 * Sets how a type moves. A per-type row is merged with the shared fall cap and slope angle into
 * e_physics_orig, which is then copied to the working e_physics. re_entity_status_calc later
 * rescales acceleration and walk speed from the base, so this init has to come first; running it
 * again afterwards drops that scaling until the next calculation.
 */
#include "game/data/entity_physics.h"

#include <cmath>

#include "engine/core/math.h"

namespace vm {
namespace {

// The five values that differ by type; the fall cap (32) and the slope angle
// (60) are the same for everyone.
struct PhysicsRow {
    // The rows below are positional, so this order fixes what each number means.
    Real gravity;
    Real friction;
    Real accel;
    Real walk;
    Real jump;
};

constexpr PhysicsRow kDefault{0.6, 0.3, 1, 3, 16};

// clang-format off
PhysicsRow physics_row(int type) {
    switch (type) {
        case 0: case 1: case 1040: return {0.6, 0.3, 1, 4, 16.2};
        case 2: return {0.6, 0.3, 1, 4.5, 16.2};
        case 1001: return {0.6, 0.4, 1, 3, 16};
        case 1004: return {0.6, 0.3, 1, 2.5, 16};
        case 1005: case 1011: case 1012: case 1016: return {0.6, 0.3, 0.6, 5, 16};
        case 1006: case 1013: case 1015: case 1021: case 1023: return {0.6, 0.25, 0.8, 3, 8};
        case 1007: return {0.6, 0.35, 1, 2.5, 16};
        case 1008: case 1024: case 1026: return {0.6, 0.35, 1, 2, 16};
        case 1014: case 1017: return {0.6, 0.35, 1, 2, 0};
        case 1022: return {0.6, 0.3, 1, 3, 0};
        case 1025: return {0.02, 0.25, 0.8, 3, 0};
        // With acceleration and walk at 0, scaling by move speed still gives 0.
        case 1027: case 1052: return {0.6, 0.35, 0, 0, 16};
        case 1030: case 1031: case 1036: return {0.6, 0.3, 0.6, 4, 15};
        case 1032: return {0.6, 1, 0, 0, 0};
        case 1033: return {0.6, 0.35, 2, 2, 0};
        case 1034: return {0.6, 0.25, 3, 4, 10};
        case 1035: return {0.6, 0.35, 0.5, 6, 0};
        case 1037: return {0.6, 0.35, 0.6, 0.6, 0};
        default: return kDefault;
    }
}
// clang-format on

}  // namespace

void re_entity_physics_init(EntityTables& e, int type) {
    const PhysicsRow r = physics_row(type);
    // Cells 4 and 5 must stay acceleration and walk speed, because re_entity_status_calc addresses
    // them by number.
    e.e_physics_orig = {r.gravity, 32, r.friction, 60, r.accel, r.walk, r.jump};
    e.e_physics = e.e_physics_orig;
    // The slope limit as rise over run: tan(60 degrees) is about 1.73.
    e.vertical_grade = std::tan(eng::deg_to_rad(e.e_physics_orig[3]));
}

}  // namespace vm
