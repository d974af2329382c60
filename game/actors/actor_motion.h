#pragma once

#include "engine/core/types.h"

namespace eng {
class Instance;
}

namespace vm {

class sys_entity;

// Starts motion m: the running move's attack box goes, the motion's sprite
// shows (-1 the blank sprite and nothing else of the row; -2 keeps the
// sprite), and a sprite-only motion animates at its rate x factor while a
// timeline motion runs and loops its timeline from 0 at rate x factor. With
// reset 1 the running timeline stops first; without it a sprite-only motion
// leaves it running from position 0. With remember 1 e_stand is kept in
// e_stand_previous.
void re_e_motion(sys_entity& self, int m, eng::Real factor, int reset, int remember);

// Each weapon layer the actor has shows the motion's layer sprite, or the
// blank sprite where the motion has none.
void re_e_equip_motion(sys_entity& self, int m);

// Stops the running timeline of any instance. An actor also loses its move's
// cancel windows, and an AI actor whose ground attack ends here starts its
// after-attack pause unless one runs.
void re_timeline_reset(eng::Instance& self);

// Casts a skill: refused (0) for a skill of another type or when the SP do
// not cover its cost after the equipment's cuts, which drops the buffered
// presses; else (1) the cost is paid, the player may get part of it back,
// and the skill's motion starts from its beginning with e_stand 5. Reads the
// caster's own bonus table and learned list. HP and fury costs are not
// charged.
int re_entity_skill_cast(sys_entity& caster, int skill);

// The SP a cast of the skill costs the caster after its equipment's cuts.
eng::Real entity_skill_sp_cost(const sys_entity& caster, int skill);

}  // namespace vm
