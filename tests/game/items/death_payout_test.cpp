/*
 * Checks what a dying actor pays: experience, fury and the kill count as numbers, and orbs, items
 * and gold as thrown pick-ups. Tests that care about the draws go through pay, which feeds
 * entity_payout a fixed script of rolls and collects the throws as text lines, so the order of
 * both is pinned. The others call re_entity_drop, which takes no script, and read totals or fields
 * instead. Totals add up across kills, so loops that compare them set them back to 0 first.
 */
#include "game/items/death_payout.h"

#include <gtest/gtest.h>

#include "engine/world/object_type.h"

#include <string>
#include <vector>

#include "game/actors/stage_links.h"
#include "game/items/pickups.h"
#include "game/stage_ui/hud_num_exp.h"
#include "tests/game/actors/actor_room.h"
#include "tests/game/items/payout_rolls.h"

namespace vm {
namespace {

using test::line;
using test::ScriptedRolls;
using R = ScriptedRolls;

class Payout : public test::ActorRoom {
  protected:
    // Experience in e_status_0[2][1] and fury in e_status_1[5] start at 0, so a test can read
    // either as the amount paid. Player and stage both stand at level 10, a gap of 0 until a test
    // changes stage_lv.
    void SetUp() override {
        test::ActorRoom::SetUp();
        pc = &actor_at(0, 200, 240, 0, 1);
        pc->e_status_0[1][1] = 10;
        pc->e_status_0[2][0] = 1000000;  // no level-up in these tests
        pc->e_status_0[2][1] = 0;
        pc->e_status_1[4] = 1000000;
        pc->e_status_1[5] = 0;
        g2().record = 1;
        g2().stage_lv = 10;
    }
    // The kill is worth 20 experience by default. The 1000 fury held is far above what it pays
    // (192.5 in the first test), so the cap by held fury does not act until a test lowers it.
    sys_entity& victim(int type, eng::InstId killer) {
        sys_entity& v = actor_at(type, 400, 240);
        v.log_attacker = killer;
        v.e_drop[0][1] = 20;
        v.e_status_1[5] = 1000;
        v.e_status_etc[2][5] = 0.5;
        return v;
    }
    // Drop table columns 1-7; -1 none.
    static void drops(sys_entity& v, std::array<eng::Real, 7> columns) {
        // Column 0 is left alone. By the tests' draws the columns are experience, gold, equipment,
        // orbs, buff, consumable and rune, in that order. On a monster a -1 also saves the draw,
        // so the script must hold no roll for it; the box still draws for columns 6 and 7.
        for (std::size_t c = 0; c < columns.size(); ++c) v.e_drop[0][c + 1] = columns[c];
    }
    std::vector<std::string> pay(sys_entity& v, int type, std::vector<R::Draw> script) {
        ScriptedRolls rolls(std::move(script));
        test::Thrown thrown;
        // The script is used up in call order, so adding, dropping or moving a draw in
        // entity_payout means changing the scripts here too.
        entity_payout(v, type, rolls, thrown.sink());
        EXPECT_TRUE(rolls.all_used()) << "every scripted draw is made";
        return thrown.lines;
    }
    sys_entity* pc = nullptr;
};

TEST_F(Payout, AMonsterPaysItsDropsInOrderWithFixedRolls) {
    sys_entity& v = victim(1002, pc->id());
    drops(v, {20, 50, 3, 100, 8, -1, -1});
    // A roll hits when it is at or below the chance. An orb hit then takes two more draws: the
    // kind, where 3 gives mana and 4 health, and an amount added to 0.01, so 0.02 becomes morb
    // 0.03 and 0.005 becomes horb 0.015.
    std::vector<R::Draw> script = {
        R::roll(3),  // equipment: 3 <= 3
        // Orb tries from 100: a large mana orb, a miss, a small health orb.
        R::roll(50), R::whole_of(1, 4, 3), R::real_of(0.035, 0.02),  // c 100 -> 50
        R::roll(51),                                                 // c 50 -> 37.5
        R::roll(37), R::whole_of(1, 4, 4), R::real_of(0.01, 0.005),  // c 37.5 -> 18.75
    };
    // Ten orb tries are made and three are scripted above, so seven are left; a 100 misses the
    // remaining chances, 18.75 at most.
    for (int i = 0; i < 7; ++i) script.push_back(R::roll(100));
    // The buff pick-up, then gold: thrown (one in three), in 4 to 8 piles.
    for (const R::Draw d : {R::roll(8), R::whole_of(0, 1, 1), R::whole_of(0, 2, 0),
                            R::whole_of(0, 2, 0), R::whole_of(4, 8, 8)})
        script.push_back(d);

    const auto thrown = pay(v, 1002, script);
    std::vector<std::string> want = {line("item", 0), line("morb", 0.03), line("horb", 0.015),
                                     line("buff", 1)};
    // 50 gold in 8 piles pays 8 x 7 = 56.
    for (int i = 0; i < 8; ++i) want.push_back(line("gold", 7));
    EXPECT_EQ(thrown, want);
    EXPECT_DOUBLE_EQ(pc->e_status_1[5], 17.5 + 10 * 17.5);
    EXPECT_EQ(g2().stage_score[3][0], 1);
    EXPECT_EQ(pc->e_status_0[2][1], 20);
    const auto* label = run.world.first<sys_hud_num_exp>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value, "20");
    EXPECT_EQ(label->x, v.x);
}

TEST_F(Payout, OrbTriesHalveTheChanceOnAHitAndTakeAQuarterOffOnAMiss) {
    sys_entity& v = victim(1002, pc->id());
    drops(v, {-1, -1, -1, 80, -1, -1, -1});
    // c: 80 (miss) 60 (hit) 30 (miss) 22.5 (hit) 11.25 (miss) 8.4375 (hit)
    // 4.21875 (miss) 3.1640625 (hit) 1.58203125 (miss) 1.1865234375 (hit):
    // each draw lies just past a miss's chance or on a hit's. Only a try at
    // 80 % of the start or more drops a large orb, so none here.
    const auto small_mana = [](std::vector<R::Draw>& s, int draw) {
        s.push_back(R::roll(draw));
        s.push_back(R::whole_of(1, 4, 1));
        s.push_back(R::real_of(0.02, 0));
    };
    std::vector<R::Draw> script = {R::roll(81)};
    small_mana(script, 60);
    script.push_back(R::roll(31));
    small_mana(script, 22);
    script.push_back(R::roll(12));
    small_mana(script, 8);
    script.push_back(R::roll(5));
    small_mana(script, 3);
    script.push_back(R::roll(2));
    small_mana(script, 1);
    const auto thrown = pay(v, 1002, script);
    EXPECT_EQ(thrown, std::vector<std::string>(5, line("morb", 0.01)));
}

TEST_F(Payout, ABossRollsAPotionAndARuneByTheLevelGapAndAlwaysThrowsGold) {
    // The best character is at level 10 (character 0).
    struct Case {
        int stage_lv;
        int potion_draw, rune_draw;
        bool potion, rune;
    };
    // The limits in this table fit 5 - 2 x gap, not below 0, for the potion and 25 - 10 x gap, not
    // below 1, for the rune. At gap 3 that is -1 and -5, held at 0 and 1, so a draw of 0 still
    // wins a potion and a draw of 1 a rune.
    const Case cases[] = {
        {10, 5, 25, true, true},    // gap 0: 5 and 25
        {10, 6, 26, false, false},  //
        {11, 3, 15, true, true},    // gap 1: 3 and 15
        {13, 0, 1, true, true},     // gap 3: 0 and at least 1
        {13, 1, 2, false, false},   //
        {30, 0, 1, true, true},     // gap 20
    };
    for (const Case& c : cases) {
        g2().stage_lv = c.stage_lv;
        sys_entity& v = victim(1020, pc->id());
        v.is_boss = 1;
        // Columns 6 and 7 are -1, yet the boss still rolls for potion and rune, because its odds
        // come from the level gap.
        drops(v, {-1, 40, -1, -1, -1, -1, -1});
        std::vector<R::Draw> script = {R::roll(c.potion_draw)};
        if (c.potion) script.push_back(R::whole_of(0, 3, 2));
        script.push_back(R::roll(c.rune_draw));
        // The one-in-three misses; a boss throws anyway, in 16 to 20 piles.
        script.push_back(R::whole_of(0, 2, 1));
        script.push_back(R::whole_of(16, 20, 16));
        std::vector<std::string> want;
        if (c.potion) want.push_back(line("consume", 5));
        if (c.rune) want.push_back(line("consume", 50));
        for (int i = 0; i < 16; ++i) want.push_back(line("gold", 3));
        EXPECT_EQ(pay(v, 1020, script), want) << c.stage_lv << " " << c.potion_draw;
    }
}

TEST_F(Payout, TheBoxThrowsEquipmentAConsumableARuneAndGoldAndPaysNothingElse) {
    struct Case {
        eng::Real consumable, rune;
        int consumable_draw, rune_draw;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {5, 45, 5, 46, {line("item", 0), line("consume", 1)}},
        {5, 45, 6, 45, {line("item", 0), line("consume", 50)}},
        // Columns a spawn point set to -1 never succeed, not even on a 0.
        {-1, -1, 0, 0, {line("item", 0)}},
    };
    for (const Case& c : cases) {
        sys_entity& box = victim(100, pc->id());
        drops(box, {20, 30, 100, -1, -1, c.consumable, c.rune});
        std::vector<R::Draw> script = {R::roll(100), R::roll(c.consumable_draw)};
        // The draw that picks the consumable is made only after a hit, so the script branches on
        // the same comparison.
        if (c.consumable_draw <= c.consumable) script.push_back(R::whole_of(0, 3, 0));
        script.push_back(R::roll(c.rune_draw));
        // The box makes no one-in-three draw for its gold and goes straight to the number of
        // piles.
        script.push_back(R::whole_of(4, 8, 4));
        std::vector<std::string> want = c.first;
        for (int i = 0; i < 4; ++i) want.push_back(line("gold", 8));  // ceil(30 / 4)
        EXPECT_EQ(pay(box, 100, script), want);
    }
    EXPECT_EQ(pc->e_status_1[5], 0);
    EXPECT_EQ(pc->e_status_0[2][1], 0);
    EXPECT_EQ(g2().stage_score[3][0], 0);
}

TEST_F(Payout, OrdinaryGoldIsThrownOneTimeInThreeAsOnePileOrFourToEightWithThePlayersBonus) {
    // The player's gold bonus counts whoever killed it: here no one.
    pc->e_status_item[0][20] = 0.05;
    // The rows of column 20 add up: 0.05 + 0.06 turns 50 gold into 55.5. One pile rounds that up
    // to 56; five piles round 11.1 up to 12 each, 60 in all.
    pc->e_status_item[2][20] = 0.06;
    struct Case {
        std::vector<R::Draw> draws;
        std::vector<std::string> want;
    };
    // The first draw decides whether gold is thrown (0 does), the second whether as one pile (2)
    // or several (0), and only several piles draw their number.
    const Case cases[] = {
        {{R::whole_of(0, 2, 1)}, {}},
        {{R::whole_of(0, 2, 0), R::whole_of(0, 2, 2)}, {line("gold", 56)}},  // ceil(50 x 1.11)
        {{R::whole_of(0, 2, 0), R::whole_of(0, 2, 0), R::whole_of(4, 8, 5)},
         std::vector<std::string>(5, line("gold", 12))},
    };
    for (const Case& c : cases) {
        sys_entity& v = victim(1002, eng::kNoone);
        drops(v, {20, 50, -1, -1, -1, -1, -1});
        EXPECT_EQ(pay(v, 1002, c.draws), c.want);
    }
}

TEST_F(Payout, AMonsterWhoseKillerIsGonePaysNoExperienceNorFuryButIsCountedAndThrows) {
    sys_entity& v = victim(1002, eng::kNoone);
    drops(v, {20, -1, 100, -1, -1, -1, -1});
    EXPECT_EQ(pay(v, 1002, {R::roll(0)}), std::vector<std::string>{line("item", 0)});
    EXPECT_EQ(pc->e_status_1[5], 0);
    EXPECT_EQ(pc->e_status_0[2][1], 0);
    EXPECT_EQ(g2().stage_score[3][0], 1);
    EXPECT_EQ(run.world.first<sys_hud_num_exp>(), nullptr);
}

TEST_F(Payout, OnlyAPayingMonsterAsksTheModesToRecount) {
    const std::array<eng::TypeId, 2> modes = {eng::types().find("sys_mode_defence"),
                                              eng::types().find("sys_mode_survival")};
    for (const int type : {1002, 1018, 1050, 100}) {
        std::vector<eng::Instance*> made;
        for (const eng::TypeId m : modes) made.push_back(run.world.create(m, 0, 0));
        // Read before the kill, and from the first mode only, so both modes have to start with the
        // same time[11]. They are destroyed after each type so that no 1 is carried over.
        const eng::Real idle = stage_field(*made[0], "time[11]");
        sys_entity& v = victim(type, pc->id());
        drops(v, {-1, -1, -1, -1, -1, -1, -1});
        re_entity_drop(v, type);
        for (eng::Instance* m : made) {
            EXPECT_EQ(stage_field(*m, "time[11]"), type == 1002 ? 1 : idle) << type;
            m->instance_destroy();
        }
    }
}

TEST_F(Payout, FuryIsCappedByWhatTheDyingActorHeldAndNeverNegative) {
    struct Case {
        eng::Real held, want;
    };
    // The kill would pay 192.5 as in the first test, so 50 held limits it to 50, and -20 held
    // gives 0 instead of taking fury away.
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
    // The player still has the 0.25 bonus from above, yet 20 is expected: experience that comes by
    // way of a summon is paid without it.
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
        // The count needs no killer, so none is named; team 0 is the player's own side.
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
