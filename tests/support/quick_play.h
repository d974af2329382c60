#pragma once

namespace eng {
class Runtime;
}

namespace vm::test {

// One frame of the current stage map played quickly by script: every enemy
// still standing is put out of HP (it dies as any monster does, with its
// drops, a boss with its team and the room's spawn points), the player stands
// before each gate that opens, and on the exit portal once the waves are
// finished. Run after the frame; answers the enemies put out.
int quick_play_step(eng::Runtime& run);

}  // namespace vm::test
