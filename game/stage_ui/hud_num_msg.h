#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A pop over the room: a frame of the pop image (frame 0 the critical mark)
// or an outlined text (an elemental status). It flashes white for 5 frames,
// settles from 1.5 to its size, holds 35 frames and squashes away, jittering
// sideways less and less.
class sys_hud_num_msg final : public eng::Instance {
  public:
    sys_hud_num_msg();

    // 0 a frame of the pop image, 1 a text.
    int type = 0;
    int msg = 0;
    std::string msg_2;
    // Sideways jitter in pixels, shrinking every frame.
    eng::Real shake_val = 0;
    int font = -1;
    // Applied to the text on top of the pop's scale; callers may set them.
    eng::Real text_xscale = 1;
    eng::Real text_yscale = 1;
    // [0] hold, [1] white flash, in frames.
    std::array<eng::Real, 2> time{35, 5};

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void draw_text(eng::Gfx& g, eng::Real px, eng::Real py) const;

    // The pop image, looked up once.
    int image_sprite_ = -1;
};

// A pop at the room position: type 0 shows frame `content` of the pop
// image, type 1 the content as text. Null while the HUD is hidden
// (global2.interface_view 0). The colour (image_blend) and the text scale
// may be set on the result.
sys_hud_num_msg* re_hud_number_msg_create(eng::Real x, eng::Real y, int type, int content,
                                          eng::Real shake);
sys_hud_num_msg* re_hud_number_msg_create(eng::Real x, eng::Real y, int type,
                                          const std::string& content, eng::Real shake);

}  // namespace vm
