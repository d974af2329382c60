#pragma once

#include "game/widgets/zui_main.h"

namespace vm {

// Sprite widget: its own image (sprite_index, image_index, scales, angle,
// blend colour, alpha) with the image's origin at local (0, 0). Nothing
// without an image. Its room position stays (0, 0).
class o_ui_sprite : public ZuiWidget {
  public:
    // 0 normal; above 0 the platform's blend mode of that number (1 additive,
    // 3 subtractive) for the draw.
    int blend_mode = 0;

    static void events(eng::EventTable<o_ui_sprite>& e) {
        e.user(14, &o_ui_sprite::sprite_init);
        e.user(15, &o_ui_sprite::sprite_draw);
    }

  protected:
    void sprite_init();

  private:
    void sprite_draw();
};

// Its image stretched over its whole size.
class o_ui_sprite_stretched final : public o_ui_sprite {
  public:
    static void events(eng::EventTable<o_ui_sprite_stretched>& e) {
        e.user(14, &o_ui_sprite_stretched::sprite_init);
        e.user(15, &o_ui_sprite_stretched::stretched_draw);
    }

  private:
    void stretched_draw();
};

// Draws the particle system named by system_id in its transform.
class o_ui_particle final : public ZuiWidget {
  public:
    o_ui_particle();

    int system_id = -1;

    static void events(eng::EventTable<o_ui_particle>& e) {
        e.user(14, &o_ui_particle::particle_init);
        e.user(15, &o_ui_particle::particle_draw);
    }

  private:
    void particle_init();
    void particle_draw();
};

}  // namespace vm
