#pragma once

#include "game/core/skill_record.h"
#include "game/data/skill_table.h"

namespace vm {

// Builds global2's skill table from the text table.
void re_db_skill_init();

// Book and slots at start-up.
void re_pc_skill_init();
void re_pc_equip_skill_init();

// what 0: 1 when learned; 1: its level; 2: its second value. 0 when the skill
// is not in the book, and for any other what.
int re_pc_learn_skill_check(int skill_id, int what);
// Adds (add == 1) or sets the field (1 level, 2 second value) of the skill's
// row. Answers the value given; 0 when the skill is not in the book or the
// field is neither 1 nor 2.
int re_pc_learn_skill_fix(int skill_id, int field, int add, int value);
// Writes the first free row. Answers 0 when written and 1 when every row is
// taken (nothing written): callers rely on this inverted answer.
int re_pc_skill_add(int skill_id, int level, int second);
// Grants the current character's starting skills and slots.
void re_pc_skill_default_call();
// The level itself when a skill that the skill window offers the current
// character, and that it has not learned, becomes learnable at that level;
// else 0.
int re_pc_get_learn_lv(int level);

// Copies between the live slots and the current character's row.
void x_skill_to_table();
void x_table_to_skill();

// The shop skill rows back to (i, -1, -1, -1).
void re_shop_skill_init();
// Learns a skill or raises it by one level; takes no gold. 1 when the book
// changed, else 0.
int re_shop_skill_buy(int skill_id);

// Gold for the next purchase of a skill with its learned flag and level: the
// learn price, or for a learned passive or active the upgrade price
// floor(price x (1 + level x ratio)); -1 for a learned action (nothing left).
int skill_next_price(int skill_id, bool learned, int level);

// Slot rules of the skill window, on the current character's slots. Each
// change is copied into its row of skill_table at once.
// Gold to open the next locked slot: 2500 x 2^n, n the slots among 3-5
// already open.
int skill_slot_unlock_price();
// Opens a locked slot (-2 -> -1). 1 when done, 0 when the slot was not locked.
int skill_slot_unlock(int slot);
// Puts a learned active of the current character into an open slot; it leaves
// any other slot it held. 0, and nothing changes, for a locked slot, a slot
// out of range, a skill that is not a learned active of the current character,
// or while the slots are held fixed.
int skill_slot_equip(int slot, int skill_id);
// Empties the slot that holds the skill. 1 when it stood in one, else 0.
int skill_slot_unequip(int skill_id);

}  // namespace vm
