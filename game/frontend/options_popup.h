#pragma once

#include <array>
#include <cstddef>

#include "engine/core/types.h"
#include "game/widgets/popup.h"

namespace vm {

inline constexpr int kOptionRows = 14;
inline constexpr int kOptionTabs = 4;
inline constexpr int kLanguageButtons = 12;

// The pages; the tab column shows them in the order System, Gameplay,
// Language, Others.
enum OptionPage : int { kPageSystem = 0, kPageGameplay = 1, kPageOthers = 2, kPageLanguage = 3 };

// The settings popup of the tab bar: every option of global2 on four pages.
// A change takes effect at once; the save is written when the popup closes
// and 5 frames after a language was picked.
class m_popup_setting final : public o_ui_popup {
  public:
    // The popup's copies of the options, taken when it opens.
    int sound_check = 0;
    int music_check = 0;
    int low_mode = 0;
    int fps_check = 0;
    int sync_check = 0;
    int action_key_check = 0;
    int auto_fire_check = 0;
    int auto_hp_check = 0;
    int auto_mp_check = 0;
    int pad_check = 0;
    int haptic_check = 0;
    // The UI sizes as indices: 0 for 0.8, 1 for 0.9, 2 for 1.0 (and any
    // other stored size).
    int move_size_check = 2;
    int item_size_check = 2;
    int action_size_check = 2;

    int page = kPageSystem;

    eng::InstId button_close = eng::kNoone;
    // One label and one switch per option, in the order of the option table
    // (options_popup.cpp): the System rows, the Gameplay rows, the Others rows.
    std::array<eng::InstId, kOptionRows> label_option{};
    std::array<eng::InstId, kOptionRows> button_option{};
    // The page tabs, top to bottom.
    std::array<eng::InstId, kOptionTabs> button_tab{};
    std::array<eng::InstId, kLanguageButtons> button_lang_select{};
    eng::InstId label_lang_info = eng::kNoone;
    eng::InstId button_agreement = eng::kNoone;
    eng::InstId button_tutorial = eng::kNoone;
    eng::InstId button_qna = eng::kNoone;
    // The open "start the tutorial?" question, or none.
    eng::InstId popup_tutorial = eng::kNoone;

    // 14 init, 15 draw, 0 a click, 5 page refresh, 6 write the save, 10 the
    // tutorial question answered; alarm 0 writes the save after a language pick.
    static void events(eng::EventTable<m_popup_setting>& e) {
        e.user(14, &m_popup_setting::setting_init);
        e.user(15, &m_popup_setting::setting_draw);
        e.user(0, &m_popup_setting::click);
        e.user(5, &m_popup_setting::page_refresh);
        e.user(6, &m_popup_setting::write_save);
        e.user(10, &m_popup_setting::answer);
        e.alarm(0, &m_popup_setting::save_timer);
    }

  private:
    void setting_init();
    void setting_draw();
    void click();
    void page_refresh();
    void write_save();
    void save_timer();
    void answer();
    void close();
    void flip_option(std::size_t row);
    void pick_language(int lang);
};

}  // namespace vm
