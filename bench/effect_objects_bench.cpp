// One headless frame with 300 live effect objects, stepped, following and
// drawn into the recorder: 30 each of slash trails, streaks, afterimages of
// the four types (plain, growing, jittering, squash wave), dust puffs
// (half of them tilted), light rays, runes, spinning weapons with their
// blur, spawn flashes and death dust pieces over a floor, round 30 still
// instances they follow. Every object is given a slow phase so that it lives
// through the timed frames; one that ends anyway is made again outside the
// timing.
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/blocks.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/global2.h"
#include "game/effects/afterimage.h"
#include "game/effects/death_effects.h"
#include "game/effects/dust_puff.h"
#include "game/effects/light_ray.h"
#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "game/effects/spawn_flash.h"
#include "game/effects/trail_rune.h"
#include "game/effects/weapon_spin.h"
#include "game/startup/game.h"

namespace {

// The number of anchors, and so of objects from each maker: ten makers over 30 anchors give the
// 300 effects.
constexpr int kEach = 30;

// What the effects follow and are made by: a still instance with a body.
class eb_anchor final : public eng::Instance {};
// The floor block and the anchors share this y, so the anchors' origins lie on the line where the
// block is placed.
constexpr eng::Real kFloorY = 400;

// Builds everything in its constructor, in a fixed order: types registered, the room requested and
// one frame run before anything is placed, then the floor, anchors and effects. The makers capture
// this, so a Scene has to stay where it was built; a copy's makers would still work on the first
// one.
struct Scene {
    Scene() {
        vm::game_register(run);
        eng::define_type<eb_anchor>("eb_anchor");
        eng::RoomDef room;
        room.number = 950;
        room.name = "effect_bench_room";
        room.width = 1280;
        room.height = 480;
        run.rooms.define(room);
        run.rooms.goto_room(950);
        run.frame();
        vm::global2_create();
        auto* floor = run.world.create<vm::block_0>(0, kFloorY);
        floor->image_xscale = 1280.0 / vm::kBlockSpriteSize;
        body = run.assets.find_sprite("mask_pc_spr");
        // The anchors stand 25 px apart from x = 20 to x = 745, inside the room's 1280.
        for (int i = 0; i < kEach; ++i) {
            auto& a = *run.world.create<eb_anchor>(20 + 25.0 * i, kFloorY);
            a.sprite_index = body;
            anchors.push_back(a.id());
        }
        // A maker's place in this list is its key: refill() works it out from the slot number, so
        // each maker must create exactly one object and return that object's id.
        makers = {
            [this](eng::Instance& a) {
                auto* t = vm::re_effect_slash_call(a, 0, a.x, a.y - 40, 30, 10, 20, -1.4, 1.2, 0.01,
                                                   360, 1, a.id());
                return t->id();
            },
            [this](eng::Instance& a) {
                auto* s = run.world.create<vm::slash_upper_effect_obj>(a.x, a.y);
                s->follow_check = a.id();
                s->image_alpha_speed = 0.0001;
                s->move_speed = 0;
                return s->id();
            },
            [this](eng::Instance& a) {
                // The anchor's id picks the type, so an id with remainder 2 gives type 2, the only
                // one passed 3 instead of 0 further on. A remade afterimage gets the same type
                // again, as its anchor is unchanged.
                const int type = static_cast<int>(a.id() % 4);
                return vm::re_effect_afterimage_call(a, a.x, a.y, type, 0.0001, 1, 1, 0.0001, 0, 0,
                                                     type == 2 ? 3 : 0, 0, a.id(), 1)
                    ->id();
            },
            [](eng::Instance& a) {
                // Even anchor ids give a tilt of 30, odd ones none.
                const eng::Real tilt = a.id() % 2 == 0 ? 30 : 0;
                return vm::re_effect_dust_call(a, 0, a.x, a.y, tilt, 0, 1, 1, 0.01, 50, 1, 1,
                                               std::nullopt, 1, -1, -1)
                    ->id();
            },
            [this](eng::Instance& a) {
                auto* r = run.world.create<vm::eff_light_line>(a.x, a.y - 60);
                r->effect_speed = 0.01;
                r->follow_id = a.id();
                return r->id();
            },
            [this](eng::Instance& a) {
                auto* r = run.world.create<vm::eff_trail_rune>(a.x, a.y - 10);
                r->effect_speed = 0.01;
                r->follow_check = a.id();
                return r->id();
            },
            [this](eng::Instance& a) {
                auto* w = run.world.create<vm::eff_weapon_spin>(a.x + 47, a.y - 20);
                w->creater_id = a.id();
                // The offsets repeat the distance from the anchor used at creation just above;
                // change both together.
                w->x_offset = 47;
                w->y_offset = -20;
                w->sprite_index = body;
                w->image_angle_power = -90;
                return w->id();
            },
            [this](eng::Instance& a) {
                auto* f = run.world.create_depth<vm::eff_stage_spawn_obj>(a.x, a.y, a.depth - 1);
                f->target_id = a.id();
                f->event_user(0);
                // Set after the event, so that nothing the event does to the alpha can replace it.
                f->image_alpha = 1e9;
                return f->id();
            },
            [this](eng::Instance& a) {
                auto* d = run.world.create<vm::eff_deathdust>(a.x, a.y - 100);
                d->wspeed = -6;
                d->item_time_max = d->item_time = 1e9;
                return d->id();
            },
            [this](eng::Instance& a) {
                auto* t = vm::re_effect_slash_call(a, 8, a.x, a.y - 20, -20, 40, 200, -1, -1.3,
                                                   0.01, 400, -1, a.id());
                return t->id();
            },
        };
        // Makers outside, anchors inside: slot k holds the object of maker k / 30 on anchor k %
        // 30. Slot 65, for example, is maker 2 on anchor 5.
        for (const auto& make : makers)
            for (const eng::InstId a : anchors) effects.push_back({make(*run.world.get(a)), a});
        // Sixty frames pass untimed, so the measurement starts with effects already under way.
        for (int i = 0; i < 60; ++i) run.frame();
    }

    // Makes again what ended; answers how many.
    int refill() {
        int made = 0;
        for (std::size_t k = 0; k < effects.size(); ++k) {
            if (run.world.exists(effects[k].id)) continue;
            // The slot is overwritten in place, which keeps its maker and anchor and leaves the
            // size of the list alone. The anchor is dereferenced unchecked, so anchors must
            // outlive the run.
            effects[k].id = makers[k / anchors.size()](*run.world.get(effects[k].anchor));
            ++made;
        }
        return made;
    }

    // One slot: id changes when the effect is remade, anchor stays for good.
    struct Live {
        eng::InstId id;
        eng::InstId anchor;
    };

    eng::Runtime run;
    int body = -1;
    std::vector<eng::InstId> anchors;
    std::vector<std::function<eng::InstId(eng::Instance&)>> makers;
    std::vector<Live> effects;
};

// Kept out of line so that the timed work remains a call of its own, which a profiler can show
// apart from the refill.
[[gnu::noinline]] void timed_frame(Scene& scene) {
    scene.run.frame();
}

void BM_EffectObjectsFrame(benchmark::State& state) {
    Scene scene;
    // Summed over all iterations, not per frame; zero means that every effect outlasted the run.
    std::int64_t remade = 0;
    for (auto _ : state) {
        timed_frame(scene);
        state.PauseTiming();
        remade += scene.refill();
        state.ResumeTiming();
    }
    // Counts each effect once per frame, so the time per item is a whole frame's time divided by
    // 300, engine overhead included.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.effects.size()));
    state.counters["effects"] = static_cast<double>(scene.effects.size());
    state.counters["remade"] = static_cast<double>(remade);
}
BENCHMARK(BM_EffectObjectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
