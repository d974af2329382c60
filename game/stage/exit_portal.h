#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The exit portal of a map that leads on to another (maps 0 and 1 of every
// story stage). It stays hidden while the map is played; the map clear shows
// it with the room it leads to. An actor of the player's side standing on it
// goes through in its own logic tick (game/actors/actor_portal.cpp): the
// player leaves for goto_map once (move_check 1), allies vanish until then.
class entity_warp_point final : public eng::Instance {
  public:
    entity_warp_point();

    eng::Real goto_map = 0;
    eng::Real move_check = 0;
    // The animation phase of the ring and the signs over it.
    eng::Real phase = 0;

  protected:
    // The ring, the sparks, the guide arrow and the pointer while it is off
    // screen; the phase runs on by 0.2 each drawn frame.
    void on_draw(eng::Gfx& g) override;
};

// Shows the portal leading to `room`: the camera looks at it, the screen
// shakes, sparks burst along its foot.
void re_exit_portal_show(entity_warp_point& portal, int room);

}  // namespace vm
