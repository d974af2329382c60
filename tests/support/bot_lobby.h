#pragma once

#include <functional>
#include <string>

#include "engine/core/types.h"

namespace vm::test {

class GameRun;
}  // namespace vm::test
namespace vm {
class m_inven_window;
}
namespace vm::test {

// What a lobby visit spends on.
struct LobbyBotOptions {
    bool stats = true;   // place every free stat point
    bool skills = true;  // learn and upgrade skills, open slots, slot the newest actives
    bool shop = true;    // buy better equipment than the character wears
    bool equip = true;   // wear the best item of each slot the inventory holds
    bool refine = true;  // refine the worn weapon and armour with the runes at hand
    bool sell = true;    // sell what is not worn once the inventory fills up
    // The gold kept back from the shop for the skills and the stat window.
    int shop_reserve_percent = 20;
    // The share of the gold at hand the skill window leaves alone.
    int skill_reserve_percent = 50;
    // The revive offers (easy's) the gold kept back from the shop and the
    // skills must still bring in a stage: the offer comes only above a
    // threshold of the level, and each revive taken costs its price.
    int revives_kept = 1;
};

// A player of the title, the character choice, the tutorial rooms' screens
// and the lobby, by input alone: it reads the screens' own widgets (their
// ids and where they were last drawn, their lists and selections) and what
// the screens show (gold, levels, the inventory's rows, the shop's stock,
// the skill book), and answers with touches fed through GameRun::feed. It
// writes nothing into the game. Tutorial steps are answered as they come: a
// tap anywhere for a full-screen step, a press on the copied control for a
// button step; message popups with their first button.
class LobbyBot {
  public:
    explicit LobbyBot(GameRun& game, LobbyBotOptions options = {});

    // A touch on a widget where it was last drawn (its centre), then the
    // frames for its answer. False when the widget is gone or hidden.
    bool tap(eng::InstId widget, int settle_frames = 12);
    // A touch at a point of the GUI layer.
    void tap_gui(eng::Real x, eng::Real y, int settle_frames = 12);
    // A drag on the GUI layer from (x, y) by dy, in steps, then the coast.
    void drag_gui(eng::Real x, eng::Real y, eng::Real dy);

    // Answers one open tutorial step or message popup, if any (and runs the
    // frames that takes); false when there was none to answer.
    bool answer_overlays();
    // Runs frames, answering tutorial steps and popups, until done() holds
    // (true) or max_frames passed (false).
    bool wait_until(const std::function<bool()>& done, int max_frames);
    // The lobby room entered and open: no slide, no tutorial step, no popup.
    bool lobby_settled();
    bool settle(int max_frames = 3000);

    // From a fresh boot: the title, the first choice of the character, into
    // the first tutorial room. False (why says where) when it did not get there.
    bool title_to_tutorial(int character);
    // From the title of a save that has a character: into the lobby.
    bool title_to_lobby();
    // The result screen's reward card (the middle one) and Exit, once it
    // shows its cards; false when no result screen came.
    bool answer_result(int max_frames = 3000);
    // Leaves a stage room for the lobby as a player who gives up: the back
    // key pauses it, then Exit and Yes. True once in the lobby.
    bool leave_stage(int max_frames = 2000);
    // Turns the pages of a cutscene until the room is left.
    bool play_cutscene(int max_frames = 3000);

    // One lobby visit: stat points, skills, the shop, the inventory and
    // refining, as the options say, each on its tab; back on the Map tab.
    void visit();
    // Chooses the stage (act 1-4, stage 1-6) and the difficulty on the map
    // and presses Start; true once the room changed away from the lobby.
    bool start_stage(int act, int stage, int difficulty);

    // The steps of the screens spent on, one line each (for a failure message).
    const std::string& log() const { return log_; }
    // Why the last step that answered false failed.
    const std::string& why() const { return why_; }

    void spend_stat_points();
    void learn_skills();
    void shop_equipment();
    void manage_inventory();

  private:
    bool go_tab(int tab);
    m_inven_window* inventory_row(int slot);
    int room() const;
    void note(const std::string& line);
    void fail(const std::string& line);

    GameRun& game_;
    LobbyBotOptions options_;
    std::string log_;
    std::string why_;
};

}  // namespace vm::test
