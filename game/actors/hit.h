#pragma once

#include "engine/core/types.h"

namespace vm {

class sys_deter;
class sys_entity;

// One hit of a box on an actor, as its steps and the on-hit extras
// (hit_extras.h) share it. The super armor state is decided once, at the
// start of the hit.
struct Hit {
    sys_deter& box;
    sys_entity& attacker;
    sys_entity& target;
    // 3 x the box's damage base.
    eng::Real base = 0;
    // Not floored until the HP loss and the number.
    eng::Real damage = 0;
    // The target's on-screen flag when the hit starts.
    bool visible = false;
    // Shown as critical (the spark and the number); a critical hit that
    // nobody can see still deals its extra damage.
    bool critical = false;
    bool super_armor = false;
    bool half_armor = false;
    bool full_armor = false;
    // The element's effect id and sound call, -1 none.
    int element_effect = -1;
    int element_sound = -1;
};

// Resolves the box's hit on the target, owned by the attacker: damage,
// element and status, spark, super armor, the extras, hit-stop on both
// sides, hurt, launch and push, HP, and the feedback (sound, shake, flash,
// combo, vibration, number, HP bar), the fury moved to the attacker and the
// target's AI waking. Records the target in the box.
void resolve_hit(sys_deter& box, sys_entity& attacker, sys_entity& target);

// The HP bar an actor has, brought up to date: none for a type without a
// gauge; the small bar under it (only while it is seen), or the boss bar or
// the top bar fixed on the screen, by its is_hudtype.
void entity_hp_bar(sys_entity& target, bool visible);

}  // namespace vm
