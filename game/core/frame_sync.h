#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

inline constexpr eng::Real kTicksPerSecond = 60;
inline constexpr eng::Real kMicrosPerTick = 1000000.0 / 60.0;

// Game speed in game ticks per second of real time; 0 stops the game clock
// while the HUD clock runs on.
void re_set_game_speed(eng::Real speed);
void re_set_hud_speed(eng::Real speed);
// A duration in frames at 60 per second as "m:ss".
std::string re_get_time_value(eng::Real frames);

// The frame clock: one persistent instance turns each frame's real time into
// HUD ticks and game ticks and runs them in its step. Every room starts and
// ends with a clock reset (user event 0), so every room begins at full speed.
class sys_frame_sync final : public eng::Instance {
  public:
    sys_frame_sync();

    // Own frame counter; with the 30-frame mode only its odd frames are drawn.
    std::int64_t frame_counter = 0;
    // The frame timer at the previous step.
    std::uint64_t last_micros = 0;

    static void events(eng::EventTable<sys_frame_sync>& e) {
        e.user(0, &sys_frame_sync::clock_reset);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_room_start() override;
    void on_room_end() override;

  private:
    void clock_reset();
    void hud_tick();
    void game_tick();
    // Frames without a game tick still move every timeline and animation by
    // its base rate times this frame's delta (the actors' entry).
    void refresh_actor_rates();
};

// A boss kill: the world freezes for 90 HUD-tick units, then runs at half
// speed for 120, then at full speed again.
class sys_killcam final : public eng::Instance {
  public:
    // [0] freeze countdown, [1] half-speed countdown (-1 until the freeze ends).
    std::array<eng::Real, 2> time = {90, -1};

  protected:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_room_end() override;
};

// A timed slow motion: the creator sets slow_power and slow_time and runs
// user event 0.
class sys_slowcam final : public eng::Instance {
  public:
    // Game speed as a fraction of the room speed while it runs.
    eng::Real slow_power = 0;
    // Length in HUD-tick units.
    eng::Real slow_time = 1;
    eng::Real time = -1;

    // 0 starts it; alarm 0 starts it later.
    static void events(eng::EventTable<sys_slowcam>& e) {
        e.user(0, &sys_slowcam::slow_down);
        e.alarm(0, &sys_slowcam::start_later);
    }

  protected:
    void on_step() override;
    void on_destroy() override;
    void on_room_end() override;

  private:
    void slow_down();
    void start_later();
};

}  // namespace vm
