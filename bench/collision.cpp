#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/runtime.h"

namespace {

class bc_block final : public eng::Instance {
  public:
    bc_block() {
        solid = true;
        sprite_index = 0;
    }
};
class bc_actor final : public eng::Instance {
  public:
    bc_actor() { mask_index = 1; }
};
class bc_box final : public eng::Instance {
  public:
    bc_box() { mask_index = 2; }
};

eng::SpriteInfo sprite(int n, int w, int h, int xo, int yo, eng::MaskKind k) {
    eng::SpriteInfo s;
    s.number = n;
    s.name = "bc_" + std::to_string(n);
    s.width = w, s.height = h, s.xorigin = xo, s.yorigin = yo, s.mask = k;
    return s;
}

// One game tick of 200 actors in a stage of 200 blocks: each actor runs its
// ground test, a horizontal step (free at the side, free one step higher)
// and a settling move toward the floor, and each actor's attack box (round,
// scaled, turned) gathers the actors under it.
void BM_TwoHundredActorsQueriesPerTick(benchmark::State& state) {
    eng::define_type<bc_block>("bc_block");
    eng::define_type<bc_actor>("bc_actor");
    eng::define_type<bc_box>("bc_box");
    eng::Runtime run;
    run.assets.define_sprite(sprite(0, 1, 1, 0, 0, eng::MaskKind::rect));
    run.assets.define_sprite(sprite(1, 72, 110, 36, 110, eng::MaskKind::rect));
    run.assets.define_sprite(sprite(2, 20, 20, 10, 10, eng::MaskKind::ellipse));
    for (int i = 0; i < 200; ++i) {  // floor tiles and a few walls and steps
        auto* b = run.world.create<bc_block>(i * 100.0, i % 7 == 0 ? 494 : 500);
        b->image_xscale = 100;
        b->image_yscale = 40;
    }
    std::vector<bc_actor*> actors;
    std::vector<bc_box*> boxes;
    for (int i = 0; i < 200; ++i) {
        actors.push_back(run.world.create<bc_actor>(50 + i * 97.0, 494));
        auto* b = run.world.create<bc_box>(80 + i * 97.0, 440);
        b->image_xscale = 6.4;
        b->image_yscale = 4.8;
        b->image_angle = 15;
        boxes.push_back(b);
    }
    const eng::Collision& col = run.collision;
    const eng::TypeId actor = eng::type_of<bc_actor>();
    std::vector<eng::Instance*> found;
    int hits = 0;
    for (auto _ : state) {
        for (bc_actor* a : actors) {
            hits += col.place_free(*a, a->x, a->y + 1) ? 0 : 1;
            hits += col.place_free(*a, a->x + 4, a->y) ? 1 : 0;
            hits += col.place_free(*a, a->x + 4, a->y - 6.93) ? 1 : 0;
            hits += col.move_contact_solid(*a, 270, 7);
        }
        for (bc_box* b : boxes) {
            found.clear();
            hits += col.instance_place_list(*b, b->x, b->y, actor, found);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TwoHundredActorsQueriesPerTick)->Unit(benchmark::kMicrosecond);

}  // namespace
