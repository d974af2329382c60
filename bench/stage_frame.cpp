// One headless frame of a stage-sized scene, and how its costs grow.
//
// The scene: a 3200 x 720 room with 64 floor blocks, 50 actors walking over
// them with the logic tick's collision queries (ground test, a step forward,
// a step up, settling onto the floor), 50 attack boxes gathering the actors
// under them, 2,000 additive particles and a HUD of 211 widgets (a root, 10
// windows, 100 buttons with a label each), drawn into the recorder.
//
// BM_StageFrame runs whole frames of the scene and of each of its parts alone
// (the particles; the actors with their queries, drawing off; the HUD), so the
// parts read as separate figures. The sweeps grow the room with the instance
// count (the same density everywhere): the collision sweep runs one logic
// tick's queries, the frame sweep whole frames; per-instance time that stays
// flat from 250 to 4,000 instances is linear growth. allocs_per_frame counts
// the heap allocations of one frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/startup/game.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/zui_main.h"

namespace {
std::atomic<std::int64_t> g_allocs{0};
}  // namespace

// Counts every allocation of the program; the memory itself is malloc's.
// GCC sees free() meet new's pointer once both are inlined; they do match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr int kBlockSprite = 0, kActorSprite = 1, kBoxSprite = 2;
constexpr eng::Real kSpeed = 4, kStepLimit = 1.7320508 * kSpeed;
constexpr eng::Real kFloorY = 600;

class sf_block final : public eng::Instance {
  public:
    sf_block() {
        solid = true;
        sprite_index = kBlockSprite;
    }
};

// Walks over the floor and turns at the room's ends or at a wall, as the
// game's actors do in their logic tick (user event 1).
class sf_actor final : public eng::Instance {
  public:
    sf_actor() { sprite_index = kActorSprite; }
    eng::Real dir = 1;
    eng::Real room_w = 3200;

    static void events(eng::EventTable<sf_actor>& e) { e.user(1, &sf_actor::logic_tick); }

  private:
    void logic_tick() {
        const eng::Collision& col = eng::rt().collision;
        const bool grounded = !col.place_free(*this, x, y + 1);
        if (!grounded) {
            col.move_contact_solid(*this, 270, std::ceil(kStepLimit));
            return;
        }
        const eng::Real s = kSpeed * dir;
        if (col.place_free(*this, x + s, y)) {
            x += s;
            const eng::Real y0 = y;
            if (col.move_contact_solid(*this, 270, std::ceil(kStepLimit)) >= kStepLimit) y = y0;
        } else if (col.place_free(*this, x + s, y - kStepLimit)) {
            x += s;
            y -= kStepLimit;
            col.move_contact_solid(*this, 270, kStepLimit);
        } else {
            dir = -dir;
        }
        if (x < 100 || x > room_w - 100) dir = x < 100 ? 1 : -1;
    }
};

// An actor's attack box: follows its actor and gathers the actors under it
// (user event 4).
class sf_box final : public eng::Instance {
  public:
    sf_box() {
        sprite_index = kBoxSprite;
        visible = false;
        image_xscale = 6.4;
        image_yscale = 4.8;
        image_angle = 15;
    }
    eng::InstId owner = eng::kNoone;
    std::vector<eng::Instance*> found;

    static void events(eng::EventTable<sf_box>& e) { e.user(4, &sf_box::tick); }

  private:
    void tick() {
        if (const auto* a = eng::rt().world.get<sf_actor>(owner)) {
            x = a->x + 40 * a->dir;
            y = a->y - 55;
        }
        found.clear();
        eng::rt().collision.instance_place_list(*this, x, y, eng::type_of<sf_actor>(), found);
    }
};

// The game tick, once a frame: every actor's logic tick, then every box's.
class sf_clock final : public eng::Instance {
  protected:
    void on_step() override {
        world()->user_event_type(eng::type_of<sf_actor>(), 1);
        world()->user_event_type(eng::type_of<sf_box>(), 4);
    }
};

eng::SpriteInfo sprite(int n, int w, int h, int xo, int yo, eng::MaskKind k) {
    eng::SpriteInfo s;
    s.number = n;
    s.name = "sf_" + std::to_string(n);
    s.width = w, s.height = h, s.xorigin = xo, s.yorigin = yo, s.mask = k;
    return s;
}

struct SceneParts {
    int blocks = 64;
    int actors = 50;  // each with its attack box
    bool particles = true;
    bool hud = true;
    bool draw = true;
};

// The game's object types, registered on a run of their own before the
// scene's run exists.
struct GameTypes {
    GameTypes() {
        eng::Runtime r;
        vm::game_register(r);
    }
};

class Scene {
  public:
    explicit Scene(const SceneParts& parts) {
        eng::define_type<sf_block>("sf_block");
        eng::define_type<sf_actor>("sf_actor");
        eng::define_type<sf_box>("sf_box");
        eng::define_type<sf_clock>("sf_clock");
        run.assets.define_sprite(sprite(kBlockSprite, 1, 1, 0, 0, eng::MaskKind::rect));
        run.assets.define_sprite(sprite(kActorSprite, 72, 110, 36, 110, eng::MaskKind::rect));
        run.assets.define_sprite(sprite(kBoxSprite, 20, 20, 10, 10, eng::MaskKind::ellipse));
        // 50 px of floor per block, as in a 3200 px room of 64 blocks.
        const eng::Real room_w = 50.0 * parts.blocks;
        eng::RoomDef room;
        room.number = 0;
        room.width = room_w;
        room.height = 720;
        run.rooms.define(room);
        run.start();
        for (int i = 0; i < parts.blocks; ++i) {
            // Every seventh block is a 6 px step, climbed on the way.
            auto* b = run.world.create<sf_block>(i * 50.0, kFloorY - (i % 7 == 3 ? 6 : 0));
            b->image_xscale = 50;
            b->image_yscale = 40;
        }
        for (int i = 0; i < parts.actors; ++i) {
            auto* a = run.world.create<sf_actor>(100 + (room_w - 200) * i / parts.actors, kFloorY);
            a->dir = i % 2 == 0 ? 1 : -1;
            a->room_w = room_w;
            auto* box = run.world.create<sf_box>(a->x, a->y - 55);
            box->owner = a->id();
        }
        if (parts.actors > 0) run.world.create<sf_clock>(0, 0);
        if (parts.particles) make_particles();
        if (parts.hud) make_hud();
        run.set_draw_enabled(parts.draw);
        // Into the steady state: the particle stream full, every cache warm.
        for (int i = 0; i < 120; ++i) run.frame();
    }

    // The logic tick's queries alone, without the rest of the frame.
    void tick() {
        run.world.user_event_type(eng::type_of<sf_actor>(), 1);
        run.world.user_event_type(eng::type_of<sf_box>(), 4);
    }

    GameTypes types;
    eng::Runtime run;

  private:
    void make_particles() {
        eng::Particles& p = run.particles;
        const int ps = p.system_create();
        const int em = p.emitter_create(ps);
        const int pt = p.type_create();
        p.type_shape(pt, eng::PartShape::flare);
        p.type_size(pt, 0.2, 0.5, -0.002, 0);
        p.type_colour3(pt, 16777215, 33023, 255);
        p.type_alpha3(pt, 1, 0.8, 0);
        p.type_speed(pt, 1, 2, 0, 0);
        p.type_direction(pt, 0, 359, 0, 0);
        p.type_gravity(pt, 0.05, 270);
        p.type_blend(pt, true);
        p.type_life(pt, 100, 100);
        p.emitter_region(em, 0, 3200, 100, 500, eng::PartRegion::rectangle,
                         eng::PartDistribution::linear);
        p.emitter_stream(em, pt, 20);  // 20 a step living 100 steps: 2,000 alive
    }

    void make_hud() {
        vm::global2_create();
        auto* root = run.world.create<vm::o_zui_main>(0, 0);
        for (int w = 0; w < 10; ++w) {
            auto* window = vm::zui_create<vm::o_ui_label>(*root, 80 * (w % 5), 240 * (w / 5), -w);
            window->__width = 400;
            window->__height = 200;
            window->caption = "Window " + std::to_string(w);
            for (int b = 0; b < 10; ++b) {
                auto* button = vm::zui_create<vm::o_ui_button>(*window, 36 * b + 20, 120, 0);
                button->__width = 32;
                button->__height = 40;
                button->caption = "Lv " + std::to_string(b + 1);
                auto* label = vm::zui_create<vm::o_ui_label>(*button, 16, 10, -1);
                label->caption = std::to_string(100 * b) + " / 999";
            }
        }
    }
};

// What the timed loops run, kept out of line so that callgrind can count the
// instructions of timed frames alone (--toggle-collect='*timed_frame*'),
// without the scene's set-up and warm-up frames.
[[gnu::noinline]] void timed_frame(Scene& scene) {
    scene.run.frame();
}
[[gnu::noinline]] void timed_tick(Scene& scene) {
    scene.tick();
}

void report_allocations(benchmark::State& state, std::int64_t allocs) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}

enum class Part { everything, particles, actor_queries, hud };

void BM_StageFrame(benchmark::State& state, Part part) {
    SceneParts parts;
    if (part != Part::everything) {
        parts.particles = part == Part::particles;
        parts.hud = part == Part::hud;
        parts.blocks = part == Part::actor_queries ? 64 : 0;
        parts.actors = part == Part::actor_queries ? 50 : 0;
        parts.draw = part != Part::actor_queries;
    }
    Scene scene(parts);
    const std::int64_t before = g_allocs.load();
    for (auto _ : state) timed_frame(scene);
    report_allocations(state, g_allocs.load() - before);
}
BENCHMARK_CAPTURE(BM_StageFrame, everything, Part::everything)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StageFrame, particles, Part::particles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StageFrame, actor_queries, Part::actor_queries)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StageFrame, hud, Part::hud)->Unit(benchmark::kMicrosecond);

// range(0) instances: a fifth actors, a fifth attack boxes, the rest blocks.
SceneParts sweep_parts(std::int64_t instances) {
    SceneParts parts;
    parts.actors = static_cast<int>(instances / 5);
    parts.blocks = static_cast<int>(instances - 2 * parts.actors);
    parts.particles = false;
    parts.hud = false;
    return parts;
}

void BM_CollisionSweep(benchmark::State& state) {
    Scene scene(sweep_parts(state.range(0)));
    for (auto _ : state) timed_tick(scene);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollisionSweep)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameSweep(benchmark::State& state) {
    Scene scene(sweep_parts(state.range(0)));
    const std::int64_t before = g_allocs.load();
    for (auto _ : state) timed_frame(scene);
    report_allocations(state, g_allocs.load() - before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameSweep)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
