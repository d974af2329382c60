#pragma once

#include "engine/assets/assets.h"

namespace vm {

// What the actors' drawing and the effect objects name that no other art set
// has defined yet takes numbers from here on (the slash trail's layers keep
// numbers of their own): the team ring under seen allies and bosses, the
// rune that orbits a refined armour, the trails, streaks, puffs, rings,
// marks, rays and dust of the effects.
inline constexpr int kEffectArtFirst = 3800;

// Defines placeholders for that art.
void register_effect_sprites(eng::Assets& into);

}  // namespace vm
