#pragma once

#include "engine/core/types.h"

namespace eng {

class Instance;

// The draw interface every draw handler receives. (Being filled in: state,
// sprites, text, shapes, primitives, transforms, targets and shaders.)
class Gfx final {
public:
    // The instance's sprite at its frame, scale, angle, blend and alpha.
    void draw_self(const Instance& inst);
    int calls() const { return calls_; }

private:
    int calls_ = 0;
};

}  // namespace eng
