#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// What the monsters' fireball and drill share: they fly straight along
// heading 0 (a negative speed flies left), spending their range, and end in a
// solid, on an actor of another team, at the end of their range or when they
// leave the room, exploding where they end. An attack box of another team
// shoots one down: it ends with a spark and no explosion. No type of its own.
class enemy_shot : public sys_projectile_parent_obj {
  public:
    enemy_shot();

    // 1 once shot down by an attack box of another team: no explosion.
    int attack_hit = 0;

  protected:
    // Moves, spends range and ends the shot when something ends it (its
    // destroy handler runs then).
    void fly();
    // Its end: sparks (unless `sparks` is false), the screen shake and,
    // unless shot down, the explosion box.
    void explode(bool sparks);
    void on_outside_room() override;
    // The burst of fire it is made with.
    void fire_burst();
    // One trail spark of the type within 15 px, at a chance of 1 in `chance`.
    void trail(int type, int chance);
};

}  // namespace vm
