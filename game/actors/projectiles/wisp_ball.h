#pragma once

#include "engine/core/types.h"
#include "game/actors/projectile.h"

namespace vm {

// The elemental wisp's shot: a ball of its element flying straight for
// 600 px, bursting with one box where it ends (at the end of its range or on
// an actor of another team). Element 0 is a plain ball: no tint, no
// particles, and its burst carries no element and no status.
class pro_wisp_ball final : public sys_projectile_parent_obj {
  public:
    // 0 none, 1-6 fire, water, air, earth, dark, light.
    int element = 0;

    void tick();
    static void events(eng::EventTable<pro_wisp_ball>& e) { e.user(1, &pro_wisp_ball::tick); }

  protected:
    void on_create() override;
    void on_destroy() override;
    void on_draw(eng::Gfx& g) override;
};

// The ball of a caster's wisp pet: at the pet, 16 px a tick along the
// heading, 0.3 times the caster's attack.
pro_wisp_ball& create_wisp_ball(const eng::Instance& pet, const sys_entity& caster,
                                eng::Real heading, int element);

}  // namespace vm
