#pragma once

namespace vm {

class MoveBook;
class sys_entity;

// Character 0's move timelines, which its double (type 1040) runs too, and
// the locomotion every character shares.
void pc0_moves(MoveBook& book);

// The families, one file each.
void pc0_ground_combo(MoveBook& book);     // ground_combo.cpp: timelines 1-3
void pc0_running_air(MoveBook& book);      // running_air.cpp: timelines 4, 5
void pc0_ground_commands(MoveBook& book);  // ground_commands.cpp: timelines 17-19
void pc0_air_commands(MoveBook& book);     // air_commands.cpp: timelines 20-22
void pc0_locomotion(MoveBook& book);       // locomotion.cpp: timelines 23-29
void pc0_back_step(MoveBook& book);        // back_step.cpp: timeline 16
void pc0_rising_slash(MoveBook& book);     // rising_slash.cpp: timeline 6 (skill 10)
void pc0_fire_shield(MoveBook& book);      // fire_shield.cpp: timeline 7 (skill 11)
void pc0_spin_cleave(MoveBook& book);      // spin_cleave.cpp: timeline 8 (skill 12)
void pc0_dark_gate(MoveBook& book);        // dark_gate.cpp: timeline 9 (skill 13)
void pc0_rapid_slash(MoveBook& book);      // rapid_slash.cpp: timeline 10 (skill 14)
void pc0_icycle_edge(MoveBook& book);      // icycle_edge.cpp: timeline 11 (skill 15)
void pc0_slash_rush(MoveBook& book);       // slash_rush.cpp: timeline 12 (skill 16)
void pc0_lightening_wave(MoveBook& book);  // lightening_wave.cpp: timeline 13 (skill 17)
void pc0_moment_slash(MoveBook& book);     // moment_slash.cpp: timeline 14 (skill 18)
void pc0_light_bringer(MoveBook& book);    // light_bringer.cpp: timeline 15 (skill 19)

// Rush Kick (skill 3) facing the held direction, as the windows of combo
// step 3, Additional Attack and the Air Dash cast it; a refused cast (the
// double's) drops the presses and the running move goes on.
void cast_rush_kick(sys_entity& e);

}  // namespace vm
