#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/rng.h"
#include "game/actors/attack_box.h"
#include "game/actors/buff.h"
#include "game/actors/equipment_layer.h"
#include "game/data/motion_table.h"
#include "game/effects/fever.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

class BuffTicks : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
        eng::game_rng().set_seed(11);
    }

    // A monster that does nothing of itself, with HP to spare.
    sys_entity& monster(eng::Real x = 400) {
        sys_entity& e = actor_at(1002, x, 400);
        e.e_stiff = -1;
        e.e_ai[0][0] = -1;
        e.e_ai_time = -1;
        e.e_ai_skill_count = 0;
        e.e_status_1[0] = e.e_status_1[1] = 100000;
        return e;
    }

    static BuffTable::value_type& row(sys_entity& e, int id) {
        return e.e_buff[static_cast<std::size_t>(id)];
    }
};

// A row given time T works on T + 1 ticks. Burn hurts every 60 ticks of its
// time and poison every 30, the time before the countdown counting, 0 too:
// the first pulse of a burn of 240 comes at once in the next tick.
TEST_F(BuffTicks, BurnAndPoisonHurtOnTheTicksTheirTimeIsAMultipleOfTheirPeriod) {
    struct Case {
        const char* name;
        int id;
        eng::Real time;
        std::vector<int> want_ticks;
    };
    const Case cases[] = {
        {"burn 240", kBuffBurn, 240, {0, 60, 120, 180, 240}},
        {"burn 200", kBuffBurn, 200, {20, 80, 140, 200}},
        {"poison 180", kBuffPoison, 180, {0, 30, 60, 90, 120, 150, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = monster();
        re_entity_buff(e.id(), c.id, 0, c.time, 5, 84.375, -1, -1);
        std::vector<int> pulses;
        int n = 0;
        for (; row(e, c.id)[0] >= 0 && n < 400; ++n) {
            const eng::Real hp = e.e_status_1[1];
            tick(e);
            if (e.e_status_1[1] < hp) {
                pulses.push_back(n);
                EXPECT_EQ(hp - e.e_status_1[1], 84);
            }
        }
        EXPECT_EQ(pulses, c.want_ticks);
        EXPECT_EQ(n, c.time + 1);
        run.world.destroy(e.id());
    }
}

// Burn's stagger and the stun ignore super armour: a fully armoured actor is
// thrown into the hurt motion, and a stunned one stays in it for the stun's
// whole time.
TEST_F(BuffTicks, BurnsStaggerAndTheStunGoThroughFullSuperArmor) {
    sys_entity& e = monster();
    re_entity_buff(e.id(), kBuffSuperArmor, 1, 5000, -1, -1, -1, -1);
    bool staggered = false;
    for (int pulse = 0; pulse < 16 && !staggered; ++pulse) {
        row(e, kBuffBurn) = {0, 5, 1, -1, -1};
        e.e_stand = 0;
        tick(e);
        staggered = e.e_stand == 4;
    }
    ASSERT_TRUE(staggered);
    EXPECT_EQ(e.timeline_index, e.e_sprite.row(motion::kHurt).timeline);
    EXPECT_EQ(e.e_motion_delay, 14);  // 15, less this tick's countdown
    EXPECT_EQ(e.sspeed, 0);

    sys_entity& s = monster(200);
    re_entity_buff(s.id(), kBuffSuperArmor, 1, 5000, -1, -1, -1, -1);
    re_entity_buff(s.id(), kBuffStunned, 0, 90, 5, 1, -1, -1);
    for (int n = 0; n <= 90; ++n) {
        tick(s);
        ASSERT_EQ(s.e_stand, 4) << n;
    }
    EXPECT_EQ(row(s, kBuffStunned)[0], -1);
    tick(s, 3);
    EXPECT_NE(s.e_stand, 4);
}

// The shock pulses every 60 ticks as a box of its attacker on the actor;
// with the attacker gone no box is made, but the status runs its time out.
TEST_F(BuffTicks, AShockedActorWhoseAttackerIsGoneTakesNoMoreShocksButStaysShocked) {
    sys_entity& attacker = actor_at(0, 100, 400, 0, 0);
    sys_entity& e = monster();
    e.log_attacker = attacker.id();
    re_entity_buff(e.id(), kBuffShock, 0, 120, 5, 40, -1, -1);
    tick(e);
    const sys_deter* pulse = run.world.first<sys_deter>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->d_id_creater, attacker.id());
    EXPECT_EQ(pulse->d_tid_creater, 0);
    EXPECT_EQ(pulse->d_coord_follow, e.id());
    EXPECT_EQ(pulse->d_target_damage, 10);
    EXPECT_EQ(pulse->d_type_element, 3);
    EXPECT_EQ(pulse->d_type_team, kTeamOthers);
    EXPECT_TRUE(pulse->d_trans_x_scale == 1 || pulse->d_trans_x_scale == 96);
    const eng::Real hp = e.e_status_1[1];
    run.world.first<sys_deter>()->event_user(4);
    EXPECT_EQ(hp - e.e_status_1[1], 30);  // 3 x 10, the plain mode
    run.world.destroy_type(eng::type_of<sys_deter>());
    run.world.destroy(attacker.id());
    tick(e, 119);
    EXPECT_EQ(count<sys_deter>(), 0);
    EXPECT_EQ(row(e, kBuffShock)[0], 0);
    tick(e);
    EXPECT_EQ(row(e, kBuffShock)[0], -1);
}

// Fever of 600 runs 601 ticks: full armour every tick, heals at new times
// 570, 540, ... 0 (20 times), empties the fury, runs the cooldowns at double speed, holds
// its overlay's alarm on its time, and lets an actor that was brought to 0
// HP go with 1 HP; it cannot die while it runs, and can once it is over.
TEST_F(BuffTicks, FeverHealsIgnoresDeathEndsWithAtLeastOneHpAndDoublesTheCooldowns) {
    sys_entity& e = actor_at(0, 400, 400, 0, 0);
    e.e_stiff = -1;
    auto& s = e.e_status_1;
    s[0] = 1000, s[1] = 100, s[2] = 200, s[3] = 0, s[5] = 60;
    e.e_skill_time[0] = 100;
    ASSERT_EQ(re_entity_buff(e.id(), kBuffFever, 0, 600, -1, -1, -1, -1), 1);
    const sys_fever_obj* overlay = run.world.first<sys_fever_obj>();
    ASSERT_NE(overlay, nullptr);
    std::vector<int> heals;
    for (int n = 1; n <= 601; ++n) {
        if (n == 100) s[1] = -300;  // struck down mid-fever
        const eng::Real hp = s[1];
        tick(e);
        ASSERT_TRUE(run.world.exists(e.id())) << n;
        if (s[1] > std::max<eng::Real>(hp, 0)) heals.push_back(n);
        ASSERT_EQ(e.e_buff[kBuffSuperArmor][0], 1) << n;
        ASSERT_EQ(s[5], 0);
        if (n == 10) {
            EXPECT_EQ(e.e_skill_time[0], 80);
            EXPECT_EQ(overlay->alarm[0], 591);
        }
        if (n == 599) s[1] = -50;  // and once more before its last heal
    }
    ASSERT_EQ(heals.size(), 20u);
    EXPECT_EQ(heals.front(), 30);
    EXPECT_EQ(heals.back(), 600);
    EXPECT_EQ(s[1], 1);
    EXPECT_EQ(e.e_buff[kBuffFever][0], -1);
    EXPECT_TRUE(run.world.exists(e.id()));
    s[1] = 0;
    tick(e, 3);
    EXPECT_FALSE(run.world.exists(e.id()));
}

// A champion's aura cycles from 60 down to 1 for ever, whatever time it
// started with.
TEST_F(BuffTicks, AChampionAuraNeverEnds) {
    for (const eng::Real start : {0.0, 1.0, 60.0, 500.0}) {
        SCOPED_TRACE(start);
        sys_entity& e = monster();
        row(e, kBuffChampion) = {start, 0, -1, -1, -1};
        for (int n = 0; n < 700; ++n) {
            tick(e);
            ASSERT_GE(row(e, kBuffChampion)[0], 1);
            ASSERT_LE(row(e, kBuffChampion)[0], n < 500 ? 500 : 60);
        }
        run.world.destroy(e.id());
    }
}

// The enchant keeps both weapon layers glowing in its element; in its last
// tick they go back to the plain state with glow power 0.5.
TEST_F(BuffTicks, TheWeaponEnchantGlowsUntilItsLastTickThenTheLayersArePlain) {
    sys_entity& e = actor_at(0, 400, 400, 0, 0);
    e.e_stiff = -1;
    re_entity_buff(e.id(), kBuffWeaponEnchant, 1, 2, 3, -1, -1, -1);
    std::vector<const layer_parent_obj*> layers;
    for (const eng::InstId id : e.e_layer_id)
        if (const auto* l = run.world.get<layer_parent_obj>(id)) layers.push_back(l);
    ASSERT_FALSE(layers.empty());
    tick(e, 2);
    for (const layer_parent_obj* l : layers) {
        EXPECT_EQ(l->is_twinkle, 1);
        EXPECT_EQ(l->twinkle_color, 11075328u);
        EXPECT_EQ(l->particle_id, 82);
    }
    tick(e);
    EXPECT_EQ(e.e_buff[kBuffWeaponEnchant][0], -1);
    for (const layer_parent_obj* l : layers) {
        EXPECT_EQ(l->is_twinkle, 0);
        EXPECT_EQ(l->twinkle_color, 0u);
        EXPECT_EQ(l->twinkle_power, 0.5);
        EXPECT_EQ(l->is_particle, 0);
        EXPECT_EQ(l->particle_size, -5);
    }
}

// Counted rows run down to -1; rows 2, 4 and light bringer's charges stay.
TEST_F(BuffTicks, CooldownRowsCountDownAndLightBringerKeepsItsCharges) {
    sys_entity& e = monster();
    for (const int id : {kBuffAttackUp, kBuffRefineMana, kBuffEndure, kBuffProcCooldown,
                         kBuffBurnImmunity, kBuffThorns})
        row(e, id)[0] = 4;
    for (const int id : {2, 4, kBuffLightBringer}) row(e, id)[0] = 4;
    tick(e, 5);
    for (const int id : {kBuffAttackUp, kBuffRefineMana, kBuffEndure, kBuffProcCooldown,
                         kBuffBurnImmunity, kBuffThorns})
        EXPECT_EQ(row(e, id)[0], -1) << id;
    for (const int id : {2, 4, kBuffLightBringer}) EXPECT_EQ(row(e, id)[0], 4) << id;
}

}  // namespace
}  // namespace vm
