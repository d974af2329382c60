#include "game/items/death_payout.h"

#include <gtest/gtest.h>

#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

class Payout : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        pc = &actor_at(0, 200, 240, 0, 1);
        pc->e_status_0[1][1] = 10;
        pc->e_status_0[2][0] = 1000000;  // no level-up in these tests
        pc->e_status_0[2][1] = 0;
        pc->e_status_1[4] = 1000000;
        pc->e_status_1[5] = 0;
        g2().record = 1;
    }
    sys_entity& victim(int type, eng::InstId killer) {
        sys_entity& v = actor_at(type, 400, 240);
        v.log_attacker = killer;
        v.e_drop[0][1] = 20;
        v.e_status_1[5] = 1000;
        v.e_status_etc[2][5] = 0.5;
        return v;
    }
    sys_entity* pc = nullptr;
};

TEST_F(Payout, AMonsterPaysItsKillerFuryTheKillAndItsExperience) {
    sys_entity& v = victim(1002, pc->id());
    re_entity_drop(v, 1002);
    // 35 x 0.5 = 17.5, and as much again per killer level.
    EXPECT_DOUBLE_EQ(pc->e_status_1[5], 17.5 + 10 * 17.5);
    EXPECT_EQ(g2().stage_score[3][0], 1);
    EXPECT_EQ(pc->e_status_0[2][1], 20);
}

TEST_F(Payout, FuryIsCappedByWhatTheDyingActorHeldAndNeverNegative) {
    struct Case {
        eng::Real held, want;
    };
    for (const Case c : {Case{50, 50}, Case{-20, 0}}) {
        pc->e_status_1[5] = 0;
        sys_entity& v = victim(1002, pc->id());
        v.e_status_1[5] = c.held;
        re_entity_drop(v, 1002);
        EXPECT_EQ(pc->e_status_1[5], c.want) << c.held;
    }
}

TEST_F(Payout, TheExperienceBonusIsFlooredAndASummonersShareComesFirst) {
    pc->e_status_item[0][21] = 0.15;
    pc->e_status_item[1][21] = 0.1;
    sys_entity& v = victim(1002, pc->id());
    re_entity_drop(v, 1002);
    EXPECT_EQ(pc->e_status_0[2][1], 25);  // floor(20 x 1.25)

    // The player's summon killed it: the player is paid as its summoner.
    pc->e_status_0[2][1] = 0;
    sys_entity& wisp = actor_at(1000, 300, 240, 0);
    wisp.summoner_id = pc->id();
    sys_entity& w = victim(1002, wisp.id());
    re_entity_drop(w, 1002);
    EXPECT_EQ(pc->e_status_0[2][1], 20);
}

TEST_F(Payout, TheKillIsCountedOnlyWhileRecordingAndAgainstThePlayersSide) {
    struct Case {
        const char* name;
        int record, team;
        eng::Real kills;
    };
    const Case cases[] = {{"recording", 1, 1, 1}, {"not recording", 0, 1, 0}, {"an ally", 1, 0, 0}};
    for (const Case& c : cases) {
        g2().stage_score[3][0] = 0;
        g2().record = c.record;
        sys_entity& v = victim(1002, eng::kNoone);
        v.t_id = c.team;
        re_entity_drop(v, 1002);
        EXPECT_EQ(g2().stage_score[3][0], c.kills) << c.name;
    }
}

TEST_F(Payout, CharactersTheDoubleNpcsTheBoxAndType1018PayNothing) {
    for (int type : {0, 1, 2, 100, 1018, 1040, 1050, 1052}) {
        pc->e_status_1[5] = 0;
        pc->e_status_0[2][1] = 0;
        g2().stage_score[3][0] = 0;
        sys_entity& v = victim(type, pc->id());
        re_entity_drop(v, type);
        EXPECT_EQ(pc->e_status_1[5], 0) << type;
        EXPECT_EQ(pc->e_status_0[2][1], 0) << type;
        EXPECT_EQ(g2().stage_score[3][0], 0) << type;
    }
}

}  // namespace
}  // namespace vm
