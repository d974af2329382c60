#pragma once

#include "engine/core/types.h"
#include "engine/world/object_type.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The root widget of a lobby room (and of the character select). Every
// lobby room holds exactly one, made by the room's creation code under the
// widget root at (0, 0), as large as the view.
//
// What every root shares: the creation defaults, the back key (the top window
// popup's close button, else the exit question), the exit answer and the
// tear-down of its widget tree at room end. The rooms with a tab bar also run
// the frame build (user event 14 of this type) and the slide (lobby_slide).
class parent_lobby : public ZuiWidget {
  public:
    // The slide: 0 windows out of view, 1 in place.
    eng::Real animate = 0;
    // 1 while opening or open; 0 once a tab change was asked for.
    int opening = 1;
    eng::InstId popup_exit = eng::kNoone;
    eng::InstId exp_info = eng::kNoone;
    // The room's main window and its resting y.
    eng::InstId window = eng::kNoone;
    eng::Real window_y_orig = 0;

    // 14 the frame build, 10 the exit question answered.
    static void events(eng::EventTable<parent_lobby>& e) {
        e.user(14, &parent_lobby::frame_build);
        e.user(10, &parent_lobby::exit_answered);
    }

  protected:
    void on_create() override;
    // The back key, once every step handler of the frame has run.
    void on_end_step() override;
    void on_room_end() override;
    // The world layer: the lobby's backdrop behind every window.
    void on_draw(eng::Gfx& g) override;
    void exit_answered();

    // The gold panel, the level bar, the tab bar and the top shadow.
    void frame_build();
    // One frame of the slide in or out; the windows follow the offset
    // (slide_windows). Leaves for map_status once it has slid out.
    void lobby_slide();
    // Places the room's windows for the slide offset f (1 out, 0 in place):
    // the main window comes down from above.
    virtual void slide_windows(eng::Real f);
};

// The slide's offset for a position a: 1 at 0, 0 at 1, with a small overshoot.
eng::Real lobby_slide_offset(eng::Real a);

// The root of the Map tab (room 9): the adventure map on the left, the tip
// ticker and the stage info window on the right.
class m_lobby final : public parent_lobby {
  public:
    eng::Real window_x_orig = 0;
    // The tip ticker and its resting x (the stage info window shares it).
    eng::InstId window2 = eng::kNoone;
    eng::Real window_x_orig2 = 0;

    // 14 the Map tab build, 5 the lobby refresh, 4 the map window made anew.
    static void events(eng::EventTable<m_lobby>& e) {
        e.user(14, &m_lobby::map_tab_build);
        e.user(5, &m_lobby::lobby_refresh);
        e.user(4, &m_lobby::map_anew);
    }

  protected:
    void on_step() override;
    void slide_windows(eng::Real f) override;

  private:
    void map_tab_build();
    void lobby_refresh();
    void map_anew();
};

// The Map tab's refresh: starts the lobby tutorials that are due (at most
// one runner at a time), reacts to a level-up or a finished act, and redraws
// the level bar.
void m_lobby_refresh();

// A lobby room's creation code: its root under the widget root at (0, 0),
// depth 0, as large as the view, anchored at its top-left corner.
ZuiWidget* lobby_room_root(eng::TypeId root_type);

// The close button every window and window popup carries: the one close
// image, reporting its clicks to the owner. The back key finds it by that
// image and by its parent.
ZuiWidget* lobby_close_button(ZuiWidget& owner, eng::Real x, eng::Real y, eng::Real size);
// The close image (a sprite number, -1 when the art lacks it).
int lobby_close_sprite();

// A window popup of the type under parent, centred on it (offset_y below
// the centre), with its dim overlay made first at the same depth and handed
// to the popup as its `black`.
ZuiWidget* lobby_open_popup(ZuiWidget& parent, eng::TypeId type, eng::Real depth,
                            eng::Real offset_y);

// The tab bar's reaction to a press of tab button `tab` (0-4), as when a
// window's close button (tab 0) or the full-inventory answer (tab 3) leads
// to another tab. Nothing without a tab bar.
void lobby_press_tab(int tab);

}  // namespace vm
