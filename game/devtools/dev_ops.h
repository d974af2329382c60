#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vm {

// The developer operations the hot-key tool and the developer window share.

// The prompts of the value dialog: the mode question, then one per mode
// (level, gold, gems, enchant runes).
struct ValuePrompts final {
    std::string_view mode;
    std::array<std::string_view, 4> value;
};
inline constexpr ValuePrompts kToolValuePrompts = {
    "0-Char Level, 1-Char Money, 2-Char Cash, 3-Char RuneStone",
    {"Char Level", "Char Money", "Char Cash", "Char Runestone"}};
inline constexpr ValuePrompts kWindowValuePrompts = {
    "0-Lv 1-Gold 2-Gem 3-Refinestone", {"Char Lv", "Char Gold", "Char Gem", "Char Refinestone"}};

// The OS's integer entry (headless: the queued answers), its answer clamped
// to low..high.
int dev_ask(std::string_view prompt, std::string_view default_text, std::int64_t low,
            std::int64_t high);

// The developers' gold and gem ceiling. It is above the game's gold cap: the
// value holds until the save is read again, whose reader cuts gold to the cap.
inline constexpr int kDevValueMax = 10000000;

// Asks the mode, then the value, with the OS's integer entry; every answer is
// clamped (a mode outside 0-3 becomes the nearer end). A level change says
// the experience the new level needs.
void dev_value_dialog(const ValuePrompts& prompts);
// Resets the current character's 72 story keys and its story mark to act 1
// stage 1 open (direction 0), or opens and clears them all on every
// difficulty (1); then inverts direction. Other keys are left alone.
void dev_stage_unlock_toggle(int& direction);
// The story mark of the current character: 0, 1, 3, 7, then 0 again.
void dev_difficulty_cycle();
// Every row of the learned-skill book free; the equipped slots stay.
void dev_skill_book_reset();
// The shop's fixed part and sixteen equipment rows at the current character's
// level: four per grade up to unique from the level's band, four epic ones.
void dev_shop_refill();
// HP 0 for every actor but the player actor; with other_team_only only those
// of another team than the player's (nothing without a player actor).
void dev_kill_actors(bool other_team_only);
// Strength, patrol target and skills of every allied player character (team
// 0, not the player, a character type), those made earlier included.
void dev_ally_configure();
// Every message popup, open or queued, answers with button index 0 or 1.
void dev_popups_answer(int index);

}  // namespace vm
