#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The one combo counter: the hits the HUD actor landed in a row, at a fixed
// place at the right of the screen. Every hit slides it in again; it squashes
// away 90 HUD ticks after the last one.
class sys_hud_num_combo final : public eng::Instance {
  public:
    eng::Real value = 0;
    // Ribbon frame, -1 none; frame 0 marks a hit on an airborne target.
    std::array<int, 1> msg{-1};
    // 1 once a hit on the player ended the chain.
    int combo_count_check = 0;
    // Slide-in: 1 while it slides, and its progress 0 to 1.
    int opening = 1;
    eng::Real animate = 0;
    // GUI position, its rest x and the slide's length.
    eng::Real dx = 0;
    eng::Real dy = 96;
    eng::Real orig_x = 0;
    eng::Real x_move = -60;
    // [0] HUD ticks it holds after the last hit.
    std::array<eng::Real, 1> time{90};

    // 0 restarts the display: hold, slide-in and ribbon. It runs once at
    // creation too.
    static void events(eng::EventTable<sys_hud_num_combo>& e) {
        e.user(0, &sys_hud_num_combo::restart);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    // Nothing while the HUD is hidden; the count goes on.
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void restart();

    // The counter's art, looked up once.
    int image_sprite_ = -1;
    int ribbon_sprite_ = -1;
};

// Counts `add` hits into the combo counter, making it when there is none and
// restarting it when there is one; kind 0 shows the airborne ribbon, -1
// none. Made and counted whether the HUD shows or not. While the run is
// recorded each call counts a damaging hit, and a counter that was already
// showing raises the best combo to its count.
void re_hud_combo_create(int kind, eng::Real add);

}  // namespace vm
