#pragma once

#include <cstdint>

namespace eng {

// Every game number is a double: the game mixes tick counts, fractions and
// pixel positions freely, and results depend on double arithmetic.
using Real = double;

// Instance ids strictly increase from kFirstInstanceId and are never reused.
using InstId = std::int64_t;
inline constexpr InstId kNoone = -4;
inline constexpr InstId kFirstInstanceId = 100001;

// Object type ids are small and never overlap instance ids.
using TypeId = std::int32_t;
inline constexpr TypeId kNoType = -1;

// 24-bit colour with red in the low byte (0xBBGGRR).
using Colour = std::uint32_t;

constexpr Colour make_colour(int r, int g, int b) {
    return static_cast<Colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int colour_red(Colour c) {
    return static_cast<int>(c & 255u);
}
constexpr int colour_green(Colour c) {
    return static_cast<int>((c >> 8) & 255u);
}
constexpr int colour_blue(Colour c) {
    return static_cast<int>((c >> 16) & 255u);
}

inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;

}  // namespace eng
