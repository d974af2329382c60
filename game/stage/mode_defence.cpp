/*
 * Runs waves of monsters against a stone that the player's side must keep standing.
 * on_room_start() collects the spawn markers and places the stone, and start() has to come after
 * it, since it searches the room for that stone and takes its id, place and HP. From then on two
 * timers hand over to each other: wave_timer() schedules a wave and arms the spawn timer, and
 * spawn_timer() re-arms itself until the wave's quota is out and no enemy is left, when
 * wave_clear() raises the level, pays a crate and arms the wave timer again.
 */
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_heal.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/effects/spawn_flash.h"
#include "game/stage/bounty_crate.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/game_over.h"
#include "game/stage/modes.h"
#include "game/stage/spawn_marker.h"
#include "game/stage/spawn_point.h"
#include "game/stage/vanish.h"
#include "game/stage_ui/hud_banner.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

using eng::Real;

// mode_base_pick() draws an entry evenly, then tosses a coin within a pair. Here 1002 stands in
// two of four entries and so comes 3 times in 8: 1/4 alone plus 1/8 from the pair.
constexpr ModePick kWave5[] = {{1003, 1002}, {1002}, {1004, 1005}, {1006, 1000}};
constexpr ModePick kWave3[] = {{1003, 1002}, {1002}, {1004}, {1006, 1000}};
constexpr ModePick kWave2[] = {{1003, 1002}, {1002}, {1006, 1000}};
constexpr ModePick kWave1[] = {{1002}, {1006, 1000}};
// Highest wave first, because the first row reached is taken: wave 4 passes over the 5 and uses
// kWave3. In rising order each wave would stop at kWave1.
constexpr ModePickRow kPicks[] = {{5, kWave5}, {3, kWave3}, {2, kWave2}, {1, kWave1}};

constexpr int kStone = 1052;
constexpr Real kStoneX = 1216;
constexpr Real kStoneY = 528;
constexpr int kStoneDepth = 4;
constexpr int kWideHpBar = 2;
constexpr std::array<int, 2> kGuardTypes = {1050, 1051};
constexpr int kGuardSpread = 100;
constexpr Real kGuardReturn = 300;
constexpr eng::Colour kGuardFlash = 16739072;
constexpr Real kMonsterPatrol = 64;

constexpr Real kFirstWaveTicks = 60;
constexpr Real kNextWaveTicks = 240;
constexpr Real kFirstRoundTicks = 30;
constexpr eng::Colour kStartBand = 1118498;
constexpr eng::Colour kStartGlow = 255;
constexpr Real kStartTicks = 120;
constexpr eng::Colour kClearBand = 2232593;
constexpr eng::Colour kClearGlow = 16737792;
constexpr Real kClearTicks = 180;
constexpr int kCrateGold = 8;
constexpr int kGoldBonusColumn = 20;
constexpr Real kWaveBonusPoints = 500;
constexpr Real kStoneHeal = 0.1;

// The list must not be empty: size() - 1 is unsigned and would wrap. spawn_timer() checks
// boss_spawner_count before it calls this.
eng::InstId pick_of(const std::vector<eng::InstId>& ids) {
    return ids[static_cast<std::size_t>(
        eng::game_rng().irandom_range(0, static_cast<Real>(ids.size() - 1)))];
}

std::string wave_banner(int wave, const std::string& what) {
    return loc().LANG_WAVE + " " + std::to_string(wave) + " " + what;
}

}  // namespace

void sys_mode_defence::on_room_start() {
    eng::World& world = eng::rt().world;
    spawn_point_id.clear();
    boss_spawn_point_id.clear();
    world.for_each<entity_spawn_point>([&](const entity_spawn_point& p) {
        spawn_point_id.push_back(p.id());
        // A boss marker is in both lists, so ordinary monsters can come from it too.
        if (p.boss_spawn == 1) boss_spawn_point_id.push_back(p.id());
    });
    spawner_count = static_cast<int>(spawn_point_id.size());
    boss_spawner_count = static_cast<int>(boss_spawn_point_id.size());

    auto* stone = world.create<entity_npc_1052>(kStoneX, kStoneY);
    // The stone takes the character's saved level, not the stage level that rises with the waves.
    stone->lv_fix = sv_get(g2().sv_char_offset + cb_level);
    stone->hp_per = 2;
    stone->is_not_drop = kNoDropAll;
    stone->team_id = 0;
    stone->hud_type_fix = kWideHpBar;
    stone->depth_fix = kStoneDepth;
    stone->event_user(0);
}

void sys_mode_defence::start() {
    eng::World& world = eng::rt().world;
    if (const auto* player = world.get<sys_entity>(g2().player_id)) ally_t_id = player->t_id;
    enemy_t_id = 1;
    world.for_each<sys_entity>([&](const sys_entity& a) {
        // The first stone found is kept; once def_id is set, the remaining actors are passed over.
        if (def_id > 0 || a.e_id != kStone) return;
        def_id = a.id();
        def_x = a.x;
        def_y = a.y;
        def_hp = a.e_status_1[1];
    });
    event_user(0);
    event_user(1);
    event_user(2);
    time[kWaveTimer] = kFirstWaveTicks;
    ally_roll();
}

// Counts the steps in which the stone's HP fell below def_hp, whatever the size of the loss. From
// 500, a drop to 420 in one step adds 1 and leaves def_hp at 420.
void sys_mode_defence::watch() {
    const auto* stone = eng::rt().world.get<sys_entity>(def_id);
    if (stone == nullptr || stone->e_status_1[1] >= def_hp) return;
    def_hp = stone->e_status_1[1];
    g2().stage_score[5][0] += 1;
}

// The stone is looked at first, so when both are gone in one step its longer waits apply. Its loss
// also clears the whole allied team, player included.
void sys_mode_defence::check_loss() {
    eng::World& world = eng::rt().world;
    if (world.get<sys_entity>(def_id) == nullptr) {
        vanish_side(false);
        lose(120, 390);
    } else if (world.get<sys_entity>(g2().player_id) == nullptr) {
        lose(30, 300);
    }
}

// Enemies are counted without summoned ones, allies with them, because guards() names the player
// as the guards' summoner. The stone's type is left out of both counts, so it takes no guard's
// place.
void sys_mode_defence::recount() {
    enemy_size = count_team(enemy_t_id, kStone, true);
    ally_size = count_team(ally_t_id, kStone, false);
}

// Fills the allied side up to max_ally around the stone. With max_ally 3 and ally_size 1 two
// guards come, between x 1116 and 1316 for a stone at 1216; with a full side the loop does not
// run.
void sys_mode_defence::guards() {
    eng::World& world = eng::rt().world;
    eng::Rng& rng = eng::game_rng();
    const auto* player = world.get<sys_entity>(g2().player_id);
    const int missing = max_ally - ally_size;
    for (int i = 0; i < missing; ++i) {
        const Real at = def_x + static_cast<Real>(rng.irandom_range(-kGuardSpread, kGuardSpread));
        auto* point = world.create<entity_dummy>(at, def_y);
        point->spawn_id = kGuardTypes[static_cast<std::size_t>(rng.irandom_range(0, 1))];
        point->summoner_id = player != nullptr ? player->id() : 0;
        point->is_patrol = 1;
        point->patrol_x_fix = def_x;
        point->patrol_x_range_fix = kGuardSpread;
        point->patrol_target_fix = def_id;
        point->patrol_target_return_fix = kGuardReturn;
        point->pos_fix = 1;
        // One level under the stage, but at least 1: stage level 5 gives 4, and stage level 1
        // stays 1.
        point->lv_fix = std::max(1, g2().stage_lv - 1);
        point->is_not_drop = kNoDropAll;
        point->team_id = ally_t_id;
        point->event_user(0);
        world.create<eff_stage_spawn_obj>(at, def_y)->image_blend = kGuardFlash;
    }
    // The new guards are counted at once, so another call before the next recount adds no more.
    // The test keeps a side above max_ally from being counted down.
    if (missing > 0) ally_size += missing;
}

void sys_mode_defence::wave_timer() {
    // The wave label is drawn only while record is 1; wave_clear() sets it back to 0 for the pause
    // between waves.
    g2().record = 1;
    schedule_wave();
    re_hud_game_hmsg_clear();
    re_hud_game_hmsg(g2().device_gui_h / 2, wave_banner(wave, loc().LANG_START), eng::kWhite,
                     kStartBand, kStartGlow, 1, kStartTicks);
    event_user(0);
    event_user(1);
    event_user(2);
    time[kSpawnTimer] = kFirstRoundTicks;
}

// A room without markers has nowhere to send monsters from: nothing comes,
// and a boss without a boss marker comes from the round's marker.
void sys_mode_defence::spawn_timer() {
    eng::World& world = eng::rt().world;
    eng::Rng& rng = eng::game_rng();
    event_user(0);
    if (spawner_count > 0) {
        rand_spawn = static_cast<int>(rng.irandom_range(0, spawner_count - 1));
    } else {
        eng::log_debug("sys_mode_defence: the room has no spawn marker; no monster comes");
    }
    const auto* marker = spawner_count > 0
                             ? world.get(spawn_point_id[static_cast<std::size_t>(rand_spawn)])
                             : nullptr;
    if (marker != nullptr && enemy_limit > enemy_size) {
        const auto tries = rng.irandom_range(enemy_spawn_min, enemy_spawn_max);
        for (std::int64_t i = 0; i < tries; ++i) {
            // enemy_max serves twice: as a cap on living enemies and, through spawn_count, as the
            // number the wave sends in total. enemy_limit is the wave's own cap on the living, 6
            // for a run's first wave when it starts at wave 1. A round can therefore place fewer
            // than it drew.
            if (enemy_size >= enemy_max || spawn_count >= enemy_max || enemy_size >= enemy_limit)
                break;
            bool boss = false;
            entity_dummy& point = monster_point(
                marker->x, marker->y, mode_base_pick(kPicks, wave, eng::game_rng()), boss);
            // The point can still be moved here, because nothing is spawned from it until spawn()
            // below.
            if (boss) {
                const eng::Instance* at =
                    boss_spawner_count > 0 ? world.get(pick_of(boss_spawn_point_id)) : nullptr;
                if (at != nullptr) {
                    point.x = at->x;
                    point.y = at->y;
                } else {
                    eng::log_debug(
                        "sys_mode_defence: no boss marker in the room; the boss comes from the "
                        "round's marker");
                }
            }
            point.is_patrol = 1;
            point.patrol_x_fix = def_x;
            point.patrol_x_range_fix = kMonsterPatrol;
            point.patrol_target_fix = def_id;
            point.ai_start_target = def_id;
            // Copied before spawn() is run on the point, so the flash needs nothing from it
            // afterwards. A boss's flash thus appears at the boss marker.
            const Real px = point.x;
            const Real py = point.y;
            spawn(point);
            world.create<eff_stage_spawn_obj>(px, py);
        }
    }
    // The end of a wave is noticed only when this timer fires, up to one round gap after the last
    // kill. The return leaves the spawn timer off; wave_timer() arms it for the next wave.
    if (wave > 0 && enemy_size == 0 && spawn_count >= enemy_max) {
        wave_clear();
        return;
    }
    time[kSpawnTimer] = defence_round_gap(wave);
}

void sys_mode_defence::wave_clear() {
    global2& g = g2();
    eng::World& world = eng::rt().world;
    g.record = 0;
    world.create<sys_clear_obj>(x, y);
    re_hud_game_hmsg_clear();
    re_hud_game_hmsg(g.device_gui_h / 2, wave_banner(wave, loc().LANG_CLEAR), eng::kWhite,
                     kClearBand, kClearGlow, 1, kClearTicks);

    // -1 does not match the 0 that spawn_timer() tests for, and a zero spawn_count opens the next
    // wave's quota.
    enemy_size = -1;
    spawn_count = 0;
    // Has to follow the banner, which names the finished wave, and precede the crate, whose gold
    // is worked out from the new stage level.
    next_wave_level();

    npc_bounty_crate_obj& crate = crate_at(def_x, def_y);
    const Real u = eng::game_rng().random_range(0.95, 1.05);
    const Real gold =
        defence_crate_gold(g.stage_lv, g.stage_difficulty, u, player_bonus(kGoldBonusColumn));
    crate.gold_count = kCrateGold;
    // The sum is split into eight equal amounts, each rounded, so the total can shift a little:
    // 150 gold gives 18.75, rounded to 19, or 152 in all.
    crate.gold_amount = eng::round_nearest(gold / kCrateGold);
    crate.event_user(0);

    if (auto* stone = world.get<sys_entity>(def_id))
        re_entity_heal(def_id, "hp", std::floor(kStoneHeal * stone->e_status_1[0]), 0);
    vanish_side(true);

    g.stage_score[1][3] += kWaveBonusPoints;
    time[kWaveTimer] = kNextWaveTicks;
}

// With guards_only the characters, whose type ids end at 999, and the stone stay; without it
// everyone on the allied team goes.
void sys_mode_defence::vanish_side(bool guards_only) {
    const int side = ally_t_id;
    const eng::InstId stone = def_id;
    eng::rt().world.for_each<sys_entity>([&](sys_entity& a) {
        if (a.t_id != side) return;
        if (guards_only && (a.e_id <= 999 || a.id() == stone)) return;
        vanish_with_afterimage(a);
    });
}

}  // namespace vm
