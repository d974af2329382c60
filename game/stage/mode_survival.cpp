/*
 * Sends monsters in from both sides of the view for as long as the player lives. The wave timer
 * shows the start banner and arms the spawn timer, which then re-arms itself round after round.
 * Waves advance by the number of monsters sent, not by clearing them: every 25th spawn calls
 * begin_wave() in the middle of a round, which raises the level, sets new limits and drops a
 * crate.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/stage/bounty_crate.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/modes.h"
#include "game/stage/stage_controller.h"
#include "game/stage_ui/hud_banner.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

using eng::Real;

constexpr ModePick kWave5[] = {{1018, 1010}, {1010}, {1011, 1012}, {1013, 1015}, {1014}};
constexpr ModePick kWave3[] = {{1018, 1010}, {1010}, {1011, 1012}, {1013, 1015}};
constexpr ModePick kWave2[] = {{1018, 1010}, {1010}, {1013, 1015}};
constexpr ModePick kWave1[] = {{1010}, {1013, 1015}};
// Searched from the top for the first wave reached, so the rows must stay in falling order.
constexpr ModePickRow kPicks[] = {{5, kWave5}, {3, kWave3}, {2, kWave2}, {1, kWave1}};

constexpr int kSpawnsPerWave = 25;
constexpr Real kStartBannerTicks = 120;
constexpr Real kFirstRoundTicks = 30;
constexpr eng::Colour kBannerBand = 1118498;
constexpr eng::Colour kBannerGlow = 255;
constexpr int kStrayMoves = 2;
constexpr Real kCrateEdge = 200;
constexpr int kCrateOrbs = 8;
constexpr int kExpBonusColumn = 21;
constexpr Real kWaveBonusPoints = 500;

Real room_width() {
    return static_cast<Real>(eng::rt().rooms.state().width);
}

}  // namespace

// The view widened by spawn_dist on both sides and cut to the room. A view at x 500, 640 wide,
// with spawn_dist 100 gives 400 to 1240, or 400 to 1200 in a room 1200 wide.
std::array<Real, 2> sys_mode_survival::band() const {
    const eng::View& v = eng::rt().rooms.view();
    return {std::max<Real>(0, v.x - spawn_dist), std::min(room_width(), v.x + v.w + spawn_dist)};
}

void sys_mode_survival::wave_timer() {
    re_hud_game_hmsg_clear();
    re_hud_game_hmsg(g2().device_gui_h / 2, loc().LANG_START, eng::kWhite, kBannerBand, kBannerGlow,
                     1, kStartBannerTicks);
    event_user(2);
    time[kSpawnTimer] = kFirstRoundTicks;
}

void sys_mode_survival::spawn_timer() {
    global2& g = g2();
    const sys_game* game = stage_controller();
    // Returns without arming the timer again, so no further rounds come once the game-over
    // countdown runs.
    if (game != nullptr && game->time[kTimerGameOver] > 0) {
        g.record = 0;
        return;
    }
    g.record = 1;
    enemy_limit = mode_enemy_limit(wave, start_wave);
    put_back_strays();
    bool began = false;
    if (enemy_limit > enemy_size) {
        eng::Rng& rng = eng::game_rng();
        const auto tries = rng.irandom_range(enemy_spawn_min, enemy_spawn_max);
        const eng::View& v = eng::rt().rooms.view();
        for (std::int64_t i = 0; i < tries; ++i) {
            if (enemy_size >= enemy_max || enemy_size >= enemy_limit) break;
            const Real edge =
                rng.irandom_range(0, 1) == 0 ? v.x - spawn_dist : v.x + v.w + spawn_dist;
            // Near a wall the point would lie outside the room, so it is pulled back to the wall.
            const Real at = std::clamp<Real>(edge, 0, room_width());
            bool boss = false;
            spawn(monster_point(at, 0, mode_base_pick(kPicks, wave, eng::game_rng()), boss));
            // spawn() has already counted this monster, so the test is not met at 0. spawn_count
            // runs on across waves: 25, 50, 75.
            if (spawn_count % kSpawnsPerWave == 0) {
                begin_wave();
                began = true;
            }
        }
    }
    // wave is already the new one if a wave began: going from 1 to 2 waits 180 + 300 - 50 = 430
    // ticks.
    time[kSpawnTimer] = survival_round_gap(wave, began);
}

// Knocked far out of the fight or below the room: dropped in again at the
// top of one end of the band.
void sys_mode_survival::put_back_strays() {
    eng::Rng& rng = eng::game_rng();
    const std::array<Real, 2> b = band();
    const auto bottom = static_cast<Real>(eng::rt().rooms.state().height);
    const eng::InstId player = g2().player_id;
    int moved = 0;
    eng::rt().world.for_each<sys_entity>([&](sys_entity& a) {
        // At most two are moved a round; further strays wait for the next one.
        if (moved >= kStrayMoves || a.id() == player) return;
        if (a.x >= b[0] && a.x <= b[1] && a.y <= bottom) return;
        a.x = b[static_cast<std::size_t>(rng.irandom_range(0, 1))];
        a.y = 0;
        ++moved;
    });
}

// The level goes up first, since the schedule and the crate's experience both read it or the new
// wave.
void sys_mode_survival::begin_wave() {
    global2& g = g2();
    next_wave_level();
    schedule_wave();
    event_user(2);

    eng::Rng& rng = eng::game_rng();
    // Keeps the crate 200 px off both walls: x 200 to 1800 in a room 2000 wide.
    const Real at = static_cast<Real>(rng.irandom_range(kCrateEdge, room_width() - kCrateEdge));
    npc_bounty_crate_obj& crate = crate_at(at, 0);
    const Real u = rng.random_range(0.95, 1);
    const Real exp =
        survival_crate_exp(g.stage_lv, g.stage_difficulty, u, player_bonus(kExpBonusColumn));
    crate.exp_count = kCrateOrbs;
    // At level 12, difficulty 0, u of 1 and no bonus the crate holds 3240, so 405 in each of its 8
    // orbs.
    crate.exp_amount = eng::round_nearest(exp / kCrateOrbs);
    crate.event_user(0);

    g.stage_score[1][3] += kWaveBonusPoints;
}

void sys_mode_survival::check_loss() {
    if (eng::rt().world.get<sys_entity>(g2().player_id) == nullptr) lose(120, 390);
}

}  // namespace vm
