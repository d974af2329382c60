#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "game/core/stage_map.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The adventure map on the left of the Map tab: the story page shows one
// act with its six stage nodes and a button per open act, the challenge page
// the two endless modes. It opens on stage_last, writes it back when a stage
// is picked, and makes the stage info window for every selection.
class m_lobby_map final : public ZuiWidget {
  public:
    // 0 story page, 1 challenge page.
    int selected = 0;
    // Story: the act index 0-3; challenge: the mode index (0 defence, 1 survival).
    int aselected = 0;
    // The stage index 0-5.
    int sselected = 0;
    int max_act = 1;
    int max_stage = 6;
    int max_mode = 2;
    int maxpage = 1;
    int limit_act = 4;
    std::array<int, 2> page_aselected = {0, 0};
    std::array<int, 2> page_sselected = {0, 0};
    int char_id = 0;
    // The arrows: 0 left (towards the story page), 1 right.
    std::array<eng::InstId, 2> button = {eng::kNoone, eng::kNoone};
    // Act buttons (story page) or mode buttons (challenge page).
    std::array<eng::InstId, 4> abutton = {eng::kNoone, eng::kNoone, eng::kNoone, eng::kNoone};
    std::array<eng::InstId, 6> sbutton = {eng::kNoone, eng::kNoone, eng::kNoone,
                                          eng::kNoone, eng::kNoone, eng::kNoone};
    std::array<std::array<eng::Real, 2>, 6> sgrid{};
    std::array<int, 6> ssprite = {-1, -1, -1, -1, -1, -1};
    eng::InstId mlight = eng::kNoone;
    eng::InstId map_info_window = eng::kNoone;
    std::string string1;
    ActMap act_map{};

    // 14 build, 3 page setup, 5 act buttons and stage nodes, 6 remove them,
    // 4 the stage info window, 0 a click, 15 draw.
    static void events(eng::EventTable<m_lobby_map>& e) {
        e.user(14, &m_lobby_map::build);
        e.user(3, &m_lobby_map::page_setup);
        e.user(5, &m_lobby_map::story_controls);
        e.user(6, &m_lobby_map::remove_controls);
        e.user(4, &m_lobby_map::make_info_window);
        e.user(0, &m_lobby_map::click);
        e.user(15, &m_lobby_map::draw);
    }

  private:
    void build();
    void page_setup();
    void story_controls();
    void remove_controls();
    void make_info_window();
    void click();
    void draw();
    void read_stage_last();
    void click_on(eng::InstId widget);
    void marker_to(eng::InstId widget);
    int difficulty() const;
};

// Whether stage s (1-6) of act index a (0-3) is open for the character on
// difficulty d, and whether it counts as passed (the stage after it is open).
bool lobby_stage_open(int character, int act_index, int stage, int difficulty);
bool lobby_stage_passed(int character, int act_index, int stage, int difficulty);

// Whether the character may play the difficulty: easy always, normal once
// the story was completed on easy, hard once completed on normal.
bool lobby_difficulty_open(int character, int difficulty);

// The level of stage index s of act index a on a difficulty.
int lobby_stage_level(int act_index, int stage_index, int difficulty);

// The captions the stage info window shows for a selection: title, region
// or mode name, level line or mode goal, and the level line's colour.
struct StageCaptions {
    std::string caption;
    std::string sub_caption;
    std::string lv_caption;
    eng::Colour lv_color = eng::kWhite;
    std::string map_title;
};
StageCaptions lobby_stage_captions(int page, int act_or_mode, int stage_index);

}  // namespace vm
