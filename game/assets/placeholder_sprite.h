#pragma once

#include <string_view>

#include "engine/assets/assets.h"

namespace vm {

// A generated placeholder image: its number and name in the catalogue, its
// size, frames and origin.
struct PlaceholderSprite {
    int number;
    std::string_view name;
    int width, height, frames;
    int xorigin, yorigin;
};

// Defines the placeholder unless its name or its number is taken already:
// the real art, or a list registered earlier, wins.
void define_placeholder(eng::Assets& into, const PlaceholderSprite& p);

}  // namespace vm
