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

// Defines a sprite of the game's catalogue. Two entries that share a number
// or a name are a fault of the program: the registration stops, naming both.
void define_catalogue_sprite(eng::Assets& into, eng::SpriteInfo info);
// The same for a placeholder.
void define_placeholder(eng::Assets& into, const PlaceholderSprite& p);

}  // namespace vm
