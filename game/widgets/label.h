#pragma once

#include <string>

#include "engine/core/types.h"
#include "game/widgets/zui_main.h"

namespace vm {

// Text label. Disabled by its init, so it never takes the pointer from what
// lies behind it.
class o_ui_label : public ZuiWidget {
  public:
    o_ui_label();

    std::string caption;
    eng::Real caption_x = 0, caption_y = 0;
    eng::Real caption_scale = 1;
    eng::Colour caption_color = eng::kWhite;
    int caption_font = 0;
    int caption_halign = 1, caption_valign = 1;

  protected:
    void on_user(int n) override;
    // The label fields at their defaults (both init handlers).
    void label_init();
};

// A label that renders its caption once into an off-screen target and draws
// that. The game makes none.
class o_ui_label_surface final : public o_ui_label {
  public:
    // Offset of the text inside its image.
    eng::Real scroll_x = 0, scroll_y = 0;
    int caption_surface = -1;
    // Offset of the image from the caption point, from the alignment.
    eng::Real caption_surface_x = 0, caption_surface_y = 0;
    std::string caption_past;

  protected:
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_room_end() override;

  private:
    void render();
    void free_target();
};

}  // namespace vm
