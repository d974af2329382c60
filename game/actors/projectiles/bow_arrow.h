#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// A monster's bow arrow: it flies a falling arc solved to pass through its
// target point, lands on the floor (and on a platform it meets from above,
// as the actors do), stops in an actor of another team with one box, and
// fades once stopped. It goes when it is 196 px past its target's x, when an
// attack box of another team shoots it down, or when it leaves the room.
class eff_arrow_obj final : public sys_projectile_parent_obj {
  public:
    // The point the path is solved for.
    eng::Real target_x = 0;
    eng::Real target_y = 0;
    // The reference of its range limit: the same point, written by the creator.
    eng::Real targetx = 0;
    eng::Real targety = 0;
    eng::Real max_range_dist = 196;
    // Horizontal pixels per tick.
    eng::Real angle_power = 7;
    // Added to the vertical speed each tick.
    eng::Real wspeed_gravity = 0.1;
    // Vertical pixels per tick, negative upward.
    eng::Real wspeed = 0;
    // 0 flying, 1 landed or struck and fading.
    int hit = 0;
    // The angle it is drawn at: along its motion while it flies.
    eng::Real draw_angle = 0;

    // User event 0: the speeds that take it through the target point.
    void solve_path();
    void tick();
    static void events(eng::EventTable<eff_arrow_obj>& e) {
        e.user(0, &eff_arrow_obj::solve_path);
        e.user(1, &eff_arrow_obj::tick);
    }

  protected:
    void on_create() override;
    void on_end_step() override;
    void on_outside_room() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void fly();
    void stop();
};

// The arrow of an archer at the target point it took: 5 px a tick across,
// its attack, on its path at once.
eff_arrow_obj& create_bow_arrow(const sys_entity& archer, eng::Real target_x, eng::Real target_y);

}  // namespace vm
