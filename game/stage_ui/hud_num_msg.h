#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A pop over the room: a frame of the pop image (frame 0 the critical mark)
// or a text. So far what its request writes; its hold, flash and drawing
// come with the rest of the HUD's numbers.
class sys_hud_num_msg final : public eng::Instance {
  public:
    // 0 a frame of the pop image, 1 a text.
    int type = 0;
    int msg = 0;
    std::string msg_2;
    // Sideways jitter in pixels at the start.
    eng::Real shake_val = 0;
    eng::Real text_xscale = 1;
    eng::Real text_yscale = 1;
};

// A pop at the room position: type 0 shows frame `content` of the pop
// image, type 1 the content as text. Null while the HUD is hidden
// (global2.interface_view 0).
sys_hud_num_msg* re_hud_number_msg_create(eng::Real x, eng::Real y, int type, int content,
                                          eng::Real shake);
sys_hud_num_msg* re_hud_number_msg_create(eng::Real x, eng::Real y, int type,
                                          const std::string& content, eng::Real shake);

}  // namespace vm
