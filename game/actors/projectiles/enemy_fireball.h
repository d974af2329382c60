#pragma once

#include "engine/core/types.h"
#include "game/actors/projectiles/enemy_shot.h"

namespace vm {

// The fireball of monster type 1031: spins and sparks as it flies, drawn as
// a double orange glow.
class pro_enemy_fireball final : public enemy_shot {
  public:
    pro_enemy_fireball();

    // The spin of its drawing, degrees.
    eng::Real sprite_angle = 0;
    // The glow it is drawn as.
    int glow_sprite = -1;

    void tick();
    static void events(eng::EventTable<pro_enemy_fireball>& e) {
        e.user(1, &pro_enemy_fireball::tick);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_draw(eng::Gfx& g) override;
};

// The fireball of a monster's attack: 50 px times its size ahead of it at
// its height, 6 px a tick the way it faces, 350 px of range, its attack.
pro_enemy_fireball& create_enemy_fireball(const sys_entity& monster);
}  // namespace vm
