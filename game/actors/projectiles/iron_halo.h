#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// "Iron Halo": a ring of knives riding on its caster for 600 ticks. It opens
// from wide to its size, spins, and every 20 ticks strikes with a box riding
// on the caster; a hit holds its spin for the hit's hit-stop. It closes
// after its 600 ticks, or at a strike time when its caster is gone. time[0]
// is the life, time[1] the strike timer, time[2] the spin's hold.
class pro_ironhalo final : public sys_projectile_parent_obj {
  public:
    pro_ironhalo();

    int skill_lv = 0;
    eng::Real damage_delay = 20;
    // Degrees a tick, in the sense `dir` (+1 or -1) picked at creation.
    eng::Real image_angle_power = 15;
    eng::Real dir = 1;
    // 1 while it opens and strikes, 0 once it closes.
    int opening = 1;

    void tick();
    static void events(eng::EventTable<pro_ironhalo>& e) { e.user(1, &pro_ironhalo::tick); }

  protected:
    void on_create() override;
    // It is drawn where its caster stands.
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void strike(const sys_entity& c);
    void close();
};

// The halo of a caster with the skill at `level`: on the caster, one depth
// step behind it, 0.48 times its attack.
pro_ironhalo& create_iron_halo(const sys_entity& caster, int level);

}  // namespace vm
