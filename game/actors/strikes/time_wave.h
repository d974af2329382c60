#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

class sys_entity;

// The time-wave pulse: a ring that shrinks and fades over about 20 frames
// of game time. Its box (user event 0, at its creator's call) holds one to
// three actors of other teams in hit-stop for 40 ticks, without damage,
// push, hurt or number; without its creator it makes none.
class pro_item_shock final : public eng::Instance {
  public:
    pro_item_shock();

    eng::InstId creater_id = eng::kNoone;
    eng::Real circle_size = 3;
    // The ring's phase, degrees.
    eng::Real effect_power = 0;
    // The outer ring's turn.
    eng::Real ring_angle = 0;

    void make_box();
    static void events(eng::EventTable<pro_item_shock>& e) { e.user(0, &pro_item_shock::make_box); }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// A pulse at (x, y) in the creator's name with its box made at once: the
// equipment's Time Wave at the opponent, a monster's special around itself.
pro_item_shock& create_time_wave(const sys_entity& creator, eng::Real x, eng::Real y);

}  // namespace vm
