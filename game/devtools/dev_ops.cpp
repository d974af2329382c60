/*
 * Changes live game state for the developers: value-store entries, story keys, shop rows, actor HP
 * and popup answers. The operations do not depend on one another and keep no state of their own
 * here. Typed numbers come in through dev_ask, which bounds them before they are stored or used as
 * an index. The shop refill works from the tables below: the character level picks a band, and the
 * band limits the random ids.
 */
#include "game/devtools/dev_ops.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "game/items/options.h"
#include "game/items/progression.h"
#include "game/items/shop_stock.h"
#include "game/widgets/popup.h"

namespace vm {

namespace {

constexpr int kStoryActs = 4;
constexpr int kStoryStages = 6;
// A story key open and cleared on every difficulty.
constexpr int kStageAllClear = 15;
// Story finished on difficulties 0, 1 and 2 (the bits of key (c, 0, 0)).
constexpr int kStoryFinishedAll = 1 | 2 | 4;
// Caps the item level of the refilled rows only; the character level itself is passed on uncapped.
constexpr int kItemLevelMax = 72;
constexpr int kRuneMax = 999;
// Consumable record 0 of the value store.
constexpr int kEnchantRunes = sv_item;

int current_character() {
    return sv_get(sv_char);
}

// The bands of the refill: from a character level on, the weapon and armour
// ids a common to unique row picks from. They never hold the epic tiers 2, 5,
// 8 and 11, which the epic rows use.
struct RefillBand final {
    // Rows must stay sorted by this level, because refill_band keeps the last row that matches.
    int from_level;
    std::array<int, 4> weapons;
    // Number of leading entries in use; the zeros after them in the first band are padding and
    // must not be picked.
    std::size_t weapon_count;
    std::array<int, 2> armour;
};
constexpr std::array<RefillBand, 8> kRefillBands = {{
    {0, {10000, 10100, 0, 0}, 2, {20000, 20001}},
    {5, {10000, 10001, 10100, 10101}, 4, {20000, 20001}},
    {10, {10001, 10003, 10101, 10103}, 4, {20001, 20003}},
    {15, {10003, 10004, 10103, 10104}, 4, {20003, 20004}},
    {20, {10004, 10006, 10104, 10106}, 4, {20004, 20006}},
    {25, {10006, 10007, 10106, 10107}, 4, {20006, 20007}},
    {30, {10007, 10009, 10107, 10109}, 4, {20007, 20009}},
    {35, {10009, 10010, 10109, 10110}, 4, {20009, 20010}},
}};
// The epic lists run parallel to rows 4 to 7 of the refill: row 6 takes entry 2, here 10008.
constexpr std::array<int, 4> kEpicWeapons0 = {10002, 10005, 10008, 10011};
constexpr std::array<int, 4> kEpicWeapons1 = {10102, 10105, 10108, 10111};
constexpr std::array<int, 4> kEpicArmour = {20002, 20005, 20008, 20011};
constexpr int kGradeEpic = 4;
constexpr int kCharacterWeaponStep = 100;

// Scans the whole table and keeps the last band reached: level 12 passes 0, 5 and 10 and gets the
// band from 10. A level below every entry keeps the first band, so there is always a result.
const RefillBand& refill_band(int level) {
    const RefillBand* band = &kRefillBands[0];
    for (const RefillBand& b : kRefillBands)
        if (level >= b.from_level) band = &b;
    return *band;
}

// irandom includes its upper bound, so count - 1 reaches the last entry. The count must be at
// least 1, since the unsigned subtraction wraps at 0.
template <class Ids>
int pick(const Ids& ids, std::size_t count) {
    return ids[static_cast<std::size_t>(
        eng::game_rng().irandom(static_cast<eng::Real>(count - 1)))];
}

}  // namespace

// Clamps in 64 bits before narrowing, so a huge entry becomes high instead of wrapping. low must
// not exceed high, as std::clamp requires.
int dev_ask(std::string_view prompt, std::string_view default_text, std::int64_t low,
            std::int64_t high) {
    return static_cast<int>(std::clamp(eng::rt().os.get_integer(prompt, default_text), low, high));
}

void dev_value_dialog(const ValuePrompts& prompts) {
    global2& g = g2();
    const int mode = dev_ask(prompts.mode, "0", 0, 3);
    // The clamp to 0-3 above keeps this index inside the four prompts.
    const std::string_view prompt = prompts.value[static_cast<std::size_t>(mode)];
    switch (mode) {
        case 0: {
            // The level sits in the current character's block, hence the offset; gold, gems and
            // runes are addressed without it.
            const int slot = g.sv_char_offset + cb_level;
            const int level = dev_ask(prompt, std::to_string(sv_get(slot)), 1, kLevelCap);
            sv_set(slot, level);
            eng::rt().os.show_message(
                eng::str::cat({"next exp : ", std::to_string(re_get_next_exp(level))}));
            break;
        }
        case 1:
            sv_set(sv_gold, dev_ask(prompt, std::to_string(sv_get(sv_gold)), 0, kDevValueMax));
            break;
        case 2:
            sv_set(sv_gem, dev_ask(prompt, std::to_string(sv_get(sv_gem)), 0, kDevValueMax));
            break;
        default:
            sv_set(kEnchantRunes,
                   dev_ask(prompt, std::to_string(sv_get(kEnchantRunes)), 0, kRuneMax));
            break;
    }
}

// Keys carry the difficulty as tens on the act: act 2 on difficulty 1 is key 12. Any direction but
// 1 counts as a reset and comes out as 1.
void dev_stage_unlock_toggle(int& direction) {
    const int c = current_character();
    const int value = direction == 1 ? kStageAllClear : 0;
    for (int act = 1; act <= kStoryActs; ++act)
        for (int stage = 1; stage <= kStoryStages; ++stage)
            for (int difficulty = 0; difficulty < 3; ++difficulty)
                x_set_stage(c, act + 10 * difficulty, stage, value);
    if (direction == 1) {
        x_flag_stage(c, 0, 0, kStoryFinishedAll);
    } else {
        x_set_stage(c, 0, 0, 0);
        // Has to follow the loop, which zeroes this key too; run earlier, the unlock would be
        // wiped.
        x_flag_stage(c, 1, 1, kStageUnlocked);
    }
    direction = direction == 1 ? 0 : 1;
}

void dev_difficulty_cycle() {
    const int c = current_character();
    // Every test reads the value before any change; the last one wins.
    const int v = x_get_stage(c, 0, 0);
    // From 1 the second test adds 2 and gives 3; from 3 the third adds 4 and gives 7. At 7 the
    // middle tests set bits that are already there and the last one clears the mark, so the
    // clearing must stay at the end.
    if (v == 0) x_flag_stage(c, 0, 0, 1);
    if ((v & 1) != 0) x_flag_stage(c, 0, 0, 2);
    if ((v & 2) != 0) x_flag_stage(c, 0, 0, 4);
    if ((v & 4) != 0) x_set_stage(c, 0, 0, 0);
}

void dev_skill_book_reset() {
    re_pc_skill_init();
}

void dev_shop_refill() {
    eng::game_rng().reseed();
    g2().shop_notice = 1;
    database().event_user(0);
    const int level = sv_get(g2().sv_char_offset + cb_level);
    const int c = current_character();
    const int item_level = std::clamp(level, 1, kItemLevelMax);
    const RefillBand& band = refill_band(level);
    // Rows 0 to 3 use their index as the grade; rows 4 to 7 are epic and take their id from the
    // fixed lists.
    for (std::size_t i = 0; i < 8; ++i) {
        int id = pick(band.weapons, band.weapon_count);
        // Moves a pick from the 101xx ids to the same tier of the 100xx ids: 10103 becomes 10003.
        if (c == 0 && id >= 10100) id -= kCharacterWeaponStep;
        int grade = static_cast<int>(i);
        if (i >= 4) {
            grade = kGradeEpic;
            if (c == 0) id = kEpicWeapons0[i - 4];
            if (c == 1) id = kEpicWeapons1[i - 4];
        }
        x_shop_add(id, re_item_option_generate(id, grade, c, level, item_level), item_level,
                   kShopWeapons, 0, 0);
    }
    for (std::size_t i = 0; i < 8; ++i) {
        int id = pick(band.armour, band.armour.size());
        int grade = static_cast<int>(i);
        if (i >= 4) {
            grade = kGradeEpic;
            id = kEpicArmour[i - 4];
        }
        x_shop_add(id, re_item_option_generate(id, grade, c, level, item_level), item_level,
                   kShopArmour, 0, 0);
    }
}

// Only the HP entry is written; no instance is destroyed inside the loop. Without a player actor
// the unrestricted call still reaches the actors, and the fallback team 0 is then never compared.
void dev_kill_actors(bool other_team_only) {
    eng::World& w = eng::rt().world;
    const global2& g = g2();
    const auto* player = w.get<sys_entity>(g.player_id);
    if (other_team_only && player == nullptr) return;
    const int team = player != nullptr ? player->t_id : 0;
    w.for_each<sys_entity>([&](sys_entity& a) {
        if (a.id() == g.player_id) return;
        if (other_team_only && a.t_id == team) return;
        a.e_status_1[1] = 0;
    });
}

// The chosen button is stored before user event 0 runs, so the event finds the answer in place.
// index must be a valid position in button_select, as it is not clamped here.
void dev_popups_answer(int index) {
    eng::rt().world.for_each<o_ui_popup_message>([&](o_ui_popup_message& p) {
        p.lastbutton = p.button_select[static_cast<std::size_t>(index)];
        p.event_user(0);
    });
}

}  // namespace vm
