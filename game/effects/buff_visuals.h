#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A buff's visual on a target, counting down its time on the HUD clock;
// run out, a flowing one (flow_type 0) starts to rise. Nothing makes one:
// the actors show their buffs in their own tick.
class parent_buff : public eng::Instance {
  public:
    parent_buff();

    int buff_id = -1;
    eng::InstId creater_id = eng::kNoone;
    eng::InstId target_id = eng::kNoone;
    // Ticks left.
    eng::Real time = 0;
    int flow_type = 0;
    eng::Real wspeed = 0;
    eng::Real wspeed_friction = 0;

  protected:
    void on_step() override;
};

// The attack-up visual: one aura particle over its target every third game
// tick while its time runs; it goes with its target.
class buff_atk final : public parent_buff {
  public:
    buff_atk();

    static void events(eng::EventTable<buff_atk>& e) { e.user(0, &buff_atk::end); }
    // Ends at the next step.
    void end();

  protected:
    void on_step() override;
};

}  // namespace vm
