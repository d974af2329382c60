#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "tests/support/game_run.h"

namespace vm {
class sys_entity;
}

namespace vm::test {

struct BotOptions {
    int potion_below_percent = 35;  // drink an HP potion below this share of HP
    bool use_skills = true;         // equipped skills when cooldown and SP allow
    bool use_fever = true;          // fever when the gauge is full
    int stuck_frames = 60 * 120;  // no progress (kills, gate, wave, portal, room) this long: stuck
    int revives_allowed = 3;      // the revive offer is taken this many times a stage, then refused
    // When set, a line for each hit the player takes (what hit it, from
    // where, how many monsters stood around, the HP potions left, whether the
    // player faced it, the bot's last key press) goes there: what kills the bot.
    std::FILE* trace = nullptr;
};

// A run started in a stage room as the program's --room and --character
// start one (through the loading room), on a save whose character is at
// `level` (0 keeps a new character's) as a player of that level would come:
// its stat points spent (half into its attack stat, half into VIT), a weapon
// and armour of its level equipped (character 2: its attack upgrade at its
// level), ten potions of each kind, every skill of the character learnable
// by then learned once and the latest actives in its six slots; on
// `difficulty`.
struct BotStart {
    int room = 13;
    int character = 0;
    int level = 0;
    int difficulty = 0;
};
void bot_start(GameRun& game, const BotStart& start);

enum class BotOutcome { cleared, lost, stuck, timeout };

const char* bot_outcome_name(BotOutcome outcome);

struct BotRunReport {
    BotOutcome outcome = BotOutcome::timeout;
    int room = -1;   // the stage room the run ended in (or was stuck in)
    int wave = -1;   // the wave (or gate) it was at
    int frames = 0;  // game frames played
    int deaths = 0, revives = 0, kills = 0;
    std::int64_t gold = 0, exp = 0;  // gained during the run
    double mean_frame_us = 0, max_frame_us = 0;
    std::string last_inputs;  // the last few seconds of inputs, for a stuck or timeout message
    std::string why;          // one line saying what happened when not cleared
};

// A player made of inputs: each step reads what a player sees of the stage
// (the actor and the monsters, gates, portal and drops around it, the way
// ahead through the same collision queries the monsters' AI asks, the HUD's
// gauges and cooldowns, banners, popups, the result screen, the revive offer)
// and answers with touches, keys and pad buttons fed through GameRun::feed,
// then runs one frame. It never writes into the game's state, so a run
// replays to its state hash like any scripted run.
//
// In a stage it holds the touch pad (touch 1) toward its goal: the nearest
// monster, else a drop close by, else the open gate, else the shown exit
// portal; it jumps walls and pits and toward monsters above, drops through a
// platform toward monsters below (over the platform's end where the drop
// does not go through), and near a monster turns to it and strikes (the
// combo with the command moves: up for an upper cut, down in the air),
// casts the equipped skills whose cooldown is over and whose SP cost is
// covered (turning the skill page when the other page has one ready), drinks
// an HP potion below the threshold and an SP potion when SP runs out or a
// ready skill waits for SP, and starts fever when the gauge is full. It
// guards itself: a monster's shot about to arrive is struck down or jumped,
// a monster's strike it cannot stop (its own blows stop an unarmoured one)
// is jumped over when unarmoured and stepped back from under armour, a
// charging monster is waited for, and a drill turret whose line of fire it
// stands in is fought first, from behind; the sword character turned away in
// a combo lets it end to turn to its foe. Screens are answered by
// touch 0 on the widget's middle: the revive offer, any other question (first button), the middle
// reward card, the result's Exit, the cutscene's pages.
class Bot {
  public:
    explicit Bot(GameRun& game, BotOptions options = {});
    // Reads the run and feeds this frame's input, then runs one frame.
    void step();
    // From a stage room (or its loading room): plays until the stage is
    // cleared and its result answered (the game leaves the stage), lost (the
    // game left the stage without a clear: a refused revive, a mode's end),
    // stuck, or max_frames passed.
    BotRunReport play_stage(int max_frames);

    const BotOptions& options() const { return options_; }
    // The game's own frame of the last step (the bot's reading and input
    // left out), on the thread's CPU clock.
    double last_frame_us() const { return last_frame_us_; }
    // The same on the wall clock: with the time the thread waited (on the
    // disk, say) or was kept off its core.
    double last_frame_wall_us() const { return last_frame_wall_us_; }
    // The skill keys pressed so far.
    int skill_presses() const { return skill_presses_; }
    // The monsters seen to fall (their HP gone) since the bot began. The
    // game's own kill count stops after a death, as its statistics do, so
    // this is what tells a fight that goes on after a revive from a stall.
    int monsters_fallen() const { return fallen_; }

  private:
    struct Inputs;
    void fight(Inputs& in);
    bool answer_screens(Inputs& in);
    void tap_widget(Inputs& in, eng::InstId widget);
    void press(Inputs& in, int key);
    void hold(Inputs& in, int key, bool on);
    void pad_toward(Inputs& in, int dx, int dy);
    void pad_release(Inputs& in);
    void release_all(Inputs& in);
    void log_inputs(const std::string& script);
    void trace_hits(const sys_entity& me);
    void count_falls();
    std::uint64_t progress_mark() const;
    int current_wave() const;

    GameRun& game_;
    BotOptions options_;
    std::int64_t frame_ = 0;

    // What is down now, as the bot fed it.
    std::array<bool, 256> keys_{};
    std::array<int, 256> key_frames_{};  // frames a pressed key stays down
    bool pad_down_ = false;
    double pad_x_ = 0, pad_y_ = 0;
    bool ui_down_ = false;
    int ui_wait_ = 0;  // frames before the next tap on a screen

    // The fight's pacing.
    int attack_clock_ = 0;
    int skill_clock_ = 0;
    int potion_clock_ = 0;
    int page_clock_ = 0;
    int jump_hold_ = 0;
    int jump_clock_ = 0;
    int back_step_clock_ = 0;
    int run_phase_ = 0;  // the double tap that runs: 1-3 tapping, 4 running, 5+ resting
    int attacks_ = 0;
    // The last drop through a platform, to tell one that failed.
    std::int64_t drop_frame_ = -1;
    int down_frames_ = 0;
    double drop_from_y_ = 0;
    eng::InstId drop_platform_ = eng::kNoone;
    std::int64_t drop_blocked_until_ = -1;
    double edge_goal_x_ = 0;
    int screen_seen_ = 0;  // frames the current screen has been up

    double trace_hp_ = -1;
    int last_key_ = -1;  // the last key pressed, and when
    std::int64_t last_key_frame_ = 0;
    double trace_stand_ = 0;

    // The monsters standing after the last frame, and how many fell.
    std::vector<eng::InstId> standing_;
    int fallen_ = 0;

    double last_frame_us_ = 0;
    double last_frame_wall_us_ = 0;
    int skill_presses_ = 0;

    // Report tracking.
    int deaths_ = 0, revives_ = 0;
    bool over_up_ = false;
    std::int64_t revive_gold_ = 0;
    std::deque<std::pair<std::int64_t, std::string>> log_;
};

}  // namespace vm::test
