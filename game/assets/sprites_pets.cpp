/*
 * Defines the pets' placeholders from a table of square, centred images. Numbers count up from
 * kPetArtFirst in row order, so the 28 rows span 4000 to 4027, and moving a row changes its number
 * but not the name it is looked up by.
 */
#include "game/assets/sprites_pets.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    // One size serves as width and height, and half of it as both origins: a 32 px body gets (16,
    // 16) and a 64 px glow (32, 32), so both centre on the same point.
    int size, frames;
};

// In number order from kPetArtFirst.
constexpr Placeholder kPetArt[] = {
    {"e_sur_00_spr", 32, 4},      {"e_sur_01_spr", 32, 4},      {"e_sur_02_spr", 32, 4},
    {"e_sur_03_spr", 32, 4},      {"e_sur_04_spr", 32, 4},      {"e_sur_05_spr", 32, 4},
    {"e_sur_06_spr", 32, 4},      {"e_sur_07_spr", 32, 4},      {"e_sur_08_spr", 32, 4},
    {"e_sur_09_spr", 32, 4},      {"e_sur_10_spr", 24, 4},      {"e_sur_03_a_spr", 32, 4},
    {"e_sur_03_b_spr", 32, 4},    {"e_sur_04_a_spr", 32, 4},    {"e_sur_04_b_spr", 32, 4},
    {"e_sur_05_a_spr", 32, 4},    {"e_sur_05_b_spr", 32, 4},    {"e_sur_06_a_spr", 32, 4},
    {"e_sur_07_a_spr", 32, 4},    {"e_sur_07_b_spr", 32, 4},    {"e_sur_08_a_spr", 32, 4},
    {"e_sur_08_b_spr", 32, 4},    {"e_sur_09_a_spr", 32, 4},    {"e_sur_09_b_spr", 32, 4},
    {"e_sur_00_glow_spr", 64, 1}, {"e_sur_01_glow_spr", 64, 1}, {"e_sur_02_glow_spr", 64, 1},
    {"e_sur_glow_spr", 64, 1},
};

}  // namespace

void register_pet_sprites(eng::Assets& into) {
    int number = kPetArtFirst;
    for (const Placeholder& p : kPetArt) {
        // Advances for each row whatever define_placeholder does with the name, so "e_sur_10_spr"
        // gets 4010 even when earlier names are already taken.
        const int n = number++;
        define_placeholder(into, {.number = n,
                                  .name = p.name,
                                  .width = p.size,
                                  .height = p.size,
                                  .frames = p.frames,
                                  .xorigin = p.size / 2,
                                  .yorigin = p.size / 2});
    }
}

}  // namespace vm
