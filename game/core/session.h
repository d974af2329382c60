#pragma once

#include <map>
#include <string>

#include "engine/world/instance.h"

namespace vm {

// The login record: made by the title screen at the player's touch, lives
// across rooms until the log-out. At most one exists: a new one ends the
// others. Its developer line is drawn in debug builds only.
class x_session final : public eng::Instance {
  public:
    x_session();

    int user_logged = 0;
    std::string user_id;
    std::string user_name;
    int social_blocked = 0;
    int social_active = 0;
    int friend_count = 0;
    std::string friend_string;
    std::string friend_string_game;
    // Owned by the instance and gone with it.
    std::map<std::string, std::string> friend_map;
    int session_busy = 0;

    // "x_session on : " and the user name.
    std::string debug_line() const;

    // Alarm 0 ends the record.
    static void events(eng::EventTable<x_session>& e) { e.alarm(0, &x_session::expire); }

  protected:
    void on_create() override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void expire() { instance_destroy(); }
};

}  // namespace vm
