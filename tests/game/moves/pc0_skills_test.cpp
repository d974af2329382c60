#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/actors/buff.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/projectiles/dark_hole_core.h"
#include "game/actors/projectiles/icicle_disk.h"
#include "game/actors/projectiles/lightning_edge.h"
#include "game/data/actor_controls.h"
#include "game/data/skill_book.h"
#include "game/effects/rings.h"
#include "game/effects/slash_streak.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/stage_ui/hud_number.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

constexpr int kRisingSlash = 10, kFireShield = 11, kSpinCleave = 12, kDarkGate = 13;
constexpr int kRapidSlash = 14, kIcycleEdge = 15, kSlashRush = 16, kLighteningWave = 17;
constexpr int kMomentSlash = 18, kLightBringer = 19;
constexpr int kTlFireShield = 7;
constexpr int kFallMotion = 6;

// A box the fighter made, as it stood in the frame it was first seen.
struct Box {
    eng::InstId id;
    eng::Real xoffset, yoffset, angle, xscale, yscale, damage, hurt, target_stiff;
    int target_max, effect, element;
    bool forced_hurt, forced_stiff;
    bool stored;     // the move's deter_id[0]
    eng::Real rate;  // the move's rate then
    eng::Real x_knock, x_knock_dir;
};

class Pc0Skills : public MoveRoom {
  protected:
    // Character 0 with the skill at the level, attack 100, SP for any cast,
    // an attack speed of 1 (bonus 0) unless given.
    sys_entity& caster(int skill, int level, eng::Real x = 400, eng::Real bonus = 0) {
        sys_entity& e = fighter(x);
        entity_skill_add(e, skill, level, 0);
        e.e_status_1[2] = e.e_status_1[3] = 100000;
        e.e_status_3_orig[4] = 1;
        e.e_status_3[4] = 1 + bonus;
        return e;
    }
    sys_entity& dummy(eng::Real x) {
        sys_entity& m = actor(1002, x, 1);
        m.e_direction = -1;
        m.e_ai[0][0] = -1;  // it neither moves nor strikes back
        return m;
    }
    // Casts and plays frames until the move is over (or `frames` ran),
    // collecting every box the fighter made, in the order they appeared.
    std::vector<Box> cast(sys_entity& e, int skill, int frames = 600) {
        EXPECT_EQ(re_entity_skill_cast(e, skill), 1);
        const int tl = e.timeline_index;
        std::vector<Box> boxes;
        seen(e, boxes);
        for (int n = 0; n < frames && e.timeline_index == tl; ++n) {
            game.frames(1);
            seen(e, boxes);
        }
        return boxes;
    }
    void seen(const sys_entity& e, std::vector<Box>& boxes) const {
        run.world.for_each<sys_deter>([&](sys_deter& b) {
            if (b.d_id_creater != e.id()) return;
            for (const Box& s : boxes)
                if (s.id == b.id()) return;
            boxes.push_back({b.id(), b.d_coord_xoffset, b.d_coord_yoffset, b.d_trans_angle,
                             b.d_trans_x_scale, b.d_trans_y_scale, b.d_target_damage,
                             b.d_target_motion, b.d_target_stiff, b.d_target_max, b.d_type_effect,
                             b.d_type_element, b.local_over_t_motion == 1,
                             b.local_over_t_stiff == 1, e.deter_id[0] == b.id(),
                             e.timeline_speed_orig, b.d_target_x_knock, b.d_target_x_knock_dir});
        });
    }
    // Frames until the running timeline reaches `time`.
    void until(sys_entity& e, eng::Real time, int frames = 300) {
        for (int n = 0; n < frames && e.timeline_position.value() < time; ++n) game.frames(1);
    }
    static eng::Real armor_level(const sys_entity& e) { return e.e_buff[kBuffSuperArmor][1]; }
    static eng::Real armor_time(const sys_entity& e) { return e.e_buff[kBuffSuperArmor][0]; }
};

// --- Rising Slash --------------------------------------------------------------

// One launching cut and L extra cuts, each its own box: the first two at
// moments 6 and 8 (hurt 5), the rest from the hold loop one a frame (hurt
// 12), each rising a little faster; the move ends in the fall. Level 4 comes
// from a weapon that raises the skill.
TEST_F(Pc0Skills, RisingSlashMakesOneExtraCutPerLevelAndEndsInTheFall) {
    struct Case {
        int level;
        bool by_equipment;
        eng::Real facing;
        std::vector<eng::Real> hurts;
    };
    const Case cases[] = {
        {0, false, 1, {8}},
        {3, false, 1, {8, 5, 5, 12}},
        {3, false, -1, {8, 5, 5, 12}},
        {3, true, 1, {8, 5, 5, 12, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.by_equipment ? " +1" : "") + " facing " +
                     std::to_string(c.facing));
        if (c.by_equipment) {
            // A weapon whose trait raises the skill by one, worn before the
            // character enters.
            x_inventory_add(10001, "1:0|2:0|3:100|42:90:10", 10);
            database().equip_index = {0, -1, -1};
            re_pc_skill_add(kRisingSlash, c.level, 0);
        }
        sys_entity* e = &fighter();
        if (!c.by_equipment) entity_skill_add(*e, kRisingSlash, c.level, 0);
        e->e_status_1[3] = 100000;
        e->e_direction = static_cast<int>(c.facing);
        const int expected_level = c.level + (c.by_equipment ? 1 : 0);
        EXPECT_EQ(re_entity_learn_skill_check(*e, kRisingSlash, 1), expected_level);
        const std::vector<Box> boxes = cast(*e, kRisingSlash);
        ASSERT_EQ(boxes.size(), c.hurts.size());
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const Box& b = boxes[k];
            EXPECT_EQ(b.hurt, c.hurts[k]) << k;
            EXPECT_EQ(b.xoffset, 60 * c.facing) << k;
            EXPECT_EQ(b.angle, 35 * c.facing) << k;
            EXPECT_EQ(b.yoffset, -10);
            EXPECT_EQ(b.xscale, 100);
            EXPECT_EQ(b.yscale, 160);
            EXPECT_EQ(b.damage, k == 0 ? 150 : 25) << k;
            EXPECT_EQ(b.effect, k == 0 ? 13 : 6) << k;
            EXPECT_TRUE(b.stored) << k;
        }
        EXPECT_EQ(e->timeline_index, timeline_of(*e, kFallMotion));
        EXPECT_EQ(e->e_skill_cast[0], 0);
        run.world.destroy(e->id());
    }
}

// Full armor from the cast to moment 6; the hold loop spends the cuts left
// one a frame and runs once more with none left.
TEST_F(Pc0Skills, RisingSlashArmorEndsAtTheFirstAirCutAndTheLoopCutsOneAFrame) {
    sys_entity& e = caster(kRisingSlash, 5);
    ASSERT_EQ(re_entity_skill_cast(e, kRisingSlash), 1);
    game.frames(1);
    EXPECT_EQ(armor_level(e), -1);
    EXPECT_GT(armor_time(e), 200);
    until(e, 6);
    EXPECT_LE(armor_time(e), 0);
    until(e, 10);
    ASSERT_EQ(e.timeline_position.value(), 10);
    // Cuts left for the loop: 5 - 2 = 3, spent one a frame.
    std::vector<eng::Real> left = {e.e_skill_cast[0]};
    for (int n = 0; n < 6 && e.timeline_position.value() == 10; ++n) {
        game.frames(1);
        left.push_back(e.e_skill_cast[0]);
    }
    EXPECT_EQ(left, (std::vector<eng::Real>{2, 1, 0, 0}));
}

// --- Fire Shield ------------------------------------------------------------------

// The hold loop's passes and the half armor's damage share by level (level
// 7 is at the floor of 0.2); held throughout, the shield drops when the
// count is spent, the thorns cut at once.
TEST_F(Pc0Skills, FireShieldHeldRunsItsPassesWithTheLevelsDamageShare) {
    struct Case {
        int level;
        eng::Real passes, share;
    };
    for (const Case c : {Case{0, 45, 0.6}, Case{3, 90, 0.42}, Case{7, 150, 0.2}}) {
        SCOPED_TRACE(c.level);
        sys_entity& e = caster(kFireShield, c.level);
        ASSERT_EQ(re_entity_skill_cast(e, kFireShield), 1);
        game.frames(1);
        EXPECT_EQ(e.e_skill_cast[0], c.passes);
        EXPECT_EQ(armor_level(e), 1);
        EXPECT_NEAR(e.e_buff[kBuffSuperArmor][2], c.share, 1e-9);
        EXPECT_EQ(e.e_buff[kBuffSuperArmor][3], 101);
        EXPECT_EQ(e.e_buff[kBuffThorns][2], 1.6);
        int frames = 0;
        while (e.timeline_index == kTlFireShield && frames < 2000) {
            e.key_input_skill_use_1 = 1;
            game.frames(1);
            ++frames;
        }
        EXPECT_EQ(e.e_skill_cast[0], 0);
        // A pass is one step of 0.35 a frame back from moment 2 to 1.
        EXPECT_GT(frames, static_cast<int>(c.passes / 0.35));
        EXPECT_LT(e.e_buff[kBuffThorns][0], 1);
        game.frames(5);
        EXPECT_LE(armor_time(e), 0);
        e.e_buff = buffs_off();
        run.world.destroy(e.id());
    }
}

// Let go before the loop: no pass; held by another slot's key: the loop
// goes on; a hit from behind breaks the half armor and the hold does not
// raise it again as full armor.
TEST_F(Pc0Skills, FireShieldFollowsAnySkillKeyAndStaysBrokenOnceHitFromBehind) {
    {
        sys_entity& e = caster(kFireShield, 0);
        ASSERT_EQ(re_entity_skill_cast(e, kFireShield), 1);
        int frames = 0;
        while (e.timeline_index == kTlFireShield && frames < 100) {
            game.frames(1);
            ++frames;
        }
        EXPECT_EQ(e.e_skill_cast[0], 45);
        EXPECT_LT(frames, 15);
        run.world.destroy(e.id());
    }
    {
        sys_entity& e = caster(kFireShield, 0);
        ASSERT_EQ(re_entity_skill_cast(e, kFireShield), 1);
        for (int n = 0; n < 60; ++n) {
            e.key_input_skill_use_5 = 1;
            game.frames(1);
        }
        EXPECT_EQ(e.timeline_index, kTlFireShield);
        EXPECT_LT(e.e_skill_cast[0], 45);
        EXPECT_GT(e.e_skill_cast[0], 0);
        EXPECT_EQ(armor_level(e), 1);
        EXPECT_GE(armor_time(e), 1);
        // A hit from behind without a hurt reaction breaks the armor; the
        // hold goes on renewing the thorns and leaves the armor off.
        sys_entity& m = dummy(e.x - 80);
        m.e_direction = 1;
        auto& hit = *run.world.create<sys_deter>(e.x, e.y);
        hit.d_id_creater = m.id();
        hit.d_tid_creater = m.t_id;
        hit.d_caster_stat = 1;
        hit.d_trans_shape = 1;
        hit.d_type_team = kTeamOthers;
        hit.d_target_damage = 10;
        hit.d_target_max = 1;
        hit.d_trans_x_scale = hit.d_trans_y_scale = 100;
        hit.event_user(0);
        const eng::Real hp = e.e_status_1[1];
        for (int n = 0; n < 20; ++n) {
            e.key_input_skill_use_2 = 1;
            game.frames(1);
        }
        EXPECT_LT(e.e_status_1[1], hp);
        ASSERT_EQ(e.timeline_index, kTlFireShield);
        EXPECT_LT(armor_time(e), 1);
        EXPECT_GE(e.e_buff[kBuffThorns][0], 1);
    }
}

// --- Spin Cleave -----------------------------------------------------------------

// 4 + L spin boxes, then the slam; only the first spin runs at the raised
// rate.
TEST_F(Pc0Skills, SpinCleaveSpinsFourTimesAndOneMorePerLevelThenSlams) {
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        sys_entity& e = caster(kSpinCleave, level, 400, 0.5);
        const std::vector<Box> boxes = cast(e, kSpinCleave);
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(5 + level));
        for (std::size_t k = 0; k + 1 < boxes.size(); ++k) {
            EXPECT_EQ(boxes[k].xscale, 150) << k;
            EXPECT_EQ(boxes[k].damage, 32) << k;
            EXPECT_EQ(boxes[k].effect, 6) << k;
        }
        const Box& slam = boxes.back();
        EXPECT_EQ(slam.xscale, 100);
        EXPECT_EQ(slam.yscale, 96);
        EXPECT_EQ(slam.xoffset, 50);
        EXPECT_EQ(slam.damage, 94);
        EXPECT_EQ(e.e_stand, 0.5);
        EXPECT_LE(armor_time(e), 0);
        run.world.destroy(e.id());
    }
}

TEST_F(Pc0Skills, SpinCleavesFirstSpinAloneRunsAtTheRaisedRate) {
    sys_entity& e = caster(kSpinCleave, 1, 400, 0.5);
    ASSERT_EQ(re_entity_skill_cast(e, kSpinCleave), 1);
    until(e, 2);
    EXPECT_DOUBLE_EQ(e.timeline_speed_orig, 0.35 + 0.5);
    EXPECT_EQ(e.e_angle_power, -30 * 1.5);
    until(e, 3);
    until(e, 2.01);  // the second spin
    EXPECT_DOUBLE_EQ(e.timeline_speed_orig, 0.35);
}

// --- Dark Gate -------------------------------------------------------------------

// The pull field and the core ride on the actor, not stored, and outlive
// the move; the field's size, targets and hurt grow with the level; the
// circle starts at the field's size; facing left all stand at x - 60.
TEST_F(Pc0Skills, DarkGatesPullFieldGrowsWithTheLevelAndBothBoxesOutliveTheMove) {
    struct Case {
        int level;
        eng::Real facing, size, hurt;
        int targets;
    };
    for (const Case c : {Case{0, 1, 250, 15, 2}, Case{3, 1, 400, 45, 5}, Case{3, -1, 400, 45, 5}}) {
        SCOPED_TRACE(std::to_string(c.level) + " facing " + std::to_string(c.facing));
        sys_entity& e = caster(kDarkGate, c.level);
        e.e_direction = static_cast<int>(c.facing);
        const std::vector<Box> boxes = cast(e, kDarkGate);
        ASSERT_EQ(boxes.size(), 2U);
        const Box& pull = boxes[0];
        const Box& core = boxes[1];
        EXPECT_EQ(pull.xscale, c.size);
        EXPECT_EQ(pull.yscale, c.size);
        EXPECT_EQ(pull.target_max, c.targets);
        EXPECT_EQ(pull.hurt, c.hurt);
        EXPECT_EQ(pull.damage, 0);
        EXPECT_EQ(pull.xoffset, 60 * c.facing);
        EXPECT_EQ(core.xscale, 120);
        EXPECT_EQ(core.target_max, 5);
        EXPECT_EQ(core.damage, 210);
        EXPECT_EQ(core.hurt, 1);
        EXPECT_TRUE(core.forced_hurt);
        EXPECT_EQ(core.target_stiff, 20);
        EXPECT_TRUE(core.forced_stiff);
        EXPECT_FALSE(pull.forced_hurt);
        EXPECT_EQ(core.element, 5);
        EXPECT_EQ(core.xoffset, 60 * c.facing);
        EXPECT_FALSE(pull.stored);
        EXPECT_FALSE(core.stored);
        EXPECT_TRUE(run.world.exists(core.id));  // 25 ticks of life outlast the move
        const auto* circle = run.world.first<dark_circle_eff_obj>();
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->circle_size, c.size);
        EXPECT_GT((circle->x - e.x) * c.facing, 40);
        // The hole opens where the circle stands; the gate's own shake wins.
        const auto* hole = run.world.first<eff_dark_hole_obj>();
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ(hole->x, circle->x);
        EXPECT_EQ(hole->y, circle->y);
        EXPECT_NE(g2().shakescreen_y, 15);
        run.world.destroy(hole->id());
        run.world.destroy(circle->id());
        run.world.destroy(e.id());
    }
}

// --- Rapid Slash ------------------------------------------------------------------

// 3 + L slash boxes (hit effects 9, 9, 7 by round) and the finisher, at the
// started rate x (1 + 0.1 L) + the bonus until the finisher.
TEST_F(Pc0Skills, RapidSlashSlashesThreeTimesAndOncePerLevelThenFinishes) {
    struct Case {
        int level;
        eng::Real bonus;
        std::vector<int> effects;
    };
    const Case cases[] = {
        {0, 0, {9, 9, 7, 13}},
        {3, 0.2, {9, 9, 7, 9, 9, 7, 13}},
        {4, 0, {9, 9, 7, 9, 9, 7, 9, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        sys_entity& e = caster(kRapidSlash, c.level, 400, c.bonus);
        const std::vector<Box> boxes = cast(e, kRapidSlash);
        ASSERT_EQ(boxes.size(), c.effects.size());
        const eng::Real raised = 0.5 * (1 + 0.1 * c.level) + c.bonus;
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const Box& b = boxes[k];
            const bool finisher = k + 1 == boxes.size();
            EXPECT_EQ(b.effect, c.effects[k]) << k;
            EXPECT_DOUBLE_EQ(b.rate, finisher ? 0.5 : raised) << k;
            EXPECT_EQ(b.xscale, finisher ? 164 : 115) << k;
            EXPECT_DOUBLE_EQ(b.damage, finisher ? 116 : 38) << k;
            EXPECT_EQ(b.angle, finisher ? -35 : 0) << k;
        }
        EXPECT_EQ(e.e_stand, 0.5);
        EXPECT_LE(armor_time(e), 0);
        run.world.destroy(e.id());
    }
}

// --- Icycle Edge ---------------------------------------------------------------------

// Four ice sweeps pulling toward the actor, each its own box, at the raised
// rate; a finisher at the base rate pushing forward; a disk thrown the way
// the actor faces with 3 + L pulses.
TEST_F(Pc0Skills, IcycleEdgeSweepsFourTimesThenThrowsADiskWithOnePulseMorePerLevel) {
    struct Case {
        int level;
        eng::Real facing, bonus;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{3, -1, 0.2}}) {
        SCOPED_TRACE(std::to_string(c.level) + " facing " + std::to_string(c.facing));
        sys_entity& e = caster(kIcycleEdge, c.level, 400, c.bonus);
        e.e_direction = static_cast<int>(c.facing);
        const std::vector<Box> boxes = cast(e, kIcycleEdge);
        ASSERT_EQ(boxes.size(), 5U);
        std::set<eng::InstId> ids;
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const Box& b = boxes[k];
            const bool finisher = k == 4;
            ids.insert(b.id);
            EXPECT_EQ(b.xoffset, 0) << k;
            EXPECT_EQ(b.xscale, 156) << k;
            EXPECT_EQ(b.yscale, 96) << k;
            EXPECT_EQ(b.element, 2) << k;
            EXPECT_EQ(b.effect, finisher ? 14 : 7) << k;
            EXPECT_DOUBLE_EQ(b.damage, finisher ? 64 : 15) << k;
            EXPECT_EQ(b.x_knock, finisher ? 12 : -8) << k;
            EXPECT_EQ(b.x_knock_dir, finisher ? c.facing : 0) << k;
            EXPECT_DOUBLE_EQ(b.rate, finisher ? 0.7 : 0.7 + c.bonus) << k;
        }
        EXPECT_EQ(ids.size(), 5U);
        int disks = 0;
        run.world.for_each<pro_icicle_disk>([&](pro_icicle_disk& d) {
            ++disks;
            EXPECT_EQ(d.hit_count, 3 + c.level);
            EXPECT_EQ(d.angle_check, -c.facing);
            EXPECT_GT(d.sspeed * c.facing, 0);
            EXPECT_DOUBLE_EQ(d.damage, 42);
            d.instance_destroy();
        });
        EXPECT_EQ(disks, 1);
        EXPECT_EQ(e.motion_blur, 0);
        EXPECT_EQ(e.e_stand, 0.5);
        run.world.destroy(e.id());
    }
}

// --- Slash Rush ---------------------------------------------------------------------

// L + 1 dash boxes pushing on at 0.65 of the dash speed, then the three
// finisher boxes; level 4, from a weapon whose trait raises the skill, loops
// back to the first pair for its fifth dash.
TEST_F(Pc0Skills, SlashRushDashesOnceMoreThanItsLevelThenFinishesThreeTimes) {
    struct Case {
        int level;
        bool by_equipment;
        eng::Real facing, bonus;
    };
    const Case cases[] = {
        {0, false, 1, 0}, {3, false, 1, 0.1}, {3, false, -1, 0}, {3, true, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.by_equipment ? " +1" : "") + " facing " +
                     std::to_string(c.facing));
        const eng::Real x = 300 + 200 * (1 - c.facing);
        if (c.by_equipment) {
            x_inventory_add(10001, "1:0|2:0|3:100|42:90:16", 10);
            database().equip_index = {0, -1, -1};
            re_pc_skill_add(kSlashRush, c.level, 0);
        }
        sys_entity& e = c.by_equipment ? fighter(x) : caster(kSlashRush, c.level, x, c.bonus);
        if (c.by_equipment) {
            e.e_status_1[2] = e.e_status_1[3] = 100000;
            e.e_status_3[4] = e.e_status_3_orig[4] = 1;
        }
        e.e_direction = static_cast<int>(c.facing);
        const int level = c.level + (c.by_equipment ? 1 : 0);
        ASSERT_EQ(re_entity_learn_skill_check(e, kSlashRush, 1), level);
        const std::vector<Box> boxes = cast(e, kSlashRush);
        const std::size_t dashes = static_cast<std::size_t>(level) + 1;
        ASSERT_EQ(boxes.size(), dashes + 3);
        for (std::size_t k = 0; k < dashes; ++k) {
            const Box& b = boxes[k];
            EXPECT_DOUBLE_EQ(b.damage, 45) << k;
            EXPECT_EQ(b.effect, 7) << k;
            EXPECT_EQ(b.x_knock_dir, c.facing) << k;
            EXPECT_DOUBLE_EQ(b.rate, 0.35 + c.bonus) << k;
            // Kind A pushes at the drive speed 12; kind B at what is left of the dash.
            if (k % 2 == 0) {
                EXPECT_DOUBLE_EQ(b.x_knock, 12 * 0.65 * c.facing) << k;
            }
            EXPECT_GT(b.x_knock * c.facing, 0) << k;
            EXPECT_LE(std::abs(b.x_knock), 18 * (1 + c.bonus) * 0.65) << k;
        }
        const std::array<eng::Real, 3> damage = {25, 50, 150}, knock = {-6, -6, 12};
        const std::array<int, 3> effect = {7, 7, 14};
        for (std::size_t k = 0; k < 3; ++k) {
            const Box& b = boxes[dashes + k];
            EXPECT_DOUBLE_EQ(b.damage, damage[k]) << k;
            EXPECT_EQ(b.x_knock, knock[k]) << k;
            EXPECT_EQ(b.effect, effect[k]) << k;
            EXPECT_DOUBLE_EQ(b.rate, 0.35) << k;
        }
        // Each finisher box is gone once the next is made.
        EXPECT_EQ(run.world.get<sys_deter>(boxes[dashes].id), nullptr);
        EXPECT_EQ(run.world.get<sys_deter>(boxes[dashes + 1].id), nullptr);
        EXPECT_EQ(e.e_skill_cast[0], 0);
        EXPECT_LE(armor_time(e), 0);
        run.world.destroy(e.id());
    }
}

// Holding the opposite key at the second dash's turn sends it and its box
// the other way, and the camera's look-ahead follows at once.
TEST_F(Pc0Skills, SlashRushTurnsBetweenDashesWhileTheOppositeKeyIsHeld) {
    sys_entity& e = caster(kSlashRush, 1, 500);
    g2().interface_id = e.id();
    g2().char_watch_leftright = 1;
    ASSERT_EQ(re_entity_skill_cast(e, kSlashRush), 1);
    std::vector<Box> boxes;
    for (int n = 0; n < 300 && boxes.size() < 2; ++n) {
        if (!boxes.empty()) e.key_input_left = 1;
        game.frames(1);
        seen(e, boxes);
    }
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_GT(boxes[0].x_knock, 0);
    EXPECT_EQ(boxes[0].x_knock_dir, 1);
    EXPECT_LT(boxes[1].x_knock, 0);
    EXPECT_EQ(boxes[1].x_knock_dir, -1);
    EXPECT_EQ(e.e_direction, -1);
    EXPECT_LT(e.sspeed, 0);
    EXPECT_EQ(g2().char_watch_leftright, -1);
}

// --- Lightening Wave ----------------------------------------------------------------

// No box of the move's own: one wave ahead on the ground, rolling and
// facing the actor's way, with 6 + L strikes.
TEST_F(Pc0Skills, LighteningWaveSendsOneWaveOfSixStrikesAndOnePerLevel) {
    struct Case {
        int level;
        eng::Real facing;
    };
    for (const Case& c : {Case{0, 1}, Case{3, -1}}) {
        SCOPED_TRACE(std::to_string(c.level) + " facing " + std::to_string(c.facing));
        sys_entity& e = caster(kLighteningWave, c.level);
        e.e_direction = static_cast<int>(c.facing);
        ASSERT_EQ(re_entity_skill_cast(e, kLighteningWave), 1);
        pro_lightning_edge* wave = nullptr;
        for (int n = 0; n < 100 && wave == nullptr; ++n) {
            game.frames(1);
            run.world.for_each<pro_lightning_edge>([&](pro_lightning_edge& w) { wave = &w; });
        }
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->hit_count, 6 + c.level);
        EXPECT_EQ(wave->y, e.y + 62);
        EXPECT_GT((wave->x - e.x) * c.facing, 32);
        EXPECT_GT(wave->sspeed * c.facing, 0);
        EXPECT_GT(wave->image_xscale * c.facing, 0);
        EXPECT_DOUBLE_EQ(wave->damage, 50);
        wave->instance_destroy();
        EXPECT_EQ(cast(e, kLighteningWave, 0).size(), 0U);
        run.world.destroy(e.id());
    }
}

// --- Moment Slash and Light Bringer -------------------------------------------------

// The launcher takes 10 + L targets; 2 + L strikes and a last one, riding
// on the actor but none of them the move's box, land in one moment.
TEST_F(Pc0Skills, MomentSlashBurstsTwoStrikesAndOnePerLevelPlusALastOne) {
    struct Case {
        int level;
        eng::Real facing;
    };
    for (const Case& c : {Case{0, 1}, Case{3, -1}}) {
        SCOPED_TRACE(std::to_string(c.level) + " facing " + std::to_string(c.facing));
        sys_entity& e = caster(kMomentSlash, c.level);
        e.e_direction = static_cast<int>(c.facing);
        const std::vector<Box> boxes = cast(e, kMomentSlash);
        const std::size_t strikes = 2 + static_cast<std::size_t>(c.level);
        ASSERT_EQ(boxes.size(), strikes + 2);
        EXPECT_TRUE(boxes[0].stored);
        EXPECT_EQ(boxes[0].target_max, 10 + c.level);
        EXPECT_EQ(boxes[0].xoffset, 35 * c.facing);
        EXPECT_EQ(boxes[0].angle, 35 * c.facing);
        EXPECT_DOUBLE_EQ(boxes[0].damage, 54);
        // No box sets a knock direction: each pushes away from the actor.
        EXPECT_EQ(boxes[0].x_knock, 1);
        EXPECT_EQ(boxes[0].x_knock_dir, 0);
        // The launcher comes after the speed phase, the burst after the step
        // in raised the rate by half.
        EXPECT_DOUBLE_EQ(boxes[0].rate, 0.35);
        for (std::size_t k = 1; k < boxes.size(); ++k) {
            const Box& b = boxes[k];
            EXPECT_EQ(b.x_knock, 6) << k;
            EXPECT_EQ(b.x_knock_dir, 0) << k;
            EXPECT_DOUBLE_EQ(b.rate, 0.35 * 1.5) << k;
            EXPECT_FALSE(b.stored) << k;
            EXPECT_EQ(b.xoffset, 30 * c.facing) << k;
            EXPECT_EQ(b.yoffset, -70) << k;
            EXPECT_EQ(b.angle, -35 * c.facing) << k;
            EXPECT_EQ(b.target_max, 8) << k;
            EXPECT_EQ(b.effect, -1) << k;
            EXPECT_DOUBLE_EQ(b.damage, k + 1 == boxes.size() ? 156 : 58) << k;
        }
        EXPECT_LE(armor_time(e), 0);
        run.world.destroy(e.id());
    }
}

// One enemy under the circle takes the 3 + L strikes in the same tick, and
// under Light Bringer every box that hits spends a charge: 4 + L with the
// launcher.
TEST_F(Pc0Skills, MomentSlashStrikesOneEnemyAllAtOnceAndSpendsAChargePerBox) {
    const int level = 1;
    sys_entity& e = caster(kMomentSlash, level);
    sys_entity& m = dummy(e.x + 60);
    ASSERT_EQ(re_entity_buff(e.id(), kBuffLightBringer, 1, 20, 3, 6, 0, 40000), 1);
    ASSERT_EQ(re_entity_skill_cast(e, kMomentSlash), 1);
    std::map<eng::InstId, int> first_hit;  // box -> the frame it first held the enemy
    for (int n = 0; n < 200 && e.e_stand != 0.5; ++n) {
        game.frames(1);
        run.world.for_each<sys_deter>([&](sys_deter& b) {
            if (b.d_id_creater != e.id() || first_hit.contains(b.id())) return;
            for (const eng::InstId id : b.check_id)
                if (id == m.id()) first_hit[b.id()] = n;
        });
    }
    ASSERT_EQ(first_hit.size(), static_cast<std::size_t>(4 + level));
    std::map<int, int> per_frame;
    for (const auto& [box, n] : first_hit) ++per_frame[n];
    int most = 0;
    for (const auto& [n, count] : per_frame) most = std::max(most, count);
    EXPECT_EQ(most, 3 + level);
    EXPECT_EQ(e.e_buff[kBuffLightBringer][0], 20 - (4 + level));
}

// 12 + 2L charges at level 3, values 6, 0 and 40000; a recast at exactly 0
// charges leaves the row as it is.
TEST_F(Pc0Skills, LightBringerGivesTwelveChargesAndTwoPerLevel) {
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        sys_entity& e = caster(kLightBringer, level);
        EXPECT_TRUE(cast(e, kLightBringer).empty());
        const auto& row = e.e_buff[kBuffLightBringer];
        EXPECT_EQ(row[0], 12 + 2 * level);
        EXPECT_EQ(row[1], 3);
        EXPECT_EQ(row[2], 6);
        EXPECT_EQ(row[3], 0);
        EXPECT_EQ(row[4], 40000);
        EXPECT_EQ(e.e_stand, 0.5);
        e.e_buff[kBuffLightBringer][0] = 0;
        cast(e, kLightBringer);
        EXPECT_EQ(e.e_buff[kBuffLightBringer][0], 0);
        run.world.destroy(e.id());
    }
}

// --- the five in a fight ------------------------------------------------------------

// Character 0 with the five skills at level 1 in its first five slots and
// SP for all, pressing each slot in turn before a row of dummies that
// neither move, strike back nor die. Collects which box struck which dummy,
// by the box's damage base (attack 100 x the box's ratio).
class Pc0SkillFight : public Pc0Skills {
  protected:
    struct Strike {
        eng::Real base;
        std::set<eng::InstId> struck;
    };
    // Presses slot `slot` once and plays until the fighter stands again and
    // its disk or wave is gone; answers the damage bases each dummy was struck with, in order.
    std::vector<std::vector<eng::Real>> press(sys_entity& e, int slot,
                                              const std::vector<sys_entity*>& dummies,
                                              bool hold = false) {
        std::map<eng::InstId, Strike> boxes;
        std::vector<eng::InstId> order;
        // Boxes of an earlier skill that outlive it are not this one's.
        std::set<eng::InstId> before;
        run.world.for_each<sys_deter>([&](sys_deter& b) { before.insert(b.id()); });
        const std::array<int VirtualController::*, 6> pressed = {
            &VirtualController::key_input_skill_use_1_pressed,
            &VirtualController::key_input_skill_use_2_pressed,
            &VirtualController::key_input_skill_use_3_pressed,
            &VirtualController::key_input_skill_use_4_pressed,
            &VirtualController::key_input_skill_use_5_pressed,
            &VirtualController::key_input_skill_use_6_pressed};
        e.*pressed[static_cast<std::size_t>(slot)] = 1;
        for (int n = 0; n < 600; ++n) {
            if (hold) e.key_input_skill_use_1 = 1;
            game.frames(1);
            run.world.for_each<sys_deter>([&](sys_deter& b) {
                if (b.d_id_creater != e.id() || before.contains(b.id())) return;
                // The base to the cent: attack 100 x a ratio of two decimals.
                const eng::Real base = std::round(b.d_target_damage * 100) / 100;
                auto [it, fresh] = boxes.try_emplace(b.id(), Strike{base, {}});
                if (fresh) order.push_back(b.id());
                it->second.struck.insert(b.check_id.begin(), b.check_id.end());
            });
            if (n > 2 && e.e_stand == 0 && e.is_ground == 1 && count<pro_icicle_disk>() == 0 &&
                count<pro_lightning_edge>() == 0)
                break;
        }
        std::vector<std::vector<eng::Real>> out(dummies.size());
        for (const eng::InstId id : order)
            for (std::size_t d = 0; d < dummies.size(); ++d)
                if (boxes[id].struck.contains(dummies[d]->id())) out[d].push_back(boxes[id].base);
        return out;
    }
    std::vector<sys_entity*> row(const sys_entity& e, const std::vector<eng::Real>& ahead) {
        std::vector<sys_entity*> out;
        for (const eng::Real dx : ahead) out.push_back(&dummy(e.x + dx));
        return out;
    }
    void clear(const std::vector<sys_entity*>& dummies) {
        for (const sys_entity* d : dummies) run.world.destroy(d->id());
    }
};

using Bases = std::vector<std::vector<eng::Real>>;

TEST_F(Pc0SkillFight, EachSkillStrikesTheDummiesWithItsOwnBoxesAndBases) {
    sys_entity& e = fighter(300);
    e.e_status_3[4] = e.e_status_3_orig[4] = 1;
    e.e_status_1[2] = e.e_status_1[3] = 100000;
    const std::array<int, 5> skills = {kRisingSlash, kFireShield, kSpinCleave, kDarkGate,
                                       kRapidSlash};
    for (std::size_t slot = 0; slot < skills.size(); ++slot) {
        entity_skill_add(e, skills[slot], 1, 0);
        e.e_skill[slot] = skills[slot];
    }
    {
        SCOPED_TRACE("Rising Slash");
        const auto d = row(e, {70, 120});
        const Bases got = press(e, 0, d);
        for (const auto& bases : got) {
            ASSERT_FALSE(bases.empty());
            EXPECT_EQ(bases[0], 150);
            for (std::size_t k = 1; k < bases.size(); ++k) EXPECT_EQ(bases[k], 25);
            EXPECT_LE(bases.size(), 2U);  // the launching cut and the one extra cut
        }
        clear(d);
    }
    {
        SCOPED_TRACE("Fire Shield");
        const auto d = row(e, {70});
        const Bases got = press(e, 1, d, true);
        EXPECT_EQ(got, Bases{{}});
        clear(d);
    }
    {
        SCOPED_TRACE("Spin Cleave");
        // Every spin and the slam: a dummy that always has super armor
        // stays on the ground and keeps the plain one from flying off.
        std::vector<sys_entity*> d = row(e, {60});
        sys_entity& armored = actor(1017, e.x + 90, 1);
        armored.e_ai[0][0] = -1;
        d.push_back(&armored);
        const Bases got = press(e, 2, d);
        EXPECT_EQ(got, (Bases{{32, 32, 32, 32, 32, 94}, {32, 32, 32, 32, 32, 94}}));
        clear(d);
    }
    {
        SCOPED_TRACE("Dark Gate");
        // Six within the field's 300: the nearest three are pulled, the core
        // strikes those it reaches.
        const auto d = row(e, {90, 140, 190, 240, 290, 330});
        const Bases got = press(e, 3, d);
        int pulled = 0;
        for (const auto& bases : got) {
            if (!bases.empty() && bases[0] == 0) ++pulled;
            for (const eng::Real b : bases) EXPECT_TRUE(b == 0 || b == 210) << b;
        }
        EXPECT_EQ(pulled, 3);
        EXPECT_EQ(got[0], (std::vector<eng::Real>{0, 210}));
        clear(d);
    }
    {
        SCOPED_TRACE("Rapid Slash");
        const auto d = row(e, {60, 110});
        const Bases got = press(e, 4, d);
        for (const auto& bases : got)
            EXPECT_EQ(bases, (std::vector<eng::Real>{38, 38, 38, 38, 116}));
        clear(d);
    }
}

// The later five at level 1, each pressed in its slot before two dummies.
// The disk's pulses (each with its pull), its burst and the wave's strikes
// are boxes of the fighter's too.
TEST_F(Pc0SkillFight, TheLaterFiveStrikeTheDummiesWithTheirOwnBoxesAndBases) {
    sys_entity& e = fighter(300);
    e.e_status_3[4] = e.e_status_3_orig[4] = 1;
    e.e_status_1[2] = e.e_status_1[3] = 100000;
    const std::array<int, 5> skills = {kIcycleEdge, kSlashRush, kLighteningWave, kMomentSlash,
                                       kLightBringer};
    for (std::size_t slot = 0; slot < skills.size(); ++slot) {
        entity_skill_add(e, skills[slot], 1, 0);
        e.e_skill[slot] = skills[slot];
    }
    {
        SCOPED_TRACE("Icycle Edge");
        const auto d = row(e, {60, 110});
        const std::vector<eng::Real> bases = {15, 15, 15, 15, 64, 42, 0, 42, 0, 42, 0, 42, 0, 63};
        EXPECT_EQ(press(e, 0, d), (Bases{bases, bases}));
        clear(d);
    }
    {
        SCOPED_TRACE("Slash Rush");
        const auto d = row(e, {60, 110});
        const std::vector<eng::Real> bases = {45, 45, 25, 50, 150};
        EXPECT_EQ(press(e, 1, d), (Bases{bases, bases}));
        clear(d);
    }
    {
        SCOPED_TRACE("Lightening Wave");
        // The wave starts past the nearer one and strikes the farther as it
        // rolls over it, no more than its seven strikes.
        const auto d = row(e, {60, 110});
        const Bases got = press(e, 2, d);
        EXPECT_TRUE(got[0].empty());
        EXPECT_FALSE(got[1].empty());
        EXPECT_LE(got[1].size(), 7U);
        for (const eng::Real b : got[1]) EXPECT_EQ(b, 50);
        clear(d);
    }
    {
        SCOPED_TRACE("Moment Slash");
        const auto d = row(e, {60, 110});
        const std::vector<eng::Real> bases = {54, 58, 58, 58, 156};
        EXPECT_EQ(press(e, 3, d), (Bases{bases, bases}));
        clear(d);
    }
    {
        SCOPED_TRACE("Light Bringer");
        const auto d = row(e, {60});
        EXPECT_EQ(press(e, 4, d), Bases{{}});
        EXPECT_EQ(e.e_buff[kBuffLightBringer][0], 14);
        clear(d);
    }
}

// Light Bringer at level 0, then the ground combo pressed on and on at a
// dummy: the next 13 boxes each add a second number of light damage (0.27 x
// 3 x the box's damage, give or take a tenth) on their first hit, spending a
// charge; the thirteenth ends the light, and the weapon's own element (ice,
// 10) and its plain look come back. Its element strikes after that are far
// smaller than the light was.
TEST_F(Pc0SkillFight, LightBringerBeforeAComboLightsTheNextBoxesUntilTheChargesRunOut) {
    sys_entity& e = fighter(300);
    e.e_status_3[4] = e.e_status_3_orig[4] = 1;
    e.e_status_1[2] = e.e_status_1[3] = 100000;
    constexpr std::size_t kElement = 12, kElementDamage = 14;
    auto& weapon = e.e_status_item[0];
    weapon[kElement] = e.e_status_item_orig[0][kElement] = 2;
    weapon[kElementDamage] = e.e_status_item_orig[0][kElementDamage] = 10;
    entity_skill_add(e, kLightBringer, 0, 0);
    e.e_skill[0] = kLightBringer;
    const auto glowing = [&] {
        int n = 0;
        for (const eng::InstId id : e.e_layer_id)
            if (const auto* l = run.world.get<layer_parent_obj>(id)) n += l->is_lightbring;
        return n;
    };
    ASSERT_EQ(press(e, 0, {}), Bases{});
    EXPECT_EQ(e.e_buff[kBuffLightBringer][0], 12);
    EXPECT_EQ(weapon[kElement], 6);
    EXPECT_EQ(weapon[kElementDamage], 0);
    EXPECT_GT(glowing(), 0);

    sys_entity& m = dummy(e.x + 70);
    struct Struck {
        eng::Real damage;
        bool lit;                        // charges were left when it first struck
        std::vector<eng::Real> seconds;  // the second numbers over the dummy then
    };
    std::map<eng::InstId, Struck> struck;
    std::vector<eng::InstId> order;
    std::set<eng::InstId> numbers;
    int after = 0;  // boxes that struck once the light was out
    for (int n = 0; n < 3000 && after < 6; ++n) {
        // The view follows the fighter, so the dummy stays where its numbers show.
        run.rooms.state().view.x = e.x - 300;
        e.key_input_attack_pressed = 1;
        const bool lit = e.e_buff[kBuffLightBringer][0] >= 0;
        game.frames(1);
        std::vector<eng::Real> seconds;
        run.world.for_each<sys_hud_num>([&](sys_hud_num& h) {
            if (!numbers.insert(h.id()).second) return;
            if (h.image_scale_facter != 0.75) return;
            seconds.push_back(std::stod(h.value));
        });
        run.world.for_each<sys_deter>([&](sys_deter& b) {
            if (b.d_id_creater != e.id() || struck.contains(b.id())) return;
            for (const eng::InstId id : b.check_id)
                if (id == m.id()) {
                    struck[b.id()] = {b.d_target_damage, lit, seconds};
                    order.push_back(b.id());
                    if (!lit) ++after;
                }
        });
    }
    ASSERT_EQ(after, 6);
    int lit_boxes = 0;
    for (const eng::InstId id : order) {
        const Struck& s = struck[id];
        if (!s.lit) {
            for (const eng::Real v : s.seconds) EXPECT_LT(v, 0.5 * s.damage) << id;
            continue;
        }
        ++lit_boxes;
        ASSERT_EQ(s.seconds.size(), 1U) << id;
        EXPECT_GE(s.seconds[0], std::floor(0.81 * 0.9 * s.damage)) << id;
        EXPECT_LE(s.seconds[0], std::ceil(0.81 * 1.1 * s.damage)) << id;
    }
    EXPECT_EQ(lit_boxes, 13);
    EXPECT_EQ(e.e_buff[kBuffLightBringer][0], -1);
    EXPECT_EQ(weapon[kElement], 2);
    EXPECT_EQ(weapon[kElementDamage], 10);
    EXPECT_EQ(glowing(), 0);
}
}  // namespace
}  // namespace vm
