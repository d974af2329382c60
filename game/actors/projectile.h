#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

class sys_entity;
class sys_deter;

// The parent of the attack objects driven by the game tick. It has no
// behaviour of its own: each member runs its motion, timers, fades and boxes
// in its user event 1, once per game tick with fixed amounts per tick (the
// frame clock runs it after the actors, layers and auras and before the
// attack boxes), so nothing moves at game speed 0; a member's frame handlers
// only draw. Its boxes are made in its creator's name (projectile_box.h).
//
// The record below is the anatomy every member shares; each member uses the
// part its behaviour names.
class sys_projectile_parent_obj : public eng::Instance {
  public:
    // The actor that fired it: its boxes are made in this actor's name and
    // their damage uses its stats.
    eng::InstId creater_id = eng::kNoone;
    // The creator's team, which its boxes copy.
    int t_id = 0;
    // The damage base of its boxes (a box row may take a multiple of it).
    eng::Real damage = 0;

    // --- motion: one scheme per member ---
    // Straight: pixels per tick along the heading (degrees counter-clockwise),
    // each tick spending |speed_power| of the range left in hp.
    eng::Real speed_power = 0;
    eng::Real direction = 0;
    eng::Real hp = 0;
    // Friction: signed horizontal pixels per tick, slowed by the friction.
    eng::Real sspeed = 0;
    eng::Real sspeed_friction = 0;
    // A fixed step per tick.
    eng::Real x_power = 0;
    eng::Real y_power = 0;

    // Countdowns in game ticks, -1 or 0 idle; a member with a single timer
    // keeps it in time[0].
    std::array<eng::Real, 3> time{-1, -1, -1};
    // Boxes, pulses or lances still to make.
    int hit_count = 0;
    // The latest box it made.
    eng::InstId deter_id = eng::kNoone;
    // What its attack box's hits report: the ordinal of the latest target or
    // the actor hit, by the box's hit code; 0 none. Read and cleared in its
    // next tick.
    eng::InstId is_hit = 0;

    // The creator while it exists.
    sys_entity* creator() const;

  protected:
    // x += speed_power along the heading (y grows downward), and the range
    // left shrinks by |speed_power|.
    void move_straight();
    // x += sspeed, then sspeed moves toward 0 by the friction, becoming 0
    // once it is not above it.
    void move_friction();
    // A hit of its latest box (is_hit above 0) raises the hold timer to that
    // box's target hit-stop; is_hit is cleared. Answers whether a hold began
    // (the timer was idle and now runs).
    bool hold_on_hit(eng::Real& timer);
    // Whether the place it stood at the start of this frame meets a solid.
    bool in_solid() const;
    // Whether the first actor under its mask belongs to another team.
    bool touches_other_team() const;
    // Whether the first attack box under its mask was made by another team.
    bool under_box_of_other_team() const;
    // Whether its bounding box overlaps view 0.
    bool in_view() const;
    // The number of the named sprite, -1 when the catalogue lacks it.
    static int sprite_named(const char* name);
};

}  // namespace vm
