#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "game/core/stage_map.h"
#include "game/widgets/button.h"
#include "game/widgets/zui_main.h"

namespace vm {

// A stage boost's toggle in the stage info window.
class o_ui_boost_button final : public o_zui_button {
  public:
    // 1 when chosen.
    int checked = 0;
    // 1 when there is no stock: Start buys it with gold.
    int need_buy = 0;
};

inline constexpr int kStageBoosts = 4;
inline constexpr int kWaveSteps = 12;

// The stage info window on the right of the Map tab: what the map selected,
// the difficulties or the start wave, the four stage boosts with their total
// price, the all-clear reward, and Start, which pays, counts down and leaves
// for the stage.
class m_lobby_mapinfo final : public ZuiWidget {
  public:
    // The selection: 0 story, 1 challenge; act or mode index; stage index.
    int smode = 0;
    int sact = 0;
    int sstage = 0;
    std::string caption;
    std::string sub_caption;
    std::string lv_caption;
    eng::Colour lv_color = eng::kWhite;
    // The difficulty chosen here.
    int difftype = 0;
    int char_id = 0;
    int buffcount = kStageBoosts;
    std::array<eng::InstId, kStageBoosts> button_buff = {eng::kNoone, eng::kNoone, eng::kNoone,
                                                         eng::kNoone};
    std::array<int, kStageBoosts> potion_sprite = {-1, -1, -1, -1};
    std::array<int, kStageBoosts> potion_id = {0, 0, 0, 0};
    std::array<int, kStageBoosts> potion_index = {-1, -1, -1, -1};
    std::array<std::string, kStageBoosts> potion_name;
    std::array<std::string, kStageBoosts> potion_dec;
    std::array<int, kStageBoosts> potion_cost = {0, 0, 0, 0};
    // The start wave step k (0-12) and the wave each step begins at.
    int wave_count = 0;
    int wave_max = kWaveSteps;
    std::array<int, kWaveSteps + 1> wave_lv{};
    std::array<eng::InstId, 3> button_diff = {eng::kNoone, eng::kNoone, eng::kNoone};
    eng::InstId button_diff_reward = eng::kNoone;
    eng::InstId button_start = eng::kNoone;
    eng::InstId button_count_down = eng::kNoone;
    eng::InstId button_count_up = eng::kNoone;
    eng::InstId label_wave = eng::kNoone;
    // The reward row's texts and the clear marks of the difficulty buttons.
    eng::InstId label_reward_head = eng::kNoone;
    eng::InstId label_reward_dec = eng::kNoone;
    eng::InstId reward_mark = eng::kNoone;
    std::array<eng::InstId, 3> diff_mark = {eng::kNoone, eng::kNoone, eng::kNoone};
    eng::InstId content_frame = eng::kNoone;
    // The total shown, the last target total, and the flash when it changed.
    eng::Real totalprice = 0;
    int ptotalprice = 0;
    eng::Real flashprice = 0;
    // The start countdown in HUD ticks; -1 while idle.
    eng::Real time = -1;
    eng::InstId popup_inven = eng::kNoone;
    eng::InstId popup_reward = eng::kNoone;
    eng::InstId popup_gold = eng::kNoone;
    eng::Real panelheight = 160;
    eng::Real sidepanel_width = 120;
    ActMap act_map{};

    // The price of each boost at the current character level.
    void compute_prices();
    // The stock a boost is taken from (a value slot).
    int boost_stock_slot(int boost) const;

    // 14 build, 5 the page's controls, 6 the captions again, 0 a click,
    // 10 a popup answered, 15 draw.
    static void events(eng::EventTable<m_lobby_mapinfo>& e) {
        e.user(14, &m_lobby_mapinfo::build);
        e.user(5, &m_lobby_mapinfo::page_controls);
        e.user(6, &m_lobby_mapinfo::recompute_captions);
        e.user(0, &m_lobby_mapinfo::click);
        e.user(10, &m_lobby_mapinfo::answer);
        e.user(15, &m_lobby_mapinfo::draw);
    }

  protected:
    void on_step() override;

  private:
    void build();
    void page_controls();
    void recompute_captions();
    void click();
    void answer();
    void choose_difficulty(int index);
    void toggle_boost(int boost);
    void start();
    void leave_for_stage();
    void set_reward_look();
    void draw();
    int stage_key_value() const;
};

}  // namespace vm
