/*
 * Checks the state an actor holds when create() returns, what a reload of its type rewrites or
 * keeps, and what the player takes over from inventory, equip indices and skill book. Creation
 * runs the whole chain at once, up to a first tick, so character level, items and skills are put
 * in place before create() is called, and the results are read off the returned actor. Layers and
 * auras are separate instances, reached through ids the actor keeps or a search of the world. The
 * last test needs no actor: it sets a refine level on an aura and triggers its event 0.
 */
#include "game/actors/actor_create.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/actors/actor_skills.h"
#include "game/actors/armour_aura.h"
#include "game/actors/equipment_layer.h"
#include "game/data/entity_tuning.h"
#include "game/data/motion_table.h"
#include "tests/game/actors/actor_fixture.h"

namespace vm {
namespace {

using Creation = test::ActorRun;

TEST_F(Creation, ANewActorCarriesItsTypeAndRunsOneTickInHitStopAfterTheIdleMotion) {
    struct AtTick {
        eng::Real e_stiff;
        int sprite;
        eng::Real hp;
        eng::Real ai_time;
        eng::Real sp_time;
    };
    std::vector<AtTick> ticks;
    // The watch is called before the event's own code runs: e_sp_time is still 0 in the snapshot
    // and -1 once create has returned. The unchecked cast relies on the actor being the one
    // instance that gets user event 1 in that time.
    run.world.set_user_event_watch([&](const eng::Instance& i, int n) {
        if (n != 1) return;
        const auto& e = static_cast<const sys_entity&>(i);
        ticks.push_back({e.e_stiff, e.sprite_index, e.e_status_1[1], e.e_ai_time, e.e_sp_time});
    });
    sys_entity& e = create(1002);
    // The lambda writes to a local vector, so the watch has to go before that vector does, even
    // when the ASSERT below leaves the test early.
    run.world.set_user_event_watch({});

    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].e_stiff, 0);
    EXPECT_EQ(ticks[0].sprite, e.e_sprite.row(motion::kIdle).sprite);
    EXPECT_GT(ticks[0].hp, 0);
    EXPECT_EQ(ticks[0].ai_time, 2);  // not the player: the first decision comes two ticks on
    EXPECT_EQ(ticks[0].sp_time, 0);

    EXPECT_EQ(e.e_id, 1002);
    EXPECT_EQ(e.t_id, 1);
    EXPECT_EQ(e.depth, -1);
    EXPECT_EQ(e.e_status_1[1], e.e_status_1[0]);
    EXPECT_EQ(e.e_status_1[3], e.e_status_1[2]);
    EXPECT_EQ(e.mask_index, e.e_mask);
    EXPECT_EQ(e.e_stand_previous, -1);  // the idle motion does not remember
    EXPECT_EQ(g2().player_id, eng::kNoone);
    EXPECT_TRUE(e.e_direction == 1 || e.e_direction == -1);
    EXPECT_EQ(e.patrol_x, 400);
    EXPECT_EQ(e.previous_y, 240);
    EXPECT_EQ(e.e_sp_time, -1);  // the first tick readies the back step
    for (eng::Real t : e.e_skill_time) EXPECT_EQ(t, -1);
    for (const auto& row : e.e_buff)
        for (eng::Real cell : row) EXPECT_EQ(cell, -1);
}

TEST_F(Creation, TheTuningSeesTheAiTableAndAReloadRunsTheAiLastOverKeptFactors) {
    // At character level 1 the tuning softens the AI timing the AI table
    // wrote before it: after-attack time 120 doubled, decision delay 60 + 30.
    set_character(0, 1);
    sys_entity& e = create(1008);
    // The reload further down leaves 90 and 60 in these same two fields, and that difference shows
    // which of the tuning and the AI table wrote last.
    EXPECT_EQ(e.e_ai_db_atk_time, 180);
    EXPECT_EQ(e.e_ai_clac_delay, 90);
    ASSERT_EQ(re_entity_learn_skill_check(e, 108, 0), 1);

    // A spawn point's changes: stronger HP, a learned extra, a used slot, hurt.
    e.e_status_etc[0][kEtcHp] = 2;
    entity_skill_add(e, 109, 2, 0);
    e.e_skill[0] = 110;
    e.e_status_1[1] = 1;
    e.e_status_1[3] = 0;
    const eng::Real atk_factor = e.e_status_etc[0][kEtcAtk];
    const int old_sprite_row = e.e_sprite.row(motion::kIdle).sprite;

    re_entity_reload(e, 1008, 20);
    // The later rows see the override: 110 x level 20 x HP factor 2.
    EXPECT_EQ(e.e_status_0[1][1], 20);
    // That makes 4400. A reload that reset the HP factor would give 2200, and one that stayed at
    // level 1 would give 220.
    EXPECT_EQ(e.e_status_1[0], 110 * 20 * 2);
    EXPECT_EQ(e.e_status_1[1], e.e_status_1[0]);
    EXPECT_EQ(e.e_status_1[3], e.e_status_1[2]);
    // The AI table ran last, without the softening; the tuning stayed.
    EXPECT_EQ(e.e_ai_db_atk_time, 90);
    EXPECT_EQ(e.e_ai_clac_delay, 60);
    EXPECT_EQ(e.e_status_etc[0][kEtcAtk], atk_factor);
    EXPECT_EQ(e.e_status_etc[0][kEtcHp], 2);
    // Learned skills stay, slots go back to the type's.
    EXPECT_EQ(re_entity_learn_skill_check(e, 109, 1), 2);
    EXPECT_EQ(e.e_skill, (SkillSlots{103, 108, 111, -2, -2, -2}));
    EXPECT_EQ(e.e_sprite.row(motion::kIdle).sprite, old_sprite_row);

    // Without an override the level is the stage's again.
    re_entity_reload(e, 1008, 0);
    EXPECT_EQ(e.e_status_0[1][1], 1);
}

TEST_F(Creation, AReloadGivesACharacterAFreshWeaponLayer) {
    sys_entity& e = create(0, 0, 0);
    const eng::InstId old_layer = e.e_layer_id[1];
    ASSERT_TRUE(run.world.exists(old_layer));
    re_entity_reload(e, 0, 0);
    EXPECT_FALSE(run.world.exists(old_layer));
    EXPECT_TRUE(run.world.get<e_layer_f_obj>(e.e_layer_id[1]) != nullptr);
    EXPECT_EQ(e.e_layer_id[0], eng::kNoone);
}

TEST_F(Creation, CharactersZeroAndOneWearAFrontLayerAndCharacterTwoNone) {
    struct Case {
        int type;
        bool front;
    };
    for (const Case c :
         {Case{0, true}, Case{1, true}, Case{2, false}, Case{1040, true}, Case{1002, false}}) {
        sys_entity& e = create(c.type);
        EXPECT_EQ(e.e_layer_id[0], eng::kNoone) << c.type;
        EXPECT_EQ(run.world.get<e_layer_f_obj>(e.e_layer_id[1]) != nullptr, c.front) << c.type;
    }
}

TEST_F(Creation, ThePlayerTakesItsEquipmentBookSkillsEngravingsAndPassives) {
    // Weapon at refine 4 with a trait of skill 12; armour at refine 5
    // engraved with skill 15; a pet engraved with skill 12, already learned.
    x_inventory_add(10001, "1:4|2:0|3:100|42:90:12", 10);
    x_inventory_add(20001, "1:5|2:0|4:100|43:1:15", 10);
    x_inventory_add(30000, "1:0|2:0|44:100:2:3|43:1:12", 10);
    // The entries are positions in the inventory, for weapon, armour and pet in turn, so they
    // depend on the order of the three adds above; -1 means nothing is worn there.
    database().equip_index = {0, 1, 2};
    re_pc_skill_add(50, 2, 7);  // passive: any character
    re_pc_skill_add(12, 1, 0);  // character 0's active, raised by the trait
    re_pc_skill_add(20, 3, 0);  // character 1's active: not copied
    re_pc_skill_add(3, 0, 0);   // character 0's command move
    re_pc_skill_add(53, 3, 0);  // Endure
    re_pc_skill_add(56, 1, 0);  // Preservation

    sys_entity& p = create(0, 1, 0);
    EXPECT_EQ(g2().player_id, p.id());
    EXPECT_EQ(p.view_info, 1);
    EXPECT_NE(p.e_ai_time, 2);

    // The last argument picks the answer: 0 whether the skill is learned, 1 its level, 2 the third
    // value given to re_pc_skill_add, here 7.
    EXPECT_EQ(re_entity_learn_skill_check(p, 50, 1), 2);
    EXPECT_EQ(re_entity_learn_skill_check(p, 50, 2), 7);
    EXPECT_EQ(re_entity_learn_skill_check(p, 12, 1), 2);
    EXPECT_EQ(re_entity_learn_skill_check(p, 20, 0), 0);
    EXPECT_EQ(re_entity_learn_skill_check(p, 3, 0), 1);
    EXPECT_EQ(re_entity_learn_skill_check(p, 15, 0), 1);
    // Learned at level 0 is still learned, which is why the two answers for skill 15 differ.
    EXPECT_EQ(re_entity_learn_skill_check(p, 15, 1), 0);
    // The level alone would not show whether the pet's engraving added a second row for 12, so the
    // rows are counted.
    int rows_of_12 = 0;
    for (int r = 0; r < p.learn_count; ++r)
        if (p.learn_skill[static_cast<std::size_t>(r)][1] == 12) ++rows_of_12;
    EXPECT_EQ(rows_of_12, 1);
    // Skills 50, 12, 3, 53 and 56 come from the book and 15 from the armour; 20 is left out.
    EXPECT_EQ(p.learn_count, 6);

    // A passive's level goes into cell 1 of its buff row, 0 when it is not learned, while the time
    // in cell 0 stays at -1, so the buff is known but not running.
    EXPECT_EQ(p.e_buff[kBuffEndure][1], 3);
    EXPECT_EQ(p.e_buff[kBuffRefineMana][1], 0);
    EXPECT_EQ(p.e_buff[kBuffManaBurst][1], 0);
    EXPECT_EQ(p.e_buff[kBuffPreservation][1], 1);
    EXPECT_EQ(p.e_buff[kBuffEndure][0], -1);

    // The bonus table is the equipment's and the stats are derived from it.
    EXPECT_EQ(p.e_status_item[0][kBonusTraitSkill], 12);
    EXPECT_EQ(p.e_status_lv[0], 10);

    EXPECT_EQ(p.item_grade[0], 4);
    EXPECT_EQ(p.item_grade[1], 5);
    auto* front = run.world.get<e_layer_f_obj>(p.e_layer_id[1]);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->grade_effect, 4);
    const int idle_layer = p.e_layer.get(motion::kIdle, kLayerFront);
    EXPECT_EQ(front->sprite_index, idle_layer == kNoLayerSprite ? kBlankSprite : idle_layer);

    auto* aura = run.world.first<eff_armor_grade>();
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->creater_id, p.id());
    EXPECT_EQ(aura->grade_item, 5);
    // Refine 5 shares its values with refine 3 in the table of the last test, so these values also
    // show that creation triggered the aura's event 0 after it set the grade.
    EXPECT_EQ(aura->grade_delay, 90);
    EXPECT_EQ(aura->grade_part_id, 114);
}

TEST_F(Creation, ArmourBelowRefineThreeMakesNoAura) {
    x_inventory_add(20001, "1:2|2:0|4:100", 10);
    database().equip_index = {-1, 0, -1};
    sys_entity& p = create(0, 1, 0);
    // The grade is stored all the same, so the missing aura follows from the level and not from
    // armour that was not put on.
    EXPECT_EQ(p.item_grade[1], 2);
    EXPECT_EQ(p.item_grade[0], 0);
    EXPECT_EQ(run.world.first<eff_armor_grade>(), nullptr);
}

TEST_F(Creation, ConfirmGivesPermanentSuperArmorAndFixedFacing) {
    struct Case {
        int type;
        bool super_armor;
        eng::Real facing;  // 0: either
    };
    for (const Case c : {Case{1017, true, 0}, Case{1037, true, 0}, Case{1002, false, 0},
                         Case{100, false, 1}, Case{1027, false, 1}}) {
        sys_entity& e = create(c.type);
        EXPECT_EQ(e.e_buff[kBuffSuperArmor][0] == 1 && e.e_buff[kBuffSuperArmor][4] == 1,
                  c.super_armor)
            << c.type;
        if (c.facing != 0) {
            EXPECT_EQ(e.e_direction, c.facing) << c.type;
        }
    }
}

TEST_F(Creation, SolidTypesMakeASolidInstance) {
    EXPECT_TRUE(static_cast<eng::Instance&>(create(1001)).solid);
    EXPECT_FALSE(static_cast<eng::Instance&>(create(1002)).solid);
}

TEST_F(Creation, TheShadowIsAsWideAsTheMaskOverSeventyTwo) {
    const sys_entity& e = create(0);
    const eng::SpriteInfo* mask = run.assets.sprite(e.e_mask);
    ASSERT_NE(mask, nullptr);
    // A mask of 72 px gives 1 and one of 36 px 0.5; the literal 72.0 keeps the division from
    // dropping the fraction.
    EXPECT_DOUBLE_EQ(e.shadow_width, mask->width / 72.0);
}

TEST(ArmourAura, EachRefineLevelSetsItsRunesAndParticles) {
    eng::Runtime run;
    struct Case {
        int level;
        eng::Real delay, speed;
        eng::Colour blend;
        eng::Real alpha;
        int part;
        eng::Real power;
    };
    // The levels lie on both sides of each step in the table: 2 and 3, 5 and 6, 8 and 9. Level 1
    // differs from 0 and 2 in its alpha alone.
    const Case cases[] = {
        {0, 180, 2, eng::kWhite, 1, -1, 0}, {1, 180, 2, eng::kWhite, 0.5, -1, 0},
        {2, 180, 2, eng::kWhite, 1, -1, 0}, {3, 90, 2, 16744448, 1, 114, -40},
        {5, 90, 2, 16744448, 1, 114, -40},  {6, 45, 3, 33023, 1, 115, -35},
        {8, 45, 3, 33023, 1, 115, -35},     {9, 25, 4, 16711935, 1, 116, -30},
    };
    for (const Case& c : cases) {
        auto* a = run.world.create<eff_armor_grade>(0, 0);
        a->grade_item = c.level;
        a->event_user(0);
        EXPECT_EQ(a->grade_delay, c.delay) << c.level;
        EXPECT_EQ(a->grade_speed, c.speed) << c.level;
        EXPECT_EQ(a->grade_blend, c.blend) << c.level;
        EXPECT_EQ(a->grade_alpha, c.alpha) << c.level;
        EXPECT_EQ(a->grade_part_id, c.part) << c.level;
        EXPECT_EQ(a->grade_part_power, c.power) << c.level;
        EXPECT_EQ(a->time, 2) << c.level;
    }
}

}  // namespace
}  // namespace vm
