// A fight as a player has it, headless: the stage bot (tests/support/bot.h)
// plays act 4's last map, the densest of the story, from its entry at the
// level a player comes to it with, striking, casting its equipped skills and
// drinking potions by input alone, so every frame has the monsters' and the
// character's moves, their effects, the HUD's floating numbers and gauges,
// the drops and their pick-ups. BM_FightWithSkills/C plays it with character
// C until the map is left (cleared or lost) or kMaxFrames pass.
//
// Only the game's own frame is timed (the bot's reading of the stage and its
// input are left out), on the thread's CPU clock, so the figures hold on a
// busy machine. The frame that enters the map and builds it is entry_frame_us;
// the loading room before it reads the map's level over its frames, the
// slowest of which is loading_max_frame_us;
// of the frames after it: the mean and slowest frame (max_frame_us, at frame
// peak_frame after the entry), over_half_ms (frames slower than 0.5 ms) and
// times_real_time (how many times faster than the game's 60 frames a second).
// A map cleared ends with its result screen, whose card taken saves the game
// to its file. BM_FightToTheClear/C plays character C two levels above, as
// a player who came back stronger, so it clears the map: result_frame_us is
// the slowest frame while its result screen is up (the save's), on the CPU
// clock and, result_frame_wall_us, on the wall clock, where the time the
// frame waited on the disk shows. peak_effects
// and peak_hud_numbers are the most effect objects and floating numbers
// alive at once, skill_presses the skill keys the bot pressed, so a fight
// that no longer uses them shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/rooms.h"
#include "game/stage/result.h"
#include "tests/support/bot.h"
#include "tests/support/game_run.h"
#include "tests/sweep/sweep_levels.h"

namespace {

constexpr int kMap = vm::story_map_room(4, 6, 2);
constexpr int kMaxFrames = 60 * 60 * 3;

enum class Kind : char { other, effect, hud_number };

// What each type is, by its name, looked up once a type.
class Kinds {
  public:
    Kind of(eng::TypeId t) {
        if (t < 0) return Kind::other;
        const auto i = static_cast<std::size_t>(t);
        if (i >= kinds_.size()) kinds_.resize(i + 1, kUnknown);
        if (kinds_[i] == kUnknown) {
            const std::string_view name = eng::types().name(t);
            kinds_[i] = static_cast<char>(name.starts_with("eff_")          ? Kind::effect
                                          : name.starts_with("sys_hud_num") ? Kind::hud_number
                                                                            : Kind::other);
        }
        return static_cast<Kind>(kinds_[i]);
    }

  private:
    static constexpr char kUnknown = -1;
    std::vector<char> kinds_;
};

void fight(benchmark::State& state, int levels_above) {
    const int character = static_cast<int>(state.range(0));
    double total = 0, slowest = 0, frames = 0, over = 0, peak_frame = 0;
    double peak_effects = 0, peak_numbers = 0, skills = 0, entry = 0, loading = 0;
    double result_frame = 0, result_frame_wall = 0;
    Kinds kinds;
    for (auto _ : state) {
        vm::test::GameRunOptions options;
        options.settle_saves = false;  // the game's own frames, as the program runs them
        vm::test::GameRun game(options);
        vm::test::BotStart start;
        start.room = kMap;
        start.character = character;
        start.level = vm::sweep::story_level(kMap, 0) + levels_above;
        vm::test::bot_start(game, start);
        vm::test::Bot bot(game);
        eng::Runtime& run = game.run();
        double pass = 0;
        int n = 0;  // frames of this pass in the map
        bool entered = false;
        for (int i = 0; i < kMaxFrames; ++i) {
            const bool was_loading = run.rooms.current() == vm::kRoomLoading;
            bot.step();
            const bool in_map = run.rooms.current() == kMap;
            if (entered && !in_map) break;  // cleared or lost
            entered = entered || in_map;
            const double t = bot.last_frame_us() * 1e-6;
            if (!in_map) {
                if (was_loading) loading = std::max(loading, t);
                continue;
            }
            if (n++ == 0) {
                // The frame that enters the map builds it (its level's
                // instances, their creation): a figure of its own.
                entry = std::max(entry, t);
                continue;
            }
            pass += t;
            if (t > slowest) {
                slowest = t;
                peak_frame = n - 1;
            }
            if (t > 0.5e-3) ++over;
            ++frames;
            if (run.world.exists_type<vm::sys_result_obj>()) {
                result_frame = std::max(result_frame, t);
                result_frame_wall = std::max(result_frame_wall, bot.last_frame_wall_us() * 1e-6);
            }
            int effects = 0, numbers = 0;
            for (const eng::Instance* inst : run.world.snapshot(eng::kAll)) {
                const Kind k = kinds.of(inst->object_index());
                effects += k == Kind::effect ? 1 : 0;
                numbers += k == Kind::hud_number ? 1 : 0;
            }
            peak_effects = std::max<double>(peak_effects, effects);
            peak_numbers = std::max<double>(peak_numbers, numbers);
        }
        skills += bot.skill_presses();
        total += pass;
        state.SetIterationTime(pass);
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / passes;
    state.counters["mean_frame_us"] = frames > 0 ? total / frames * 1e6 : 0;
    state.counters["max_frame_us"] = slowest * 1e6;
    state.counters["entry_frame_us"] = entry * 1e6;
    state.counters["loading_max_frame_us"] = loading * 1e6;
    state.counters["peak_frame"] = peak_frame;
    state.counters["over_half_ms"] = over / passes;
    state.counters["times_real_time"] = total > 0 ? frames / 60.0 / total : 0;
    state.counters["peak_effects"] = peak_effects;
    state.counters["peak_hud_numbers"] = peak_numbers;
    state.counters["skill_presses"] = skills / passes;
    if (levels_above > 0) {
        state.counters["result_frame_us"] = result_frame * 1e6;
        state.counters["result_frame_wall_us"] = result_frame_wall * 1e6;
    }
}

void BM_FightWithSkills(benchmark::State& state) {
    fight(state, 0);
}
BENCHMARK(BM_FightWithSkills)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void BM_FightToTheClear(benchmark::State& state) {
    fight(state, 2);
}
BENCHMARK(BM_FightToTheClear)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
