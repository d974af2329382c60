#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// "Lightening Wave": a wave of lightning that surges along the ground,
// striking every 4 ticks and surging back to full speed at each strike; a hit
// of its strike holds it (and its strike timer) for the strike's hit-stop.
// Once its strikes are spent it fades, striking on while it fades; it lives
// 300 ticks at most. time[0] is the strike timer, time[1] the life, time[2]
// the hold.
class pro_lightning_edge final : public sys_projectile_parent_obj {
  public:
    pro_lightning_edge();

    eng::Real friction_orig = 0.5;
    // Ticks between strikes.
    eng::Real hit_speed = 4;
    // The speed each strike surges back to.
    eng::Real move_value = 0;
    // The speed it had when a hold began, given back when the hold ends.
    eng::Real sspeed_orig = 0;
    // Its animation frame, one per game tick: sparks on every tenth, a dust
    // puff on every sixtieth.
    int anim_frame = 0;

    void tick();
    static void events(eng::EventTable<pro_lightning_edge>& e) {
        e.user(1, &pro_lightning_edge::tick);
    }

  protected:
    void on_create() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void sparks();
    void strike();
};

// The edge of a caster with the skill at `level`: ahead of it, surging at 16
// px a tick the way it faces, 6 + level strikes of half its attack.
pro_lightning_edge& create_lightning_edge(const sys_entity& caster, int level);

}  // namespace vm
