#include "game/items/progression.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/value_store.h"
#include "game/data/entity_status.h"
#include "game/data/skill_book.h"
#include "game/effects/screen_flash.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/level_up_burst.h"
#include "game/text/languages.h"
#include "game/widgets/black.h"
#include "game/widgets/zui_main.h"

namespace vm {

namespace {

// Upgrade levels at which the special stat multipliers step up; there is no
// step at 43.
constexpr int kSpstatSteps[] = {7, 13, 19, 25, 31, 37, 49};

int spstat_steps_reached(int level) {
    int n = 0;
    for (int step : kSpstatSteps)
        if (level >= step) ++n;
    return n;
}

// The level banner, alike in the stage and in the lobby but for its line.
constexpr eng::Colour kLevelTextColour = 16777215;
constexpr eng::Colour kLevelBandColour = 66305;
constexpr eng::Colour kLevelGlowColour = 8454028;
constexpr int kLevelBannerTicks = 180;

void level_banner(eng::Real y, int level) {
    sys_hud_game_hmsg* banner =
        re_hud_game_hmsg(y, loc().LANG_LEVEL + " " + std::to_string(level), kLevelTextColour,
                         kLevelBandColour, kLevelGlowColour, 1, kLevelBannerTicks);
    if (banner == nullptr) return;
    banner->string_xscale = 1.6;
    banner->string_yscale = 1.4;
    banner->event_user(0);
}

// A black flash at half strength over 90 HUD ticks.
sys_screen_flash* level_flash(eng::Real x, eng::Real y) {
    return re_effect_flash(0, 0, 0.5, 1, x, y);
}

// The push that clears the enemies off a character who levels up.
void level_shock_wave(const sys_entity& actor) {
    auto* box = eng::rt().world.create<sys_deter>(actor.x, actor.y);
    box->d_id_creater = actor.id();
    box->d_tid_creater = actor.t_id;
    box->d_trans_shape = 1;
    box->d_trans_x_scale = 500;
    box->d_trans_y_scale = 500;
    box->d_target_damage = 0;
    box->d_hud_number = 0;
    box->d_time = 1;
    box->d_target_max = 100;
    box->d_type_priority = 3;
    box->d_type_team = -4;
    box->d_target_x_knock = 16;
    box->d_target_y_knock = 16;
    box->d_target_motion = 15;
    box->d_target_stiff = 30;
    box->d_hud_shake_y = 15;
    box->d_type_sound = 107;
    box->d_type_effect = 0;
    box->event_user(0);
}

// A type of another subsystem by its name; kNoType until the program has it.
eng::TypeId type_named(std::string_view name) {
    return eng::types().find(name);
}

// User event n of every instance of the named type, later by the HUD clock.
void user_event_later(std::string_view type_name, int n, eng::Real hud_ticks) {
    auto* later = eng::rt().world.create<event_countdown>(0, 0);
    later->time = hud_ticks;
    later->target_id = type_named(type_name);
    later->event_id = n;
}

constexpr eng::Real kLobbyReactionTicks = 200;
constexpr int kLobbyTouchGuardFrames = 180;
// In front of every lobby window and popup.
constexpr eng::Real kLobbyTouchGuardDepth = -60000000;

// The lobby holds off touches while the level-up shows: a transparent dim
// layer in front of everything that removes itself after the given frames.
void lobby_touch_guard(int frames) {
    o_zui_main* root = zui_main();
    if (root == nullptr) return;
    if (auto* guard = zui_create<o_ui_black>(*root, 0, 0, kLobbyTouchGuardDepth))
        guard->alarm[0] = frames;
}

int stored(int offset) {
    return sv_get(g2().sv_char_offset + offset);
}

}  // namespace

int re_get_next_exp(int level) {
    const int n = level + 1;
    // The exponent is accumulated step by step, in this order, because the
    // curve's values depend on the double it lands on.
    double g = 2.3;
    if (n >= 25) g += 0.05;
    if (n >= 37) g += 0.05;
    if (n >= 49) g += 0.05;
    if (n >= 61) g += 0.05;
    if (n >= 73) g += 0.1;
    return static_cast<int>(std::ceil(100.0 * std::pow(static_cast<double>(n), g) - 100.0));
}

void re_stat_get_exp(eng::InstId actor_id, eng::Real amount) {
    if (amount <= 0 || actor_id == eng::kNoone || actor_id != g2().player_id || !eng::has_rt())
        return;
    auto* actor = eng::rt().world.get<sys_entity>(actor_id);
    if (actor == nullptr) return;
    auto& s0 = actor->e_status_0;
    const bool below_cap = s0[1][1] < s0[1][0];
    if (below_cap) s0[2][1] += amount;
    // The store keeps whole points; the actor keeps its fraction.
    sv_set(g2().sv_char_offset + cb_exp, static_cast<int>(std::floor(s0[2][1])));

    const eng::Real need = s0[2][0];
    // A character at the cap never levels up, whatever the experience says.
    if (!below_cap || need == -1 || s0[2][1] < need) {
        re_hud_refresh_exp();
        return;
    }
    // Counted from the stored level, so that two awards in one run give one
    // level each.
    const int level = stored(cb_level) + 1;
    s0[1][1] = level;
    s0[2][0] = re_get_next_exp(level);
    s0[2][1] = 0;
    x_player_entity_update();

    auto* burst = eng::rt().world.create<eff_lvup>(actor->x, actor->y);
    burst->target_id = actor_id;

    re_entity_status_calc(*actor);
    actor->e_status_1[1] = actor->e_status_1[0];
    actor->e_status_1[3] = actor->e_status_1[2];

    g2().did_level_up = 1;
    g2().skill_learn_notice = re_pc_get_learn_lv(level);

    re_hud_game_hmsg_clear();
    level_banner(-1, level);
    // In the room behind the actors and under the HUD.
    if (sys_screen_flash* flash = level_flash(actor->x, actor->y)) {
        flash->draw_gui = 0;
        flash->depth = 10;
    }
    re_hud_set_target(actor_id);
    level_shock_wave(*actor);
}

void re_pc_give_exp(int amount) {
    if (amount <= 0) return;
    const int offset = g2().sv_char_offset;
    const int level = sv_get(offset + cb_level);
    if (level < kLevelCap) {
        sv_add(offset + cb_exp, amount);
        if (sv_get(offset + cb_exp) >= re_get_next_exp(level)) {
            sv_set(offset + cb_exp, 0);
            sv_add(offset + cb_level, 1);
            sv_add(offset + cb_free_points, 2);
            if (eng::has_rt()) {
                level_banner(g2().device_gui_h / 2, level + 1);
                level_flash(0, 0);
                lobby_touch_guard(kLobbyTouchGuardFrames);
            }
            g2().did_level_up = 1;
            g2().skill_learn_notice = re_pc_get_learn_lv(level + 1);
            if (eng::has_rt()) x_save_to_file();
        }
    }
    if (!eng::has_rt()) return;
    eng::rt().world.user_event_target(type_named("o_ui_exp_ring"), 5);
    user_event_later("m_lobby", 5, kLobbyReactionTicks);
    user_event_later("m_bottom_panel", 6, kLobbyReactionTicks);
}

void x_player_entity_update() {
    if (!eng::has_rt()) return;
    const auto* actor = eng::rt().world.get<sys_entity>(g2().player_id);
    if (actor == nullptr) return;
    const int offset = g2().sv_char_offset;
    const int before = sv_get(offset + cb_level);
    const int now = static_cast<int>(actor->e_status_0[1][1]);
    sv_set(offset + cb_level, now);
    sv_set(offset + cb_exp, static_cast<int>(std::floor(actor->e_status_0[2][1])));
    sv_add(offset + cb_free_points, (now - before) * 2);
}

int re_pc_get_spstat_price(int level, int base) {
    if (level <= 0 || base <= 0) return 0;
    // s x b x (1 + 0.5 k) in halves, rounded half up.
    const std::int64_t halves =
        static_cast<std::int64_t>(level) * base * (2 + spstat_steps_reached(level));
    return static_cast<int>((halves + 1) / 2);
}

int re_pc_get_spstat_value(int level, int base) {
    if (level <= 0) return 0;
    // m = 1.1 + 0.1 per step reached, kept in tenths so that the half-up
    // rounding of a price-like value cannot fall on the wrong side of a half.
    const std::int64_t m_tenths = 11 + spstat_steps_reached(level);
    const std::int64_t tenths = static_cast<std::int64_t>(level) * base * m_tenths;
    if (tenths < 0) return 0;
    return static_cast<int>((tenths + 5) / 10);
}

int re_pc_get_spstat_cap(int level, int char_level, int mode) {
    const int need = static_cast<int>(std::ceil(static_cast<double>(char_level) / 6.0)) * 6;
    if (mode != 0) return need;
    if (level >= 72) return -1;
    return level <= need ? 1 : 0;
}

int re_pc_get_stage_statspoint(std::span<const std::vector<int>> grid) {
    int count = 0;
    for (const std::vector<int>& row : grid)
        for (int value : row)
            if ((value & 16) != 0) ++count;
    return count;
}

}  // namespace vm
