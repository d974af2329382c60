#pragma once

#include <cstdint>

namespace vm {

// The player's characters 0..2.
inline constexpr int kCharacterCount = 3;
constexpr bool is_character(std::int64_t c) {
    return c >= 0 && c < kCharacterCount;
}

// Named slots of the value store.
inline constexpr int sv_gold = 0;
inline constexpr int sv_gem = 1;
inline constexpr int sv_sword = 4;
inline constexpr int sv_char = 5;
inline constexpr int sv_inven_size = 6;
// Consumable counts 100-139: slot sv_item + n holds consumable record n.
inline constexpr int sv_item = 100;
// Potions of character c: slot sv_potion + 10c + k (k 0 health, 1 mana,
// 2 destruction, 3 protection, 4 summon scroll).
inline constexpr int sv_potion = 110;

// The character block: 14 slots of character c from sv_char_block(c); the
// current character's block starts at global2.sv_char_offset.
inline constexpr int sv_char_block_first = 10;
inline constexpr int sv_char_block_size = 14;
constexpr int sv_char_block(int character) {
    return sv_char_block_first + sv_char_block_size * character;
}
// Offsets inside a character block (+2 and +9 carry nothing).
inline constexpr int cb_owned = 0;
inline constexpr int cb_level = 1;
inline constexpr int cb_exp = 3;
inline constexpr int cb_free_points = 4;
inline constexpr int cb_str = 5;
inline constexpr int cb_vit = 6;
inline constexpr int cb_dex = 7;
inline constexpr int cb_int = 8;
// The three special stat levels bought in the stat window: +10, +11, +12.
inline constexpr int cb_special = 10;
inline constexpr int cb_reward_points = 13;

inline constexpr int kGoldCap = 999999;
inline constexpr int kLevelCap = 80;

// A slot outside the store reads 0 and ignores writes, with a debug line, so
// a bad slot number never corrupts a neighbouring value.
int sv_get(int slot);
void sv_set(int slot, int value);
// No bound is applied (callers check balances); a sum beyond the integer
// range stops at the range's end instead of wrapping around.
void sv_add(int slot, int delta);

// Slot 5 = character; sv_char_offset = the block of max(character, 0); for a
// character of 0 or more its equipped items are copied into the live slots.
void x_set_character(int character);

}  // namespace vm
