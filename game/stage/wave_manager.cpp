/*
 * Drives a map's waves from start to clear. At map start it marks champions, rolls for the bounty
 * crate and takes a first look at the waves; a later alarm rolls for an ally. The evaluation
 * recounts monsters, spawn points and gates from the world, then does at most one thing: opens the
 * next gates, moves to the next wave, or finishes the map. Its progress lives in stage_wave,
 * shared through the globals, and in player_in_wave, which tells a wave just cleared from one that
 * never held anything.
 */
#include "game/stage/wave_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/items/options.h"
#include "game/stage/ally_order.h"
#include "game/stage/bounty_crate.h"
#include "game/stage/camera.h"
#include "game/stage/carry_over.h"
#include "game/stage/dispenser.h"
#include "game/stage/spawn_point.h"
#include "game/stage/stage_controller.h"
#include "game/stage/wave_gate.h"
#include "game/stage_ui/hud_arrow_guide.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

using eng::Real;

// Bounds the loop: a map whose points are all ineligible ends after this many draws with none
// marked.
constexpr int kChampionDraws = 1000;
constexpr Real kMapClearTicks = 180;

// Champions to mark by difficulty: base + U{0..spread}.
struct ChampionCount {
    int base;
    int spread;
};
// Both ends can be drawn, so difficulty 0 marks 1-3, difficulty 1 marks 2-4 and difficulty 2 marks
// 3-4.
constexpr std::array<ChampionCount, 3> kChampionCounts = {{{1, 2}, {2, 2}, {3, 1}}};

constexpr int kBountyOneIn = 8;
constexpr Real kBountyGoldFloor = 50;
constexpr int kBountyPerLevelLow = 10;
constexpr int kBountyPerLevelHigh = 25;

// The chance of an ally without the call, by the character's level: the
// first row whose level it has reached.
struct AllyChance {
    int from_level;
    int percent;
};
// The rows must run from the highest level down, since the first match wins: level 30 misses 36,
// meets 24 and gets 4 percent. A level below 1 meets no row and leaves the chance at 0.
constexpr AllyChance kAllyChances[] = {{36, 2}, {24, 4}, {12, 8}, {1, 16}};
constexpr int kCalledChance = 100;
constexpr std::array<Real, 4> kCalledGradeWeights = {0, 60, 35, 5};
constexpr Real kCalledReturnTime = 300;
constexpr eng::Colour kAllyMessageColour = 16777215;

int character_level() {
    return sv_get(g2().sv_char_offset + 1);
}

}  // namespace

sys_wave_maneger::sys_wave_maneger() {
    visible = false;
}

void sys_wave_maneger::on_create() {
    global2& g = g2();
    g.stage_wave = 0;
    g.entity_count = 0;
    // Spawn points and crates listed after the manager do not exist yet while it is being created,
    // so the start waits for an alarm.
    alarm[kMapStartAlarm] = 1;
}

void sys_wave_maneger::evaluation_due() {
    event_user(0);
}

// Champions are marked before the first evaluation, which may already start a spawn point's
// countdown. The evaluation alarm is set after evaluate so that it replaces any longer delay
// chosen there.
void sys_wave_maneger::map_start() {
    champion_picks();
    bounty_roll();
    evaluate();
    alarm[kEvaluationAlarm] = 1;
    alarm[kAllyAlarm] = 3;
}

// A draw that hits an ineligible or already marked point is lost, so a map
// with few eligible points gets fewer champions; a map without spawn points
// draws nothing at all.
void sys_wave_maneger::champion_picks() {
    eng::World& world = eng::rt().world;
    std::vector<parent_entity_creater*> points;
    world.for_each<parent_entity_creater>([&](parent_entity_creater& p) { points.push_back(&p); });
    if (points.empty()) return;
    eng::Rng& rng = eng::game_rng();
    // Keeps the index inside the three rows whatever the global holds.
    const int difficulty = std::clamp(g2().stage_difficulty, 0, 2);
    const ChampionCount& c = kChampionCounts[static_cast<std::size_t>(difficulty)];
    const int wanted = c.base + static_cast<int>(rng.irandom_range(0, c.spread));
    const auto last = static_cast<Real>(points.size() - 1);
    int marked = 0;
    for (int draw = 0; draw < kChampionDraws && marked < wanted; ++draw) {
        parent_entity_creater& p = *points[static_cast<std::size_t>(rng.irandom_range(0, last))];
        if (p.is_a(eng::type_of<player_create_obj>()) || p.wave < 1 || p.champ_fix != 0 ||
            p.is_boss != 0)
            continue;
        p.champ_fix = 1;
        ++marked;
    }
}

// A map without a crate leaves the run's crate for a later map.
void sys_wave_maneger::bounty_roll() {
    global2& g = g2();
    if (g.bounty_is_spawn != 0) return;
    eng::Rng& rng = eng::game_rng();
    // One draw out of 0-7 wins. It is made before looking for a crate, so a win on a map without
    // one is spent.
    if (rng.irandom_range(0, kBountyOneIn - 1) != 0) return;
    bool any = false;
    eng::rt().world.for_each<npc_bounty_crate_obj>([&](npc_bounty_crate_obj& crate) {
        crate.visible = true;
        const Real per_level =
            static_cast<Real>(rng.irandom_range(kBountyPerLevelLow, kBountyPerLevelHigh));
        // At stage level 10 with 20 per level the total is 200, and a gold_count of 3 gives 67
        // each after rounding up. At level 1 even 25 per level is below the floor, so 50 / 3 gives
        // 17. Each crate draws its own rate.
        crate.gold_amount =
            std::ceil(std::max(g.stage_lv * per_level, kBountyGoldFloor) / crate.gold_count);
        any = true;
    });
    if (any) g.bounty_is_spawn = 1;
}

void sys_wave_maneger::evaluate() {
    eng::World& world = eng::rt().world;
    global2& g = g2();
    bool left = false;
    bool gate = false;
    bool player = false;
    g.entity_count = 0;
    const int enemies = enemy_t_id;
    world.for_each<sys_entity>([&](const sys_entity& a) {
        if (a.is_player == 1) player = true;
        if (a.t_id != enemies) return;
        ++g.entity_count;
        // A summoned monster is counted but does not hold the wave back; only those without a
        // summoner do.
        if (a.summoner_id <= 0) left = true;
    });
    world.for_each<parent_entity_creater>([&](parent_entity_creater& p) {
        // Points of the current and earlier waves keep the wave unfinished for as long as they
        // exist, even before their kill count is reached.
        if (p.wave > g.stage_wave) return;
        left = true;
        // A negative spawn_time marks a countdown not yet started, so a later evaluation does not
        // restart one that is running.
        if (kill_count >= p.kill_spawn && p.spawn_time < 0) {
            p.spawn_time = p.time;
            wave_state = 1;
        }
    });
    world.for_each<parent_wave_gate>([&](const parent_wave_gate& gt) {
        if (gt.wave > g.stage_wave + 1) return;
        gate = true;
        const eng::InstId hold = gt.gate_view_hold != 0 ? gt.id() : eng::kNoone;
        world.for_each<sys_camera>([hold](sys_camera& cam) { cam.current_gate_id = hold; });
    });
    // Stays 1 after the wave is emptied, which lets the branches below see that something was
    // there to clear.
    if (left || gate) player_in_wave = 1;
    if (!left) {
        if (player_in_wave == 1 && gate) {
            open_next_gates();
        } else if (player_in_wave == 1) {
            // Suppose wave 1 is cleared and its next gate is gone: stage_wave becomes 2 and the
            // evaluation one tick later sees the points of wave 2. If that look finds no monster,
            // point or gate, the map counts as finished, so a wave number left empty in the middle
            // ends the map unless a gate bridges it.
            kill_count = 0;
            wave_state = 2;
            ++g.stage_wave;
            g.stage_score[0][1] += 1;
            player_in_wave = 0;
            alarm[kEvaluationAlarm] = 1;
        } else if (finished == 0 && player) {
            wave_state = 3;
            event_user(1);
            g.stage_score[0][0] += 1;
            // Set once, so later evaluations neither raise the event nor count the map again.
            finished = 1;
        } else if (finished == 0) {
            // No player now: a level that places none must never finish (its
            // clear would enter the next map unplayed), and a player who fell
            // with the last monster finishes the map once revived, so look
            // again in a while.
            alarm[kEvaluationAlarm] = kNoPlayerRecheck;
        }
    }
    object_state = left ? 1 : 0;
    gate_state = gate ? 1 : 0;
}

// Gates already open are left alone, so later evaluations change nothing
// until the gate is passed.
void sys_wave_maneger::open_next_gates() {
    eng::World& world = eng::rt().world;
    const int next = g2().stage_wave + 1;
    bool opened = false;
    world.for_each<parent_wave_gate>([&](parent_wave_gate& gt) {
        if (gt.wave != next || gt.gate_state != 0) return;
        gt.gate_state = 1;
        opened = true;
    });
    // Without a newly opened gate nothing below may run, or each evaluation would replace the
    // arrow guide and cut the dispensers' time again.
    if (!opened) return;
    wave_state = 0;
    world.destroy_type(eng::type_of<sys_hud_arrow_guide>());
    world.create<sys_hud_arrow_guide>(0, 0);
    world.for_each<sys_entity_dispenser>(
        [](sys_entity_dispenser& d) { d.alarm[sys_entity_dispenser::kLifeAlarm] = 1; });
}

void sys_wave_maneger::map_finished() {
    // A room without a stage controller has no timer to start, so finishing there does nothing
    // more.
    if (sys_game* game = stage_controller()) game->time[kTimerMapClear] = kMapClearTicks;
}

void sys_wave_maneger::ally_roll() {
    eng::Runtime& rt = eng::rt();
    const int room = rt.rooms.current();
    if (room == kRoomTutorial0 || room == kRoomTutorial1) return;
    global2& g = g2();
    eng::Rng& rng = eng::game_rng();
    sys_pc_info_obj* carry = rt.world.first<sys_pc_info_obj>();
    const bool called = carry != nullptr && carry->call_item == 1;
    // A character of -1 means not chosen yet. The choice and its grade are stored in the carried
    // object, so a later roll that finds them set keeps the same ally.
    if (called && carry->call_item_char == -1) {
        carry->call_item_char = ally_other_character();
        const int grade = re_get_grade_per(kCalledGradeWeights[0], kCalledGradeWeights[1],
                                           kCalledGradeWeights[2], kCalledGradeWeights[3]);
        carry->call_item_wgrade = grade;
        carry->call_item_agrade = grade;
    }
    // One ally that came by chance ends the chance rolls, but a called ally still comes.
    if (g.ally_is_spawn != 0 && !called) return;
    int chance = 0;
    if (called) {
        chance = kCalledChance;
    } else {
        const int level = character_level();
        for (const AllyChance& c : kAllyChances) {
            if (level >= c.from_level) {
                chance = c.percent;
                break;
            }
        }
    }
    // A chance of 4 passes on draws 1-4; a called ally's 100 passes on every draw.
    if (rng.irandom_range(1, 100) > chance) return;
    sys_entity* player = nullptr;
    rt.world.for_each<sys_entity>([&](sys_entity& a) {
        if (player == nullptr && a.is_player == 1) player = &a;
    });
    if (player != nullptr) {
        auto* order = rt.world.create<ally_create_obj>(player->x, player->y);
        order->creater_id = player->id();
        order->t_id = player->t_id;
        if (called) {
            // Level 20 with grade 2 gives w_grade and a_grade 6, atk_lv 20 - 1.5 + 2 = 20.5 and
            // def_lv 23.2 rounded to 23.
            const Real grade = carry->call_item_wgrade;
            order->spawn_id = carry->call_item_char;
            order->spawn_lv = character_level();
            order->w_grade = order->a_grade = static_cast<int>(3 * grade);
            order->atk_lv = order->spawn_lv - 1.5 + grade;
            order->def_lv = eng::round_nearest(order->spawn_lv + 1.6 * grade);
            order->return_time = kCalledReturnTime;
        } else {
            order->spawn_id = ally_other_character();
            // At stage level 20 the ally's level is 18-20, and atk_lv and def_lv then fall up to
            // 10 and 5 below that level.
            order->spawn_lv = g.stage_lv - static_cast<Real>(rng.irandom_range(0, 2));
            order->atk_lv = order->spawn_lv - static_cast<Real>(rng.irandom_range(0, 10));
            order->def_lv = order->spawn_lv - static_cast<Real>(rng.irandom_range(0, 5));
        }
        // Raised last, once the order's fields are all filled in.
        order->event_user(0);
    }
    g.ally_is_spawn = 1;
    if (!called) re_hud_game_msg(0, loc().LANG_ALLY_CALL, kAllyMessageColour, -1);
}

// Drawing this readout also changes the world: it makes the spawn points and dispensers visible,
// and nothing here hides them again.
void sys_wave_maneger::on_draw_gui(eng::Gfx& g) {
    eng::World& world = eng::rt().world;
    const global2& gl = g2();
    g.set_font(gl.FONT_12);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    g.draw_text(0, 300,
                eng::str::cat({"wave timer : ", std::to_string(alarm[kEvaluationAlarm]),
                               "#wave : ", std::to_string(gl.stage_wave),
                               "#kill count : ", std::to_string(kill_count),
                               "#entity count : ", std::to_string(gl.entity_count)}));
    world.for_each<parent_entity_creater>([](parent_entity_creater& p) { p.visible = true; });
    world.for_each<sys_entity_dispenser>([](sys_entity_dispenser& d) { d.visible = true; });
}

}  // namespace vm
