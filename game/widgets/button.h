#pragma once

#include <cstdint>
#include <string>

#include "engine/core/types.h"
#include "game/widgets/zui_main.h"

namespace vm {

// Sprite button: its image centred, an optional overlay image and a caption.
// It fires on a release over it that follows a press over it.
class o_zui_button : public ZuiWidget {
  public:
    o_zui_button() = default;

    int pressed = 0;
    int sprite = -1;
    eng::Real sprite_xscale = 1, sprite_yscale = 1;
    // An item or potion drawn over the button; -1 none.
    int oversprite = -1;
    // 1 draws oversprite under the caption instead of over it.
    int overinvert = 0;
    std::string caption;
    eng::Real caption_x = 0, caption_y = 0;
    int caption_halign = 1, caption_valign = 1;
    eng::Real caption_scale = 1;
    eng::Colour caption_color = eng::kWhite;
    ZuiCallback cbfunction = nullptr;
    std::int64_t cbargument = -1;
    // Sound code played on a press (1, the interface click).
    int csound = 1;

    static void events(eng::EventTable<o_zui_button>& e) { e.user(15, &o_zui_button::button_draw); }

  protected:
    void on_step() override;
    // Calls cbfunction with the button and cbargument, when there is one.
    void fire();
    // Stops every playing instance of csound, then plays it once.
    void restart_sound() const;

  private:
    void button_draw();
};

// Panel button: a nine-slice panel over its whole size with one centred row
// of title, icon and caption. Presses as the sprite button.
class o_ui_button : public o_zui_button {
  public:
    o_ui_button();

    int caption_font = 0;
    // An icon drawn between title and caption, -1 none.
    int header = -1;
    std::string caption_title;
    // 1 draws frame 1 of the panel instead of frame 0.
    int highlight = 0;

    static void events(eng::EventTable<o_ui_button>& e) { e.user(15, &o_ui_button::panel_draw); }

  protected:
    void on_create() override;

  private:
    void panel_draw();
};

// Auto-repeat button: a tap fires once on release; a hold fires first after
// 18 HUD ticks, then ever faster.
class o_zui_button_turbo final : public o_zui_button {
  public:
    o_zui_button_turbo();

    eng::Real turbo_delay = 0;
    eng::Real turbo_speed = 0;
    int turboing = 0;

    // 5 fires; it draws as the sprite button.
    static void events(eng::EventTable<o_zui_button_turbo>& e) {
        e.user(5, &o_zui_button_turbo::fire);
    }

  protected:
    void on_step() override;
};

// Stores the operation a button fires and the value passed to it.
void zui_button_set_callback(o_zui_button& button, ZuiCallback callback, std::int64_t value);

// Images the buttons are drawn with (art of the game, by number): the panel
// looks of the lobby, by role.
inline constexpr int kSpritePanelHighlight = 1311;
inline constexpr int kSpritePanelDisabled = 1312;
inline constexpr int kSpritePanelAction = 1313;
inline constexpr int kSpriteButtonPrimary = 1315;
inline constexpr int kSpritePanelDefault = 1319;

}  // namespace vm
