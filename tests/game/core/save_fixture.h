/*
 * Puts known game states into the live globals and copies the saved fields out into a value, so
 * two states can be compared with ==. new_game_state sets the baseline, full_state starts from it
 * and overwrites it, and snapshot reads the result back. They all work on shared state reached
 * through g2(), database() and skill_fields(), so a snapshot stands for the moment it was taken. A
 * newly saved field needs a place in full_state, in Snapshot and in snapshot(), or a comparison
 * won't notice its loss.
 */
#pragma once

// Game states for the save file's tests, benchmark and fuzz seeds: a first
// start, a full state with a distinct value in every saved field, and a
// snapshot of every saved field to compare states with.

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "game/core/global2.h"
#include "game/core/new_game.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/data/skill_links.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/item_table.h"
#include "game/items/shop_stock.h"

namespace vm::save_fixture {

// The state the start-up has when it reads or writes the file: a new game, an
// empty skill book, default slots, the fixed shop rows (the item record
// builds them when it is made).
inline void new_game_state() {
    // The record that g2() returns has to exist before the new game's values go into it.
    global2_create();
    x_game_init();
    re_pc_skill_init();
    re_pc_equip_skill_init();
}

// Every saved field holds a value unlike its new-game value.
inline void full_state() {
    new_game_state();
    auto& g = g2();
    g.sound_option = 0;
    g.music_option = 0;
    g.low_mode = 2;
    g.haptic_option = 1;
    g.skill_learn_notice = 17;
    g.fps_option = 1;
    g.action_key_option = 1;
    g.auto_fire_option = 0;
    g.auto_hppotion_option = 0;
    g.auto_mppotion_option = 0;
    g.pad_option = 1;
    g.lang_option = 7;
    g.sync_option = 0;
    g.move_size_option = 0.8;
    g.item_size_option = 0.9;
    g.action_size_option = 1;
    // Bit 31 is set: the value is 3221225599, above the largest signed 32-bit number, so a path
    // through int would change it.
    g.game_tutorial = 0xC000007Fu;
    g.need_review = 2;
    g.stage_last = "0,1,3";

    sv_set(sv_gold, 123456);
    sv_set(sv_inven_size, 35);
    // c goes into every value but ownership, so blocks written in each other's place show up as a
    // difference.
    for (int c = 0; c < 3; ++c) {
        const int b = sv_char_block(c);
        sv_set(b + cb_owned, 1);
        sv_set(b + cb_level, 40 + c);
        // Experience is close to the top of int (2147483647) and the free points are -3, -2 and
        // -1, so large and negative values both have to survive.
        sv_set(b + cb_exp, 2000000000 - c);
        sv_set(b + cb_free_points, -3 + c);
        sv_set(b + cb_str, 10 + c);
        sv_set(b + cb_vit, 20 + c);
        sv_set(b + cb_dex, 30 + c);
        sv_set(b + cb_int, 40 + c);
        sv_set(b + cb_special, 71 - c);
        sv_set(b + cb_special + 1, 50 + c);
        sv_set(b + cb_special + 2, 60 + c);
        sv_set(b + cb_reward_points, 300 + c);
    }
    for (int n = 0; n < 40; ++n) sv_set(sv_item + n, (n * 37) % 1000);  // n 0 holds 0: no record

    // Values wrap at 32 and so stay in five bits. Act 1, stage 1 of character 0 gives 8; act 4,
    // stage 4 gives 28 + 4 + 0 = 32 and stores 0, an entry that snapshot() leaves out.
    for (int c = 0; c < 3; ++c)
        for (int a = 1; a <= 4; ++a)
            for (int s = 1; s <= 6; ++s) x_set_stage(c, a, s, (a * 7 + s + c) % 32);
    // These keys lie outside the loop's acts 1 to 4 and stages 1 to 6.
    x_set_stage(1, 25, 1, 1);
    x_set_stage(2, 1, 99, 5);
    x_set_stage(0, 0, 0, 7);
    x_set_stage(0, 14, 0, 1);

    // Each tuple is id, level, stats, but x_inventory_add takes the stats before the level. The
    // parts differ in how many colons they have, and the last text ends in a separator.
    const std::tuple<int, int, const char*> rows[] = {
        {10001, 12, "1:3|2:1|3:120|5:12"},
        {20003, 33, "1:0|2:2|4:80|15:2:30"},
        {30005, 1, "1:9|2:4|44:20:2:5"},
        {10104, 72, "1:1|2:0|3:300|42:1:21"},
        {20000, 5, ""},
        {30009, 44, "1:2|2:3|44:7:1:7|"},
    };
    for (const auto& [id, level, stats] : rows) x_inventory_add(id, stats, level);
    auto& db = database();
    // The numbers 0 to 5 each appear once, as many as the rows added above, and -1 fills the other
    // cells.
    db.equip_table = {{{0, 1, 2}, {3, 4, -1}, {-1, -1, 5}}};

    auto& skills = skill_fields();
    skills.skill_table = {
        {{10, 11, -1, 12, -2, -2}, {21, -1, 22, -1, -1, -2}, {63, 64, 65, -2, -2, -2}}};
    // Every non-negative id in skill_table is also in this list. The position is the row: row 3
    // becomes {3, 57, 171 % 11 = 6, 1}. p_learn_skill needs room for all 18 rows.
    const int learned[] = {10, 11, 12, 57, 21, 22, 58, 66, 59, 60, 61, 62, 63, 64, 65, 50, 51, 111};
    int row = 0;
    for (const int id : learned) {
        skills.p_learn_skill[static_cast<std::size_t>(row)] = {row, id, (id * 3) % 11, row % 2};
        ++row;
    }

    x_shop_add(10003, "1:0|2:1|3:90|6:4", 20, 0, 0, 12345);
    x_shop_add(20004, "1:0|2:3|4:50", 21, 1, 0, 777);
    x_shop_add(10100, "1:0|2:0|3:10", 1, 0, 0, 1);

    // x_set_character runs the x_table_to_equip hook, so equip_table has to be filled by now.
    x_set_character(1);
    x_table_to_skill();
}

// Every field the save file carries, as it stands in the live state.
struct Snapshot {
    std::vector<double> options;
    unsigned game_tutorial = 0;
    int need_review = 0;
    std::string stage_last;
    std::map<int, int> slots;  // the saved value slots
    int sv_char_offset = 0;
    std::map<int, int> stage_map;  // non-zero entries
    std::array<std::array<int, 3>, 3> equip_table{};
    std::array<int, 3> equip_index{};
    std::vector<std::tuple<int, int, std::string, int>> inventory;
    std::array<SkillSlots, 3> skill_table{};
    SkillSlots p_e_skill{};
    SkillBook p_learn_skill{};
    std::vector<std::tuple<int, int, std::string, int, int>> shop;

    // Compares member by member, doubles included, with no tolerance.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline Snapshot snapshot() {
    const auto& g = g2();
    Snapshot s;
    // Only the position tells the options apart here, so new ones must keep a fixed place.
    s.options = {double(g.sound_option),
                 double(g.music_option),
                 double(g.low_mode),
                 double(g.haptic_option),
                 double(g.skill_learn_notice),
                 double(g.fps_option),
                 double(g.action_key_option),
                 double(g.auto_fire_option),
                 double(g.auto_hppotion_option),
                 double(g.auto_mppotion_option),
                 double(g.pad_option),
                 double(g.lang_option),
                 double(g.sync_option),
                 g.move_size_option,
                 g.item_size_option,
                 g.action_size_option};
    s.game_tutorial = g.game_tutorial;
    s.need_review = g.need_review;
    s.stage_last = g.stage_last;
    for (const int slot : {sv_gold, sv_char, sv_inven_size}) s.slots[slot] = sv_get(slot);
    // Offsets 2 and 9 of the 14-slot block are left out, so a change there doesn't make two
    // snapshots differ.
    for (int c = 0; c < 3; ++c)
        for (const int k : {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13})
            s.slots[sv_char_block(c) + k] = sv_get(sv_char_block(c) + k);
    for (int n = 0; n < 40; ++n) s.slots[sv_item + n] = sv_get(sv_item + n);
    s.sv_char_offset = g.sv_char_offset;
    // An entry set to 0 reads the same as one that was not set, so zeros are dropped and the two
    // compare equal.
    for (const auto& [k, v] : g.stage_map)
        if (v != 0) s.stage_map[k] = v;
    const auto& db = database();
    s.equip_table = db.equip_table;
    s.equip_index = db.equip_index;
    for (int r = 0; r < db.invencount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        s.inventory.emplace_back(db.inven_index(i), db.inven_level(i), db.inven_stats(i),
                                 db.inven_renew(i));
    }
    const auto& skills = skill_fields();
    s.skill_table = skills.skill_table;
    s.p_e_skill = skills.p_e_skill;
    s.p_learn_skill = skills.p_learn_skill;
    // Runs to shopcount, so the fixed rows are compared along with those full_state adds.
    for (int r = 0; r < db.shopcount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        s.shop.emplace_back(db.shop_index(i), db.shop_level(i), db.shop_stats(i),
                            db.shop_category(i), db.shop_costtype(i));
    }
    return s;
}

}  // namespace vm::save_fixture
