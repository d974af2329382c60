#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The title screen: the logo drops in over the backdrop and its drifting
// motes and light shafts; after 30 frames a touch anywhere opens the run's
// session and leads to character select (first start) or the lobby. The back
// key asks whether to leave the game.
class o_ui_title final : public ZuiWidget {
  public:
    // How far above its resting place the logo still is.
    eng::Real ypush = 640;
    int enabled = 0;
    eng::InstId button_login = eng::kNoone;
    eng::InstId popup_exit = eng::kNoone;
    // The touch prompt's blink phase, in degrees.
    eng::Real login_alpha = 0;
    int part_system = -1;
    std::array<int, 5> part_type = {-1, -1, -1, -1, -1};
    std::array<int, 5> part_emitter = {-1, -1, -1, -1, -1};

    // 14 init, 0 the touch, 10 the exit question answered, 4 free the
    // particles, 15 the GUI layer; alarm 0 takes touches from then on.
    static void events(eng::EventTable<o_ui_title>& e) {
        e.user(14, &o_ui_title::init);
        e.user(0, &o_ui_title::click);
        e.user(10, &o_ui_title::exit_answered);
        e.user(4, &o_ui_title::free_ambience);
        e.user(15, &o_ui_title::draw_gui);
        e.alarm(0, &o_ui_title::enable);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_begin_step() override;
    void on_step() override;
    void on_room_end() override;
    // The world layer: the backdrop (the particles draw themselves behind it).
    void on_draw(eng::Gfx& g) override;

  private:
    void init();
    void click();
    void exit_answered();
    void enable();
    void make_ambience();
    void free_ambience();
    void touch();
    void draw_gui();
};

// Two random numbers of nine digits one after the other: the run's login key.
std::string x_make_login_key();

// The title room's creation code.
void sys_x_title_room_code();

}  // namespace vm
