#pragma once

namespace vm {

// Defines the object types of a stage's flow (idempotent): the stage
// controller, the stage room parent and its children, the wave manager, the
// result screen, the game-over pieces and the resume object.
void stage_flow_define_types();

}  // namespace vm
