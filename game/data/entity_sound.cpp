/*
 * Gives an actor its voice ids by type and clears its element grid. The whole sound table is set
 * to -1 before three cells are written, so a rebuild with another type keeps no old voice.
 */
#include "game/data/entity_sound.h"

namespace vm {
namespace {

struct Voices {
    Real attack;
    Real hurt;
    Real death;
};

// clang-format off
Voices voices(int type) {
    switch (type) {
        // Types 0 to 2 get hurt and death voices, while their attack cell stays at -1 like the
        // unset ones.
        case 0: return {-1, 1009, 1010};
        case 1: return {-1, 1011, 1012};
        case 2: return {-1, 1013, 1014};
        case 1000: case 1020: case 1021: case 1022: return {5003, 5004, 5005};
        case 1002: case 1003: case 1004: case 1007: case 1008: case 1010: case 1018: case 1050:
        case 1051:
            return {5000, 5001, 5002};
        case 1005: case 1011: case 1012: case 1016: return {5006, 5007, 5008};
        case 1014: case 1017: case 1026: case 1034: case 1035: case 1036: case 1037:
            return {5009, 5010, 5011};
        case 1024: return {5012, 5013, 5014};
        default: return {-1, -1, -1};
    }
}
// clang-format on

}  // namespace

void re_entity_sound_init(EntityTables& e, int type) {
    e.e_sound.fill(-1);
    const Voices v = voices(type);
    e.e_sound[kSoundAttack] = v.attack;
    e.e_sound[kSoundHurt] = v.hurt;
    e.e_sound[kSoundDeath] = v.death;
}

// The type is ignored; the grid is zeroed the same way for any actor.
void re_entity_element_init(EntityTables& e, int /*type*/) {
    for (auto& row : e.e_element) row.fill(0);
}

}  // namespace vm
