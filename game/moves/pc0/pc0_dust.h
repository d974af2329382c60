#pragma once

#include <array>

#include "game/moves/move_vocabulary.h"

namespace vm {

class sys_entity;

// Character 0's dust puffs, shared by its moves.

// The small quick puff of a step or a dash (the standard one is kStandardDust).
constexpr DustSettings kSmallDust = {
    .xscale = 0.5, .yscale_min = 0.4, .yscale_max = 0.9, .speed = 6};

// The standard puff with a height curve of its own.
constexpr DustSettings curved_dust(eng::Real curve_min, eng::Real curve_max) {
    DustSettings d = kStandardDust;
    d.curve_min = curve_min;
    d.curve_max = curve_max;
    return d;
}

// The four tall puffs a heavy cut throws up.
constexpr std::array<DustSettings, 4> kHeavyDust = {curved_dust(1.5, 2.2), curved_dust(1.5, 2.2),
                                                    curved_dust(1, 1.5), curved_dust(1.1, 1.9)};

// On the ground only: two small puffs at each edge, each from 50 px inside
// to 25 px outside it.
void small_edge_dust(sys_entity& e);
// On the ground only: the heavy puffs at the back edge, from 50 px outside
// to 50 px inside it.
void heavy_dust_behind(sys_entity& e);

}  // namespace vm
