#pragma once

#include <array>

#include "engine/world/instance.h"
#include "game/data/entity_tables.h"

namespace vm {

inline constexpr int kBuffRows = 25;
inline constexpr int kBuffColumns = 5;
inline constexpr int kBuffFrozen = 11;

// The actor: every player character, ally, monster, npc and box. Only what
// the frame clock and the experience award read is here so far; the actor's
// own work fills it in. It carries its per-type tables whole; their `solid`
// and `image_blend` are what the creation copies onto the built-ins of the
// same names, so through an actor those two are named with their owner
// (eng::Instance::solid, EntityTables::solid).
class sys_entity final : public eng::Instance, public EntityTables {
  public:
    // Team: 0 the player's side, 1 the enemies.
    int t_id = 0;
    // Hit-stop ticks; -1 idle. A new actor settles for one tick at 0.
    eng::Real e_stiff = 0;
    // Rates at normal game speed; the live rates are these times the frame's
    // game-clock delta. 0 means none.
    eng::Real timeline_speed_orig = 0;
    eng::Real image_speed_orig = 0;
    eng::Real e_angle = 0;
    eng::Real e_angle_power = 0;
    // Buff rows [id][0 ticks or charges, 1 level, 2-4 values], -1 off.
    std::array<std::array<eng::Real, kBuffColumns>, kBuffRows> e_buff = [] {
        std::array<std::array<eng::Real, kBuffColumns>, kBuffRows> b{};
        for (auto& row : b) row.fill(-1);
        return b;
    }();

    bool in_hit_stop() const { return e_stiff != -1; }
    bool frozen() const { return e_buff[kBuffFrozen][0] > 0; }
    // The rates block of the logic tick: the timeline (or, without one, the
    // sprite) runs at its base rate times delta, the drawing angle spins, and
    // a frozen actor stands still.
    void apply_rates(eng::Real delta);
    // In hit-stop the timeline and the animation stand still.
    void hold_rates();
};

void sys_entity_define_type();

}  // namespace vm
