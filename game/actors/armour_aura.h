#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The aura's settings at an armour refine level: ticks between runes, the
// runes' speed, colour and opacity, the particle type over the wearer (-1
// none) and the power of its request (a negative -n: one with chance 1 in n).
struct ArmourAuraLevel {
    eng::Real delay;
    eng::Real speed;
    eng::Colour blend;
    eng::Real alpha;
    int part;
    eng::Real part_power;
};
// Level 0 is the defaults; a level past 9 is 9.
ArmourAuraLevel armour_aura_level(int level);

// The aura of the player's armour from refine level 3 up: runes that orbit
// the wearer and particles over it.
class eff_armor_grade final : public eng::Instance {
  public:
    eng::InstId creater_id = eng::kNoone;
    // The armour's refine level; user event 0 applies it.
    int grade_item = 0;
    eng::Real grade_speed = 2;
    // Ticks between runes.
    eng::Real grade_delay = 180;
    eng::Colour grade_blend = eng::kWhite;
    eng::Real grade_alpha = 1;
    // Particle type over the wearer, -1 none, and the power of its request.
    int grade_part_id = -1;
    eng::Real grade_part_power = 0;
    // Ticks to the next rune.
    eng::Real time = 0;

    // 0 apply grade_item, 1 game tick: particles over the wearer, a rune
    // every grade_delay ticks; it ends when the wearer is gone.
    static void events(eng::EventTable<eff_armor_grade>& e) {
        e.user(0, &eff_armor_grade::apply_grade);
        e.user(1, &eff_armor_grade::game_tick);
    }

  protected:
    // Applies level 0 until the creator gives the real one.
    void on_create() override;

  private:
    void apply_grade();
    void game_tick();
};

}  // namespace vm
