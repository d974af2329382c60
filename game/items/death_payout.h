#pragma once

#include <functional>
#include <string_view>

#include "engine/core/types.h"

namespace vm {

class sys_entity;

// The draws of one payout, in the order it makes them. The game's come from
// the engine's generator; a test may script them.
class PayoutRolls {
  public:
    virtual ~PayoutRolls() = default;
    // A whole number lo..hi, both included.
    virtual int whole(int lo, int hi) = 0;
    // A real in [0, n).
    virtual eng::Real real(eng::Real n) = 0;
};

// Where a payout throws a drop of a kind and value (re_item_create's).
using PayoutThrow = std::function<void(std::string_view kind, eng::Real value)>;

// The draws of the game: the engine's generator.
PayoutRolls& game_payout_rolls();

// A treasure's three chances, in this order: equipment, a potion (health,
// mana, destruction or protection at even odds), the enchant rune. A chance
// of -1 never drops; 100 always does.
void treasure_drops(PayoutRolls& rolls, eng::Real item_per, eng::Real consume_per,
                    eng::Real rune_per, const PayoutThrow& drop);

// The death payout, run on the dying actor with its type id. A monster
// (types 1000-1017, 1020-1027, 1030-1037), in this order: asks the mode
// controllers to recount; equipment; up to ten orb tries; a boss's potion and
// rune by the level gap; a buff pick-up; fury to its killer (log_attacker);
// the run's kill while the player's actor stands on another team; the
// experience of its drop table to the killer's summoner of the same team
// first, then to the killer, with its floating number; gold in piles. The
// treasure box (type 100): equipment, a consumable, a rune and gold piles,
// and nothing else. Every other type pays nothing. Every chance is a whole
// draw 0..100 that must not exceed it.
void entity_payout(sys_entity& self, int type, PayoutRolls& rolls, const PayoutThrow& drop);

// The game's payout: the engine's generator, the drops thrown from the
// dying actor (re_item_create).
void re_entity_drop(sys_entity& self, int type);

}  // namespace vm
