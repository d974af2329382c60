#pragma once

#include "engine/world/instance.h"

namespace vm {

// The stage's effect housekeeping, one per stage room (global2.sys_effect_id):
// its creation starts the room's death-dust count at 0, one frame later it
// ages the front map ambience by 200 steps, so a room opens with its motes
// already spread, and the room's end empties the five shared systems (not
// during a texture-flush bounce, which comes back to the same room).
class sys_effect final : public eng::Instance {
  public:
    static void events(eng::EventTable<sys_effect>& e) { e.alarm(0, &sys_effect::prewarm); }

  protected:
    void on_create() override;
    void on_room_end() override;

  private:
    void prewarm();
};

inline constexpr int kAmbiencePrewarmSteps = 200;

// Removes every live particle of the five shared systems; their emitters and
// types stay.
void effect_shared_systems_clear();

}  // namespace vm
