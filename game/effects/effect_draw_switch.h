#pragma once

namespace vm {

// Flag 1 turns the automatic drawing of the front and hit particle systems,
// the map's front system, both systems of every level-up burst and of every
// fever overlay, and every pet's own system on, any other value off. The back
// systems never hold particles and keep drawing. The pause hides the particles with it while
// the stage is frozen.
void re_effect_draw(int flag);

}  // namespace vm
