#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/assets/sprites_actors.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "game/moves/timeline_registry.h"
#include "game/startup/game.h"

namespace {

// A stage's mix: mostly monsters, some captains with fixed skills, allies of
// the three characters (weapon layers), boxes, crates and npcs; and the same
// without the characters, whose weapon layers are looked up by name.
constexpr std::array<int, 20> kMix = {1000, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1016,
                                      1017, 1024, 1027, 1037, 0,    1,    2,    100,  1001, 1050};
constexpr std::array<int, 17> kNoCharacters = {1000, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010,
                                               1016, 1017, 1024, 1027, 1037, 100,  1001, 1050};

// Creating and destroying 200 actors of mixed types; the time per iteration
// over 200 is the cost of one actor's creation and end.
template <std::size_t N>
void create_destroy(benchmark::State& state, const std::array<int, N>& mix) {
    eng::Runtime run;
    vm::game_register(run);
    vm::global2_create();
    vm::re_db_skill_init();
    vm::re_pc_skill_init();
    vm::x_database_init();
    vm::x_set_character(0);
    vm::sv_set(vm::g2().sv_char_offset + vm::cb_level, 30);
    std::vector<eng::InstId> ids;
    ids.reserve(200);
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i)
            ids.push_back(
                vm::re_entity_create(i * 4, 240, mix[static_cast<std::size_t>(i) % N], 1, 0, -1));
        for (eng::InstId id : ids) {
            auto* e = run.world.get<vm::sys_entity>(id);
            for (eng::InstId layer : e->e_layer_id)
                if (layer > 0) run.world.destroy(layer);
            run.world.destroy(id);
        }
        ids.clear();
        run.world.collect();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}

void BM_ActorCreateDestroy(benchmark::State& state) {
    create_destroy(state, kMix);
}
BENCHMARK(BM_ActorCreateDestroy)->Unit(benchmark::kMillisecond);

void BM_ActorCreateDestroyNoCharacters(benchmark::State& state) {
    create_destroy(state, kNoCharacters);
}
BENCHMARK(BM_ActorCreateDestroyNoCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
