#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

class sys_entity;

// The flame flash of "Flaming Lence": an orange flare that spins with game
// time and trails a blur wherever the move puts it; it bursts and goes 120
// frames after it was made, whatever the game speed, unless the move
// destroys it first.
class pro_flame_start final : public eng::Instance {
  public:
    pro_flame_start();

    // The glow's turn and its degrees per frame of game time.
    eng::Real angle_power = 0;
    eng::Real angle_speed = 15;

    void expire();
    static void events(eng::EventTable<pro_flame_start>& e) {
        e.alarm(0, &pro_flame_start::expire);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The flash 25 px ahead of and 90 px above the caster.
pro_flame_start& create_flame_flash(const sys_entity& caster);

}  // namespace vm
