#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// A reward card's label on the result screen: the icon and name of what the
// card gave, rising from the card and stopping, shown for 160 HUD ticks and
// then removed at once. Its maker sets the fields, the upward speed and the
// depth.
class sys_hud_get_item final : public eng::Instance {
  public:
    sys_hud_get_item();

    // The icon; none when 0.
    int item_sprite = 0;
    // The name; an empty name draws nothing.
    std::string item_string;
    eng::Colour item_color = eng::kWhite;
    eng::Real item_size = 0.5;
    eng::Real time = 160;

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;
};

}  // namespace vm
