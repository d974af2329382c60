#include "tests/sweep/sweep_fixture.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/skill_record.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/options.h"
#include "game/items/progression.h"
#include "game/items/shop_stock.h"
#include "tests/sweep/sweep_levels.h"

namespace vm::sweep {

namespace {

// The stat points of a level (two per level) spent by share, in tenths, on
// STR, VIT, DEX and INT: each character on what its attacks draw on, and on
// VIT for the rest.
constexpr std::array<std::array<int, 4>, 3> kStatShare = {{
    {5, 3, 2, 0},  // sword
    {2, 3, 0, 5},  // sword and spells
    {2, 3, 5, 0},  // bow and blades
}};

// Skill slots a player of a level has opened (three are open from the
// start; the others cost 2500, 5000 and 10000 gold).
constexpr std::array<int, 3> kSlotOpensAtLevel = {13, 25, 37};

// Equipment of the level's shop band, of this grade (rare).
constexpr int kEquipmentGrade = 2;
constexpr int kItemLevelMax = 72;

// Potions of each kind, and gold for this many revives at the level.
constexpr int kPotions = 5;
constexpr int kRevivesPaid = 3;

void spend_stat_points(int character, int level) {
    const int block = sv_char_block(character);
    const int points = 2 * level;
    const auto& share = kStatShare[static_cast<std::size_t>(character)];
    int spent = 0;
    for (std::size_t s = 0; s < share.size(); ++s) {
        const int n = s + 1 < share.size() ? points * share[s] / 10 : points - spent;
        sv_set(block + cb_str + static_cast<int>(s), n);
        spent += n;
    }
    x_calculate_bonus_stat();
}

// Every skill of the character learnable at the level is learned (once);
// the open slots take the actives learned last.
void learn_skills(int character, int level) {
    const DbSkill& table = g2().db_skill;
    std::vector<int> actives;
    for (int id = 0; id < kDbSkillRows; ++id) {
        if (table.num(id, SkillCol::skill_owner) != character) continue;
        if (table.num(id, SkillCol::skill_learn_level) > level) continue;
        const int kind = table.num(id, SkillCol::skill_kind);
        if (kind != kSkillKindActive && kind != kSkillKindPassive) continue;
        if (re_pc_learn_skill_check(id, 0) == 0) re_shop_skill_buy(id);
        if (kind == kSkillKindActive && re_pc_learn_skill_check(id, 0) == 1) actives.push_back(id);
    }
    for (std::size_t n = 0; n < kSlotOpensAtLevel.size(); ++n)
        if (level >= kSlotOpensAtLevel[n]) skill_slot_unlock(3 + static_cast<int>(n));
    std::stable_sort(actives.begin(), actives.end(), [&](int a, int b) {
        return table.num(a, SkillCol::skill_learn_level) >
               table.num(b, SkillCol::skill_learn_level);
    });
    int slot = 0;
    for (const int id : actives) {
        while (slot < kSkillSlotCount && g2().p_e_skill[static_cast<std::size_t>(slot)] == -2)
            ++slot;
        if (slot >= kSkillSlotCount) break;
        skill_slot_equip(slot++, id);
    }
}

void add_and_equip(int item_id, int character, int level) {
    const int item_level = std::clamp(level, 1, kItemLevelMax);
    const std::string stats =
        re_item_option_generate(item_id, kEquipmentGrade, character, level, item_level);
    if (x_inventory_add_ext(item_id, stats, item_level, 0) == 1)
        x_lobby_item_equip(database().invencount - 1);
}

// The best weapon of the character's family and the best armour of the
// level's band. The third character wears none: its three special stats
// stand in, each at the highest upgrade its level allows.
void equip(int character, int level) {
    if (character == 2) {
        const int block = sv_char_block(character);
        for (int s = 0; s < 3; ++s)
            sv_set(block + cb_special + s, re_pc_get_spstat_cap(0, level, 1));
        return;
    }
    const ShopBand band = shop_band(level);
    int weapon = -1;
    for (const int id : band.weapons)
        if ((id / 100) % 100 == character) weapon = id;
    if (weapon >= 0) add_and_equip(weapon, character, level);
    if (!band.armour.empty()) add_and_equip(band.armour.back(), character, level);
    x_equip_to_table();
}

int revive_gold(int level, int difficulty) {
    int gold = 0;
    for (int r = 0; r < kRevivesPaid; ++r)
        gold += (250 + level * (75 + 15 * difficulty)) * (10 + 2 * r) / 10;
    return gold;
}

}  // namespace

bool is_mode_room(int room) {
    return room == kRoomDefence || room == kRoomSurvival;
}

std::string run_kind(int room) {
    if (room == kRoomDefence) return "defence";
    if (room == kRoomSurvival) return "survival";
    return "story";
}

RunPlan plan_for(int room, int character, int difficulty) {
    RunPlan s{room, character, difficulty, 1};
    if (room == kRoomDefence)
        s.level = defence_level(difficulty);
    else if (room == kRoomSurvival)
        s.level = survival_level(difficulty);
    else
        s.level = story_level(room, difficulty);
    return s;
}

void prepare_save(const RunPlan& plan) {
    global2& g = g2();
    const int c = plan.character;
    const int block = sv_char_block(c);
    sv_set(block + cb_owned, 1);
    x_set_character(c);
    sv_set(block + cb_level, plan.level);
    sv_set(block + cb_exp, 0);
    spend_stat_points(c, plan.level);
    learn_skills(c, plan.level);
    equip(c, plan.level);
    sv_set(sv_potion + 10 * c, kPotions);
    sv_set(sv_potion + 10 * c + 1, kPotions);
    sv_set(sv_gold, revive_gold(plan.level, plan.difficulty));
    g.exp_past = 0;
    if (is_mode_room(plan.room)) {
        g.stage_difficulty = 0;
        g.wave_status = mode_start_step(plan.level);
    } else {
        g.stage_difficulty = plan.difficulty;
    }
    x_save_to_file();
}

}  // namespace vm::sweep
