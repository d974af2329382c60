/*
 * Measures one collision-heavy tick in a headless run. The setup fills a row of actors and
 * launches projectiles from one owner on another side, recording each projectile's starting point.
 * Each iteration first rewinds projectiles, boxes and actors with the timer paused, then times two
 * event broadcasts, and finally sums the boxes' target counts untimed. The rewind has to cover
 * whatever a tick changes that affects the next one, or later iterations would measure a different
 * workload.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
#include "game/actors/projectiles/elf_arrow.h"
#include "game/actors/projectiles/flame_control.h"
#include "game/actors/projectiles/flame_lance.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/effects/effect_objects.h"
#include "game/items/database.h"
#include "game/stage_ui/hud_combo.h"
#include "game/stage_ui/hud_hpbar.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/stage_ui/hud_number.h"
#include "game/startup/game.h"

namespace {

constexpr int kActors = 50;
constexpr int kEach = 50;

// Where a projectile starts, and its box's hits taken back.
struct Start {
    // Held as a raw pointer for the whole loop, so the projectile must outlive it; the cleanup
    // between iterations destroys only the types listed in made.
    vm::sys_projectile_parent_obj* p;
    eng::Real x, y;
};

void reset_box(eng::InstId id) {
    auto* b = eng::rt().world.get<vm::sys_deter>(id);
    if (b == nullptr) return;
    // The count is also what the benchmark sums as hits, so a leftover would be added to the next
    // tick's total.
    b->check_id.clear();
    b->target_count = 0;
    b->d_stiff = -1;
    b->effect_count = b->d_time;
}

// One game tick of 50 flame lances and 50 elf arrows flying over a crowd of
// 50 monsters, each projectile with the box that rides on it: the
// projectiles' ticks, then their boxes gathering the actors under them and
// resolving the hits. Everything is put back between iterations, so every
// tick flies and hits as the first one does.
void BM_HundredLancesAndArrowsFiftyActorsOneTick(benchmark::State& state) {
    eng::Runtime run;
    vm::game_register(run);
    vm::global2_create();
    vm::re_sound_load_all();
    vm::re_db_skill_init();
    vm::re_pc_skill_init();
    vm::x_database_init();
    vm::x_set_character(0);
    vm::sv_set(vm::g2().sv_char_offset + vm::cb_level, 30);

    const eng::InstId owner_id = vm::re_entity_create(0, 240, 1002, 0, 0, -1);
    const auto& owner = *run.world.get<vm::sys_entity>(owner_id);
    std::vector<eng::InstId> actors;
    // Actors stand 16 apart from x 0 to 784, and the third argument cycles through 1002 to 1009,
    // so actor 8 gets 1002 again.
    for (int i = 0; i < kActors; ++i)
        actors.push_back(vm::re_entity_create(i * 16, 240, 1002 + i % 8, 1, 0, -1));

    std::vector<Start> starts;
    auto& control = vm::create_flame_control(owner, 0);
    for (int i = 0; i < kEach; ++i) {
        // Each lance's control sits 60 left of the actor with the same index: for i = 10 it is at
        // 100, the actor at 160.
        control.x = i * 16 - 60;
        control.y = 220;
        vm::pro_flame_lance& lance = vm::create_flame_lance(control);
        lance.y = 220;
        // Its first tick makes its box.
        lance.event_user(1);
        // Recorded after the first tick, so the rewind returns the lance to where it was once its
        // box existed.
        starts.push_back({&lance, lance.x, lance.y});
    }
    control.instance_destroy();
    for (int i = 0; i < kEach; ++i) {
        auto& arrow = vm::create_elf_arrow(owner, {});
        arrow.x = i * 16;
        arrow.y = 230;
        starts.push_back({&arrow, arrow.x, arrow.y});
    }
    const eng::TypeId made[] = {eng::type_of<vm::sys_hud_num>(),
                                eng::type_of<vm::sys_hud_num_msg>(),
                                eng::type_of<vm::sys_hud_num_combo>(),
                                eng::type_of<vm::sys_hud_hpbar>(), eng::type_of<vm::eff_alert>()};
    const eng::TypeId projectile_type = eng::type_of<vm::sys_projectile_parent_obj>();
    const eng::TypeId box_type = eng::type_of<vm::sys_deter>();

    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const Start& s : starts) {
            s.p->x = s.x;
            s.p->y = s.y;
            s.p->hp = 600;
            s.p->is_hit = 0;
            s.p->time = {-1, -1, -1};
            reset_box(s.p->deter_id);
            // The cast yields null for lances, which skip these arrow-only fields.
            if (auto* a = dynamic_cast<vm::pro_elf_arrow*>(s.p)) {
                a->hit_check = a->grounded_check = a->attack_hit = 0;
                a->hit_id = eng::kNoone;
                a->speed_power = 16;
            }
        }
        for (eng::InstId id : actors) {
            auto* e = run.world.get<vm::sys_entity>(id);
            e->e_status_1[1] = e->e_status_1[0];
            e->e_stiff = e->e_motion_delay = e->e_invincible = -1;
            e->hit_b_damage_stock = e->hit_b_recover_stock = 0;
            e->g_id = eng::kNoone;
        }
        // What earlier hits spawned would otherwise pile up and make later iterations heavier.
        for (eng::TypeId t : made) run.world.destroy_type(t);
        run.world.collect();
        run.audio.clear_calls();
        state.ResumeTiming();

        run.world.user_event_type(projectile_type, 1);
        run.world.user_event_type(box_type, 4);
        state.PauseTiming();
        // Zeroed each iteration, so the counter reports the last tick alone. The sum must be taken
        // before the next rewind clears the counts.
        hits = 0;
        for (const Start& s : starts)
            if (const auto* b = run.world.get<vm::sys_deter>(s.p->deter_id))
                hits += b->target_count;
        state.ResumeTiming();
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_HundredLancesAndArrowsFiftyActorsOneTick)->Unit(benchmark::kMicrosecond);

}  // namespace
