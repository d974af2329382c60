#pragma once

namespace vm {

class MoveBook;

// Character 2's move timelines.
void pc2_moves(MoveBook& book);

// The families, one file each.
void pc2_ground_combo(MoveBook& book);  // ground_combo.cpp: timelines 63-65
void pc2_running_air(MoveBook& book);   // running_air.cpp: timelines 66, 67
void pc2_commands(MoveBook& book);      // commands.cpp: timelines 57-59
void pc2_locomotion(MoveBook& book);    // locomotion.cpp: timelines 56, 68, 69

}  // namespace vm
