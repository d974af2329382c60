/*
 * Copies a row of a fixed table into a weapon layer's twinkle and particle fields, which the layer
 * reads as it ticks and draws.
 */
#include "game/actors/enchant_glow.h"

#include <array>

#include "game/actors/equipment_layer.h"

namespace vm {

namespace {

struct Glow {
    eng::Colour colour;
    int is_particle;
    int particle_id;
    eng::Real particle_size;
};

// By element 0-6.
constexpr std::array<Glow, 7> kGlows = {{
    {16777215, 0, 0, 0},
    {2302975, 1, 80, -8},
    {16711680, 1, 81, -8},
    {11075328, 1, 82, -8},
    {5929471, 1, 83, -8},
    {16711758, 1, 84, -8},
    {46335, 1, 85, -8},
}};

}  // namespace

void re_buff_itemenchant(layer_parent_obj& layer, int element) {
    // Tested before the cast to an unsigned index, which would turn a negative element into a huge
    // one.
    if (element < 0 || element >= static_cast<int>(kGlows.size())) return;
    const Glow& g = kGlows[static_cast<std::size_t>(element)];
    layer.is_twinkle = 1;
    layer.twinkle_speed = 5;
    layer.twinkle_power = 1;
    layer.twinkle_color = g.colour;
    layer.is_particle = g.is_particle;
    layer.particle_id = g.particle_id;
    layer.particle_size = g.particle_size;
}

void enchant_glow_off(layer_parent_obj& layer) {
    layer.is_twinkle = 0;
    layer.twinkle_color = 0;
    layer.twinkle_speed = 5;
    // The next glow starts from phase 0, while a change from one element straight to another lets
    // the phase run on.
    layer.twinkle_index = 0;
    layer.twinkle_power = 0.5;
    layer.is_particle = 0;
    layer.particle_id = 0;
    layer.particle_size = -5;
}

}  // namespace vm
