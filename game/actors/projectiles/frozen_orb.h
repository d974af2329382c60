#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// "Frozen Orb": an unseen orb of frost standing where it was cast, pulsing
// every 15 ticks from its first tick; the last pulse hits harder. It ends 15
// ticks after the last pulse. Its single timer is time[0].
class pro_frozenorb final : public sys_projectile_parent_obj {
  public:
    pro_frozenorb();

    // Ticks between pulses.
    eng::Real damage_delay = 15;

    void tick();
    static void events(eng::EventTable<pro_frozenorb>& e) { e.user(1, &pro_frozenorb::tick); }

  protected:
    void on_create() override;

  private:
    void pulse();
};

// The orb of a caster with the skill at `level`: at the caster, 4 + level
// pulses of its attack.
pro_frozenorb& create_frozen_orb(const sys_entity& caster, int level);

}  // namespace vm
