#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "engine/world/room.h"

namespace vm {

// Which parallax table moves a stage room's background layers.
enum class ParallaxGroup { none, act1, act2, act3, act4, defence, survival };

// The group of a room: act 1 maps and both tutorial rooms share act 1's.
ParallaxGroup parallax_group(int room);

// Moves and scales the background layers of the group for a view whose left
// and top edges are (view_x, view_y); y0 holds each layer's starting y and
// scroll_x the cloud drift. Layers the group does not list are left alone.
void parallax_apply(ParallaxGroup group, eng::Real view_x, eng::Real view_y,
                    const std::array<eng::Real, eng::kBackgroundCount>& y0, eng::Real scroll_x,
                    std::array<eng::BackgroundLayer, eng::kBackgroundCount>& layers);

// The parent of the rooms' own controllers (the story map controller and the
// mode controllers); never made by itself. When the room starts it shows the
// stage title card, starts the room's music and switches the run statistics
// on; every frame it moves the background layers, counts the play time and
// keeps the view-to-screen ratios that place world positions on the GUI
// layer. A child's creation and step run these first.
class sys_game_parent_obj : public eng::Instance {
  public:
    // The cloud layer's drift, lowered by 0.5 per game tick.
    eng::Real scroll_x = 0;
    std::array<eng::Real, eng::kBackgroundCount> background_y_orig{};
    // The view position div 4, 8 and 4, in the rooms whose layers use them.
    eng::Real view_scroll_x_2 = 0;
    eng::Real view_scroll_x_3 = 0;
    eng::Real view_scroll_y_2 = 0;

  protected:
    void on_create() override;
    void on_step() override;
};

}  // namespace vm
