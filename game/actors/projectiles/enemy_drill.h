#pragma once

#include "engine/core/types.h"
#include "game/actors/projectiles/enemy_shot.h"

namespace vm {

// The drill of the turret, monster type 1032: as the fireball, but its
// sparks and drawing show only while it is on screen.
class pro_enemy_drill final : public enemy_shot {
  public:
    void tick();
    static void events(eng::EventTable<pro_enemy_drill>& e) { e.user(1, &pro_enemy_drill::tick); }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_draw(eng::Gfx& g) override;
};

// The drill of a turret: 75 px times its size ahead, 20 px times its size
// above, 8 px a tick the way it faces (drawn facing that way), 1000 px of
// range, its attack.
pro_enemy_drill& create_enemy_drill(const sys_entity& monster);

}  // namespace vm
