#pragma once

namespace eng {
class Gfx;
}

namespace vm {

// The darkened map backdrop the title and the character select stand on,
// drawn over the view in the world layer: the map picture, the screen tint,
// the top shadow strip, the dot pattern and the border.
void draw_lobby_backdrop(eng::Gfx& g);

}  // namespace vm
