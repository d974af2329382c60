/*
 * Plays one planned run through the bot and sums it up as a row for the CSV. play_run boots the
 * game, has prepare_save set the character up, then steps the bot frame by frame and reads the
 * game's state after each step until the room is left or a limit is reached. While it plays,
 * InputLog keeps the recent input changes; if the run gets stuck or runs out of time, that log and
 * a description of the field go into the row. csv_row then prints the row in the column order of
 * csv_header.
 */
#include "tests/sweep/sweep_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/items/progression.h"
#include "game/stage/game_over.h"
#include "game/stage/modes.h"
#include "game/stage/result.h"
#include "tests/support/bot.h"
#include "tests/support/game_run.h"

namespace vm::sweep {

namespace {

// Frames the fade and the loading room may take before the room is entered.
constexpr int kEnterFrames = 900;
// How far back the input log reaches, in frames, and its most lines.
constexpr int kInputLogFrames = 5 * 60;
constexpr std::size_t kInputLogLines = 24;

// The inputs held in a frame as a player would describe them: keys by code,
// touches by place (in the window's pixels), pad buttons and sticks.
std::string held_inputs(const eng::Input& in) {
    // Every item starts with a space, so items join without a separator: key 65 with a finger down
    // gives " key65 touch0@100,200". InputLog compares these strings, so rounding here also
    // decides what counts as a change.
    std::string s;
    for (int k = 0; k < eng::kKeyCount; ++k)
        if (in.key_held(k)) s += " key" + std::to_string(k);
    for (int t = 0; t < eng::kTouchCount; ++t)
        if (in.touch_held(t)) {
            char buf[48];
            std::snprintf(buf, sizeof buf, " touch%d@%.0f,%.0f", t,
                          static_cast<double>(in.touch_x(t)), static_cast<double>(in.touch_y(t)));
            s += buf;
        }
    for (int p = 0; p < in.pad_count(); ++p) {
        for (int b = 0; b < eng::kPadButtonCount; ++b)
            if (in.pad_held(p, static_cast<eng::PadButton>(b)))
                s += " pad" + std::to_string(p) + "b" + std::to_string(b);
        for (int a = 0; a < eng::kPadAxisCount; ++a) {
            const double v =
                static_cast<double>(in.pad_axis_value(p, static_cast<eng::PadAxis>(a)));
            // A stick within a quarter of its range counts as at rest. One decimal is printed, so
            // drifting from 0.81 to 0.84 adds no line to the log.
            if (v > 0.25 || v < -0.25) {
                char buf[40];
                std::snprintf(buf, sizeof buf, " pad%da%d=%.1f", p, a, v);
                s += buf;
            }
        }
    }
    // Never empty, so the first frame differs from the log's empty last_ and is logged even when
    // nothing is held.
    return s.empty() ? " nothing" : s;
}

// Each change of what is held, with its frame, over the last seconds.
class InputLog final {
  public:
    void observe(int frame, const eng::Input& in) {
        std::string now = held_inputs(in);
        if (now == last_) return;
        last_ = now;
        lines_.emplace_back(frame, std::move(now));
        // Old lines are dropped only when a new one arrives: a change at frame 1000 removes those
        // before frame 700. An input held unchanged therefore keeps its line, whose frame tells
        // when it began.
        while (!lines_.empty() &&
               (lines_.size() > kInputLogLines || lines_.front().first < frame - kInputLogFrames))
            lines_.pop_front();
    }
    std::string text() const {
        std::string s;
        for (const auto& [frame, what] : lines_) {
            if (!s.empty()) s += " |";
            s += " " + std::to_string(frame) + ":" + what;
        }
        // Gives for example "10: key65 | 25: nothing"; substr drops the space before the first
        // entry.
        return s.empty() ? "" : s.substr(1);
    }

  private:
    std::string last_;
    std::deque<std::pair<int, std::string>> lines_;
};

// Experience as one number across level-ups: what the levels below took,
// plus what the current one holds.
std::int64_t total_exp(int character) {
    const int block = sv_char_block(character);
    std::int64_t sum = sv_get(block + cb_exp);
    const int level = sv_get(block + cb_level);
    // At level 3 with 40 held, this adds what levels 1 and 2 took to the 40. At level 1 the loop
    // adds nothing.
    for (int l = 1; l < level; ++l) sum += re_get_next_exp(l);
    return sum;
}

struct Field final {
    int enemies = 0;
    double x = 0, y = 0;
    bool player = false;
    std::string standing;  // the first few enemies: type, place and HP
};

// Counts as an enemy whatever is on another team than the player and has HP above zero. Without a
// player actor, team 0 stands in for the player's. All are counted, but only the first four are
// described, to keep the message short.
Field field(eng::Runtime& run) {
    Field f;
    const auto* player = run.world.get<sys_entity>(g2().player_id);
    const int team = player != nullptr ? player->t_id : 0;
    if (player != nullptr) {
        f.player = true;
        f.x = static_cast<double>(player->x);
        f.y = static_cast<double>(player->y);
    }
    run.world.for_each<sys_entity>([&](const sys_entity& a) {
        if (a.t_id != team && a.e_status_1[1] > 0) {
            if (++f.enemies <= 4) {
                std::ostringstream e;
                e << (f.standing.empty() ? "" : "; ") << a.e_id << " at " << static_cast<int>(a.x)
                  << "," << static_cast<int>(a.y) << " hp " << static_cast<int>(a.e_status_1[1]);
                f.standing += e.str();
            }
        }
    });
    return f;
}

// Takes the wave from the row, so play_run must have updated it for the current frame before
// calling this.
std::string where(eng::Runtime& run, const RunRow& row) {
    const Field f = field(run);
    std::ostringstream s;
    s << "room " << run.rooms.current() << " wave " << row.wave << ", " << f.enemies
      << " enemies standing";
    if (!f.standing.empty()) s << " (" << f.standing << ")";
    s << ", ";
    if (f.player)
        s << "player at " << static_cast<int>(f.x) << "," << static_cast<int>(f.y);
    else
        s << "no player actor";
    return s.str();
}

// Quotes inside a quoted field are doubled, and a line break becomes a space so that each run
// stays on one line of the file.
std::string csv_field(const std::string& s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string q = "\"";
    for (const char c : s) {
        if (c == '"') q += '"';
        q += c == '\n' ? ' ' : c;
    }
    return q + "\"";
}

}  // namespace

RunRow play_run(const RunPlan& plan, const RunLimits& limits) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    RunRow row;
    row.plan = plan;

    test::GameRunOptions options;
    options.launch = eng::Launch{plan.room, plan.character};
    test::GameRun game(options);
    eng::Runtime& run = game.start();
    prepare_save(plan);

    test::BotOptions bot_options;
    bot_options.stuck_frames = limits.stuck_frames;
    // A run of its own (--one) with VESMIRE_BOT_TRACE set writes each hit the
    // player takes to stderr.
    if (std::getenv("VESMIRE_BOT_TRACE") != nullptr) bot_options.trace = stderr;
    test::Bot bot(game, bot_options);

    const bool mode = is_mode_room(plan.room);
    InputLog inputs;
    // Ids of the game-over objects already counted: one stays up for many frames but is a single
    // death.
    std::set<eng::InstId> banners;
    // Read after prepare_save, so the gold and experience the fixture hands out are not counted as
    // gained.
    std::int64_t gold_seen = sv_get(sv_gold);
    std::int64_t exp_seen = total_exp(plan.character);
    double frame_us_sum = 0;
    int steps = 0;
    bool entered = false;
    bool cleared = false;
    int since_progress = 0;
    std::tuple<int, int, int, int, int, int, int> progress{};

    for (int n = 0;; ++n) {
        // Only the bot's step is timed, not the bookkeeping after it.
        const auto t0 = Clock::now();
        bot.step();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        frame_us_sum += us;
        row.max_frame_us = std::max(row.max_frame_us, us);
        ++steps;
        const int room = run.rooms.current();
        inputs.observe(n, run.input);

        // Steps before the room is entered, and the one that first sees it, count towards the
        // timing but not towards row.frames. Reaching the lobby ends the wait at once, as the run
        // can no longer start by itself.
        if (!entered) {
            if (room == plan.room) {
                entered = true;
            } else if (n >= kEnterFrames || room == kRoomLobby) {
                row.outcome = "lost";
                row.why = "the room was never entered (the game went to room " +
                          std::to_string(room) + ")";
                break;
            }
            continue;
        }
        // Checked before anything is read, so the row keeps the figures of the last frame spent in
        // the room.
        if (room != plan.room) {
            row.outcome = cleared && !mode ? "cleared" : "lost";
            break;
        }
        ++row.frames;

        // What the run has gained so far, read off the game as its screens show it.
        const global2& g = g2();
        if (const auto* banner = run.world.first<sys_gameover_obj>()) {
            if (banners.insert(banner->id()).second) ++row.deaths;
        }
        row.revives = static_cast<int>(g.stage_score[2][5]);
        // The game's kill count stops after a death; the bot sees every fall.
        row.kills = bot.monsters_fallen();
        // Once seen, a clear is remembered, whatever the counter shows later.
        cleared = cleared || g.stage_score[0][0] >= 1;
        const std::int64_t gold = sv_get(sv_gold);
        // Only rises are added, while the mark follows every change: 100, 150, 120, 130 gives 50 +
        // 10 = 60 gained, the 30 spent being ignored.
        if (gold > gold_seen) row.gold += gold - gold_seen;
        gold_seen = gold;
        const std::int64_t exp = total_exp(plan.character);
        if (exp > exp_seen) row.exp += exp - exp_seen;
        exp_seen = exp;
        const auto* mode_controller = run.world.first<sys_mode_maneger>();
        row.wave = mode_controller != nullptr ? mode_controller->wave : g.stage_wave;
        const auto* result = run.world.first<sys_result_obj>();

        // The result phase is shifted by one so that the screen appearing at phase 0 already
        // differs from no screen. Gold and experience are left out: gaining them alone does not
        // count as progress.
        const auto now = std::make_tuple(
            row.kills, static_cast<int>(g.stage_score[0][0]), static_cast<int>(g.stage_score[0][1]),
            row.wave, row.deaths, row.revives, result != nullptr ? 1 + result->score_phase : 0);
        if (now != progress) {
            progress = now;
            // Any difference restarts the count, so only an unbroken stretch of stuck_frames equal
            // frames ends the run; the default 7200 is reported as 120 s.
            since_progress = 0;
        } else if (++since_progress >= limits.stuck_frames) {
            row.outcome = "stuck";
            row.why = "no kill, wave, clear, death or result step for " +
                      std::to_string(limits.stuck_frames / 60) + " s: " + where(run, row);
            row.last_inputs = inputs.text();
            break;
        }
        // Comes after the stuck check, so a run meeting both limits on the same frame is reported
        // as stuck.
        if (row.frames >= limits.max_frames) {
            row.outcome = "timeout";
            row.why = "still playing after " + std::to_string(limits.max_frames / 60) +
                      " s of game time: " + where(run, row);
            row.last_inputs = inputs.text();
            break;
        }
    }

    // On a story run, a reason already set, such as the room never being entered, is kept.
    if (row.outcome == "lost") {
        if (mode)
            row.why = "reached wave " + std::to_string(row.wave);
        else if (row.why.empty())
            row.why = "left without a clear after " + std::to_string(row.deaths) + " death(s), " +
                      std::to_string(row.revives) + " revive(s), " +
                      std::to_string(sv_get(sv_gold)) + " gold left";
    }
    row.mean_frame_us = steps > 0 ? frame_us_sum / steps : 0;
    // Includes booting the game and preparing the save, unlike the frame times.
    row.wall_seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return row;
}

std::string csv_header() {
    return "kind,room,act,stage,map,character,difficulty,level,outcome,frames,game_s,deaths,"
           "revives,kills,gold,exp,wave,mean_frame_us,max_frame_us,wall_s,why,last_inputs";
}

std::string csv_row(const RunRow& r) {
    const RunPlan& s = r.plan;
    std::string act, stage, map;
    if (!is_mode_room(s.room)) {
        // Three maps to a stage and six stages to an act make 18 maps an act. For k = 22, act is
        // 22 / 18 + 1 = 2, stage is 4 / 3 + 1 = 2 and map is 22 % 3 = 1; maps count from 0. A mode
        // room leaves the three cells empty, which keeps the later columns in place.
        const int k = s.room - kRoomFirstMap;
        act = std::to_string(k / 18 + 1);
        stage = std::to_string(k % 18 / 3 + 1);
        map = std::to_string(k % 3);
    }
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%d,%.1f,%d,%d,%d,%lld,%lld,%d,%.0f,%.0f,%.1f", r.frames,
                  r.frames / 60.0, r.deaths, r.revives, r.kills, static_cast<long long>(r.gold),
                  static_cast<long long>(r.exp), r.wave, r.mean_frame_us, r.max_frame_us,
                  r.wall_seconds);
    // Only the last two fields can hold commas, as in touch positions, so only they go through
    // csv_field.
    return run_kind(s.room) + "," + std::to_string(s.room) + "," + act + "," + stage + "," + map +
           "," + std::to_string(s.character) + "," + std::to_string(s.difficulty) + "," +
           std::to_string(s.level) + "," + r.outcome + "," + numbers + "," + csv_field(r.why) +
           "," + csv_field(r.last_inputs);
}

}  // namespace vm::sweep
