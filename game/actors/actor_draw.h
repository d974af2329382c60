#pragma once

#include <array>
#include <optional>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

class sys_entity;

// The colour-blend uniform of the body's tint (eng::colour_blend's
// convention), the first that applies: the hit flash, white at the hit and
// red once log_element_value reaches 1; the light flash, white; then the
// statuses burn, frozen, electrocution, poison, curse and stun and the
// element of a champion of the element variant, each at the strength
// `flicker` (0 or 0.5, drawn anew every frame). None when nothing applies.
std::optional<std::array<float, 4>> entity_body_tint(const sys_entity& e, eng::Real flicker);

// Draws nothing: the platform's hook that visits every actor in the draw.
class sys_entity_draw final : public eng::Instance {
  protected:
    void on_draw(eng::Gfx& g) override;
};

}  // namespace vm
