#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/rng.h"
#include "game/actors/buff.h"
#include "game/actors/buff_tick.h"
#include "game/actors/status_proc.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

class StatusProcs : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
        eng::game_rng().set_seed(5);
    }

    // A source of level 20 with a level-30 weapon and armour, and a target
    // of defence 60: a status's power is ceil(30 x 3) x (1 - 60 / 960).
    sys_entity& source() {
        sys_entity& e = actor_at(0, 200, 400, 0, 0);
        e.e_status_0[1][1] = 20;
        e.e_status_lv[0] = e.e_status_lv[1] = 30;
        return e;
    }
    sys_entity& target() {
        sys_entity& e = actor_at(1002, 400, 400);
        e.e_status_3[1] = 60;
        return e;
    }

    const sys_hud_num_msg* last_pop() const {
        const sys_hud_num_msg* last = nullptr;
        run.world.for_each<sys_hud_num_msg>([&](const sys_hud_num_msg& m) { last = &m; });
        return last;
    }
};

// A sure weapon status of each element: its row for a time in the element's
// range at level 5 with the worked power, the attacker logged, the count up
// and the status text in the element's colour at 1.2 scale.
TEST_F(StatusProcs, ASuccessfulStatusStartsItsRowWithItsTimePowerTextAndColour) {
    struct Case {
        int element;
        eng::Real shortest, longest;
        eng::Colour colour;
    };
    const Case cases[] = {{1, 90, 300, 255},  {2, 120, 240, 16711680}, {3, 60, 300, 16776960},
                          {4, 180, 300, 128}, {5, 60, 180, 8388736},   {6, 90, 210, 65535}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        sys_entity& src = source();
        sys_entity& t = target();
        src.e_status_item[0][static_cast<std::size_t>(22 + c.element)] = 1;
        re_entity_buff_call(src, t, c.element);
        const auto& row = t.e_buff[static_cast<std::size_t>(9 + c.element)];
        EXPECT_GE(row[0], c.shortest);
        EXPECT_LE(row[0], c.longest);
        EXPECT_EQ(row[0], std::floor(row[0]));
        EXPECT_EQ(row[1], 5);
        EXPECT_DOUBLE_EQ(row[2], 84.375);
        EXPECT_EQ(t.log_attacker, src.id());
        EXPECT_EQ(t.debuff_stock, 1);
        const sys_hud_num_msg* pop = last_pop();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->msg_2, loc().LANG_STATE[c.element]);
        EXPECT_EQ(pop->image_blend, c.colour);
        EXPECT_EQ(pop->text_xscale, 1.2);
        EXPECT_EQ(pop->text_yscale, 1.2);
        run.world.destroy(src.id());
        run.world.destroy(t.id());
    }
}

// The chance is the proc's times (1 - stock / 3): a 0.3 fire chance is 0.3,
// 0.2, 0.1 and 0 at counts 0-3, each roll replayed from a copy of the
// generator; three successes make the target immune.
TEST_F(StatusProcs, TheChanceFallsByAThirdPerRecentStatus) {
    const std::array<eng::Real, 4> chances = {0.3, 0.2, 0.1, 0};
    for (int stock = 0; stock <= 3; ++stock) {
        SCOPED_TRACE(stock);
        sys_entity& src = source();
        src.e_status_item[0][23] = 0.3;
        int taken = 0;
        for (int n = 0; n < 60; ++n) {
            sys_entity& t = target();
            t.debuff_stock = stock;
            eng::Rng replay = eng::game_rng();
            const bool want = replay.random(1) <= chances[static_cast<std::size_t>(stock)] &&
                              chances[static_cast<std::size_t>(stock)] > 0;
            re_entity_buff_call(src, t, 1);
            EXPECT_EQ(t.e_buff[kBuffBurn][0] >= 0, want) << n;
            EXPECT_EQ(t.debuff_stock, want ? stock + 1 : stock);
            taken += want ? 1 : 0;
            run.world.destroy(t.id());
        }
        EXPECT_EQ(taken > 0, stock < 3);
        run.world.destroy(src.id());
    }
    sys_entity& src = source();
    sys_entity& t = target();
    src.e_status_item[1][29] = 1;  // armour counter, fire
    for (int n = 0; n < 3; ++n) {
        t.e_buff[kBuffBurn][0] = -1;
        re_entity_buff_call(src, t, 7);
    }
    EXPECT_EQ(t.debuff_stock, 3);
    t.e_buff[kBuffBurn][0] = -1;
    re_entity_buff_call(src, t, 7);
    EXPECT_EQ(t.e_buff[kBuffBurn][0], -1);
}

// A proc on a target already frozen keeps the freeze's time and power but
// counts, shows the text and sets the attacker again.
TEST_F(StatusProcs, AProcOnAFrozenTargetDoesNotLengthenTheFreezeButStillCounts) {
    sys_entity& src = source();
    sys_entity& t = target();
    src.e_status_item[0][24] = 1;
    re_entity_buff_call(src, t, 2);
    const auto freeze = t.e_buff[kBuffFrozen];
    const int pops = count<sys_hud_num_msg>();
    t.log_attacker = eng::kNoone;
    t.debuff_stock = 0;  // a sure roll again
    re_entity_buff_call(src, t, 2);
    EXPECT_EQ(t.e_buff[kBuffFrozen], freeze);
    EXPECT_EQ(t.debuff_stock, 1);
    EXPECT_EQ(count<sys_hud_num_msg>(), pops + 1);
    EXPECT_EQ(t.log_attacker, src.id());
}

// The skill curse needs no roll, lasts 90 + 30 x the curser's cast value at
// 0.58 x its attack, and neither reads nor changes the count.
TEST_F(StatusProcs, TheSkillCurseIgnoresTheResistanceCount) {
    sys_entity& src = source();
    src.e_skill_cast[0] = 2;
    src.e_status_3[0] = 100;
    sys_entity& t = target();
    t.debuff_stock = 3;
    re_entity_buff_call(src, t, 13);
    const auto& row = t.e_buff[kBuffSkillCurse];
    EXPECT_EQ(row[0], 150);
    EXPECT_DOUBLE_EQ(row[1], 58);
    EXPECT_EQ(t.debuff_stock, 3);
    EXPECT_EQ(t.log_attacker, src.id());
}

// Pet and guard-pet procs roll 0.15 and 0.3 with the pet's power; ids outside
// the table, and a gone source, do nothing.
TEST_F(StatusProcs, PetProcsTakeThePetsPowerAndOtherIdsDoNothing) {
    sys_entity& src = source();
    src.e_status_item[2][17] = 10;
    sys_entity& t = target();
    t.e_status_3[1] = 0;
    int taken = 0;
    for (int n = 0; n < 80 && taken == 0; ++n) {
        t.debuff_stock = 0;
        re_entity_buff_call(src, t, 20);  // guard pet, fire
        taken = t.e_buff[kBuffBurn][0] >= 0 ? 1 : 0;
    }
    ASSERT_EQ(taken, 1);
    EXPECT_EQ(t.e_buff[kBuffBurn][2], 30);
    sys_entity& other = target();
    const BuffTable before = other.e_buff;
    for (const int id : {0, 26, -1, 100}) re_entity_buff_call(src, other, id);
    EXPECT_EQ(other.e_buff, before);
    EXPECT_EQ(other.debuff_stock, 0);
}

// Defence 0 against a source of level 0 leaves nothing under the fraction:
// no defence, the whole power, never a NaN.
TEST_F(StatusProcs, AStatusPowerWithNothingUnderItsDefenceFractionIsWhole) {
    sys_entity& src = source();
    src.e_status_0[1][1] = 0;
    src.e_status_item[0][26] = 1;
    sys_entity& t = target();
    t.e_status_3[1] = 0;
    re_entity_buff_call(src, t, 4);
    EXPECT_EQ(t.e_buff[kBuffPoison][2], 90);
}

// While the HUD is hidden the status still takes hold, without its text.
TEST_F(StatusProcs, NoStatusTextWhileTheHudIsHidden) {
    g2().interface_view = 0;
    sys_entity& src = source();
    src.e_status_item[0][28] = 1;
    sys_entity& t = target();
    re_entity_buff_call(src, t, 6);
    EXPECT_GE(t.e_buff[kBuffStunned][0], 90);
    EXPECT_EQ(count<sys_hud_num_msg>(), 0);
}

// The count drops by one every 900 ticks on a cycle that starts with the
// actor's first tick (its creation), not with its last status.
TEST_F(StatusProcs, TheCountDecaysEvery900TicksFromTheActorsFirstTick) {
    sys_entity& t = target();
    ASSERT_EQ(t.debuff_recover_time, 899);
    tick(t, 500);
    t.debuff_stock = 2;
    tick(t, 399);
    EXPECT_EQ(t.debuff_stock, 2);
    tick(t);
    EXPECT_EQ(t.debuff_stock, 1);
    tick(t, 899);
    EXPECT_EQ(t.debuff_stock, 1);
    tick(t);
    EXPECT_EQ(t.debuff_stock, 0);
    tick(t, 900);
    EXPECT_EQ(t.debuff_stock, 0);
}

// The spare burn: plain only while no burn runs; with the immunity check
// while no immunity runs, and its third use gives 900 ticks of immunity.
TEST_F(StatusProcs, TheSpareBurnWritesByItsTwoRulesAndGivesImmunityAtItsThirdCheck) {
    sys_entity& src = source();
    sys_entity& t = target();
    re_entity_debuff_fire(src, t.id(), 0, 0, 100, 12);
    EXPECT_EQ(t.e_buff[kBuffBurn][0], 100);
    EXPECT_EQ(t.e_buff[kBuffBurn][2], 12);
    re_entity_debuff_fire(src, t.id(), 0, 0, 200, 20);
    EXPECT_EQ(t.e_buff[kBuffBurn][0], 100);
    for (int n = 1; n <= 3; ++n) {
        re_entity_debuff_fire(src, t.id(), 1, 1, 50 + n, 5);
        EXPECT_EQ(t.e_buff[kBuffBurn][0], 50 + n);
        EXPECT_EQ(t.e_buff_immune_count, n);
    }
    EXPECT_EQ(t.e_buff[kBuffBurnImmunity][0], 900);
    re_entity_debuff_fire(src, t.id(), 1, 1, 70, 5);
    EXPECT_EQ(t.e_buff[kBuffBurn][0], 53);
    const block_0& block = place<block_0>(0, 0, 32, 32);
    re_entity_debuff_fire(src, block.id(), 0, 1, 70, 5);
}

}  // namespace
}  // namespace vm
