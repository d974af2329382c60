#pragma once

namespace vm {

class MoveBook;

// Character 1's move timelines.
void pc1_moves(MoveBook& book);

}  // namespace vm
