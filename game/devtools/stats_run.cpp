/*
 * Measures what a story stage yields by visiting three of its maps and counting the actors in
 * each. stats_start clears the counters, asks for the stage and enters map 0. From there alarm 0
 * runs stats_spawn and alarm 1 runs stats_count, which enters the next map and arms alarm 0 again
 * until three maps are counted, then shows the report. The totals are split between the tool and
 * the global record, and both have to last through the room changes.
 */
#include "game/devtools/stats_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/devtools/debug_tool.h"
#include "game/devtools/dev_ops.h"
#include "game/items/progression.h"
#include "game/stage/spawn_point.h"

namespace vm {

namespace {

constexpr std::array<int, 6> kSwarmTypes = {1006, 1013, 1015, 1021, 1025, 1034};
constexpr int kMaps = 3;
constexpr int kDesignTarget = 60;
// Alarm delay between the phases: first for the room change, then for the spawners, so that the
// count does not run before the actors exist.
constexpr int kStepFrames = 2;
constexpr std::array<std::string_view, 3> kDifficultyWords = {"easy", "normal", "hard"};

void enter_map(int act, int stage, int map) {
    eng::Runtime& r = eng::rt();
    r.rooms.goto_room(r.rooms.find(story_map_room_name(act, stage, map)));
}

std::string num(eng::Real v) {
    return eng::str::from_real(v);
}

template <class T>
std::string joined(const std::array<T, 3>& a) {
    return eng::str::cat({num(a[0]), "+", num(a[1]), "+", num(a[2])});
}

}  // namespace

bool stats_is_swarm(int type) {
    return std::ranges::find(kSwarmTypes, type) != kSwarmTypes.end();
}

// Three maps give a share of 0.99, not 1. At level 10 with 1000 experience to the next level, the
// normal reward is floor(49.5 + 1200) = 1249 experience and floor(235 * 0.99) = 232 gold. The
// difficulty factor is applied to these floored values and floored again: easy gives 1124 and 208.
ClearReward stats_clear_reward(int level, int difficulty, int maps) {
    const eng::Real n = re_get_next_exp(level);
    const eng::Real share = maps * 0.33;
    eng::Real exp = std::floor(n * share * 0.05 + std::ceil(level * 24.0) * 5);
    eng::Real gold = std::floor((35 + level * 20.0) * share);
    if (difficulty == 0) {
        exp = std::floor(exp * 0.9);
        gold = std::floor(gold * 0.9);
    } else if (difficulty == 2) {
        exp = std::floor(exp * 1.2);
        gold = std::floor(gold * 1.2);
    }
    // This last factor is not floored, so 232 gold comes out as 139.2.
    return {exp, gold * 0.6};
}

// Every counter is cleared first because stats_count only adds to them; a second run would
// otherwise start from the old totals. The act and stage are kept in members since the later maps
// are entered from an alarm, long after the dialogs.
void sys_debug_tool::stats_start() {
    global2& g = g2();
    g.debug_stage_count = 0;
    g.debug_monster_exp = 0;
    g.debug_monster_kill_count = 0;
    g.debug_monster_gold_per_count = 0;
    debug_count_instance = 0;
    debug_stage_count = {};
    debug_stage_count_lvd = {};
    debug_monster_one_exp = 0;
    debug_monster_one_gold = 0;
    get_act = dev_ask("Act", "1", 1, 4);
    get_stage = dev_ask("Stage", "1", 1, 6);
    g.stage_difficulty = dev_ask("Difficulty", "0", 0, 2);
    enter_map(get_act, get_stage, 0);
    alarm[0] = kStepFrames;
}

// Shortens the wait of the spawners in the new room, then leaves them two frames before the count.
// It must run again for each map, as every room brings its own spawners.
void sys_debug_tool::stats_spawn() {
    eng::rt().world.for_each<parent_entity_creater>(
        [](parent_entity_creater& p) { p.spawn_time = 1; });
    alarm[1] = kStepFrames;
}

void sys_debug_tool::stats_count() {
    global2& g = g2();
    // The global debug_stage_count is the number of maps already counted and so the index of this
    // one; the tool's member of the same name is the array of actors per map.
    const int map = std::clamp(g.debug_stage_count, 0, kMaps - 1);
    const auto m = static_cast<std::size_t>(map);
    eng::rt().world.for_each<sys_entity>([&](sys_entity& a) {
        if (a.id() == g.player_id) return;
        ++debug_count_instance;
        ++debug_stage_count[m];
        // Four regular actors and ten swarming ones add 14 to the instances but only 9 to the
        // design count.
        const eng::Real weight = stats_is_swarm(a.e_id) ? 0.5 : 1;
        g.debug_monster_kill_count += weight;
        debug_stage_count_lvd[m] += weight;
        // Each regular actor of map 0 overwrites the sample, so the last one visited is reported;
        // with none there it stays 0.
        if (weight == 1 && map == 0) {
            debug_monster_one_exp = a.e_drop[0][1];
            debug_monster_one_gold = a.e_drop[0][2];
        }
        g.debug_monster_exp += a.e_drop[0][1];
        g.debug_monster_gold_per_count += a.e_drop[0][2];
    });
    ++g.debug_stage_count;
    // The counter is already raised here: 1 and 2 enter those maps, and 3 ends the run with the
    // report.
    if (g.debug_stage_count < kMaps) {
        alarm[0] = kStepFrames;
        enter_map(get_act, get_stage, g.debug_stage_count);
        return;
    }
    eng::rt().os.show_message(stats_report(*this));
}

// Reads the current room and map level, so it describes the last map entered; call it before
// leaving that room.
std::string stats_report(const sys_debug_tool& tool) {
    const global2& g = g2();
    eng::Runtime& r = eng::rt();
    const int level = g.stage_lv;
    const eng::Real n = re_get_next_exp(level);
    const ClearReward clear = stats_clear_reward(level, g.stage_difficulty, g.debug_stage_count);
    // The gold total is summed undivided and cut to a third only in the report. Here it is rounded
    // first, so a sum of 100.4 shows a third of 100, while the final gold line divides the
    // unrounded sum.
    const eng::Real gold = std::round(g.debug_monster_gold_per_count) / 3;
    const std::string_view difficulty =
        kDifficultyWords[static_cast<std::size_t>(std::clamp(g.stage_difficulty, 0, 2))];
    // The ratio compares monster and clear experience with the need of one level: 300 + 1200
    // against 6000 is 25%.
    const std::vector<std::string> lines = {
        "",
        "* map information",
        eng::str::cat({"- final map name : ", r.rooms.current_name()}),
        eng::str::cat({"- map level : ", std::to_string(level)}),
        eng::str::cat({"- map difficulty : ", difficulty}),
        eng::str::cat({"- enemy instances : ", std::to_string(tool.debug_count_instance), " (",
                       joined(tool.debug_stage_count), ")"}),
        eng::str::cat({"- instances by level design : ", num(g.debug_monster_kill_count),
                       " (reference value ", std::to_string(kDesignTarget), ") (",
                       joined(tool.debug_stage_count_lvd), ")"}),
        "",
        "* monster rewards",
        eng::str::cat({"- experience : ", num(g.debug_monster_exp), " (per monster ",
                       num(tool.debug_monster_one_exp), ")"}),
        eng::str::cat({"- gold       : ", num(gold), " (per monster ",
                       num(tool.debug_monster_one_gold / 3), ")"}),
        "",
        "* clear reward",
        eng::str::cat({"- experience : ", num(clear.exp)}),
        eng::str::cat({"- gold       : ", num(clear.gold)}),
        "",
        "* statistics",
        eng::str::cat(
            {"- final experience : ", num(g.debug_monster_exp + clear.exp), " (", num(n), ")"}),
        eng::str::cat(
            {"- experience ratio : ", num((g.debug_monster_exp + clear.exp) / n * 100), "%"}),
        eng::str::cat({"- final gold, clear chance reward included : ",
                       num(g.debug_monster_gold_per_count / 3 + clear.gold)}),
    };
    std::string text;
    // Line breaks go between entries only; the empty first entry makes the text open with a break.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace vm
