#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

class sys_entity;

// The object number a marker names to call the lightning column down.
inline constexpr int kLightningColumn = 191;

// The strike marker: a circle lying flat on the ground under a red beam. It
// counts game time down frame by frame (it stands still at game speed 0),
// the circle contracting and the beam brightening as the strike nears; at 0
// it calls down its `c_instance` at the point where it was made, even when
// its creator is gone, and goes.
class eff_magic_atk_circle_obj final : public eng::Instance {
  public:
    eff_magic_atk_circle_obj();

    // Frames of game time left, and the count the drawing measures it by:
    // a marker that starts below it starts part-way through the animation.
    eng::Real cooltime = 60;
    eng::Real max_cooltime = 60;
    // kLightningColumn or -1 (none: it vanishes without effect).
    int c_instance = -1;
    // Where it was made; the strike comes there.
    eng::Real c_x = 0;
    eng::Real c_y = 0;
    eng::InstId creater_id = eng::kNoone;
    eng::Real damage = 0;
    // The circle's spin in degrees and its largest scale.
    eng::Real circle_angle = 0;
    eng::Real circle_size = 2;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The lightning column: two frames of game time after it appears it strikes
// one actor of another team than its creator's, then narrows and fades over
// ten. Without its creator it makes no box and vanishes in its first frame.
class eff_lightning_obj final : public eng::Instance {
  public:
    eff_lightning_obj();

    eng::InstId creater_id = eng::kNoone;
    eng::Real damage = 0;
    // Frames of game time before its box.
    eng::Real time = 2;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void strike(const sys_entity& creator);
};

// A marker at (x, y) that calls the lightning column down on it after
// `cooltime` frames of game time, in the creator's name, with the damage
// base given; the drawing measures the wait by `max_cooltime`. The
// equipment's Lightning makes them with 30 and 120, a monster's special
// with 180 and 180.
eff_magic_atk_circle_obj& create_strike_marker(const sys_entity& creator, eng::Real x, eng::Real y,
                                               eng::Real cooltime, eng::Real max_cooltime,
                                               eng::Real damage);

// The lightning column at (x, y) in the creator's name (an id that may be
// gone) with the damage base given: what a marker calls down.
eff_lightning_obj& create_lightning_column(eng::InstId creator, eng::Real damage, eng::Real x,
                                           eng::Real y);

}  // namespace vm
