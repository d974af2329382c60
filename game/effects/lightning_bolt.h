#pragma once

#include <vector>

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// One lightning bolt: two jagged additive strips from its start (its
// position) to its end, with a glow at each end, flickering while it thins
// and fades over about 20 game ticks. Its maker sets the end along the
// positive x axis at the distance of the target point (end_x, end_y = y),
// the turn z toward the target (degrees counter-clockwise), dx and dy, and
// runs user event 0 once, which builds the segments; the whole figure is
// turned by z about the start when drawn.
class eff_lightning_bolt final : public eng::Instance {
  public:
    eff_lightning_bolt();

    // Half the strips' thickness, and the jitter's range, in pixels.
    eng::Real heights = 35;
    eng::Real twist_power = 6.75;
    eng::Real end_x = 0;
    eng::Real end_y = 0;
    eng::Real z = 0;
    // Start to end; after the build, one segment's step.
    eng::Real dx = 0;
    eng::Real dy = 0;
    // Segment length in pixels.
    eng::Real length = 32;
    // After the build, the distance along the bolt that holds segments.
    eng::Real m = 0;
    // Per segment k = 1..n, at index k - 1 (the segment's distance from the
    // start over the length): the outer and the core strip's jitter.
    std::vector<eng::Real> lightning_x;
    std::vector<eng::Real> lightning_y;
    std::vector<eng::Real> lightning_white_x;
    std::vector<eng::Real> lightning_white_y;
    // The fade its maker asks for; unread: every bolt fades by 0.1 a tick.
    eng::Real image_alpha_speed = 0;

    // The number of segments the build made.
    int segments() const { return static_cast<int>(lightning_x.size()); }
    // The turn about the start that draws the bolt toward its target.
    eng::Mat4 turn() const;

    // 0 builds the segments, once.
    static void events(eng::EventTable<eff_lightning_bolt>& e) {
        e.user(0, &eff_lightning_bolt::build);
    }
    void build();

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void draw_strip(eng::Gfx& g, int texture, bool core) const;
    void draw_glows(eng::Gfx& g) const;

    bool built_ = false;
    int outer_sprite_ = -1;
    int core_sprite_ = -1;
    int glow_sprite_ = -1;
    int glow2_sprite_ = -1;
};

}  // namespace vm
