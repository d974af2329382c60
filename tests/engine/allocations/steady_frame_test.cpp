// Counts the heap allocations of whole frames: this program replaces the
// global operator new, so its tests live in a folder of their own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace {
std::atomic<std::int64_t> g_allocs{0};
}  // namespace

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

constexpr int kFloor = 0, kBody = 1, kMark = 2;

class al_floor final : public eng::Instance {
  public:
    al_floor() {
        solid = true;
        sprite_index = kFloor;
    }
};

// Walks, asks the collision queries an actor asks, and draws itself.
class al_walker final : public eng::Instance {
  public:
    al_walker() { sprite_index = kBody; }
    std::vector<eng::Instance*> near;
    eng::Real dir = 1;

    static void events(eng::EventTable<al_walker>& e) {
        e.user(1, &al_walker::tick);
        e.alarm(0, &al_walker::blink);
    }

  private:
    void tick() {
        const eng::Collision& col = eng::rt().collision;
        if (col.place_free(*this, x + 2 * dir, y)) {
            x += 2 * dir;
        } else {
            dir = -dir;
        }
        col.move_contact_solid(*this, 270, 4);
        near.clear();
        col.instance_place_list(*this, x, y, eng::type_of<al_walker>(), near);
        if (x < xstart - 100 || x > xstart + 100) dir = x < xstart ? 1 : -1;  // its own beat
    }
    void blink() {
        image_alpha = 1.5 - image_alpha;
        alarm[0] = 10;
    }
};

// The game tick's broadcast, a HUD of texts and a primitive, in both passes.
class al_hud final : public eng::Instance {
  protected:
    void on_step() override { world()->user_event_type(eng::type_of<al_walker>(), 1); }
    void on_draw(eng::Gfx& g) override {
        g.prim_begin(eng::PrimKind::triangle_strip);
        for (int i = 0; i < 22; ++i) g.vertex(i * 4.0, (i % 2) * 10.0, eng::kWhite, 1);
        g.prim_end();
    }
    void on_draw_gui(eng::Gfx& g) override {
        g.set_font(0);
        eng::TextOpts wrapped;
        wrapped.wrap = 120;
        for (int i = 0; i < 20; ++i)
            g.draw_text_ext(10, 12.0 * i, "A longer line of interface text, wrapped to its box",
                            wrapped);
        g.draw_text(400, 10, "Gold 1500");
        g.draw_rectangle(0, 0, 100, 20, false);
        g.draw_sprite_ext(kMark, 0, 300, 300, 2, 2, 30, eng::kWhite, 0.5);
    }
};

eng::SpriteInfo sprite(int n, int w, int h, int xo, int yo) {
    eng::SpriteInfo s;
    s.number = n;
    s.name = "al_" + std::to_string(n);
    s.width = w, s.height = h, s.xorigin = xo, s.yorigin = yo;
    return s;
}

// Once the caches are warm, a frame of a busy room allocates nothing: no
// lists for the phases, walks or draw orders, no command, text layout or
// particle list per call, no mask per query.
TEST(SteadyFrame, ABusyFrameAllocatesNothingOnceWarm) {
    eng::define_type<al_floor>("al_floor");
    eng::define_type<al_walker>("al_walker");
    eng::define_type<al_hud>("al_hud");
    eng::Runtime run;
    run.assets.define_sprite(sprite(kFloor, 1, 1, 0, 0));
    run.assets.define_sprite(sprite(kBody, 40, 60, 20, 60));
    run.assets.define_sprite(sprite(kMark, 16, 16, 8, 8));
    eng::FontInfo f;
    f.number = 0, f.name = "al_font", f.size = 12;
    run.assets.define_font(f);
    eng::RoomDef room;
    room.number = 0, room.width = 8000, room.height = 600;
    run.rooms.define(room);
    run.start();
    for (int i = 0; i < 160; ++i) {
        auto* b = run.world.create<al_floor>(50.0 * i, 500);
        b->image_xscale = 50;
        b->image_yscale = 40;
    }
    for (int i = 0; i < 30; ++i) {
        auto* w = run.world.create_depth<al_walker>(150 + 250.0 * i, 500, i % 3);
        w->alarm[0] = 1 + i % 10;
        w->dir = i % 2 == 0 ? 1 : -1;
    }
    run.world.create<al_hud>(0, 0);
    eng::Particles& p = run.particles;
    const int ps = p.system_create();
    const int em = p.emitter_create(ps);
    const int pt = p.type_create();
    p.type_shape(pt, eng::PartShape::flare);
    p.type_speed(pt, 1, 2, -0.01, 0);
    p.type_direction(pt, 0, 359, 0, 0);
    p.type_colour3(pt, eng::kWhite, 33023, 255);
    p.type_alpha2(pt, 1, 0);
    p.type_blend(pt, true);
    p.type_life(pt, 50, 50);
    p.emitter_region(em, 0, 800, 0, 400, eng::PartRegion::rectangle, eng::PartDistribution::linear);
    p.emitter_stream(em, pt, 10);
    run.run(600);
    const std::int64_t before = g_allocs.load();
    run.run(30);
    EXPECT_EQ(g_allocs.load() - before, 0);
}

}  // namespace
