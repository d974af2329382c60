#pragma once

namespace vm {

class MoveBook;

// The move timelines of the monsters, champions, bosses and allied goblins.
void monster_moves(MoveBook& book);

}  // namespace vm
