#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// The spawn flash: a ring that spins, grows and fades out over 20 game
// ticks on the actor it was made for, red unless its maker tints it. It
// goes at once when it leaves the view.
class eff_stage_spawn_obj final : public eng::Instance {
  public:
    eff_stage_spawn_obj();

    // The actor it sits on; none stays where it was made.
    eng::InstId target_id = eng::kNoone;
    // The ring's size for its target (user event 0), times its own scale.
    eng::Real size_xscale = 1;
    eng::Real size_yscale = 1;

    static void events(eng::EventTable<eff_stage_spawn_obj>& e) {
        e.user(0, &eff_stage_spawn_obj::size_to_target);
    }
    // The size factor from the target's sprite.
    void size_to_target();

  protected:
    void on_step() override;
    void on_outside_view(int view) override;
    void on_draw(eng::Gfx& g) override;
};

// The spinning aura under a champion of kind 4, as long as it lives.
class eff_champ_effect_4 final : public eng::Instance {
  public:
    eff_champ_effect_4();

    eng::InstId target_id = eng::kNoone;
    eng::Real size_xscale = 1;
    eng::Real size_yscale = 1;

    static void events(eng::EventTable<eff_champ_effect_4>& e) {
        e.user(0, &eff_champ_effect_4::size_to_target);
    }
    void size_to_target();

  protected:
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
};

// The spawn flash on the target, made at the caller's place one depth in
// front of the target and sized to it.
void re_effect_spawn_call(const eng::Instance& caller, eng::InstId target);

}  // namespace vm
