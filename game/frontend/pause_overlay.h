#pragma once

#include "engine/core/types.h"
#include "game/stage/pause.h"

namespace vm {

// The pause overlay over a frozen stage. It lets the stage run three more
// frames while the view draws into its render target, then freezes
// everything but itself and the core set, and shows the frozen frame,
// darkened, behind Continue and Exit. Exit asks again. When it has closed it
// wakes the stage, starts the way to the lobby after a confirmed Exit, and
// leaves the resume object behind.
class o_ui_pause final : public PauseOverlay {
  public:
    // 0 closed to 1 open.
    eng::Real animate = 0;
    // The frozen frame, as large as the view; -1 none.
    int surf = -1;
    // The tint the frozen frame is drawn with.
    eng::Colour screen_blend = eng::kWhite;
    // 0 resume, 2 leave for the lobby.
    int exit_check = 0;
    eng::InstId popup_exit = eng::kNoone;
    eng::InstId button_close = eng::kNoone;
    eng::InstId button_exit = eng::kNoone;

    // 14 init, 5 freeze, 0 a click, 10 an answer, 6 close-down, 15 draw;
    // alarm 0 ends the capture.
    static void events(eng::EventTable<o_ui_pause>& e) {
        e.user(14, &o_ui_pause::init);
        e.user(5, &o_ui_pause::freeze);
        e.user(0, &o_ui_pause::click);
        e.user(10, &o_ui_pause::answer);
        e.user(6, &o_ui_pause::close_down);
        e.user(15, &o_ui_pause::draw);
        e.alarm(0, &o_ui_pause::capture_done);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_begin_step() override;
    void on_step() override;

  private:
    void init();
    void freeze();
    void click();
    void answer();
    void close_down();
    void draw();
    void capture_done();
    void stop_capture() const;
};

// Takes the pause overlay down with its widget tree, when there is one: the
// end of a fade to black runs it.
void pause_overlay_remove();

}  // namespace vm
