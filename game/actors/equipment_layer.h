#pragma once

#include "engine/world/instance.h"

namespace vm {

// The parent of the weapon layers drawn over a character-scheme actor: a
// separate instance per layer that copies the body's pose when the body is
// drawn. The actor names its two in e_layer_id (0 back, 1 front). User
// event 1 is their game tick.
class layer_parent_obj : public eng::Instance {
  public:
    // Refine level of the equipped weapon, for its glow.
    int grade_effect = 0;
};

// The back layer (drawn behind the body) and the front layer.
class e_layer_b_obj final : public layer_parent_obj {};
class e_layer_f_obj final : public layer_parent_obj {};

}  // namespace vm
