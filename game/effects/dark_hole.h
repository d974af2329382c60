#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The dark hole's four particle types in a system of their own, one emitter
// each: the dark swirl (particle15, emitter1), the pale sparks (particle16,
// emitter2), the dark cloud (particle17, emitter3) and the bright flecks
// (particle14, emitter4). The core (game/actors) and the closing burst each
// build a set of their own; freeing the system takes its live particles
// with it.
struct DarkHoleParticles {
    int Sname = -1;
    int emitter1 = -1;
    int emitter2 = -1;
    int emitter3 = -1;
    int emitter4 = -1;
    int particle15 = -1;
    int particle16 = -1;
    int particle17 = -1;
    int particle14 = -1;

    // The system at `depth`, with automatic stepping as given.
    void make(eng::Real depth, bool auto_step);
    // Every emitter's region the single point (x, y).
    void aim(eng::Real x, eng::Real y) const;
    void free();
};

// The outer ring round a dark hole: it turns clockwise while its opacity
// swells and fades over 30 game ticks.
class dark_ring_obj final : public eng::Instance {
  public:
    dark_ring_obj();

    eng::Real effect_power = 0;
    eng::Real effect_per = 0.5;
    // Degrees turned per game tick.
    eng::Real image_angle_speed = 6;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The inner ring: it shrinks (through nothing, flipped, when fast) while its
// opacity swells and fades over 15 game ticks.
class dark_in2_obj final : public eng::Instance {
  public:
    dark_in2_obj();

    eng::Real effect_power = 0;
    eng::Real effect_per = 0.4;
    // Scale lost per game tick.
    eng::Real image_scale_power = 0.1;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The closing burst where a dark hole ends: one burst of the four types,
// whose particles move every frame (so also while the game stands still),
// gone with its system after 30 frames.
class dark_end_obj final : public eng::Instance {
  public:
    DarkHoleParticles dark;

    // 0 teardown; alarm 0 its end.
    static void events(eng::EventTable<dark_end_obj>& e) {
        e.user(0, &dark_end_obj::teardown);
        e.alarm(0, &dark_end_obj::end);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;

  private:
    void teardown();
    void end();
};

// A dark sprite that grows and turns purple while it clears, gone at phase
// 90; nothing makes it.
class dark_start_obj final : public eng::Instance {
  public:
    dark_start_obj();

    eng::Real effect_power = 0;
    eng::Real effect_per = 2;

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
