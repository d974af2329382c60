#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "game/items/death_payout.h"

namespace vm {

// The bounty crate a story map may hide: the wave manager reveals it once per
// run, at the chance of its roll (the modes make theirs visible). A box of
// the other team opens it once: its chances drop equipment, a potion and a
// rune at once, then its gold and experience pour out piece by piece; it
// blinks out 180 frames after the last piece.
class npc_bounty_crate_obj final : public eng::Instance {
  public:
    npc_bounty_crate_obj();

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

    // 0 settles it on the floor again; alarms, in frames: 0 the end, 1 the
    // next gold piece, 2 the next orb. The end comes first, so a piece that
    // restarts it leaves it a whole 180 frames.
    static void events(eng::EventTable<npc_bounty_crate_obj>& e) {
        e.user(0, &npc_bounty_crate_obj::settle);
        e.alarm(0, &npc_bounty_crate_obj::finish);
        e.alarm(1, &npc_bounty_crate_obj::pour_gold);
        e.alarm(2, &npc_bounty_crate_obj::pour_orb);
    }

    // The opening by an attack of team `team` made by `attacker`: nothing
    // unless the crate is shown, still closed and of another team. The
    // chances draw from `rolls` and throw through `drop`.
    bool open_by(int team, eng::InstId attacker, PayoutRolls& rolls, const PayoutThrow& drop);

  protected:
    // Two to four pieces of 50 gold in all, rounded up per piece; then it
    // settles.
    void on_create() override;
    // An attack box opens it.
    void on_collision(eng::Instance& other) override;
    void on_draw(eng::Gfx& g) override;

  private:
    void settle();
    void pour_gold();
    void pour_orb();
    void finish();
};

}  // namespace vm
