#pragma once

#include "engine/world/instance.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The game-over banner the stage controller shows after the player's death.
// Its drawing, its sound and the end of the run's counting come with the
// game-over screen.
class sys_gameover_obj final : public eng::Instance {};

// The revive offer: a widget that sells a second life for gold. Its price,
// question and revive come with the game-over screen.
class sys_revive_obj final : public ZuiWidget {};

}  // namespace vm
