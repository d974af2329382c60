/*
 * Checks how an actor starts a motion, how its timeline is reset, and how a skill cast charges SP
 * and then hands over to a motion. The first group of tests writes its own rows into a monster's
 * motion table and calls the motion functions directly, so the expected numbers come from those
 * rows. The second group goes through the cast function with a player and a HUD in place, and
 * reads the outcome from SP, stand, timeline, played sounds and HUD fields. Both fixtures let the
 * base class build the run first, because creating actors relies on the tables it registers.
 */
#include "game/actors/actor_motion.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/str.h"
#include "game/actors/actor_skills.h"
#include "game/actors/equipment_layer.h"
#include "game/data/equip_bonus.h"
#include "game/stage_ui/hud_number.h"
#include "tests/game/actors/actor_fixture.h"

namespace vm {
namespace {

// Test rows of the motion table, in place of rows 40-44.
constexpr int kBlankRow = 40;
constexpr int kKeepSpriteOnly = 41;
constexpr int kSpriteOnly = 42;
constexpr int kTimelineRow = 43;
constexpr int kKeepTimeline = 44;

// A monster whose motion table holds one row per kind: blank, kept sprite, sprite alone, sprite
// with timeline, and timeline with kept sprite. Row fields are sprite, timeline and speed.
class Motion : public test::ActorRun {
  protected:
    void SetUp() override {
        test::ActorRun::SetUp();
        e = &create(1002);
        // The blank row still carries timeline 9 and speed 0.5, so a start that wrongly used them
        // would show up in the cases below.
        e->e_sprite.set(kBlankRow, {kSpriteBlank, 9, 0.5});
        e->e_sprite.set(kKeepSpriteOnly, {kSpriteKeep, kNoTimeline, 0.3});
        e->e_sprite.set(kSpriteOnly, {777, kNoTimeline, 0.2});
        e->e_sprite.set(kTimelineRow, {778, 12, 0.4});
        e->e_sprite.set(kKeepTimeline, {kSpriteKeep, 13, 0.6});
    }
    // A move that is running: timeline 5 at position 7, sprite 500 at frame 3.
    void running_move() {
        // The values differ from what the rows would write, so a field left alone can be told from
        // one that was set. Stand 2 against previous stand 1 does the same for the remember flag.
        e->sprite_index = 500;
        e->image_index = 3;
        e->image_speed = 0.25;
        e->timeline_index = 5;
        e->timeline_position = 7;
        e->timeline_running = true;
        e->timeline_loop = false;
        e->timeline_speed_orig = 0.5;
        e->image_speed_orig = 0.1;
        e->e_stand = 2;
        e->e_stand_previous = 1;
    }
    // Owned by the world of the run; the fixture only borrows it.
    sys_entity* e = nullptr;
};

TEST_F(Motion, StartingAMotionFollowsItsRowAndTheResetAndRememberFlags) {
    struct Case {
        const char* name;
        int motion;
        eng::Real factor;
        int reset, remember;
        int sprite, timeline;
        bool running, loop;
        eng::Real position, tl_speed, img_speed, stand_previous;
    };
    const Case cases[] = {
        // The blank sprite and nothing else: the old move runs on from 0.
        {"blank", kBlankRow, 1, 0, 0, kBlankSprite, 5, true, false, 0, 0.5, 0.1, 1},
        {"blank with reset", kBlankRow, 1, 1, 0, kBlankSprite, -1, false, false, 0, 0, 0.1, 1},
        {"keep sprite", kKeepSpriteOnly, 2, 0, 1, 500, 5, true, false, 0, 0.5, 0.6, 2},
        {"sprite only", kSpriteOnly, 1, 0, 1, 777, 5, true, false, 0, 0.5, 0.2, 2},
        {"sprite only with reset", kSpriteOnly, 1, 1, 0, 777, -1, false, false, 0, 0, 0.2, 1},
        {"timeline", kTimelineRow, 1.5, 1, 1, 778, 12, true, true, 0, 0.6, 0.1, 2},
        {"timeline keeps the sprite", kKeepTimeline, 1, 0, 0, 500, 13, true, true, 0, 0.6, 0.1, 1},
        {"a row the table lacks", 60, 1, 1, 0, kBlankSprite, -1, false, false, 0, 0, 0.1, 1},
    };
    for (const Case& c : cases) {
        // Each start changes the actor, so the running move is put back before the next case.
        running_move();
        re_e_motion(*e, c.motion, c.factor, c.reset, c.remember);
        EXPECT_EQ(e->sprite_index, c.sprite) << c.name;
        EXPECT_EQ(e->image_index, 0) << c.name;
        EXPECT_EQ(e->image_speed, 0) << c.name;
        EXPECT_EQ(e->timeline_index, c.timeline) << c.name;
        EXPECT_EQ(e->timeline_running, c.running) << c.name;
        EXPECT_EQ(e->timeline_loop, c.loop) << c.name;
        // The position is 0 even after a reset, although the reset alone leaves -1: the start has
        // to write it afterwards.
        EXPECT_EQ(e->timeline_position, c.position) << c.name;
        EXPECT_DOUBLE_EQ(e->timeline_speed_orig, c.tl_speed) << c.name;
        EXPECT_DOUBLE_EQ(e->image_speed_orig, c.img_speed) << c.name;
        EXPECT_EQ(e->e_stand_previous, c.stand_previous) << c.name;
        EXPECT_EQ(e->motion_blur, 0) << c.name;
    }
}

// The box is tied to the actor only through its id in deter_id, and repeating the motion that is
// already set must not skip the cleanup.
TEST_F(Motion, EveryStartDestroysTheRunningMovesAttackBoxEvenForTheSameMotion) {
    re_e_motion(*e, kSpriteOnly, 1, 0, 0);
    auto* box = run.world.create<sys_deter>(0, 0);
    e->deter_id[0] = box->id();
    re_e_motion(*e, kSpriteOnly, 1, 0, 0);
    EXPECT_FALSE(run.world.exists(box->id()));
    re_e_motion(*e, kSpriteOnly, 1, 0, 0);  // a box already gone is no matter
}

// Slot 1 of e_layer_id is the front layer. The sprite is checked once through a full motion start
// and once through the equipment call alone, where kNoLayerSprite has to come out as the blank
// sprite.
TEST_F(Motion, WeaponLayersShowTheMotionsLayerSpriteOrBlank) {
    sys_entity& pc = create(0, 0, 0);
    auto* front = run.world.get<e_layer_f_obj>(pc.e_layer_id[1]);
    ASSERT_NE(front, nullptr);
    pc.e_layer.set(kSpriteOnly, kLayerFront, 555);
    pc.e_layer.set(kTimelineRow, kLayerFront, kNoLayerSprite);
    re_e_motion(pc, kSpriteOnly, 1, 1, 0);
    EXPECT_EQ(front->sprite_index, 555);
    re_e_equip_motion(pc, kTimelineRow);
    EXPECT_EQ(front->sprite_index, kBlankSprite);

    // A layer that is gone, or none (0), is passed by.
    pc.e_layer_id[0] = 0;
    // No expectation follows: the test passes if the call gets through a zero id and a destroyed
    // layer.
    run.world.destroy(front->id());
    re_e_equip_motion(pc, kSpriteOnly);
}

// The 120 pause needs four things at once: not the player, stand 5 or 0.5, the timeline of the
// first attack's row, and no pause left. A pause of 7 is therefore kept rather than restarted. The
// reset must compare the timeline before it overwrites the index with -1, or the attack could not
// be recognised.
TEST_F(Motion, ATimelineResetStartsTheAfterAttackPauseOnlyForAnAiEndingItsGroundAttack) {
    const int attack_timeline = e->e_sprite.row(motion::kAttack1).timeline;
    struct Case {
        const char* name;
        bool player;
        eng::Real stand;
        int timeline;
        eng::Real pause_before, pause_after;
    };
    const Case cases[] = {
        {"acting", false, 5, attack_timeline, 0, 120},
        {"settling", false, 0.5, attack_timeline, 0, 120},
        {"a pause runs", false, 5, attack_timeline, 7, 7},
        {"another move", false, 5, attack_timeline + 1, 0, 0},
        {"walking", false, 1, attack_timeline, 0, 0},
        {"the player", true, 5, -2, 0, 0},
    };
    sys_entity& pc = create(0, 1, 0);
    for (const Case& c : cases) {
        sys_entity& a = c.player ? pc : *e;
        a.e_stand = c.stand;
        // The player gets its own attack timeline, so being the player is the only reason left for
        // no pause; the -2 in its case is not used.
        a.timeline_index = c.player ? a.e_sprite.row(motion::kAttack1).timeline : c.timeline;
        a.timeline_running = true;
        a.timeline_loop = true;
        a.timeline_speed_orig = 0.5;
        a.e_ai_atk_b_time = c.pause_before;
        a.e_blen = 3;
        a.e_mc_jump = 1;
        a.e_mc_skill = 1;
        a.next_e_motion = 21;
        re_timeline_reset(a);
        EXPECT_EQ(a.e_ai_atk_b_time, c.pause_after) << c.name;
        EXPECT_EQ(a.timeline_index, -1) << c.name;
        EXPECT_FALSE(a.timeline_running) << c.name;
        EXPECT_FALSE(a.timeline_loop) << c.name;
        EXPECT_EQ(a.timeline_position, -1) << c.name;
        EXPECT_EQ(a.timeline_speed_orig, 0) << c.name;
        EXPECT_EQ(a.e_blen, 0) << c.name;
        EXPECT_EQ(a.e_mc_jump + a.e_mc_skill, 0) << c.name;
        EXPECT_EQ(a.next_e_motion, -1) << c.name;
    }
}

// An attack box is not an actor, so the reset has to work with the timeline fields alone.
TEST_F(Motion, ATimelineResetOfAnotherInstanceOnlyStopsItsTimeline) {
    auto* box = run.world.create<sys_deter>(0, 0);
    box->timeline_index = 4;
    box->timeline_running = true;
    box->timeline_loop = true;
    box->timeline_position = 3;
    re_timeline_reset(*box);
    EXPECT_EQ(box->timeline_index, -1);
    EXPECT_FALSE(box->timeline_running);
    EXPECT_FALSE(box->timeline_loop);
    EXPECT_EQ(box->timeline_position, -1);
}

// --- skill casting ---

constexpr int kActive10 = 10;  // character 0: SP 150, motion 29, speed mode 2
constexpr int kCommand2 = 2;   // character 0: no cost, motion 26, speed mode 1
// A skill that character 0 may not cast, while monster 1008 may.
constexpr int kMonster103 = 103;

// A player at 200 SP, enough for one uncut cast of 150, who is also the HUD's target. Calls are
// cleared last so that sounds from the setup are not counted.
class Cast : public test::ActorRun {
  protected:
    void SetUp() override {
        test::ActorRun::SetUp();
        hud = run.world.create<sys_interface>(0, 0);
        pc = &create(0, 1, 0);
        hud->target_id = pc->id();
        g2().interface_id = pc->id();
        pc->e_status_1[3] = 200;
        run.audio.clear_calls();
    }
    void press_everything(sys_entity& a) {
        a.key_input_attack_pressed = 1;
        a.key_input_attack_auto = 1;
        a.key_input_jump_pressed = 1;
        for (ControllerFlag f : kSkillUsePressed) a.*f = 1;
        for (ControllerFlag f : kSkillUseHeld) a.*f = 1;
        // A held direction is not a press to drop: a refusal must leave it at 1, which
        // presses_cleared checks.
        a.key_input_left = 1;
    }
    static bool presses_cleared(const sys_entity& a) {
        int sum = a.key_input_attack_pressed + a.key_input_attack_auto + a.key_input_jump_pressed;
        for (ControllerFlag f : kSkillUsePressed) sum += a.*f;
        for (ControllerFlag f : kSkillUseHeld) sum += a.*f;
        return sum == 0 && a.key_input_left == 1;
    }
    std::string no_sp_sound() const { return "play " + std::to_string(sound_of_code(2)); }

    sys_interface* hud = nullptr;
    sys_entity* pc = nullptr;
};

TEST_F(Cast, ASkillOfAnotherTypeIsRefusedSilentlyAndDropsThePresses) {
    press_everything(*pc);
    EXPECT_EQ(re_entity_skill_cast(*pc, kMonster103), 0);
    EXPECT_TRUE(presses_cleared(*pc));
    EXPECT_EQ(pc->e_status_1[3], 200);
    EXPECT_TRUE(plays().empty());
    EXPECT_NE(pc->e_stand, 5);
}

TEST_F(Cast, ShortSpRefusesAndSoundsOnlyForTheHudActor) {
    // One below the cost of 150, the highest whole amount that must be refused.
    pc->e_status_1[3] = 149;
    press_everything(*pc);
    EXPECT_EQ(re_entity_skill_cast(*pc, kActive10), 0);
    EXPECT_TRUE(presses_cleared(*pc));
    EXPECT_EQ(pc->e_status_1[3], 149);
    EXPECT_EQ(plays(), std::vector<std::string>{no_sp_sound()});

    // An ally of the same character, not shown by the HUD: no sound.
    run.audio.clear_calls();
    sys_entity& ally = create(0, 0, 0);
    ally.e_status_1[3] = 10;
    press_everything(ally);
    EXPECT_EQ(re_entity_skill_cast(ally, kActive10), 0);
    EXPECT_TRUE(presses_cleared(ally));
    EXPECT_TRUE(plays().empty());
}

TEST_F(Cast, EquipmentCutsTheCostRoundedAndACutOfOneOrMoreMakesItFree) {
    struct Case {
        double cut0, cut1, cut2;
        eng::Real cost;
    };
    const Case cases[] = {
        {0.3, 0.2, 0, 75}, {0, 0, 0, 150},   {0.333, 0, 0, 100},    // 100.05
        {0.337, 0, 0, 99},                                          // 99.45
        {0.5, 0.5, 0, 0},  {0.8, 0.4, 0, 0}, {0.5, -0.25, 0, 113},  // 112.5 up
    };
    for (const Case& c : cases) {
        pc->e_status_item[0][kBonusSpCostCut] = c.cut0;
        pc->e_status_item[1][kBonusSpCostCut] = c.cut1;
        pc->e_status_item[2][kBonusSpCostCut] = c.cut2;
        EXPECT_EQ(entity_skill_sp_cost(*pc, kActive10), c.cost) << c.cut0 << " " << c.cut1;
    }
    // A negative cut alone is no cut.
    pc->e_status_item[0][kBonusSpCostCut] = -0.5;
    pc->e_status_item[1][kBonusSpCostCut] = 0;
    EXPECT_EQ(entity_skill_sp_cost(*pc, kActive10), 150);
}

TEST_F(Cast, APaidCastStartsTheSkillsMotionAndRefreshesTheHud) {
    pc->e_status_item[0][kBonusSpCostCut] = 0.3;
    pc->e_status_item[1][kBonusSpCostCut] = 0.2;
    pc->e_stand = 1;
    pc->key_input_attack_pressed = 1;
    EXPECT_EQ(re_entity_skill_cast(*pc, kActive10), 1);
    // 200 - 150 * (1 - 0.5) = 125.
    EXPECT_EQ(pc->e_status_1[3], 125);
    EXPECT_EQ(pc->e_stand, 5);
    // The old stand must be saved before 5 is written, or the previous stand would read 5 as well.
    EXPECT_EQ(pc->e_stand_previous, 1);
    const MotionRow& row = pc->e_sprite.row(29);
    EXPECT_EQ(pc->timeline_index, row.timeline);
    EXPECT_EQ(pc->timeline_position, 0);
    EXPECT_DOUBLE_EQ(pc->timeline_speed_orig, row.speed);  // speed mode 2: factor 1
    EXPECT_EQ(pc->key_input_attack_pressed, 1);            // a cast leaves the presses
    // The HUD holds SP as a share of e_status_1[2], scaled to 150.
    EXPECT_DOUBLE_EQ(hud->sp, 125.0 / pc->e_status_1[2] * 150);
    EXPECT_EQ(hud->alarm[11], 5);
    // No passive 52, no refund.
    EXPECT_EQ(run.world.first<sys_hud_num>(), nullptr);
}

// The attack speed in e_status_3[4] is the motion's factor here, where speed mode 2 uses 1.
TEST_F(Cast, SpeedModeOneRunsTheMotionAtTheAttackSpeed) {
    pc->e_status_3[4] = 1.2;
    EXPECT_EQ(re_entity_skill_cast(*pc, kCommand2), 1);
    EXPECT_DOUBLE_EQ(pc->timeline_speed_orig, pc->e_sprite.row(26).speed * 1.2);
    EXPECT_EQ(pc->e_status_1[3], 200);
}

TEST_F(Cast, PassiveFiftyTwoGivesBackAQuarterToAHalfOfAPaidCost) {
    // Level 50 makes the 2 % per level a certainty.
    entity_skill_add(*pc, 52, 50, 0);
    pc->e_status_item[0][kBonusSpCostCut] = 0.5;
    // With 1000 as the maximum, 125 plus the refund stays far below it, so a ceiling could not
    // hide part of the refund.
    pc->e_status_1[2] = 1000;
    pc->e_status_1[3] = 200;
    EXPECT_EQ(re_entity_skill_cast(*pc, kActive10), 1);
    // What is left above the 125 that the paid cast alone would leave. The bounds follow the cut
    // cost of 75, not the full 150.
    const eng::Real back = pc->e_status_1[3] - (200 - 75);
    EXPECT_GE(back, 19);  // 75 / 4 = 18.75
    EXPECT_LE(back, 37);  // 75 / 2 = 37.5
    auto* number = run.world.first<sys_hud_num>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->value, eng::str::from_real(back));
    EXPECT_EQ(number->font, g2().mpheal_number_fnt);

    // A free cast never gives back.
    run.world.destroy(number->id());
    // Slots 0 and 1 now add up to 1, which makes the cost 0.
    pc->e_status_item[1][kBonusSpCostCut] = 0.5;
    const eng::Real sp = pc->e_status_1[3];
    EXPECT_EQ(re_entity_skill_cast(*pc, kActive10), 1);
    EXPECT_EQ(pc->e_status_1[3], sp);
    EXPECT_EQ(run.world.first<sys_hud_num>(), nullptr);
}

// The ally has the same passive at the same level, so a refund would be certain if it applied;
// exactly 500 - 150 = 350 shows that it does not.
TEST_F(Cast, OnlyThePlayersOwnCharacterGetsTheRefund) {
    sys_entity& ally = create(0, 0, 0);
    entity_skill_add(ally, 52, 50, 0);
    ally.e_status_1[2] = 1000;
    ally.e_status_1[3] = 500;
    EXPECT_EQ(re_entity_skill_cast(ally, kActive10), 1);
    EXPECT_EQ(ally.e_status_1[3], 350);
}

TEST_F(Cast, AMonsterCastsItsOwnSkill) {
    sys_entity& m = create(1008);
    // With SP at 0 the cast must still succeed and start motion 22.
    m.e_status_1[3] = 0;
    EXPECT_EQ(re_entity_skill_cast(m, kMonster103), 1);
    EXPECT_EQ(m.e_stand, 5);
    EXPECT_EQ(m.timeline_index, m.e_sprite.row(22).timeline);
}

}  // namespace
}  // namespace vm
