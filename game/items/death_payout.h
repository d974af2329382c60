#pragma once

namespace vm {

class sys_entity;

// The death payout of a monster (types 1000-1017, 1020-1027, 1030-1037), run
// on the dying actor with its type id: fury to its killer (log_attacker),
// the run's kill count while the player's actor stands on another team, and
// the experience of its drop table to the killer's summoner of the same team
// first, then to the killer. Every other type pays nothing. The pick-ups
// (gold, equipment, consumables, orbs, buffs) and the modes' recount come
// with the drops.
void re_entity_drop(sys_entity& self, int type);

}  // namespace vm
