#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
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
constexpr int kBoxes = 40;

// One game tick of 40 live attack boxes over a crowd of 50 monsters: each
// box (round, 64 x 48 tenths, hurting, pushing, up to three targets) gathers
// the actors under it and resolves its hits. The boxes and the monsters are
// put back between iterations, so every tick hits as the first one does.
void BM_FortyBoxesFiftyActorsOneTick(benchmark::State& state) {
    eng::Runtime run;
    vm::game_register(run);
    vm::global2_create();
    vm::re_sound_load_all();
    vm::re_db_skill_init();
    vm::re_pc_skill_init();
    vm::x_database_init();
    vm::x_set_character(0);
    vm::sv_set(vm::g2().sv_char_offset + vm::cb_level, 30);

    const eng::InstId owner = vm::re_entity_create(0, 240, 1002, 0, 0, -1);
    std::vector<eng::InstId> actors;
    for (int i = 0; i < kActors; ++i)
        actors.push_back(vm::re_entity_create(i * 16, 240, 1002 + i % 8, 1, 0, -1));
    std::vector<vm::sys_deter*> boxes;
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
        b->event_user(0);
        boxes.push_back(b);
    }
    // What the hits leave behind.
    const eng::TypeId made[] = {eng::type_of<vm::sys_hud_num>(),
                                eng::type_of<vm::sys_hud_num_msg>(),
                                eng::type_of<vm::sys_hud_num_combo>(),
                                eng::type_of<vm::sys_hud_hpbar>(), eng::type_of<vm::eff_alert>()};
    const eng::TypeId box_type = eng::type_of<vm::sys_deter>();

    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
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
        state.ResumeTiming();

        run.world.user_event_type(box_type, 4);
        hits = 0;
        for (const vm::sys_deter* b : boxes) hits += b->target_count;
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_FortyBoxesFiftyActorsOneTick)->Unit(benchmark::kMicrosecond);

}  // namespace
