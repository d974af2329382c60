#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// "Earth Boulder": a rock thrown down and ahead from the air, 16 px down and
// 8 across a tick, that bursts with one box where it ends: in a solid, on
// an actor of another team, out of the room or after 500 px of fall.
class pro_boulder_rock final : public sys_projectile_parent_obj {
  public:
    pro_boulder_rock();

    void tick();
    static void events(eng::EventTable<pro_boulder_rock>& e) { e.user(1, &pro_boulder_rock::tick); }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_outside_room() override;
};

// The rock of a caster: at the caster, 8 px a tick the way it faces, its
// attack.
pro_boulder_rock& create_boulder_rock(const sys_entity& caster);

}  // namespace vm
