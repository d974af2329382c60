#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

class sys_entity;

// "Arrow Shower": a controller on the ground that, 60 frames of game time
// after it starts, rains volleys of three arrows every 4 to 8 frames, their
// scatter growing by 40 px a volley from 80 to 200, until (60 + 15 x level)
// arrows have fallen; each arrow comes with a box in its creator's name that
// draws its target toward the controller. With the creator gone the volleys
// still fall, harmless.
class pro_arrowstrike_control final : public eng::Instance {
  public:
    pro_arrowstrike_control();

    int skill_lv = 1;
    eng::InstId creater_id = eng::kNoone;
    int t_id = 0;
    eng::Real damage = 0;
    // Frames of game time to the next volley.
    eng::Real timer = 0;
    int max_spear_count = 0;
    // Arrows made.
    int spear_count = 0;
    // The scatter of the arrows either way, and where it stops growing.
    eng::Real x_range = 0;
    eng::Real max_x_range = 0;
    eng::Real y_range = 0;

    // Starts the shower anew from skill_lv and the creator.
    void init();
    static void events(eng::EventTable<pro_arrowstrike_control>& e) {
        e.user(0, &pro_arrowstrike_control::init);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void volley();
};

// The look the falling and the upper arrow share: over 30 frames of game
// time it shrinks and fades while its tint goes from white to orange;
// effect_per and effect_per_y are its largest scales.
class ArrowFade : public eng::Instance {
  public:
    eng::Real effect_power = 0;
    eng::Real effect_per = 2;
    eng::Real effect_per_y = 4;

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
    // -1 draws it upside down.
    eng::Real flip_ = 1;
};

// A falling arrow of the shower; its user event 0 leaves a lingering arrow
// where it struck.
class pro_arrow_strike final : public ArrowFade {
  public:
    pro_arrow_strike();

    void leave_arrow();
    static void events(eng::EventTable<pro_arrow_strike>& e) {
        e.user(0, &pro_arrow_strike::leave_arrow);
    }

  protected:
    void on_create() override;
};

// The arrow the archer shoots up for the shower, drawn upside down.
class pro_arrow_upper final : public ArrowFade {
  public:
    pro_arrow_upper();

  protected:
    void on_create() override;
};

// An arrow left standing in the ground: it waits 45 frames of game time,
// then rises and fades toward red over about 22 frames.
class pro_elf_arrow_fake final : public eng::Instance {
  public:
    pro_elf_arrow_fake();

    eng::Real effect_power = 0;
    // Frames of game time it waits.
    eng::Real time = 45;

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The arrow seated on the bow while the archer aims the shower: it sits at
// its creator plus the offsets, sinking by its fall speed, and goes 180
// frames after it was made (whatever the game speed) unless the move
// destroys it first.
class pro_elf_arrow_fake_s final : public eng::Instance {
  public:
    pro_elf_arrow_fake_s();

    eng::InstId creater_id = eng::kNoone;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;
    // Pixels per frame of game time that y_offset grows by.
    eng::Real fall_speed = 0;
    // Its animation rate at game speed 60.
    eng::Real frame_speed = 0.5;

    void expire();
    static void events(eng::EventTable<pro_elf_arrow_fake_s>& e) {
        e.alarm(0, &pro_elf_arrow_fake_s::expire);
    }

  protected:
    void on_create() override;
    void on_end_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The shower of a caster with the skill at `level`, 300 px ahead of it on
// the ground under it: 0.09 x its attack per arrow.
pro_arrowstrike_control& create_arrow_shower(const sys_entity& caster, int level);

// A falling arrow of the controller at (x, y) turned by `angle`, at `depth`,
// with its lingering arrow.
pro_arrow_strike& create_falling_arrow(eng::Real x, eng::Real y, eng::Real angle, eng::Real depth);

// The upper arrow 16 px behind and 280 px above the caster, one depth step
// in front of it.
pro_arrow_upper& create_arrow_upper(const sys_entity& caster);

// The arrow seated on the caster's bow: 16 px behind it and 120 above,
// sinking 1 px a frame, one depth step in front. The move raises y_offset
// and destroys it.
pro_elf_arrow_fake_s& create_seated_arrow(const sys_entity& caster);

}  // namespace vm
