#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The art of the projectiles, each looked up by name when it is made:
// the lightning edge, the icicle disk, the boulder, the iron halo (4 frames),
// the flame circle and lance (3 frames), the wisp ball, the elf arrow, the
// fireball's mask, the drill and the monsters' arrow; and the glows they are
// drawn with, the light ball of the fireball and the dark hole of the sphere;
// then the frame-driven attack objects' strike marker, lightning column (33
// frames), rings, falling arrow and flame flash. All are centred across.
// Those made at an actor's feet sit above their point: the edge (made 62 px
// below the feet) is drawn upward from the feet, the fireball's mask (at
// scale 3) and the monsters' arrow fly at chest height. The lightning column
// rises from its strike point and the falling arrow stands on its tip. The
// rest are centred on their point.
inline constexpr int kProjectileArtFirst = 3850;

// Defines the placeholders.
void register_projectile_sprites(eng::Assets& into);

}  // namespace vm
