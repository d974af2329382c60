#pragma once

#include "engine/core/types.h"

namespace vm {

class sys_entity;

// What character 2's casts share.

// Ten light rays at the actor flashing through the three colours.
void cast_rays(const sys_entity& e, eng::Colour start, eng::Colour mid, eng::Colour end);
// The white afterimage that follows the actor, a step in front of it.
void white_afterimage(const sys_entity& e);

}  // namespace vm
