#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/object_type.h"
#include "game/frontend/lobby_window.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"

namespace vm {

inline constexpr int kStatRows = 11;
inline constexpr int kStatPlusButtons = 4;
inline constexpr int kStatSlotButtons = 3;

// The gold a reset of the current character's spent stat points costs: 100
// for each point placed in STR, VIT, DEX and INT. The window asks it at the
// Reset press and again at the answer; the stat tutorial grants exactly it.
int stat_reset_price();

// The stat list: eleven rows of a name at the left and a value at the right,
// an addition beside the value in green (above 0) or red (below 0) and a
// postfix after both.
class m_stat_status final : public ZuiWidget {
  public:
    int max_stat = kStatRows;
    std::array<std::string, kStatRows> name{};
    std::array<eng::Real, kStatRows> value{};
    std::array<eng::Real, kStatRows> valueadd{};
    std::array<std::string, kStatRows> postfix{};

    // The centre line of a row inside a list of the height: the first four
    // rows 32 px apart (as the plus buttons beside them), the rest closer.
    static eng::Real row_y(int row, eng::Real height);

    // 14 init, 15 draw.
    static void events(eng::EventTable<m_stat_status>& e) {
        e.user(14, &m_stat_status::init);
        e.user(15, &m_stat_status::draw);
    }

  private:
    void init();
    void draw();
};

// The Character tab's window: the current character's stats, the free points
// to place with confirm, revert and a paid reset, the derived values, the
// jumps to the inventory and to character select, character 2's special stat
// upgrades and the preview of the character as equipped. Points placed stay
// in the window until Confirm: any way out of the room drops them. The stat
// tutorial presses button_stats, button_restore, button_confirm and
// button_reset, and the first button of the Confirm and Reset questions.
class m_stat_window final : public parent_lobby_window {
  public:
    // Free points not placed yet, and each stat's points with the placed ones
    // (STR, VIT, DEX, INT).
    int bpoints = 0;
    std::array<int, kStatPlusButtons> bpoint{};
    // 1 once a point was placed since the last Confirm or Revert.
    int bchanged = 0;
    eng::Real char_width = 210;
    int char_id = 0;
    // The carry-over object the window reads the maxima and the equipment's
    // bonus table from: made anew after every Confirm and Revert, gone with
    // the room.
    eng::InstId status_holder = eng::kNoone;
    eng::InstId popup_reset = eng::kNoone;
    eng::InstId popup_charge = eng::kNoone;
    eng::InstId popup_stat_confirm = eng::kNoone;

    eng::InstId button_close = eng::kNoone;
    eng::InstId character_node = eng::kNoone;
    eng::InstId label_points = eng::kNoone;
    eng::InstId level_label = eng::kNoone;
    std::array<eng::InstId, kStatPlusButtons> button_stats{eng::kNoone, eng::kNoone, eng::kNoone,
                                                           eng::kNoone};
    eng::InstId button_confirm = eng::kNoone;
    eng::InstId button_restore = eng::kNoone;
    eng::InstId button_reset = eng::kNoone;
    std::array<eng::InstId, kStatSlotButtons> button_equip{eng::kNoone, eng::kNoone, eng::kNoone};
    std::array<eng::InstId, kStatSlotButtons> button_upgrade{eng::kNoone, eng::kNoone, eng::kNoone};
    eng::InstId character_status = eng::kNoone;
    eng::InstId button_change = eng::kNoone;

    // 14 build, 15 draw, 0 a click, 10 an answer, 9 HUD tick, 1 refresh,
    // 2 upgrade and equipment buttons, 13 derived values.
    static void events(eng::EventTable<m_stat_window>& e) {
        e.user(14, &m_stat_window::build);
        e.user(15, &m_stat_window::draw);
        e.user(0, &m_stat_window::click);
        e.user(10, &m_stat_window::answer);
        e.user(9, &m_stat_window::hud_tick);
        e.user(1, &m_stat_window::refresh);
        e.user(2, &m_stat_window::slot_buttons);
        e.user(13, &m_stat_window::derive);
    }

    // Leaving the room: the status holder goes, so no run sees it.
    void leave_room() override;

  protected:
    void on_destroy() override;

  private:
    void build();
    void draw();
    void click();
    void answer();
    void hud_tick();
    void refresh();
    void slot_buttons();
    void derive();

    void revert();
    void remake_holder();
    void drop_holder();
    void feed_preview();
    void ask_reset();
    void settle_reset();
    void settle_confirm();
    void open_upgrade(int index);

    bool shown_ = true;
};

// Character 2's special stat upgrade (index 0 damage, 1 defence, 2 element
// power): the next level's price, or why it cannot be bought yet, and a
// purchase behind a question. It stays open for the next level.
class m_stat_popup_upgrade final : public o_ui_popup {
  public:
    // The stat window it reports its purchases to.
    eng::InstId target_id = eng::kNoone;
    int index = 0;
    // The requirement shown in red under the info text; empty when none.
    std::string staterror;
    eng::InstId popup_grade = eng::kNoone;
    eng::InstId button_close = eng::kNoone;
    eng::InstId button_upgrade = eng::kNoone;

    // 14 build, 1 refresh, 0 a click, 10 an answer, 15 draw.
    static void events(eng::EventTable<m_stat_popup_upgrade>& e) {
        e.user(14, &m_stat_popup_upgrade::build);
        e.user(1, &m_stat_popup_upgrade::refresh);
        e.user(0, &m_stat_popup_upgrade::click);
        e.user(10, &m_stat_popup_upgrade::answer);
        e.user(15, &m_stat_popup_upgrade::draw);
    }

  private:
    void build();
    void refresh();
    void click();
    void answer();
    void draw();
};

}  // namespace vm
