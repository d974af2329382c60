#pragma once

namespace vm {

class sys_entity;

// The death effects of an actor of the given type id, at its place: the
// player's corpse marker and camera, an allied character's white ghost, or a
// visible monster's dust, ghosts, particles and screen shake; nothing for the
// treasure box. Only the death block of the logic tick runs it.
void re_entity_dead_call(sys_entity& actor, int type);

}  // namespace vm
