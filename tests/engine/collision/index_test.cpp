/*
 * Checks a collision index from three sides: its query answers against a brute-force reference in
 * a randomly changing world, its count of instances held outside the grid, and the meetings a
 * frame reports when a handler moves an instance. The reference works out masks from the
 * instances' current fields at each question and stores nothing but the runtime, so it cannot go
 * stale. Each test registers its types before it builds a runtime or world, and writes instance
 * fields directly, so the index has to notice those writes by itself.
 */
#include "engine/collision/index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"

namespace {

class ix_thing : public eng::Instance {};
class ix_child final : public ix_thing {};
class ix_other final : public eng::Instance {};

eng::SpriteInfo sprite(int number, int w, int h, int xo, int yo, eng::MaskKind mask) {
    eng::SpriteInfo s;
    s.number = number;
    s.name = "ix_" + std::to_string(number);
    s.width = w, s.height = h, s.xorigin = xo, s.yorigin = yo, s.mask = mask;
    return s;
}

// The answers of a plain scan over every active instance in creation order:
// what the queries answered before they had an index.
class Scan {
  public:
    explicit Scan(eng::Runtime& run) : run_(run) {}
    // Other instances are measured where they stand now, while the queries below measure the
    // asking instance at the place asked about.
    eng::Mask mask(const eng::Instance& i) const {
        return eng::instance_mask(run_.assets, i, i.x, i.y);
    }
    // Tests self as if it stood at (x, y) without moving it. Self is skipped, since its own mask
    // at its present place would often block it.
    bool place_free(const eng::Instance& self, eng::Real x, eng::Real y) const {
        const eng::Mask m = eng::instance_mask(run_.assets, self, x, y);
        for (eng::Instance* o : run_.world.snapshot(eng::kAll))
            if (o != &self && o->solid && eng::overlaps(m, mask(*o))) return false;
        return true;
    }
    // Keeps the order of the snapshot, because the test compares whole lists and takes the first
    // element as the expected single answer.
    std::vector<eng::Instance*> place_list(const eng::Instance& self, eng::Real x, eng::Real y,
                                           eng::TypeId type) const {
        const eng::Mask m = eng::instance_mask(run_.assets, self, x, y);
        std::vector<eng::Instance*> out;
        for (eng::Instance* o : run_.world.snapshot(type))
            if (o != &self && eng::overlaps(m, mask(*o))) out.push_back(o);
        return out;
    }
    // The caller supplies the shape test, so one loop serves point, line, rectangle and circle
    // queries. Null means nothing was hit.
    template <class F>
    eng::Instance* first(eng::TypeId type, F&& hit) const {
        for (eng::Instance* o : run_.world.snapshot(type))
            if (hit(mask(*o))) return o;
        return nullptr;
    }
    // Counts the whole steps a move would take and leaves inst where it is. Each place is worked
    // out from the start as a multiple of k, not by adding to the last one, so rounding errors do
    // not pile up.
    int move(eng::Instance& inst, eng::Real dir, eng::Real dist, bool out) const {
        const eng::Turn t = eng::turn_of(dir);
        // A distance of 3.7 gives 3 steps and 0.9 gives none. Testing for at least 1 first also
        // sends negative and NaN distances to 0 before the cast.
        const int n = dist >= 1 ? static_cast<int>(std::floor(dist)) : 0;
        const eng::Real x0 = inst.x, y0 = inst.y;
        int k = 0;
        // Going out stops at the first free place, or after n steps even if still blocked. Going
        // to contact looks one step ahead, so k ends on the last free place; a start that is
        // already blocked gives 0.
        if (out) {
            while (k < n && !place_free(inst, x0 + k * t.c, y0 - k * t.s)) ++k;
        } else if (place_free(inst, x0, y0)) {
            while (k < n && place_free(inst, x0 + (k + 1) * t.c, y0 - (k + 1) * t.s)) ++k;
        }
        return k;
    }

  private:
    eng::Runtime& run_;
};

// The index changes how queries find their candidates, never what they
// answer: across a world that keeps changing (moves, turns, scales, sprites,
// solid flags, activation, destruction, copies, far-away and non-finite
// places, a sprite defined after its users), every query answers what a scan
// of every instance answers.
TEST(CollisionIndex, EveryQueryAnswersAsAScanOfEveryInstanceWould) {
    eng::define_type<ix_thing>("ix_thing");
    eng::define_type<ix_child, ix_thing>("ix_child");
    eng::define_type<ix_other>("ix_other");
    eng::Runtime run;
    run.assets.define_sprite(sprite(0, 1, 1, 0, 0, eng::MaskKind::rect));
    run.assets.define_sprite(sprite(1, 72, 110, 36, 110, eng::MaskKind::rect));
    run.assets.define_sprite(sprite(2, 20, 20, 10, 10, eng::MaskKind::rect));
    run.assets.define_sprite(sprite(3, 20, 20, 10, 10, eng::MaskKind::ellipse));
    run.assets.define_sprite(sprite(4, 64, 64, 0, 0, eng::MaskKind::precise));
    const int kLate = 9;  // defined half way through
    const eng::Collision& col = run.collision;
    const Scan scan(run);
    // The fixed seed makes a failure repeatable. Adding, removing or reordering a draw changes
    // everything drawn after it.
    eng::Rng rng(2024);
    // Gives 0 to n - 1, which is used directly as an array index below, so n must be at least 1.
    auto pick = [&](int n) { return static_cast<int>(rng.irandom(n - 1)); };
    const eng::TypeId types[] = {eng::type_of<ix_thing>(), eng::type_of<ix_child>(),
                                 eng::type_of<ix_other>()};
    auto place = [&](eng::Instance& i) {
        switch (pick(20)) {
            case 0:
                i.x = 1e7, i.y = rng.random(1000);  // beyond the grid's reach
                break;
            case 1:
                i.x = rng.random(3000), i.y = -3e6;
                break;
            // Leaves y as it was, so an instance can have one usable coordinate and one that is
            // not a number.
            case 2:
                i.x = std::numeric_limits<eng::Real>::quiet_NaN();
                break;
            default:
                // Whole and half pixels, so that edges meet cell borders and each other.
                i.x = std::floor(rng.random(6000)) / 2 - 200;
                i.y = std::floor(rng.random(2000)) / 2 - 100;
        }
    };
    // Repeated entries in the tables make the plain values likelier. The extremes matter too:
    // sprite 1 is 72 wide, so a scale of 40 makes it 2880 wide, and -1 mirrors it about its
    // origin.
    auto shape = [&](eng::Instance& i) {
        const int sprites[] = {-1, 0, 1, 2, 3, 4, kLate};
        i.sprite_index = sprites[pick(7)];
        // Two draws in three leave the mask index at -1; the rest may name a different sprite from
        // the one shown, or -1 again.
        i.mask_index = pick(3) == 0 ? sprites[pick(7)] : -1;
        const eng::Real scales[] = {1, 1, 2, 0.5, -1, 40, 6.4};
        i.image_xscale = scales[pick(7)];
        i.image_yscale = scales[pick(7)];
        const eng::Real angles[] = {0, 0, 90, 180, 270, 45, 30, -15};
        i.image_angle = angles[pick(8)];
        i.solid = pick(3) == 0;
    };
    // Ids stay here after their instances are destroyed, so each use looks the instance up again
    // and checks for null instead of keeping a pointer.
    std::vector<eng::InstId> ids;
    auto make = [&] {
        eng::Instance* i = run.world.create(types[pick(3)], 0, 0);
        place(*i);
        shape(*i);
        ids.push_back(i->id());
    };
    for (int k = 0; k < 300; ++k) make();

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Instances have carried this number since the start, so defining it can change their
        // masks though none of their own fields is written.
        if (round == 20)
            run.assets.define_sprite(sprite(kLate, 30, 30, 15, 15, eng::MaskKind::ellipse));
        // Change the world between queries, as handlers would.
        for (int k = 0; k < 60; ++k) {
            eng::Instance* i =
                run.world.get(ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))]);
            switch (pick(10)) {
                case 0:
                    if (i != nullptr) i->instance_destroy();
                    break;
                case 1:
                    make();
                    break;
                case 2:
                    if (i != nullptr) ids.push_back(run.world.copy(i->id()));
                    break;
                case 3:
                    if (i != nullptr) run.world.deactivate(i->id());
                    break;
                case 4:
                    // Draws its own id instead of using i, so it may name an instance in any
                    // state, including one already active or destroyed.
                    run.world.activate(
                        ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))]);
                    break;
                case 5:
                    if (i != nullptr) shape(*i);
                    break;
                case 6:
                    if (i != nullptr) place(*i);
                    break;
                default:
                    if (i != nullptr) {  // a small walk
                        i->x += rng.random_range(-8, 8);
                        i->y += std::floor(rng.random_range(-4, 4));
                    }
            }
        }
        // Taken after the round's changes. No query below creates or destroys anything, so the
        // pointers hold for all 40 passes, and the check keeps pick from being called with 0.
        const auto alive = run.world.snapshot(eng::kAll);
        ASSERT_FALSE(alive.empty());
        for (int q = 0; q < 40; ++q) {
            eng::Instance& self =
                *alive[static_cast<std::size_t>(pick(static_cast<int>(alive.size())))];
            // Uses the same half-pixel steps as place, so edges often touch exactly: a draw of
            // 401.7 becomes 401, then 200.5, then 0.5.
            const eng::Real x = std::floor(rng.random(6000)) / 2 - 200;
            const eng::Real y = std::floor(rng.random(2000)) / 2 - 100;
            const eng::TypeId type = pick(4) == 0 ? eng::kAll : types[pick(3)];
            const bool precise = pick(2) == 0;
            EXPECT_EQ(col.place_free(self, x, y), scan.place_free(self, x, y));
            EXPECT_EQ(col.place_free(self, self.x, self.y), scan.place_free(self, self.x, self.y));
            const auto list = scan.place_list(self, x, y, type);
            std::vector<eng::Instance*> got;
            EXPECT_EQ(col.instance_place_list(self, x, y, type, got),
                      static_cast<int>(list.size()));
            // Comparing the vectors checks order as well as membership.
            EXPECT_EQ(got, list);
            EXPECT_EQ(col.instance_place(self, x, y, type), list.empty() ? nullptr : list[0]);
            const eng::Real x2 = x + rng.random_range(-300, 300),
                            y2 = y + rng.random_range(-300, 300);
            // An imprecise query tests the box around the candidate's mask; the query's own shape
            // stays as it is.
            auto pm = [&](const eng::Mask& m) { return precise ? m : eng::box_mask(m); };
            auto first_but = [&](auto hit) {
                return scan.first(type, [&](const eng::Mask& m) { return hit(pm(m)); });
            };
            EXPECT_EQ(col.collision_point(x, y, type, precise, nullptr),
                      first_but([&](const eng::Mask& m) { return eng::contains(m, x, y); }));
            EXPECT_EQ(col.collision_line(x, y, x2, y2, type, precise, nullptr),
                      first_but([&](const eng::Mask& m) { return eng::crosses(m, x, y, x2, y2); }));
            const eng::Mask rect = eng::rect_mask(x, y, x2, y2);
            EXPECT_EQ(col.collision_rectangle(x, y, x2, y2, type, precise, nullptr),
                      first_but([&](const eng::Mask& m) { return eng::overlaps(rect, m); }));
            // Adding 1 keeps the radius away from zero.
            const eng::Real r = rng.random(120) + 1;
            const eng::Mask circle = eng::circle_mask(x, y, r);
            EXPECT_EQ(col.collision_circle(x, y, r, type, precise, nullptr),
                      first_but([&](const eng::Mask& m) { return eng::overlaps(circle, m); }));
            // Moves: the index's against the scan's, from the same place.
            const eng::Real sx = self.x, sy = self.y;
            const eng::Real dirs[] = {0, 90, 180, 270, 45, 200};
            const eng::Real dir = dirs[pick(6)], dist = rng.random(40);
            const bool out = pick(2) == 0;
            // Worked out before the index's move, which may change self's position, so both start
            // from the same place.
            const int want = scan.move(self, dir, dist, out);
            const int steps = out ? col.move_outside_solid(self, dir, dist)
                                  : col.move_contact_solid(self, dir, dist);
            EXPECT_EQ(steps, want) << dir << " " << dist << (out ? " out" : " contact");
            // Put back so that the remaining queries of the round see the world as the round left
            // it.
            self.x = sx, self.y = sy;
        }
    }
}

// A room filled block by block, left to right and downward, stays in the
// grid's cells; only what the grid cannot hold (a box of thousands of cells,
// a place a billion pixels out, no number at all) is read by every query.
TEST(CollisionIndex, OnlyWhatTheGridCannotHoldIsReadByEveryQuery) {
    eng::define_type<ix_thing>("ix_thing");
    eng::World world;
    eng::Assets assets;
    assets.define_sprite(sprite(0, 50, 40, 0, 0, eng::MaskKind::rect));
    eng::CollisionIndex index(world, assets);
    for (int i = 0; i < 4000; ++i) {
        // Two rows of 2000 blocks, spaced by exactly the sprite's 50 by 40 so that neighbours
        // touch: block 2001 lands at x 50, y 640.
        auto* b = world.create<ix_thing>(50.0 * (i % 2000), 600.0 + 40 * (i / 2000));
        b->sprite_index = 0;
    }
    index.refresh();
    EXPECT_EQ(index.read_by_every_query(), 0u);
    // Each row holds x, y and the horizontal scale; the first is 50 times 400 wide.
    const eng::Real far[][3] = {{0, 0, 400},  // 20,000 px wide: thousands of cells
                                {2e9, 0, 1},
                                {std::numeric_limits<eng::Real>::infinity(), 0, 1}};
    for (const auto& f : far) {
        auto* b = world.create<ix_thing>(f[0], f[1]);
        b->sprite_index = 0;
        b->image_xscale = f[2];
    }
    index.refresh();
    EXPECT_EQ(index.read_by_every_query(), 3u);
}

// Filled by the handler below and shared by both cases of the last test, so it is cleared before
// each frame.
std::vector<std::string> g_met;

class ix_pickup final : public eng::Instance {
  public:
    ix_pickup() { sprite_index = 2; }
    // Moved when this pickup meets its first instance: where to.
    eng::InstId moves = eng::kNoone;
    eng::Real to_x = 0;

  protected:
    void on_collision(eng::Instance& other) override {
        g_met.push_back(std::to_string(other.id()));
        // The exchange empties moves at the first meeting, so later meetings look up kNoone and
        // move nothing.
        if (eng::Instance* m = world()->get(std::exchange(moves, eng::kNoone))) m->x = to_x;
    }
};

// The events test each pair when its turn comes, so what a handler moves is
// met or missed by the tests after it as it now stands.
TEST(CollisionIndex, AnInstanceMovedByACollisionHandlerIsTestedWhereItNowStands) {
    eng::define_type<ix_thing>("ix_thing");
    eng::define_type<ix_pickup>("ix_pickup");
    struct Case {
        bool toward;  // moved onto the pickup, or away from it
        std::size_t met;
    };
    // The pickup's box spans 90 to 110 and the thing at 105 is met first. Toward: that meeting
    // brings the second from 3000 to 100, and the third waits at 98, so 3 are met. Away: it sends
    // the third from 110 to 4000, leaving 2. Testing against positions from the start of the frame
    // would give 2 and 3 instead.
    for (const Case c : {Case{true, 3}, Case{false, 2}}) {
        eng::Runtime run;
        run.assets.define_sprite(sprite(2, 20, 20, 10, 10, eng::MaskKind::rect));
        eng::RoomDef room;
        room.number = 0, room.width = 5000, room.height = 1000;
        run.rooms.define(room);
        run.start();
        run.collision.add_event(eng::type_of<ix_pickup>(), eng::type_of<ix_thing>());
        auto* p = run.world.create<ix_pickup>(100, 100);
        auto thing = [&](eng::Real x) {
            auto* t = run.world.create<ix_thing>(x, 100);
            t->sprite_index = 2;
            return t;
        };
        // Must be created first, since the expected counts rely on this meeting coming before the
        // test of the moved instance.
        thing(105);
        auto* second = thing(c.toward ? 3000 : 95);
        auto* third = thing(c.toward ? 4000 : 110);
        p->moves = c.toward ? second->id() : third->id();
        p->to_x = c.toward ? 100 : 4000;
        // Written after creation at 4000, so this place too reaches the index through a plain
        // field write, but before the frame begins.
        if (c.toward) third->x = 98;  // already there
        g_met.clear();
        run.frame();
        EXPECT_EQ(g_met.size(), c.met) << (c.toward ? "toward" : "away");
    }
}

}  // namespace
