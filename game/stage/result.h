#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "game/core/stage_map.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The result screen that closes every stage run: a full-screen widget under
// the root. It grants the stage experience, renews the shop stock on a coin
// toss, fades in, shows the play time, counts the battle score and the
// experience up, lets a story or tutorial run turn over one of three reward
// cards (which saves), and leads to the lobby, the act's ending scene or a
// retry. Every timer counts HUD ticks; -1 is off.
class sys_result_obj final : public ZuiWidget {
  public:
    int exp_check = 0;
    int item_check = 0;
    eng::Real battle_score = 0;
    eng::Real battle_score_out = 0;
    eng::Real get_exp = 0;
    eng::Real get_exp_out = 0;
    std::string get_time;
    // Story and tutorial runs: act and stage, 0-based, from stage_last.
    int nact = 0, nstage = 0;
    // 0 fade-in, 1 score count, 2 experience count, 3 cards, 4 buttons.
    int score_phase = 0;
    eng::InstId button_close = eng::kNoone;
    eng::InstId exit_button = eng::kNoone;
    // None where no story stage controller exists.
    eng::InstId button_replay = eng::kNoone;
    std::array<eng::InstId, 3> button_reward = {eng::kNoone, eng::kNoone, eng::kNoone};
    // The picked card's centre, where the reward label starts.
    eng::Real c_x = 0, c_y = 0;
    // The last reward item: name, grade colour, icon.
    std::string item_log_name;
    eng::Colour item_log_color = eng::kWhite;
    int item_log_sprite = -1;
    std::string header_dec;
    // One line each, every line ended by "#".
    std::string result_message, result_value;
    // 0 at creation, +0.1 per HUD tick while below 3; the alphas follow it.
    eng::Real fade = 0;
    // 0 next score step, 1 next experience step, 2 after a pick, 3 before the
    // cards or buttons and then the automatic exit, 5 before a retry.
    std::array<eng::Real, 6> time{};
    ActMap act_map{};

    // 0 a click, 4 takes the screen down, 5 save, 6 the stage experience, 7
    // the card roll, 8 the texts, 14 init, 15 draw.
    static void events(eng::EventTable<sys_result_obj>& e) {
        e.user(0, &sys_result_obj::click);
        e.user(4, &sys_result_obj::take_down);
        e.user(5, &sys_result_obj::save);
        e.user(6, &sys_result_obj::grant_exp);
        e.user(7, &sys_result_obj::roll_card);
        e.user(8, &sys_result_obj::texts);
        e.user(14, &sys_result_obj::init);
        e.user(15, &sys_result_obj::draw);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_room_end() override;
    void on_destroy() override;

  private:
    void click();
    void take_down();
    void save();
    void grant_exp();
    void roll_card();
    void texts();
    void init();
    void draw();
    void pick(int card);
    void retry();
    void leave();
    void run_timers();
    void count_step(int phase);
};

// Opens the result screen inside the widget root at the GUI's top right
// corner, anchored at its own top right, with the two flags set; nothing
// without a root.
void re_sys_result_call(int exp_flag, int item_flag);

// The battle score of a mode run from the run statistics: kind 1 survival,
// kind 0 defence (which also loses 50 a hit on the defended npc). Never
// below 0.
eng::Real x_calculate_score_mode(int kind);
// The battle score of a story stage or tutorial room: bonus points, 10 a
// best-combo hit and 25 a kill, less 2 a hit taken and 4 a revive; never
// below 0.
eng::Real result_story_score();

// What a shown count adds in one step towards its target: the larger the
// gap still open, the larger the step, never past the target.
eng::Real result_count_step(eng::Real gap);

// The odds of a reward card, gold against an item, and the gold it gives.
struct RewardOdds {
    eng::Real gold = 0, item = 0;
};
// Tutorial rooms give gold only; story runs more often an item the higher
// the character's level; any other run 60 to 40.
enum class RewardRun { tutorial, story, other };
RewardOdds result_reward_odds(RewardRun run, int character_level);

}  // namespace vm
