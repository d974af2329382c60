#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// Character 2's arrow: it flies straight carrying one box that rides on it
// and stays alive while it flies. It stops in a wall (and sticks there) or
// in the actor its box hit (and rides on that actor, gone when the actor
// goes); a stopped arrow quivers 10 ticks, holds until 60 have passed, then
// fades. An arrow whose range runs out in flight moves one more tick and is
// gone. time[0] is the quiver countdown, time[1] the hold.
class pro_elf_arrow final : public sys_projectile_parent_obj {
  public:
    pro_elf_arrow();

    // The hurt base and the push of its box.
    eng::Real sitff_motion = 2;
    eng::Real knockback_x = 3;
    // The actor it rides on once stopped in it, and its offset from it.
    eng::InstId hit_id = eng::kNoone;
    eng::Real hit_x = 0;
    eng::Real hit_y = 0;
    // 1 once stopped; grounded_check 1 when stopped in a wall.
    int hit_check = 0;
    int grounded_check = 0;
    // 1 once its range is spent (at once when it stops).
    int attack_hit = 0;

    // User event 0: its box, made whether or not its creator exists.
    void make_box();
    void tick();
    static void events(eng::EventTable<pro_elf_arrow>& e) {
        e.user(0, &pro_elf_arrow::make_box);
        e.user(1, &pro_elf_arrow::tick);
    }

  protected:
    void on_create() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void fly();
    void stopped();
    void streak() const;
};

// One shot of an arrow skill: how the moment aims and weighs it.
struct ElfArrowShot {
    // Degrees, counter-clockwise.
    eng::Real heading = 0;
    // Pixels above the caster's position it starts at.
    eng::Real rise = 20;
    // Its damage as a multiple of the caster's attack.
    eng::Real damage = 0.5;
    eng::Real sitff_motion = 2;
    eng::Real knockback_x = 3;
};

// An arrow of a caster: 35 px ahead of it, 16 px a tick, 600 px of range,
// its box made.
pro_elf_arrow& create_elf_arrow(const sys_entity& caster, const ElfArrowShot& shot);

}  // namespace vm
