#pragma once

#include "game/stage/stage_room_parent.h"

namespace vm {

// The story map controller, placed in every story map and both tutorial
// rooms: sets the map's stage numbers in the global record (level, mode 0,
// act and stage from the room's name) and makes the wave manager. Parts that
// behave differently in a story map test for it.
class sys_stage_maneger final : public sys_game_parent_obj {
  protected:
    void on_create() override;
};

}  // namespace vm
