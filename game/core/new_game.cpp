/*
 * Puts the shared record back to a new game by overwriting its fields rather than making a new
 * record. The three entry points all end in the overload that takes an OsType, where the OS
 * decides only the starting gold. The stage map and value store are emptied before their starting
 * entries are written, and the item hook runs last, when the record is already reset.
 */
#include "game/core/new_game.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"

namespace vm {

namespace {
constexpr int kGoldNewGame = 5000;
constexpr int kGoldNewGameIos = 15000;
constexpr int kInventoryNewGame = 20;
}  // namespace

void x_game_init() {
    x_game_init_for(eng::has_rt() ? eng::rt().os.type() : eng::OsType::Android);
}

void x_game_init_for(bool on_ios) {
    x_game_init_for(on_ios ? eng::OsType::Ios : eng::OsType::Android);
}

void x_game_init_for(eng::OsType os) {
    auto& g = g2();
    g.player_id = eng::kNoone;
    g.interface_id = eng::kNoone;
    g.camera_id = eng::kNoone;
    g.camera_id_orig = eng::kNoone;
    g.sys_interface_id = eng::kNoone;
    g.sys_effect_id = eng::kNoone;

    g.stage_difficulty = 0;
    g.preload_check = 0;
    g.stage_lv = 1;
    g.stage_mode = 0;
    g.stage_act = 1;
    g.stage_step = 1;

    g.stage_map.clear();
    // Runs after the clear, which would otherwise wipe these three unlocked entries.
    for (int c = 0; c < 3; ++c) x_set_stage(c, 1, 1, kStageUnlocked);

    g.need_review = 1;
    g.interface_view = 2;

    // The whole store, the slots nothing reads included.
    g.sv_slot.fill(0);
    // Follows the fill, which would zero it again: iOS starts with 15000, any other OS with 5000.
    sv_set(sv_gold, os == eng::OsType::Ios ? kGoldNewGameIos : kGoldNewGame);
    sv_set(sv_gem, 0);
    sv_set(sv_char, 0);
    // Kept in step with sv_char just above: both select character 0.
    g.sv_char_offset = sv_char_block(0);
    sv_set(sv_inven_size, kInventoryNewGame);
    for (int c = 0; c < 3; ++c) {
        const int block = sv_char_block(c);
        sv_set(block + cb_owned, 0);
        sv_set(block + cb_level, 1);
        sv_set(block + cb_exp, 0);
        sv_set(block + cb_free_points, 2);
        // Walks from cb_str to cb_int inclusive, so those offsets must stay consecutive within a
        // block; the three from cb_special likewise.
        for (int k = cb_str; k <= cb_int; ++k) sv_set(block + k, 0);
        for (int k = 0; k < 3; ++k) sv_set(block + cb_special + k, 0);
    }

    g.exp_past = 0;
    g.death_dust_count = 0;
    g.buff_status = 0;
    g.wave_status = 0;
    g.consume_limit = {0, 0};

    // Three empty slots, then three locked ones, for each character.
    for (auto& slots : g.skill_table) slots = {-1, -1, -1, -2, -2, -2};

    g.bounty_is_spawn = 0;
    g.stage_stat_point = 0;
    g.ally_is_spawn = 0;
    g.stage_last = "0,0,0";
    g.did_level_up = 0;
    g.did_in_act = 0;
    g.skill_learn_notice = 0;
    g.shop_notice = 0;

    g.equip_spr_w = {{{-1, 297}, {-1, 686}}};
    g.skill_learn_hold = 0;

    delta_current = 1;
    delta_hud_current = 1;

    if (core_hooks().x_database_init != nullptr) core_hooks().x_database_init();
}

}  // namespace vm
