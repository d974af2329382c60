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
void pc2_summon_wisp(MoveBook& book);   // summon_wisp.cpp: timeline 60
void pc2_dancing_edge(MoveBook& book);  // dancing_edge.cpp: timeline 61
void pc2_arrow_shower(MoveBook& book);  // arrow_shower.cpp: timeline 62

}  // namespace vm
