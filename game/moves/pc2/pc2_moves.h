#pragma once

namespace vm {

class MoveBook;

// Character 2's move timelines.
void pc2_moves(MoveBook& book);

}  // namespace vm
