#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The effect objects the actors make, so far with what their makers write;
// their motion, fading and drawing come with the rest of the effects.

// A copy of an instance's sprite frame that fades away.
class eff_afterimage_obj final : public eng::Instance {
  public:
    // 0 plain, 1 growing, 2 jittering double, 3 squash wave.
    int type = 0;
    // Growth per game tick of type 1.
    eng::Real type_value_power = 0;
    eng::Real image_alpha_decrease = 0.1;
    // 0 normal, 1 additive, 2 subtractive, 3 the colour-blend shader.
    int blend_check = 0;
    eng::InstId follow_check = eng::kNoone;
    // 1: copies its source's sprite, frame and facing at every draw.
    int frame_sync = 0;
    eng::InstId source_id = eng::kNoone;
    int draw_gui = 0;
};

// An afterimage of the source's current sprite frame at (x, y); null when
// the source has no sprite. A depth code of -1 or 1 means depth -3 or 3, any
// other value is the depth itself.
eff_afterimage_obj* re_effect_afterimage_call(const eng::Instance& source, eng::Real x, eng::Real y,
                                              int type, eng::Real type_power, eng::Real xscale,
                                              eng::Real yscale, eng::Real alpha_decrease,
                                              eng::Real angle, eng::Colour colour, int blend,
                                              eng::Real depth_code, eng::InstId follow,
                                              int frame_sync);

// The spawn flash: a ring on an actor, red unless its maker tints it.
class eff_stage_spawn_obj final : public eng::Instance {
  public:
    eff_stage_spawn_obj();
    // The actor it sits on; -4 stays where it was made.
    eng::InstId target_id = eng::kNoone;
};

// The spawn flash on the target, made at the caller's place one depth in
// front of the target.
void re_effect_spawn_call(const eng::Instance& caller, eng::InstId target);

// The fallen player character: its death sprite where it died; the revive
// makes the new actor at its place.
class eff_player_die_obj final : public eng::Instance {};

// A light ray; its maker sets the colours, the phase it starts at, the
// largest width and length scales and the speed.
class eff_light_line final : public eng::Instance {
  public:
    eng::Colour blend_start = 65280;
    eng::Colour blend_mid = eng::kWhite;
    eng::Colour blend_end = 32768;
    // The base angle the ray turns away from.
    eng::Real angle_val = 0;
    eng::Real effect_index = 0;
    eng::Real xscale_max = 0.2;
    eng::Real yscale_max = 0.5;
    eng::Real effect_speed = 3;
};

// A dust piece of a dead monster, thrown at the maker's speeds. Its maker
// counts it in global2.death_dust_count; it takes itself off when it goes.
class eff_deathdust final : public eng::Instance {
  public:
    eng::Real wspeed = 0;
    eng::Real sspeed = 0;

  protected:
    void on_destroy() override;
};

// The alert mark over a monster that has just noticed its attacker, one
// depth in front of it.
class eff_alert final : public eng::Instance {
  public:
    eng::InstId follow_id = eng::kNoone;
    // From the followed instance's y.
    eng::Real offset_y = 0;
};

}  // namespace vm
