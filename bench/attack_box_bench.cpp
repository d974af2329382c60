#include <benchmark/benchmark.h>

#include <vector>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/core/quality.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/effects/effect_holder.h"
#include "game/effects/effect_init.h"
#include "game/effects/effect_objects.h"
#include "game/items/database.h"
#include "game/stage_ui/hud_combo.h"
#include "game/stage_ui/hud_hpbar.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/stage_ui/hud_number.h"
#include "game/startup/game.h"

namespace {

constexpr int kActors = 50;
constexpr int kBoxes = 40;

// 40 live attack boxes over a crowd of 50 monsters: each box (round, 64 x 48
// tenths, hurting, pushing, up to three targets) gathers the actors under it
// and resolves its hits. The boxes and the monsters are put back between
// iterations, so every tick hits as the first one does.
class Crowd final {
  public:
    // With effects, the shared particle systems are built and each box shows
    // the hit with a level streak (4 bursts) and the fire hit (3 bursts) on
    // every target, after the target's chips.
    explicit Crowd(bool effects) {
        vm::game_register(run);
        vm::global2_create();
        vm::re_sound_load_all();
        vm::re_db_skill_init();
        vm::re_pc_skill_init();
        vm::x_database_init();
        vm::x_set_character(0);
        vm::sv_set(vm::g2().sv_char_offset + vm::cb_level, 30);
        if (effects) {
            vm::re_effect_local_init();
            vm::re_effect_map_init();
            vm::quality_preset_apply(2);
        }

        const eng::InstId owner = vm::re_entity_create(0, 240, 1002, 0, 0, -1);
        for (int i = 0; i < kActors; ++i)
            actors.push_back(vm::re_entity_create(i * 16, 240, 1002 + i % 8, 1, 0, -1));
        for (int i = 0; i < kBoxes; ++i) {
            auto* b = run.world.create<vm::sys_deter>(i * 20, 220);
            b->d_id_creater = owner;
            b->d_tid_creater = 0;
            b->d_trans_shape = 1;
            b->d_trans_x_scale = 64;
            b->d_trans_y_scale = 48;
            b->d_target_max = 3;
            b->d_type_team = vm::kTeamOthers;
            b->d_target_damage = 20;
            b->d_target_stiff = 4;
            b->d_target_motion = 12;
            b->d_target_x_knock = 6;
            b->d_type_sound = 107;
            b->d_time = 1000000;
            if (effects) {
                b->d_type_effect = 7;
                b->d_type_element = 1;
            }
            b->event_user(0);
            boxes.push_back(b);
        }
    }

    // Outside the timing: everything as before the first tick.
    void reset() {
        for (vm::sys_deter* b : boxes) {
            b->check_id.clear();
            b->target_count = 0;
            b->d_stiff = -1;
        }
        for (eng::InstId id : actors) {
            auto* e = run.world.get<vm::sys_entity>(id);
            e->e_status_1[1] = e->e_status_1[0];
            e->e_stiff = e->e_motion_delay = e->e_invincible = -1;
            e->hit_b_damage_stock = e->hit_b_recover_stock = 0;
            e->g_id = eng::kNoone;
        }
        for (eng::TypeId t : made) run.world.destroy_type(t);
        run.world.collect();
        run.audio.clear_calls();
        vm::effect_shared_systems_clear();
    }

    void tick() { run.world.user_event_type(box_type, 4); }

    int hits() const {
        int n = 0;
        for (const vm::sys_deter* b : boxes) n += b->target_count;
        return n;
    }

    eng::Runtime run;

  private:
    std::vector<eng::InstId> actors;
    std::vector<vm::sys_deter*> boxes;
    // What the hits leave behind.
    const eng::TypeId made[5] = {eng::type_of<vm::sys_hud_num>(),
                                 eng::type_of<vm::sys_hud_num_msg>(),
                                 eng::type_of<vm::sys_hud_num_combo>(),
                                 eng::type_of<vm::sys_hud_hpbar>(), eng::type_of<vm::eff_alert>()};
    const eng::TypeId box_type = eng::type_of<vm::sys_deter>();
};

// One game tick of the boxes' hits.
void BM_FortyBoxesFiftyActorsOneTick(benchmark::State& state) {
    Crowd crowd(false);
    for (auto _ : state) {
        state.PauseTiming();
        crowd.reset();
        state.ResumeTiming();
        crowd.tick();
    }
    state.counters["hits"] = crowd.hits();
}
BENCHMARK(BM_FortyBoxesFiftyActorsOneTick)->Unit(benchmark::kMicrosecond);

// The same tick with the hits' effect requests at the high preset, and the
// step of the five shared systems that ends the tick.
void BM_FortyBoxesHitsWithTheirEffectsHighPreset(benchmark::State& state) {
    Crowd crowd(true);
    const vm::global2& g = vm::g2();
    eng::Particles& p = crowd.run.particles;
    int hit_particles = 0, front_particles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        crowd.reset();
        state.ResumeTiming();
        crowd.tick();
        for (const int s : {g.part_system_front, g.part_system_back, g.part_system_hit,
                            g.map_part_system_front, g.map_part_system_back})
            vm::part_system_step(s);
        hit_particles = p.particle_count(g.part_system_hit);
        front_particles = p.particle_count(g.part_system_front);
    }
    state.counters["hits"] = crowd.hits();
    state.counters["hit particles"] = hit_particles;
    state.counters["front particles"] = front_particles;
}
BENCHMARK(BM_FortyBoxesHitsWithTheirEffectsHighPreset)->Unit(benchmark::kMicrosecond);

}  // namespace
