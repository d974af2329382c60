#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// The fallen player character: its death sprite at its feet, blinking for
// 120 frames, then steady until the revive makes the new actor at its place
// and removes it.
class eff_player_die_obj final : public eng::Instance {
  public:
    // Frames of blinking left.
    int blink_time = 120;

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// A dust piece of a dead monster: thrown up and sideways, it falls, bounces
// off walls, lands on the ground or on a platform met from above, rests
// 10-120 frames and fades. It counts itself in global2.death_dust_count
// while it lives.
class eff_deathdust final : public eng::Instance {
  public:
    eff_deathdust();

    // Vertical speed (negative rises) and horizontal speed, per game tick.
    eng::Real wspeed = 0;
    eng::Real sspeed = 0;
    eng::Real sspeed_friction = 0;
    // The rest time: still full while airborne, then frames left to rest.
    eng::Real item_time_max = 10;
    eng::Real item_time = 10;

    static void events(eng::EventTable<eff_deathdust>& e) {
        e.user(1, &eff_deathdust::face_motion);
    }
    // Faces the way it is thrown.
    void face_motion();

  protected:
    // A random frame, angle, depth, size and rest time.
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    void on_destroy() override;

  private:
    void fly();
};

// The dust of a monster dead at (x, y) moving at `sspeed`: 2-5 pieces thrown
// up at 6-16 px per tick and sideways at its speed + -5..5; at the lowest
// quality preset only while fewer than death_dust_max pieces live.
void death_dust_burst(eng::Real x, eng::Real y, eng::Real sspeed);

}  // namespace vm
