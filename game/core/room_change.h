#pragma once

#include <cstdint>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

class sys_screen_fade_in;

// Starts a change of room behind a fade to black. While a fade runs, a
// request without force is ignored (no fade back); with force 1 the running
// fade ends at once as if finished, so the first request of a frame decides
// the room, and a new fade is made and returned. A caller may set the
// depth of the fade it gets. A room the game does not have is refused with a
// log line and the change heads for the lobby instead; the loading room does
// the same when the room it reaches cannot be entered (its level did not load).
sys_screen_fade_in* re_room_change(int room, int force);
// Fits the game to the display: the view, its port and the GUI layer become
// 480 lines high and as wide as the display's aspect ratio asks.
void re_window_resize();

// The fade to black over the room being left; its end enters the loading room.
class sys_screen_fade_in final : public eng::Instance {
  public:
    sys_screen_fade_in();

    int room_move = 0;
    eng::Real fade_speed = 0.1;

  protected:
    void on_step() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_draw_gui(eng::Gfx& g) override;
};

// The fade from black over the room entered.
class sys_screen_fade_out final : public eng::Instance {
  public:
    sys_screen_fade_out();

    eng::Real fade_speed = 0.1;

  protected:
    void on_step() override;
    void on_draw_gui(eng::Gfx& g) override;
};

// The loading screen, the one instance of the loading room: warms the
// textures the next room needs behind a black cover, shows a tip (and on a
// stage load the character's pose and a waiting text), then enters
// global2.next_room.
class sys_preload final : public eng::Instance {
  public:
    int preload_tex_pc = -1;
    int preload_tex_eff = 0;
    int preload_tex_ingame_inter = 0;
    int preload_tex_act1 = 0;
    int preload_tex_act2 = 0;
    int preload_tex_act3 = 0;
    int preload_tex_act4 = 0;
    int load_done = 0;
    eng::Real center_x = 0;
    eng::Real center_y = 0;
    std::string tip_string;
    // The wait in HUD-tick units; -1 before it is set.
    eng::Real time = -1;
    // Drawing starts once alarm 0 has fired.
    bool shown = false;

    static void events(eng::EventTable<sys_preload>& e) {
        e.alarm(0, &sys_preload::show);
        e.alarm(1, &sys_preload::start_wait);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void show();
    void start_wait();
    void draw_warm_up(eng::Gfx& g) const;
    void draw_pose(eng::Gfx& g) const;
    void draw_wait_text(eng::Gfx& g, eng::Real text_y) const;
};

// Runs user event `event_id` of every instance of `target_id` (an object type
// or an instance) once `time` HUD-tick units have run down.
class event_countdown final : public eng::Instance {
  public:
    eng::Real time = 0;
    std::int64_t target_id = eng::kNoone;
    int event_id = 0;

  protected:
    void on_step() override;
};

// The texture-flush bounce: leaves the current room for the empty flush room
// for one frame and comes back to it exactly as it was. While one exists,
// room-end teardown is skipped everywhere.
class event_textureclean final : public eng::Instance {
  public:
    event_textureclean();

    int flush_start = 0;
    int return_room = -1;

    // 0 start (once), 1 make the current room persistent, 2 make it not;
    // alarm 0 goes back, alarm 1 ends the bounce.
    static void events(eng::EventTable<event_textureclean>& e) {
        e.user(0, &event_textureclean::start);
        e.user(1, &event_textureclean::keep_room);
        e.user(2, &event_textureclean::release_room);
        e.alarm(0, &event_textureclean::go_back);
        e.alarm(1, &event_textureclean::finish);
    }

  private:
    void start();
    void keep_room();
    void release_room();
    void go_back();
    void finish();
};

// Whether a texture-flush bounce is under way (room-end teardown skips).
bool texture_clean_running();

}  // namespace vm
