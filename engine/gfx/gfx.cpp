#include "engine/gfx/gfx.h"

#include "engine/world/instance.h"

namespace eng {

void Gfx::draw_self(const Instance& inst) {
    if (inst.sprite_index >= 0) ++calls_;
}

}  // namespace eng
