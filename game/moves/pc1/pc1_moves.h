#pragma once

#include "engine/core/types.h"

namespace eng {
class Instance;
}

namespace vm {

class MoveBook;
class sys_entity;

// Character 1's move timelines.
void pc1_moves(MoveBook& book);

// The families, one file each.
void pc1_ground_combo(MoveBook& book);     // ground_combo.cpp: timelines 30-32, 45, 48
void pc1_running_air(MoveBook& book);      // running_air.cpp: timelines 33, 34, 46, 47, 49, 50
void pc1_locomotion(MoveBook& book);       // locomotion.cpp: timelines 51-54
void pc1_moon_splitter(MoveBook& book);    // moon_splitter.cpp: timeline 35 (skill 20)
void pc1_lightning_bolt(MoveBook& book);   // lightning_bolt.cpp: timeline 36 (skill 21)
void pc1_sword_gust(MoveBook& book);       // sword_gust.cpp: timeline 37 (skill 22)
void pc1_frozen_orb(MoveBook& book);       // frozen_orb.cpp: timeline 38 (skill 23)
void pc1_storm_spin(MoveBook& book);       // storm_spin.cpp: timeline 39 (skill 24)
void pc1_thorns_of_light(MoveBook& book);  // thorns_of_light.cpp: timeline 40 (skill 25)
void pc1_spiral_stab(MoveBook& book);      // spiral_stab.cpp: timeline 41 (skill 26)
void pc1_flaming_lence(MoveBook& book);    // flaming_lence.cpp: timeline 42 (skill 27)
void pc1_iron_halo(MoveBook& book);        // iron_halo.cpp: timeline 43 (skill 28)
void pc1_elemental_slash(MoveBook& book);  // elemental_slash.cpp: timeline 44 (skill 29)

// Particles of a type, or an effect id's recipe, burst over an instance's
// bounding box (elliptic region, gaussian spread).
void box_burst(const eng::Instance& i, int type, int count);
void effect_over_box(const eng::Instance& i, int effect, eng::Real power);

}  // namespace vm
