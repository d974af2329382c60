#pragma once

#include "engine/core/types.h"
#include "engine/world/events.h"
#include "engine/world/instance.h"

namespace vm {

// The ally order: made at the player's place by the wave manager or a mode,
// filled, and run at once (user event 0), it spawns an AI-led player
// character on the player's side. A frame later it gives every ally of that
// character serving the same actor its strength, its skills by its level
// (actives in slots 0-2 with their AI rows, passives) and its refine looks,
// and ends.
class ally_create_obj final : public eng::Instance {
  public:
    // One of the three characters, drawn at creation.
    int spawn_id = 0;
    // The actor the ally serves: its summoner.
    eng::InstId creater_id = eng::kNoone;
    int t_id = 0;
    eng::Real spawn_lv = 1;
    eng::Real atk_lv = 1;
    eng::Real def_lv = 1;
    eng::Real return_time = -1;
    int w_grade = 0;
    int a_grade = 0;

    // 0 the spawn; alarm 0 the set-up a frame later.
    static void events(eng::EventTable<ally_create_obj>& e) {
        e.user(0, &ally_create_obj::spawn);
        e.alarm(0, &ally_create_obj::set_up);
    }

  protected:
    void on_create() override;

  private:
    void spawn();
    void set_up();
};

// One of the two characters other than the current one, at even odds from
// the game generator.
int ally_other_character();

}  // namespace vm
