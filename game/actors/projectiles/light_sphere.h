#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// "Thorns of Light": a sphere drifting 1 px a tick the way its caster faced,
// fading in, striking every 30 ticks, fading out once its life (time[1]) is
// spent, still striking while it fades. time[0] is the strike timer.
class pro_b_sphere final : public sys_projectile_parent_obj {
  public:
    pro_b_sphere();

    // 1 while its life runs, 0 once it fades out.
    int open = 1;

    void tick();
    static void events(eng::EventTable<pro_b_sphere>& e) { e.user(1, &pro_b_sphere::tick); }

  protected:
    void on_create() override;
    // Its light sparkles every frame.
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The sphere of a caster with the skill at `level`: 75 px ahead of it,
// living 150 + 50 x level ticks, 0.54 times its attack.
pro_b_sphere& create_light_sphere(const sys_entity& caster, int level);

}  // namespace vm
