#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The scene widget of the cutscene room: a story scene as a row of still
// pictures with a line of text under each, turned by the attack input or a
// touch anywhere. Which scene plays comes from global2.map_status: the act 1
// opening (13) or the end of an act (its last map, 30, 48, 66, 84). Each
// scene shows once per character, for characters 0 and 1: its flag in the
// stage map is set as the scene starts (and reaches the file with the next
// save). A scene already seen, or character 2, leaves at once for the room
// it leads to, through the loading room and without a fade.
class o_ui_cutscene final : public ZuiWidget {
  public:
    // By page: the picture sheet (-1 none), its frame, the page text.
    std::vector<int> page_spr;
    std::vector<int> page_img;
    std::vector<std::string> page_dec;
    int page_count = 0;
    int page_index = 0;
    // HUD ticks until the prompt shows.
    eng::Real time = 60;
    // 0 no prompt, 1 the next-page prompt, 2 the last-page prompt.
    int show_page_control = 0;
    std::string show_text_next;
    std::string show_text_end;
    int return_map = -1;
    // The prompt's blink phase, in degrees.
    eng::Real blink = 0;

    // 14 init (picks the scene), 15 draw, 7 leave behind a fade, 6 leave at
    // once through the loading room.
    static void events(eng::EventTable<o_ui_cutscene>& e) {
        e.user(14, &o_ui_cutscene::init);
        e.user(15, &o_ui_cutscene::draw_gui);
        e.user(7, &o_ui_cutscene::leave_with_fade);
        e.user(6, &o_ui_cutscene::leave_at_once);
    }

  protected:
    void on_step() override;
    void on_room_end() override;

  private:
    void init();
    void draw_gui();
    void leave_with_fade();
    void leave_at_once();
    void turn_page();

    bool pad_press_seen_ = false;
};

// The cutscene room's creation code: the scene widget under the widget root,
// as large as the view.
void sys_x_cutscene_room_code();

}  // namespace vm
