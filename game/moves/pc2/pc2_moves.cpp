#include "game/moves/pc2/pc2_moves.h"

namespace vm {

// Each family of character 2's moves adds its line here.
void pc2_moves(MoveBook& /*book*/) {}

}  // namespace vm
