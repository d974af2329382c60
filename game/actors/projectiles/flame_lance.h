#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

class pro_flame_control;

// A lance of "Flaming Lence": it flies straight for 600 px carrying one box
// that rides on it and never runs out while its caster lives; a hit holds it
// for the hit's hit-stop, and it vanishes once its box has hit 5 actors. Its
// single timer, the hold, is time[0].
class pro_flame_lance final : public sys_projectile_parent_obj {
  public:
    pro_flame_lance();

    eng::Real e_direction = 1;
    // 1.5 to 2: its drawn size and its box's.
    eng::Real hit_scale = 1.5;

    void tick();
    static void events(eng::EventTable<pro_flame_lance>& e) { e.user(1, &pro_flame_lance::tick); }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_draw(eng::Gfx& g) override;
};

// A lance of the circle: 60 px ahead of it, scattered a little, 24 to 32 px
// a tick the way it faces, 0.31 times its damage, in its caster's name.
pro_flame_lance& create_flame_lance(const pro_flame_control& control);

}  // namespace vm
