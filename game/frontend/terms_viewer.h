#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "game/widgets/popup.h"

namespace vm {

// The user agreement in a window popup: the shipped text of the language the
// game started in, justified a few characters per HUD tick, drawn through a
// render target and scrolled by dragging, with momentum.
class o_ui_popup_agreement final : public o_ui_popup {
  public:
    // The text area and the scale the text is drawn at.
    eng::Real agreewidth = 532;
    eng::Real agreeheight = 314;
    eng::Real agreesize = 0.85;

    eng::InstId button_close = eng::kNoone;
    // The drag area, and where the text hangs.
    eng::InstId check_sprite = eng::kNoone;

    // The whole file, breaks kept, and its length in characters.
    std::string agreement;
    int agreelength = 0;
    // The lines laid out so far, each with its horizontal stretch (1: none).
    std::vector<std::string> agree;
    std::vector<eng::Real> agreexs;
    int agreecount = 0;
    // The next character to lay out, from 1.
    int agreepos = 1;

    // The text's render target; -1 none.
    int surface = -1;

    // Pixels scrolled down from the top, and the momentum per HUD tick.
    eng::Real scrolly = 0;
    eng::Real scrollspeed = 0;
    int pressed = 0;
    eng::Real pressy = 0;

    // 14 init, 1 layout step, 9 HUD tick, 15 draw, 0 a click; alarm 0
    // renders the text every frame.
    static void events(eng::EventTable<o_ui_popup_agreement>& e) {
        e.user(14, &o_ui_popup_agreement::agreement_init);
        e.user(1, &o_ui_popup_agreement::layout_step);
        e.user(9, &o_ui_popup_agreement::agreement_tick);
        e.user(15, &o_ui_popup_agreement::agreement_draw);
        e.user(0, &o_ui_popup_agreement::click);
        e.alarm(0, &o_ui_popup_agreement::render);
    }

    // How many characters one layout step takes, and how many steps the
    // init runs at once.
    static constexpr int kStepChars = 72;
    static constexpr int kInitSteps = 12;
    // One laid-out line's height in the target.
    static constexpr eng::Real kLineHeight = 18;

  protected:
    void on_destroy() override;
    // A room left with the viewer open takes it without its destroy handler.
    void on_room_end() override;

  private:
    void agreement_init();
    void layout_step();
    void agreement_tick();
    void agreement_draw();
    void click();
    void render();
    void read_terms();
    void new_line();
    void free_surface();

    // The text as code points, for the layout's walk.
    std::u32string chars_;
};

// The terms file of a language: "agreement<index>.txt" in the asset folder.
std::string terms_file_name(int language);
// The viewer's one line when that file cannot be read.
extern const std::string_view kTermsUnreadable;

// Opens the viewer over a dim layer inside the widget root, both at depth
// -1000, the viewer at the root's centre holding the dim layer as its
// `black`. Null without a widget root.
o_ui_popup_agreement* open_terms_viewer();

}  // namespace vm
