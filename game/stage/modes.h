#pragma once

#include "game/stage/stage_room_parent.h"

namespace vm {

// The challenge modes' controllers. A mode run is recognised by an instance
// of sys_mode_maneger (or a child); their waves, spawns, scores and loss come
// with the modes themselves.
class sys_mode_maneger : public sys_game_parent_obj {};
class sys_mode_survival final : public sys_mode_maneger {};
class sys_mode_defence final : public sys_mode_maneger {};

}  // namespace vm
