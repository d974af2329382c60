#pragma once

namespace vm {

struct Hit;

// What equipment options, learned skills, running buffs and pets add to a
// hit, each at its own place in the hit's order. They may change the
// damage, the box's element and the actors' HP, buffs and timers.
void hit_status_procs(Hit& hit);
void hit_element_strike(Hit& hit);
void hit_thorns(Hit& hit);
void hit_epic_effects(Hit& hit);
void hit_skill_effects(Hit& hit);
void hit_weapon_enchant(Hit& hit);
void hit_pet_actions(Hit& hit);

}  // namespace vm
