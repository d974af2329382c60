#pragma once

#include "engine/world/instance.h"

namespace vm {

// The carry-over object of a stage run: the player's spawn point makes it on
// the first map, which starts the run, and it lasts (persistent) until the
// result screen, the lobby or character select ends the run. So far it
// starts and ends the run and holds the run's boosts; carrying the player's
// state from map to map (its user events 0 and 1) comes with the actors'
// carry-over.
class sys_pc_info_obj final : public eng::Instance {
  public:
    sys_pc_info_obj() { persistent = true; }

    // The experience boost of this run: 0 off, 1 on.
    int exp_buff = 0;
    // The ally call of this run: 0 off, 1 on; the character is chosen once,
    // on the first map that calls it (-1 until then), with its grades.
    int call_item = 0;
    int call_item_char = -1;
    int call_item_wgrade = 0;
    int call_item_agrade = 0;

  protected:
    // The run's statistics and potion limits start afresh, and so do its
    // once-per-run crate and ally.
    void on_create() override;
    void on_destroy() override;
};

}  // namespace vm
