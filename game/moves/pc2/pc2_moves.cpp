/*
 * Fills one MoveBook with character 2's timelines, calling each move family in turn.
 */
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

void pc2_moves(MoveBook& book) {
    pc2_ground_combo(book);
    pc2_running_air(book);
    pc2_commands(book);
    pc2_locomotion(book);
    pc2_summon_wisp(book);
    pc2_dancing_edge(book);
    pc2_arrow_shower(book);
}

}  // namespace vm
