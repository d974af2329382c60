#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The bounty crate a story map may hide: the wave manager reveals it once per
// run, at the chance of its roll. So far it holds its payout; its opening,
// pouring and drawing come with the rest of the crate.
class npc_bounty_crate_obj final : public eng::Instance {
  public:
    npc_bounty_crate_obj() { visible = false; }

    int t_id = 1;
    int open = 0;
    // Gold pieces still to pour, and the gold of each.
    int gold_count = 2;
    eng::Real gold_amount = 25;
    int exp_count = 0;
    eng::Real exp_amount = 0;
    // Drop chances: a whole draw 0..100 at most the value.
    eng::Real item_per = 100;
    eng::Real consume_per = 1;
    eng::Real rune_per = 35;

  protected:
    // Two to four pieces of 50 gold in all, rounded up per piece.
    void on_create() override;
};

}  // namespace vm
