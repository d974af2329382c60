#pragma once

#include <array>
#include <span>

#include "engine/core/rng.h"
#include "engine/core/types.h"

namespace eng {
class Instance;
}

namespace vm {

// Effect ids the actors request.
inline constexpr int kEffectHpRecovery = 1000;
inline constexpr int kEffectSpRecovery = 1001;
// Ids from here on burst into the front system, the ones below into the hit system.
inline constexpr int kEffectFrontFirst = 1000;

// How a burst of a recipe counts its particles from the request's power p.
enum class RecipeCount {
    fixed,  // k, whatever the power
    up,     // the smallest whole number not below k·p
    upto,   // a random whole number from 0 up to the whole part of k·p
    times,  // k·p as it is: its whole part, and one more with a chance of its fraction
};
struct RecipeBurst {
    int type = -1;  // -1: no burst
    RecipeCount rule = RecipeCount::fixed;
    eng::Real k = 0;
};
// What a recipe changes on a shared particle type just before one of its bursts.
enum class RecipeChange {
    none,
    streak_range,   // type 14's orientation range: lo to hi
    slash_angle,    // one angle drawn in lo to hi, the fixed orientation of 91 and 92
    emblem_colour,  // type 74's colours: colour, white, red
};
struct EffectRecipe {
    int id = -1;
    std::array<RecipeBurst, 3> bursts{};
    RecipeChange change = RecipeChange::none;
    int change_before = 0;  // the burst the change comes before
    eng::Real lo = 0, hi = 0;
    eng::Colour colour = 0;
};

// The 48 recipes, ids ascending; nullptr for an id without one.
std::span<const EffectRecipe> effect_recipes();
const EffectRecipe* effect_recipe(int effect);

// A burst's particle count at the power, from the particles' generator; never
// below 0 (a recipe never asks for a particle by chance).
int recipe_count(const RecipeBurst& b, eng::Real power, eng::Rng& rng);

// Bursts the particle recipe of an effect id over the area x1..x2, y1..y2,
// its counts scaled by power: ids below 1000 into the hit system (rectangle,
// even), the others into the front system (ellipse, gaussian), each burst
// meeting its system's cap on its own. An id without a recipe does nothing.
// The source is accepted for the callers' sake and not used.
void re_effect_call(const eng::Instance* source, int effect, eng::Real power, eng::Real x1,
                    eng::Real x2, eng::Real y1, eng::Real y2);

}  // namespace vm
