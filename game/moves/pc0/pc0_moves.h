#pragma once

namespace vm {

class MoveBook;

// Character 0's move timelines, which its double (type 1040) runs too, and
// the locomotion every character shares.
void pc0_moves(MoveBook& book);

// The families, one file each.
void pc0_ground_combo(MoveBook& book);  // ground_combo.cpp: timelines 1-3
void pc0_locomotion(MoveBook& book);    // locomotion.cpp: timelines 23-29
void pc0_back_step(MoveBook& book);     // back_step.cpp: timeline 16

}  // namespace vm
