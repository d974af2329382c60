#include "game/moves/pc1/pc1_moves.h"

namespace vm {

void pc1_moves(MoveBook& book) {
    pc1_ground_combo(book);
    pc1_running_air(book);
    pc1_locomotion(book);
}

}  // namespace vm
