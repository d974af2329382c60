#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vm {

// Shop categories.
inline constexpr int kShopWeapons = 0;
inline constexpr int kShopArmour = 1;
inline constexpr int kShopPotions = 2;
inline constexpr int kShopScrolls = 3;

// The fixed part fills rows 0..46.
inline constexpr int kShopFixedRows = 47;

// Appends a shop row; answers 0 and adds nothing when the item table does not
// hold the id, else 1. An equipment row takes its grade, text and price from
// its option string (the given cost is not used).
int x_shop_add(int item_id, std::string_view stats, int level, int category, int costtype,
               int costvalue);
// Deletes a row; later rows move down by one. A row outside the stock changes
// nothing.
void x_shop_remove(int row);
// An equipment row goes into the inventory as a new item and leaves the
// stock; any other row stays. Plays the sale sound and answers 1; answers 0
// and changes nothing for a row outside the stock or an equipment row the
// inventory refuses (it holds its most rows).
int x_shop_buy(int row);

// User event 0 of the record: reseeds and rebuilds the fixed part alone.
void shop_fixed_stock();
// User event 1: sets the new-stock flag to 2, reseeds and appends five to
// eight pieces of equipment around the current character's level.
void shop_random_stock();
// The room start of the shop room: the potions and the rune at today's prices.
void shop_reprice();

// Today's prices of one enchant rune and of one potion at a character level;
// the shop's rows and the potion and rune popups sell at these.
int rune_price();
int health_potion_price(int level);
int mana_potion_price(int level);

// The ids the random stock draws from at a character level.
struct ShopBand final {
    std::span<const int> weapons;
    std::span<const int> armour;
};
ShopBand shop_band(int character_level);

// The level range a random row of a grade draws from at a character level,
// before the clamp to 1..72.
struct LevelRange final {
    int low = 0;
    int high = 0;
};
LevelRange shop_level_range(int character_level, int grade);

}  // namespace vm
