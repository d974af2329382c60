#pragma once

namespace vm {

class MoveBook;

// Character 1's move timelines.
void pc1_moves(MoveBook& book);

// The families, one file each.
void pc1_ground_combo(MoveBook& book);  // ground_combo.cpp: timelines 30-32, 45, 48
void pc1_running_air(MoveBook& book);   // running_air.cpp: timelines 33, 34, 46, 47, 49, 50
void pc1_locomotion(MoveBook& book);    // locomotion.cpp: timelines 51-54

}  // namespace vm
