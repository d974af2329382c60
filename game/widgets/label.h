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

    static void events(eng::EventTable<o_ui_label>& e) {
        e.user(14, &o_ui_label::label_init);
        e.user(15, &o_ui_label::label_draw);
    }

  protected:
    // The label fields at their defaults (both init handlers).
    void label_init();
    void label_draw();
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

    static void events(eng::EventTable<o_ui_label_surface>& e) {
        e.user(14, &o_ui_label_surface::surface_init);
        e.user(5, &o_ui_label_surface::free_target);
        e.user(15, &o_ui_label_surface::surface_draw);
        e.alarm(0, &o_ui_label_surface::render);
    }

  protected:
    void on_destroy() override;
    void on_room_end() override;

  private:
    void surface_init();
    void surface_draw();
    void render();
    void free_target();
};

}  // namespace vm
