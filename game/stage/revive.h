#pragma once

#include "engine/core/types.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The revive offer after the player's death in a story map: a widget under
// the root that asks whether to pay for a second life. Yes pays, saves and
// revives; No saves and goes back to the lobby. Only its own question's
// answer counts.
class sys_revive_obj final : public ZuiWidget {
  public:
    // The price in gold, worked out when the offer opens and again on Yes.
    int cost = 0;
    eng::InstId popup_revive = eng::kNoone;

    // 14 init (asks), 6 the price, 10 an answer, 1 the revive.
    static void events(eng::EventTable<sys_revive_obj>& e) {
        e.user(14, &sys_revive_obj::init);
        e.user(6, &sys_revive_obj::price);
        e.user(10, &sys_revive_obj::answer);
        e.user(1, &sys_revive_obj::revive);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;

  private:
    void init();
    void price();
    void answer();
    void revive();
};

// The price of a revive: round(60 x level x (1 + 0.2 x revives so far) x
// (0.75 + 0.25 x difficulty)), the two counts taken as at least 0, worked out
// in double in that order.
int re_revive_price(int level, int revives, int difficulty);

// Puts a fresh player actor back where the last one fell (the corpse marker;
// when the fall left none, the last place the player stood), settled on the
// floor below within the room's height (with none there it stays where it
// was made) or lifted out of a wall, invincible
// for a while, with a shock wave that throws every enemy back; the music,
// the HUD, the camera and the HUD's target come back with it.
void re_pc_revive();

}  // namespace vm
