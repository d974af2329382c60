#pragma once

#include "engine/world/instance.h"

namespace vm {

// The stage's solid geometry: boxes of the geometry mask placed in rooms and
// scaled over their area (game/assets/sprites_geometry.h). Never drawn.
class block_parent : public eng::Instance {
  public:
    block_parent();
};

// The plain block that levels place.
class block_0 final : public block_parent {};

// A jump-through platform: floor only for an actor that meets it from above.
// Not a solid of its own: an actor's ground test switches it on for the rest
// of that actor's movement and the tick switches it off again, so nothing
// else ever sees it solid. It is not stage geometry (block_parent), so what
// tests the geometry alone passes through it.
class block_jt_0 final : public eng::Instance {
  public:
    block_jt_0();
};

}  // namespace vm
