/*
 * Looks an element's colour up in a fixed table, with white for numbers outside it.
 */
#include "game/data/element_colour.h"

#include <array>

namespace vm {

namespace {

// Red sits in the low byte: 255 is red, 16711680 (0xFF0000) blue.
constexpr std::array<eng::Colour, 6> kElementColours = {255, 16711680, 16776960,
                                                        128, 8388736,  65535};
constexpr eng::Colour kWhite = 16777215;

}  // namespace

eng::Colour re_get_element_color(int element) {
    if (element < 1 || element > static_cast<int>(kElementColours.size())) return kWhite;
    return kElementColours[static_cast<std::size_t>(element - 1)];
}

}  // namespace vm
