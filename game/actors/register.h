#pragma once

namespace vm {

class GameRegistry;

// The actor, attack box, equipment layer, armour aura and projectile types and
// their entries in the frame clock's ticks.
void actors_register(GameRegistry& reg);

}  // namespace vm
