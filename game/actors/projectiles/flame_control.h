#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// "Flaming Lence": a circle of flame ahead of its caster that opens, fires
// its lances (pro_flame_lance) the way its caster faced, the first 30 ticks
// after it is made and then every 15, and closes 15 ticks after the last. It
// makes no box of its own; with its caster gone it goes on counting its
// lances without firing them. Its single timer is time[0].
class pro_flame_control final : public sys_projectile_parent_obj {
  public:
    pro_flame_control();

    eng::Real e_direction = 1;
    eng::Real shot_delay = 15;
    // 1 while it fires, 0 once it closes.
    int opening = 1;
    // Its drawn size is -2 x sin(this), degrees.
    eng::Real scale_angle = 0;

    void tick();
    static void events(eng::EventTable<pro_flame_control>& e) {
        e.user(1, &pro_flame_control::tick);
    }

  protected:
    void on_create() override;
    void on_draw(eng::Gfx& g) override;
};

// The circle of a caster with the skill at `level`: 125 px ahead of it,
// 6 + level lances, its attack as the lances' base.
pro_flame_control& create_flame_control(const sys_entity& caster, int level);

}  // namespace vm
