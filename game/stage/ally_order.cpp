#include "game/stage/ally_order.h"

#include <algorithm>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/stage/entity_dummy.h"

namespace vm {

namespace {

constexpr int kAllyAi = 10;

}  // namespace

void ally_create_obj::on_create() {
    spawn_id = static_cast<int>(eng::game_rng().irandom_range(0, 2));
}

void ally_create_obj::spawn() {
    eng::World& world = eng::rt().world;
    if (world.get(creater_id) == nullptr) creater_id = eng::kNoone;
    auto* point = world.create<entity_dummy>(x, y);
    point->spawn_id = spawn_id;
    point->summoner_id = creater_id;
    point->is_chaser = 1;
    point->pos_fix = 1;
    point->lv_fix = static_cast<int>(std::max<eng::Real>(1, spawn_lv));
    point->is_not_drop = kNoDropAll;
    point->team_id = t_id;
    point->ai_fix = kAllyAi;
    point->event_user(0);
    alarm[0] = 1;
}

void ally_create_obj::set_up() {
    instance_destroy();
}

}  // namespace vm
