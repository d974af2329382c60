#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The depth of the feedback the lobby's windows and popups show: in front of
// all of them.
inline constexpr eng::Real kLobbyFeedbackDepth = -60000000;

// A price paid or gained, rising and fading on the GUI layer from the button
// that caused it, with its currency icon, a sound and optionally a burst of
// sparks. The creator sets the fields, then runs user event 0.
class sys_hud_num_cost final : public eng::Instance {
  public:
    sys_hud_num_cost();

    // Shown text; empty shows neither text nor icon (only the sparks).
    std::string value;
    // 0 gold, 1 gems, 2 the third currency, 3 the fourth.
    int cost_type = 2;
    // 2 a spark burst; anything else none.
    int cost_effect = 2;
    // 2 plays sound code 20006; anything else none.
    int cost_sound = 2;
    eng::Real cost_size = 2;
    eng::Real num_y = 0;
    int cost_sprite = -1;
    eng::Real cost_sprite_size = 0;
    eng::Real cost_length = 0;
    int Sname_a = -1;
    int emitter_a = -1;
    std::array<int, 3> particle = {-1, -1, -1};

    // 0 start, 1 free the sparks.
    static void events(eng::EventTable<sys_hud_num_cost>& e) {
        e.user(0, &sys_hud_num_cost::start);
        e.user(1, &sys_hud_num_cost::free_sparks);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_step() override;
    void on_draw(eng::Gfx& /*g*/) override {}
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void start();
    void make_sparks();
    void free_sparks();
};

}  // namespace vm
