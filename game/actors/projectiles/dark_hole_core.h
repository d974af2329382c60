#pragma once

#include "game/actors/projectile.h"
#include "game/effects/dark_hole.h"

namespace vm {

// The core of the dark hole that character 0's skill opens ahead of it: it
// shakes the screen and makes the two rings, then streams dark particles
// for 10 game ticks from a system it steps itself, once per game tick with
// the projectiles, so it stands still with the game; at its end its
// particles go with the system and the closing burst takes over.
class eff_dark_hole_obj final : public sys_projectile_parent_obj {
  public:
    DarkHoleParticles dark;

    // 0 teardown, 1 the game tick.
    static void events(eng::EventTable<eff_dark_hole_obj>& e) {
        e.user(0, &eff_dark_hole_obj::teardown);
        e.user(1, &eff_dark_hole_obj::tick);
    }
    void tick();

  protected:
    void on_create() override;
    // The teardown, then the closing burst where it stood.
    void on_destroy() override;
    void on_room_end() override;

  private:
    void teardown();
};

}  // namespace vm
