#pragma once

#include "engine/world/instance.h"

namespace vm {

// The fever overlay of an actor in fever: the world behind the fighters
// darkened, speed streaks rushing across the screen from right to left, a
// burst of light at the actor, a white flash at the start, the music paused
// for the fever loop, and the end sound. There is at most one: the buff code
// makes it when fever starts, after removing any other, and keeps its end
// countdown (alarm 0, frames) at the buff's remaining game ticks, so it lasts
// as long as the buff whatever the game speed. The frame clock steps its two
// systems once per game tick.
//
// Its depth is 11: the darkening covers the backgrounds, the tiles and
// everything else behind its systems (depth 10), and no actor or effect in
// front of them, nor the GUI layer.
class sys_fever_obj final : public eng::Instance {
  public:
    sys_fever_obj();

    // The streak system, placed at the view's top-left corner every frame so
    // its particles stay put on the screen, and its emitter.
    int Sname_a = -1;
    int emitter_a = -1;
    // The owner system, placed at the owner every frame, and its emitter.
    int Sname_b = -1;
    int emitter_b = -1;
    // The two streak types and the owner burst type.
    int particle1 = -1;
    int particle2 = -1;
    int fever_start_particle = -1;
    // 1 when a game tick ran since the last streaks: set by every game tick,
    // cleared by the streaks' burst and by the clock reset. The streaks and
    // the owner burst come only then, so nothing piles up while the game
    // clock stands still.
    int is_particle_create = 0;
    // The actor in fever.
    eng::InstId creater_id = eng::kNoone;

    // 0 teardown: the fever loop stopped, the music resumed when paused, the
    // types, emitters and systems freed. Alarm 0: the fever is over; alarm 1:
    // the ripple of the frame after the start.
    static void events(eng::EventTable<sys_fever_obj>& e) {
        e.user(0, &sys_fever_obj::teardown);
        e.alarm(0, &sys_fever_obj::fever_over);
        e.alarm(1, &sys_fever_obj::ripple);
    }

  protected:
    void on_create() override;
    // The fade once the fever is over and the removal, else the streaks and
    // the owner burst.
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
    // The end sound (a second time after the fever's end), then the teardown.
    void on_destroy() override;
    // The teardown, except during a texture flush (which comes back to the room).
    void on_room_end() override;

  private:
    void teardown();
    void fever_over();
    void ripple();
};

}  // namespace vm
