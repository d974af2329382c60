#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_window.h"

namespace vm {

inline constexpr int kCharacters = 3;
inline constexpr int kCharacterPrice = 20000;
// The top of the character select room's floor: the top of its bottom strip.
inline constexpr eng::Real kCharSelectFloorY = 352;

// The root of the character select room: of the lobby frame it keeps the
// creation defaults, the back key, the exit answer and the tear-down, but
// builds its own screen (no music change, no gold, no tab bar, no level bar).
class m_char final : public parent_lobby {
  public:
    // 14 the screen's build; the others as every lobby root.
    static void events(eng::EventTable<m_char>& e) { e.user(14, &m_char::screen_build); }

  protected:
    void screen_build();
    void on_room_end() override;
    // The window draws the backdrop, with its sparks and art over it.
    void on_draw(eng::Gfx& /*g*/) override {}
};

// The character select window: the three characters, the showcase of the
// selected one in the scene behind, and the accept button that selects an
// owned character or unlocks a locked one (a voucher, 20000 gold, or free as
// the very first choice of a game).
class m_char_window final : public parent_lobby_window {
  public:
    int selectchar = 0;
    int char_id = 0;
    int charcount = kCharacters;
    int first_select = 0;
    std::array<int, kCharacters> charprice = {kCharacterPrice, kCharacterPrice, kCharacterPrice};
    int unlock_index = 0;
    // The showcase countdown in HUD ticks; -1 before the first selection.
    eng::Real time = -1;
    // The art's slide-in (degrees, 0-90) and darkening (0-1).
    eng::Real selectanimate = 0;
    eng::Real selectanimate2 = 0;
    eng::InstId popup_unlock = eng::kNoone;
    eng::InstId popup_charge = eng::kNoone;
    std::array<eng::InstId, kCharacters> button_select = {eng::kNoone, eng::kNoone, eng::kNoone};
    eng::InstId button_accept = eng::kNoone;
    eng::InstId label_char_name = eng::kNoone;
    eng::InstId label_char_dec = eng::kNoone;
    eng::InstId label_needact = eng::kNoone;
    // The sparks: one system behind the art, one in front of the panels.
    int spark_back = -1;
    int spark_front = -1;
    int spark_emitter_back = -1;
    int spark_emitter_front = -1;
    int spark_type = -1;

    // What leaving the room does (once, and not during a texture flush):
    // the tables stored, the shared particle systems cleared, the sparks freed.
    // The root runs it before it takes the widget tree down.
    void leave_room() override;

    // 14 build, 15 draw, 9 HUD tick, 0 a click, 10 a popup answered,
    // 1 accept-state refresh, 2 after an unlock, 5 store the tables.
    static void events(eng::EventTable<m_char_window>& e) {
        e.user(14, &m_char_window::build);
        e.user(15, &m_char_window::draw_gui);
        e.user(9, &m_char_window::hud_tick);
        e.user(0, &m_char_window::click);
        e.user(10, &m_char_window::answer);
        e.user(1, &m_char_window::refresh_accept);
        e.user(2, &m_char_window::after_unlock);
        e.user(5, &m_char_window::store_tables);
    }

  protected:
    void on_step() override;
    void on_room_end() override;
    void on_destroy() override;
    // The world layer: backdrop, back sparks and the character art.
    void on_draw(eng::Gfx& g) override;

  private:
    void build();
    void hud_tick();
    void click();
    void select(int c);
    void refresh_accept();
    void accept();
    void answer();
    void after_unlock();
    void store_tables();
    void make_sparks();
    void free_sparks();
    void draw_gui();

    bool left_ = false;
};

// The character whose unspent unlock voucher is used: the one with the
// greatest value at its stage key (i, 4, 6), ties to the lower index; -1
// when no voucher is available.
int x_char_voucher();

// The room's creation code.
void room_m_char_code();

}  // namespace vm
