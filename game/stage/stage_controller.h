#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The countdowns of the stage controller, by index into sys_game::time.
inline constexpr int kTimerFrameClock = 0;  // re-create a missing frame clock
inline constexpr int kTimerPause = 1;       // open the pause overlay
inline constexpr int kTimerAfterDeath = 8;  // revive offer, result or lobby
inline constexpr int kTimerResult = 9;      // open the result screen
inline constexpr int kTimerMapClear = 10;   // clear the map
inline constexpr int kTimerGameOver = 11;   // show the game-over banner

// The stage controller, placed in every playable room and made afresh for
// every map: builds the stage's standing objects when the room starts, owns
// the countdowns through which other objects sequence the end of a map,
// pauses the stage on the back key or the app going to the background, and
// writes the player's level and experience back when the room ends.
//
// Other objects arm a countdown by writing its HUD ticks into `time`; a
// countdown is off at -1 and keeps its last value (0 or a little below) once
// it has run out.
class sys_game final : public eng::Instance {
  public:
    std::array<eng::Real, 12> time;
    // Where the player last stood on the ground: the revive's place when a
    // fall out of the room left no corpse marker. The controller's own place
    // until then.
    eng::Real revive_x = 0, revive_y = 0;

    sys_game() { time.fill(-1); }

    // 0 the write-back, 1 the map clear (map_clear.cpp).
    static void events(eng::EventTable<sys_game>& e) {
        e.user(0, &sys_game::write_back);
        e.user(1, &sys_game::map_clear);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_begin_step() override;
    void on_step() override;
    void on_room_end() override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void write_back();
    // Records the progress of the map, chooses the room it leads to and ends
    // it: the portal after maps 0 and 1, the clear banner and the result
    // after a stage's last map.
    void map_clear();
    void run_timer(int index);
    void after_death();
    void remember_revive_place();
};

// The stage room's controller; null outside a stage room.
sys_game* stage_controller();

// The gold a player must have more than, at the after-death decision, to be
// offered a revive: floor(250 + floor(level x (75 + 15 x difficulty)) x
// (1 + 0.2 x revives)), worked out in double in that order.
double re_revive_threshold(int level, int difficulty, int revives);

}  // namespace vm
