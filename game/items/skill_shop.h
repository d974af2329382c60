#pragma once

#include "engine/world/instance.h"
#include "game/widgets/list_sort.h"

namespace vm {

// Fills the caller's list with the skills one character is offered in one
// category (0 passive, 1 action, 2 active), in the order the skill window
// shows them: appended in the offer table's order, then sorted by learn
// level (passives, actives) or by price (actions) with the toolkit's
// quicksort. The character is ignored for passives; any other category, or
// another character for actions and actives, leaves the list empty.
void re_shop_skill_on(LobbyList& self, int character, int category);

// Places a skill in the first free row of the shop skill table: 0 when
// placed, 1 when every row was taken (nothing changes).
int re_shop_skill_add(int skill_id);

// The purchase the skill window (the creator of its popups) completes once
// the player has confirmed the price: refused (0; the gold shortfall notice
// opens and nothing changes) when the confirmed price is above the gold held;
// else the book changes, the price is taken, the current slots are copied
// into the character's row and the save file is written (1).
int re_shop_skill_purchase(eng::Instance& window, int skill_id, int price);

}  // namespace vm
