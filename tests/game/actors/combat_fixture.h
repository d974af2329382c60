#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
#include "game/actors/projectile.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/effects/effect_objects.h"
#include "game/effects/screen_flash.h"
#include "game/stage_ui/hud_combo.h"
#include "game/stage_ui/hud_hpbar.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/stage_ui/hud_number.h"
#include "tests/support/game_run.h"

namespace vm::test {

// The real game in the first story map with character 0, and actors standing
// in a row at y 240 with boxes over them. Every actor is settled (out of
// hit-stop), has plenty of HP and no critical chance, so a test sets only
// what it is about. Boxes tick by hand; no frame runs.
class Combat : public ::testing::Test {
  protected:
    static constexpr int kMonster = 1002;

    void SetUp() override {
        run_ = &game_.boot_to(kRoomFirstMap, 0);
        eng::game_rng().set_seed(27);
    }

    eng::Runtime& run() const { return *run_; }

    sys_entity& actor(eng::Real x, int team, int type = kMonster, int is_player = 0) {
        const eng::InstId id = re_entity_create(x, 240, type, team, is_player, -1);
        sys_entity& e = *run().world.get<sys_entity>(id);
        e.e_stiff = -1;
        e.e_status_1[0] = e.e_status_1[1] = 10000;
        e.e_status_3[6] = -1;
        e.e_direction = 1;
        return e;
    }

    // A box of the owner at the owner's place: round, wide enough for every
    // actor of the row, ten targets, other teams, plain damage 0; `fill`
    // writes what the test is about before the box is armed.
    sys_deter& box(const sys_entity& owner, const std::function<void(sys_deter&)>& fill = {}) {
        auto* b = run().world.create<sys_deter>(owner.x, owner.y);
        b->d_id_creater = owner.id();
        b->d_tid_creater = owner.t_id;
        b->d_trans_shape = 1;
        b->d_trans_x_scale = b->d_trans_y_scale = 500;
        b->d_target_max = 10;
        b->d_type_team = kTeamOthers;
        b->d_caster_stat = 1;
        if (fill) fill(*b);
        b->event_user(0);
        return *b;
    }

    static void tick(sys_deter& b) { b.event_user(4); }

    bool alive(const sys_deter& b) const { return run().world.exists(b.id()); }

    // The box's game ticks until it is gone, at most 50.
    int ticks_to_expire(sys_deter& b) {
        int n = 0;
        while (alive(b) && n < 50) {
            tick(b);
            ++n;
        }
        return n;
    }

    static eng::Real hp(const sys_entity& e) { return e.e_status_1[1]; }

    template <class T>
    int count() const {
        return run().world.count(eng::type_of<T>());
    }

    // The sounds played since the calls were last cleared.
    std::vector<std::string> plays() const {
        std::vector<std::string> out;
        for (const std::string& c : run().audio.calls())
            if (c.rfind("play ", 0) == 0) out.push_back(c);
        return out;
    }

  private:
    GameRun game_;
    eng::Runtime* run_ = nullptr;
};

}  // namespace vm::test
