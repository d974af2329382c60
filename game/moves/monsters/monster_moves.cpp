#include "game/moves/monsters/monster_moves.h"

namespace vm {

// Each family of the monsters' moves adds its line here.
void monster_moves(MoveBook& /*book*/) {}

}  // namespace vm
