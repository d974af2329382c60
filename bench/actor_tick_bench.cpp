#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
#include "game/actors/blocks.h"
#include "game/actors/buff.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/effects/effect_init.h"
#include "game/items/database.h"
#include "game/startup/game.h"

namespace {

constexpr int kActors = 50;
constexpr eng::Real kRoomWidth = 3200;
constexpr eng::Real kFloorY = 440;

// Monsters of act 1 and 2 with a few allies of the characters.
constexpr std::array<int, 10> kMix = {1000, 1002, 1003, 1004, 1005, 1006, 1010, 0, 1, 2};

template <class Block>
void place(eng::Runtime& run, eng::Real x1, eng::Real y1, eng::Real x2, eng::Real y2) {
    auto* b = run.world.create<Block>(x1, y1);
    b->image_xscale = (x2 - x1) / vm::kBlockSpriteSize;
    b->image_yscale = (y2 - y1) / vm::kBlockSpriteSize;
}

// A floor across the room; every 400 px a hill of 4 px steps up and down
// (a slope the walkers climb and follow down) and a jump-through platform.
void build_map(eng::Runtime& run) {
    run.rooms.state().width = static_cast<int>(kRoomWidth);
    place<vm::block_0>(run, 0, kFloorY, kRoomWidth, kFloorY + 32);
    for (eng::Real x = 200; x + 400 <= kRoomWidth; x += 400) {
        for (int s = 0; s < 6; ++s) {
            const eng::Real rise = 4 * (s + 1);
            place<vm::block_0>(run, x + 12 * s, kFloorY - rise, x + 144 - 12 * s, kFloorY);
        }
        place<vm::block_jt_0>(run, x + 220, kFloorY - 110, x + 340, kFloorY - 94);
    }
}

// One game tick of 50 actors walking over the map (the time per item is the
// cost of one actor's logic tick). Each tick they hold the direction of their
// walk on their controllers, as the AI would, and turn at the room's edges.
struct Walkers {
    std::vector<vm::sys_entity*> actors;
};

// The game, its particle types and the map with its walkers settled.
Walkers set_up(eng::Runtime& run) {
    vm::game_register(run);
    vm::global2_create();
    vm::re_db_skill_init();
    vm::re_pc_skill_init();
    vm::x_database_init();
    vm::x_set_character(0);
    vm::sv_set(vm::g2().sv_char_offset + vm::cb_level, 30);
    vm::re_effect_local_init();
    build_map(run);
    Walkers w;
    for (int i = 0; i < kActors; ++i) {
        const int type = kMix[static_cast<std::size_t>(i) % kMix.size()];
        const eng::InstId id =
            vm::re_entity_create(100 + i * 60, kFloorY - 200, type, type < 1000 ? 0 : 1, 0, -1);
        w.actors.push_back(run.world.get<vm::sys_entity>(id));
    }
    const eng::TypeId actor_type = eng::type_of<vm::sys_entity>();
    for (int settle = 0; settle < 60; ++settle) run.world.user_event_type(actor_type, 1);
    return w;
}

void walk(const Walkers& w) {
    for (vm::sys_entity* e : w.actors) {
        if (e->x < 200) e->e_direction = 1;
        if (e->x > kRoomWidth - 200) e->e_direction = -1;
        e->key_input_right = e->e_direction > 0 ? 1 : 0;
        e->key_input_left = e->e_direction < 0 ? 1 : 0;
    }
}

// One game tick of 50 actors walking over the map (the time per item is the
// cost of one actor's logic tick). Each tick they hold the direction of their
// walk on their controllers, as the AI would, and turn at the room's edges.
void BM_ActorLogicTick(benchmark::State& state) {
    eng::Runtime run;
    const Walkers w = set_up(run);
    const eng::TypeId actor_type = eng::type_of<vm::sys_entity>();
    for (auto _ : state) {
        walk(w);
        run.world.user_event_type(actor_type, 1);
    }
    state.SetItemsProcessed(state.iterations() * kActors);
}
BENCHMARK(BM_ActorLogicTick)->Unit(benchmark::kMicrosecond);

// The same with every second actor burning, poisoned and shocked by its
// neighbour for ever: their particles, HP pulses with their bars, and shock
// boxes, whose own ticks run too so that they come and go. The HUD is
// hidden, so no floating numbers pile up without HUD ticks.
void BM_ActorLogicTickHalfOfThemBurningPoisonedAndShocked(benchmark::State& state) {
    eng::Runtime run;
    const Walkers w = set_up(run);
    vm::g2().interface_view = 0;
    for (std::size_t i = 0; i < w.actors.size(); i += 2) {
        vm::sys_entity& e = *w.actors[i];
        e.log_attacker = w.actors[i + 1]->id();
        for (const int row : {vm::kBuffBurn, vm::kBuffPoison, vm::kBuffShock})
            e.e_buff[static_cast<std::size_t>(row)] = {1e9, 5, 1, -1, -1};
    }
    const eng::TypeId actor_type = eng::type_of<vm::sys_entity>();
    const eng::TypeId box_type = eng::type_of<vm::sys_deter>();
    for (auto _ : state) {
        walk(w);
        for (vm::sys_entity* e : w.actors) e->e_status_1[1] = e->e_status_1[0];
        run.world.user_event_type(actor_type, 1);
        run.world.user_event_type(box_type, 4);
        run.world.collect();
    }
    state.SetItemsProcessed(state.iterations() * kActors);
}
BENCHMARK(BM_ActorLogicTickHalfOfThemBurningPoisonedAndShocked)->Unit(benchmark::kMicrosecond);

}  // namespace
