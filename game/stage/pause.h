#pragma once

#include "engine/world/instance.h"
#include "game/widgets/zui_main.h"

namespace vm {

// What the stage needs of the pause overlay (object type "o_ui_pause", which
// the front end builds on this): the switch that closes it.
class PauseOverlay : public ZuiWidget {
  public:
    // 1 while opening or open; 0 closes it.
    int opening = 1;
};

// 1: freezes the stage (everything but the stage controller and the core
// set) and has the controller open the pause overlay in its next step; does
// nothing while an overlay exists. 0: closes the overlay, as its Continue does.
void re_sys_pause_call(int on);

// Activates again the instances that run while a stage is frozen: the
// records, the clocks, the gamepad poller, the session and the widget kinds
// the overlay is built of.
void pause_core_set_activate();

// Pauses the music and the fever loop while the stage is frozen; what was
// paused already stays so.
void pause_sounds();

// Left behind by the pause overlay when it closes. One frame later it puts
// the stage back into play (keys, HUD and controls, particles, the music or
// the fever loop), or, when a fade to black is under way (the player chose
// Exit), keeps the HUD hidden and saves the character and the game. A
// missing frame clock is repaired through the stage controller.
class sys_pause_after_obj final : public eng::Instance {
  public:
    // Alarm 0: the resume step, one frame after its creation.
    static void events(eng::EventTable<sys_pause_after_obj>& e) {
        e.alarm(0, &sys_pause_after_obj::resume);
    }

  protected:
    void on_create() override;

  private:
    void resume();
};

}  // namespace vm
