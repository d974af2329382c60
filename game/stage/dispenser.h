#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/world/events.h"
#include "engine/world/instance.h"

namespace vm {

// Type ids a dispenser draws from; a spawn point hands over its first five,
// so the sixth keeps its 1000.
inline constexpr std::size_t kDispenserIds = 6;
inline constexpr std::size_t kDispenserHandedIds = 5;

// A timed spawner: for `life` frames it keeps minions coming at random places
// of its box, a few every `delay` frames and at most `max_count` alive. Its
// minions are summoned (their summoner is the dispenser), so they never hold
// a wave open nor count as its kills; with `spawn_death` 1 they vanish when
// it ends. Only a spawn point of id 100000 or more makes one, with its place
// and scale: the box is the spawn point's.
class sys_entity_dispenser final : public eng::Instance {
  public:
    sys_entity_dispenser();

    eng::Real life = 300;
    eng::Real delay = 60;
    int amount = 1;
    int max_count = 1;
    std::array<int, kDispenserIds> spawn_id{1000, 1000, 1000, 1000, 1000, 1000};
    int spawn_death = 1;
    // Handed to each minion's spawn point.
    int is_chaser = 0;
    int pos_fix = 0;
    int is_not_drop = 0;
    // Minions alive now; each minion's cleanup takes one off.
    int spawn_count = 0;

    // Alarm 0 ends it; the wave manager sets it to 1 when the next gate opens.
    static constexpr int kLifeAlarm = 0;
    static constexpr int kCycleAlarm = 1;

    // 0 arm: both timers from the current values.
    static void events(eng::EventTable<sys_entity_dispenser>& e) {
        e.user(0, &sys_entity_dispenser::arm);
        e.alarm(kLifeAlarm, &sys_entity_dispenser::end);
        e.alarm(kCycleAlarm, &sys_entity_dispenser::cycle);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    // Only while a developer overlay shows it.
    void on_draw(eng::Gfx& g) override;

  private:
    void arm();
    void cycle();
    void end();
};

}  // namespace vm
