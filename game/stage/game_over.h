#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The game-over banner the stage controller shows after the player's death:
// it stops the run's counting and the music, rises and fades in, holds, then
// shrinks and fades out and removes itself. Every timer counts HUD ticks.
class sys_gameover_obj final : public eng::Instance {
  public:
    // Until the banner starts to close.
    eng::Real time = 180;
    // The GUI centre.
    eng::Real main_x = 0, main_y = 0;
    // The rise phase in degrees; it grows while it is 60 or less.
    eng::Real y_power = 0;
    // 1 while rising and holding, 0 while closing.
    int opening = 1;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;
};

// The short-lived marker of a finished map or defence wave; it shows nothing
// and removes itself after its time.
class sys_clear_obj final : public eng::Instance {
  public:
    eng::Real time = 180;
    eng::Real main_x = 0, main_y = 0;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
};

}  // namespace vm
