#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// "Icycle Edge": a spinning ice disk that slides to a stop and pulses every
// 10 ticks, each pulse hurting what is near and drawing everything of
// another team in its pull box toward it; after the last pulse it fades, and
// it bursts where it ends. time[0] is the pulse timer, time[1] the trail's.
class pro_icicle_disk final : public sys_projectile_parent_obj {
  public:
    pro_icicle_disk();

    // -1 thrown facing right, 1 facing left: the sense of its spin and tilt.
    eng::Real angle_check = -1;
    // Its spin so far, degrees.
    eng::Real image_angle_val = 0;

    void tick();
    static void events(eng::EventTable<pro_icicle_disk>& e) { e.user(1, &pro_icicle_disk::tick); }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void pulse();
    void trail();
};

// The disk of a caster with the skill at `level`: at the caster, thrown at
// 20 px a tick the way it faces, 3 + level pulses of 0.42 times its attack.
pro_icicle_disk& create_icicle_disk(const sys_entity& caster, int level);

}  // namespace vm
