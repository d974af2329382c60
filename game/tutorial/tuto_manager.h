#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

class sys_interface;

// A pulsing copy of one on-screen control, drawn over it on the GUI layer
// while the stage interface is shown: brightest at the control's own size,
// fading as it swells by effect_size. Alarm 0, when set, ends it.
class sys_tuto_interface final : public eng::Instance {
  public:
    sys_tuto_interface();

    eng::Real effect_size = 0.3;
    // Pulse phase in radians.
    eng::Real fever_ani = 0;

    static void events(eng::EventTable<sys_tuto_interface>& e) {
        e.alarm(0, &sys_tuto_interface::expire);
    }

  protected:
    void on_draw(eng::Gfx&) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void expire() { instance_destroy(); }
};

// The controls a hint can point at; each marker covers its control where
// the stage interface draws it in the touch layout.
enum class TutoControl {
    right_arrow,
    left_arrow,
    down_arrow,
    jump,
    attack,
    back_step,
    skill_0,
    fever_gauge
};

// Makes the marker of one control from the stage interface's layout, or
// nothing when the control has nothing to show (an empty skill slot).
sys_tuto_interface* tuto_marker_create(const sys_interface& hud, TutoControl control);

// One wave's row of a tutorial room's hint table: its text and markers, or
// the clear banner. A wave past the table has no row.
struct TutoHint {
    enum class Kind { none, hint, clear };
    Kind kind = Kind::none;
    const std::string* text = nullptr;
    std::array<TutoControl, 3> controls{};
    int control_count = 0;
};
TutoHint tuto_hint_for(int room, int stage_wave);

// The in-stage tutorial of a tutorial room, one placed in each: a title card
// at the start, then the hint banner of each wave with markers over the
// controls it speaks of, released when the wave manager counts the wave
// over, the next one shown a moment later; and the player's gauges kept full.
class sys_tuto_maneger final : public eng::Instance {
  public:
    // First-hint and next-hint countdowns in HUD ticks; off at 0 or less.
    std::array<eng::Real, 2> time{60, -1};
    // The hint banner held alive, or none.
    eng::InstId current_hud = eng::kNoone;

  protected:
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(eng::Gfx&) override {}

  private:
    void show_hint();
    void refill() const;
};

// A sign in the world that a room's layout may place: its sprite a little
// smaller than set, and up to three texts around it.
class sys_tuto_parent : public eng::Instance {
  public:
    eng::Real view_x = 0;
    eng::Real view_y = 0;
    std::string message;
    std::string message_left;
    std::string message_right;

  protected:
    void on_create() override;
    void on_draw(eng::Gfx& g) override;
};

// The sign of the current character's first skill.
class sys_tuto_skill_1 final : public sys_tuto_parent {
  protected:
    void on_create() override;
};

// The sign of fever: the fever icon flickering over the base sign.
class sys_tuto_fever final : public sys_tuto_parent {
  public:
    eng::Real fever_ani = 0;

  protected:
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
