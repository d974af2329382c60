#include "game/moves/pc1/pc1_moves.h"

namespace vm {

// Each family of character 1's moves adds its line here.
void pc1_moves(MoveBook& /*book*/) {}

}  // namespace vm
