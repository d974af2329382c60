#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/actors/buff.h"
#include "game/actors/projectiles/flame_control.h"
#include "game/actors/projectiles/flame_lance.h"
#include "game/actors/projectiles/frozen_orb.h"
#include "game/actors/projectiles/iron_halo.h"
#include "game/actors/projectiles/light_sphere.h"
#include "game/actors/strikes/flame_flash.h"
#include "game/effects/lightning_bolt.h"
#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "game/effects/weapon_spin.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

constexpr int kMoonSplitter = 20, kLightningBolt = 21, kSwordGust = 22, kFrozenOrb = 23;
constexpr int kStormSpin = 24, kThornsOfLight = 25, kSpiralStab = 26, kFlamingLence = 27;
constexpr int kIronHalo = 28, kElementalSlash = 29;
constexpr int kFallMotion = 6, kSkidMotion = 8;

// A box the caster made, as it stood in the frame it was first seen.
struct Box {
    eng::InstId id;
    eng::Real x, xoffset, yoffset, angle, xscale, yscale, damage, hurt, target_stiff, creater_stiff,
        x_knock, x_knock_fix, knock_dir, y_knock, y_knock_air;
    int target_max, effect, element, buff, number;
    bool follows;  // rides on the caster
    bool stored;   // the move's deter_id[0]
    eng::Real caster_x;
    int bolts;  // zigzags drawn in the same frame (Lightning Bolt)
};

// Keys set before each frame of a cast: the frame's number in the cast and
// the boxes seen so far.
using Keys = std::function<void(sys_entity&, int, const std::vector<Box>&)>;

class Pc1Skills : public MoveRoom {
  protected:
    // Character 1 with the skill at the level, attack 100, SP for any cast,
    // an attack speed of 1 (bonus 0) unless given.
    sys_entity& caster(int skill, int level, eng::Real facing = 1, eng::Real bonus = 0,
                       eng::Real x = 600) {
        sys_entity& e = actor(1, x, 0, 1);
        entity_skill_add(e, skill, level, 0);
        e.e_status_1[2] = e.e_status_1[3] = 100000;
        e.e_status_3_orig[4] = 1;
        e.e_status_3[4] = 1 + bonus;
        e.e_direction = static_cast<int>(facing);
        return e;
    }
    sys_entity& dummy(eng::Real x) {
        sys_entity& m = actor(1002, x, 1);
        m.e_direction = -1;
        m.e_ai[0][0] = -1;  // it neither moves nor strikes back
        return m;
    }
    // Casts and plays frames until the move is over (or `frames` ran),
    // collecting every box the caster made, in the order they appeared.
    std::vector<Box> cast(sys_entity& e, int skill, const Keys& keys = {}, int frames = 600) {
        EXPECT_EQ(re_entity_skill_cast(e, skill), 1);
        const int tl = e.timeline_index;
        std::vector<Box> boxes;
        seen(e, boxes);
        for (int n = 0; n < frames && e.timeline_index == tl; ++n) {
            if (keys) keys(e, n, boxes);
            game.frames(1);
            seen(e, boxes);
        }
        return boxes;
    }
    void seen(const sys_entity& e, std::vector<Box>& boxes) {
        int bolts = 0;
        run.world.for_each<eff_lightning_bolt>([&](eff_lightning_bolt& b) {
            if (bolts_seen_.insert(b.id()).second) ++bolts;
        });
        run.world.for_each<sys_deter>([&](sys_deter& b) {
            if (b.d_id_creater != e.id()) return;
            for (const Box& s : boxes)
                if (s.id == b.id()) return;
            boxes.push_back({b.id(),
                             b.x,
                             b.d_coord_xoffset,
                             b.d_coord_yoffset,
                             b.d_trans_angle,
                             b.d_trans_x_scale,
                             b.d_trans_y_scale,
                             b.d_target_damage,
                             b.d_target_motion,
                             b.d_target_stiff,
                             b.d_creater_stiff,
                             b.d_target_x_knock,
                             b.d_target_x_knock_fix,
                             b.d_target_x_knock_dir,
                             b.d_target_y_knock,
                             b.d_target_y_knock_air,
                             b.d_target_max,
                             b.d_type_effect,
                             b.d_type_element,
                             b.d_type_buff,
                             b.d_hud_number,
                             b.d_coord_follow == e.id(),
                             e.deter_id[0] == b.id(),
                             e.x,
                             bolts});
        });
    }
    // Frames until the running timeline reaches `time`.
    void until(sys_entity& e, eng::Real time, int frames = 300) {
        for (int n = 0; n < frames && e.timeline_position.value() < time; ++n) game.frames(1);
    }
    // Frames while the instance lives, up to `frames`; answers how many ran.
    int while_alive(eng::InstId id, int frames) {
        int n = 0;
        while (n < frames && run.world.exists(id)) {
            game.frames(1);
            ++n;
        }
        return n;
    }
    static void hold_all(sys_entity& e, int key) {
        int* keys[] = {&e.key_input_skill_use_1, &e.key_input_skill_use_2,
                       &e.key_input_skill_use_3, &e.key_input_skill_use_4,
                       &e.key_input_skill_use_5, &e.key_input_skill_use_6};
        for (int k = 0; k < 6; ++k) *keys[k] = k == key ? 1 : 0;
    }
    static constexpr int kNoKey = -1;
    static std::string trace(int level, eng::Real facing) {
        return "L " + std::to_string(level) + " facing " + std::to_string(static_cast<int>(facing));
    }
    static eng::Real armor_time(const sys_entity& e) { return e.e_buff[kBuffSuperArmor][0]; }

  private:
    std::set<eng::InstId> bolts_seen_;
};

// --- Moon Splitter ---------------------------------------------------------------

// The spin cut and the launcher at the same place and tilt, the launcher's
// damage growing 0.28 a level; the armor ends at the launcher, and the move
// ends in the fall, airborne.
TEST_F(Pc1Skills, MoonSplitterCutsThenLaunchesWithALevelledLauncherAndEndsInTheFall) {
    for (const int level : {0, 3}) {
        for (const eng::Real f : {1.0, -1.0}) {
            SCOPED_TRACE(trace(level, f));
            sys_entity& e = caster(kMoonSplitter, level, f);
            bool armored_at_launch = true;
            const std::vector<Box> boxes = cast(e, kMoonSplitter, [&](sys_entity& a, int, auto& b) {
                if (b.size() == 2 && armored_at_launch) armored_at_launch = armor_time(a) > 0;
            });
            ASSERT_EQ(boxes.size(), 2U);
            const Box& cut = boxes[0];
            const Box& launcher = boxes[1];
            for (const Box& b : boxes) {
                EXPECT_EQ(b.xoffset, 60 * f);
                EXPECT_EQ(b.angle, 35 * f);
                EXPECT_EQ(b.yoffset, -10);
                EXPECT_EQ(b.xscale, 100);
                EXPECT_EQ(b.yscale, 160);
                EXPECT_EQ(b.knock_dir, f);
                EXPECT_TRUE(b.follows);
                EXPECT_TRUE(b.stored);
            }
            EXPECT_EQ(cut.damage, 50);
            EXPECT_EQ(cut.effect, 6);
            EXPECT_EQ(cut.x_knock, 6);
            EXPECT_EQ(cut.y_knock, 9);
            EXPECT_EQ(cut.hurt, 6);
            EXPECT_DOUBLE_EQ(launcher.damage, 100 * (1.2 + 0.28 * level));
            EXPECT_EQ(launcher.effect, 13);
            EXPECT_EQ(launcher.y_knock, 12);
            EXPECT_EQ(launcher.y_knock_air, 13);
            EXPECT_EQ(launcher.hurt, 7);
            EXPECT_EQ(launcher.creater_stiff, 10);
            EXPECT_FALSE(armored_at_launch);
            EXPECT_EQ(e.timeline_index, timeline_of(e, kFallMotion));
            EXPECT_EQ(e.e_stand, 3);
            EXPECT_EQ(e.is_ground, 0);
            run.world.destroy(e.id());
        }
    }
}

// --- Lightning Bolt --------------------------------------------------------------

// How the key is worked: held throughout, let go at once, or let go after
// the third bolt.
enum class Hold { held, released, after_three };

// Bolts per cast by level and key: 2 + L weak ones held, one weak one let
// go, then one strong bolt either way. Every bolt's box stays 200 px ahead
// of where the caster stood and never holds the caster; a weak bolt draws
// one or two zigzags, the strong one two more.
TEST_F(Pc1Skills, LightningBoltThrowsWeakBoltsWhileHeldThenOneStrongBolt) {
    struct Case {
        int level;
        Hold hold;
        eng::Real facing;
        std::size_t weak;
    };
    const Case cases[] = {
        {0, Hold::held, 1, 2},         {3, Hold::held, 1, 5},     {3, Hold::held, -1, 5},
        {0, Hold::released, 1, 1},     {3, Hold::released, 1, 1}, {3, Hold::after_three, 1, 3},
        {3, Hold::after_three, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.level, c.facing) + " hold " +
                     std::to_string(static_cast<int>(c.hold)));
        sys_entity& e = caster(kLightningBolt, c.level, c.facing);
        // Any of the six keys keeps the series going: the fourth here.
        const std::vector<Box> boxes = cast(e, kLightningBolt, [&](sys_entity& a, int, auto& b) {
            const bool held = c.hold == Hold::held || (c.hold == Hold::after_three && b.size() < 3);
            hold_all(a, held ? 3 : kNoKey);
        });
        ASSERT_EQ(boxes.size(), c.weak + 1);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const Box& b = boxes[k];
            const bool strong = k == c.weak;
            EXPECT_EQ(b.damage, strong ? 100 : 25) << k;
            EXPECT_EQ(b.x_knock, strong ? 8 : 4) << k;
            EXPECT_EQ(b.y_knock, strong ? 8 : 0) << k;
            EXPECT_EQ(b.y_knock_air, strong ? 4 : 2) << k;
            EXPECT_EQ(b.hurt, strong ? 8 : 4) << k;
            EXPECT_EQ(b.element, 3);
            EXPECT_EQ(b.knock_dir, c.facing);
            EXPECT_EQ(b.creater_stiff, 0);
            EXPECT_EQ(b.xscale, 200);
            EXPECT_EQ(b.yscale, 100);
            EXPECT_FALSE(b.follows);
            EXPECT_EQ(b.x, b.caster_x + 200 * c.facing) << k;
            EXPECT_GE(b.bolts, strong ? 3 : 1) << k;
            EXPECT_LE(b.bolts, strong ? 4 : 2) << k;
        }
        EXPECT_EQ(e.e_stand, 0.5);
        run.world.destroy(e.id());
    }
}

// A bolt's box stays where it was made while the caster slides on, for its
// 5 ticks; each bolt strikes the same enemy again.
TEST_F(Pc1Skills, LightningBoltsBoxesStayPutAndEachStrikesTheEnemyAgain) {
    sys_entity& e = caster(kLightningBolt, 0);
    sys_entity& m = dummy(e.x + 200);
    m.e_ai[0][0] = -1;
    std::vector<eng::InstId> struck_by;
    std::vector<eng::Real> drift;
    cast(e, kLightningBolt, [&](sys_entity& a, int, const std::vector<Box>& b) {
        hold_all(a, 0);
        m.x = a.x + 200;  // kept in reach whatever the knock did
        for (const Box& s : b)
            if (const auto* box = run.world.get<sys_deter>(s.id)) {
                drift.push_back(box->x - s.x);
                if (!box->check_id.empty() &&
                    std::find(struck_by.begin(), struck_by.end(), s.id) == struck_by.end())
                    struck_by.push_back(s.id);
            }
    });
    EXPECT_EQ(struck_by.size(), 3U);
    for (const eng::Real d : drift) EXPECT_EQ(d, 0);
}

// --- Sword Gust ----------------------------------------------------------------

// Four rounds of a gust and a cut whatever the level, then the finisher.
// The gust widens 33 px a level, deals nothing, shows no number and
// staggers in the first round only; the spinning sword turns at 60 x (1 +
// bonus) a frame against the facing and is gone at the finisher, whose
// trail runs at 8 x the whole attack speed.
TEST_F(Pc1Skills, SwordGustRunsFourGustAndCutRoundsThenTheFinisher) {
    for (const int level : {0, 3}) {
        for (const eng::Real f : {1.0, -1.0}) {
            SCOPED_TRACE(trace(level, f));
            sys_entity& e = caster(kSwordGust, level, f, 0.5);
            std::vector<eng::Real> turns;
            eng::Real finisher_trail = 0;
            std::vector<eng::Real> stocks;
            const std::vector<Box> boxes = cast(e, kSwordGust, [&](sys_entity& a, int n, auto& b) {
                if (const auto* s = run.world.get<eff_weapon_spin>(a.j_temp))
                    turns.push_back(s->image_angle_power);
                if (b.size() == 8)
                    if (const auto* t = run.world.get<eff_trail_slash>(a.j_temp))
                        finisher_trail = t->effect_speed;
                if (n > 0 && (stocks.empty() || stocks.back() != a.e_skill_stock))
                    stocks.push_back(a.e_skill_stock);
            });
            ASSERT_EQ(boxes.size(), 9U);
            const eng::Real size = 200 + 33 * level;
            for (std::size_t k = 0; k < 8; k += 2) {
                const Box& gust = boxes[k];
                const Box& cut = boxes[k + 1];
                EXPECT_EQ(gust.xscale, size) << k;
                EXPECT_EQ(gust.yscale, size) << k;
                EXPECT_EQ(gust.damage, 0) << k;
                EXPECT_EQ(gust.number, 0) << k;
                EXPECT_EQ(gust.x_knock_fix, -8) << k;
                EXPECT_EQ(gust.target_max, 3) << k;
                EXPECT_EQ(gust.hurt, k == 0 ? 6 : 0) << k;
                EXPECT_EQ(gust.xoffset, 47 * f) << k;
                EXPECT_EQ(cut.xscale, 150) << k;
                EXPECT_EQ(cut.damage, 38) << k;
                EXPECT_EQ(cut.x_knock, -4) << k;
                EXPECT_EQ(cut.y_knock, 8) << k;
                EXPECT_EQ(cut.xoffset, 47 * f) << k;
            }
            const Box& fin = boxes[8];
            EXPECT_EQ(fin.xoffset, 45 * f);
            EXPECT_EQ(fin.xscale, 144);
            EXPECT_EQ(fin.damage, 76);
            EXPECT_EQ(fin.x_knock, 14);
            EXPECT_EQ(fin.knock_dir, f);
            EXPECT_EQ(fin.hurt, 14);
            EXPECT_EQ(stocks, (std::vector<eng::Real>{4, 3, 2, 1}));
            ASSERT_FALSE(turns.empty());
            for (const eng::Real t : turns) EXPECT_EQ(t, -90 * f);
            EXPECT_EQ(finisher_trail, 12);
            EXPECT_EQ(count<eff_weapon_spin>(), 0);
            EXPECT_EQ(e.e_stand, 0.5);
            run.world.destroy(e.id());
        }
    }
}

// --- Storm Spin ----------------------------------------------------------------

// 4 + L rounds after the dash; each round lifts by 3 x the rounds still to
// follow (at most 9) and the last by 8, and the character rises at 1.5 x
// the same; with down held it neither launches nor rises, and only the last
// round lifts. The rate goes x1.5, x0.5, back to base, x2.5.
TEST_F(Pc1Skills, StormSpinRoundsLiftByTheRoundsLeftUnlessDownIsHeld) {
    struct Case {
        int level;
        bool down;
        eng::Real facing;
        std::vector<eng::Real> lifts;
        std::vector<eng::Real> rises;
    };
    const Case cases[] = {
        {0, false, 1, {9, 6, 3, 8}, {-4.5, -3, -1.5, 0}},
        {3, false, -1, {9, 9, 9, 9, 6, 3, 8}, {-4.5, -4.5, -4.5, -4.5, -3, -1.5, 0}},
        {0, true, 1, {0, 0, 0, 8}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.level, c.facing) + (c.down ? " down" : ""));
        sys_entity& e = caster(kStormSpin, c.level, c.facing);
        std::vector<eng::Real> rates;
        std::vector<eng::Real> rises;
        eng::Real lowest = e.y.value();
        std::size_t rounds_seen = 0;
        const std::vector<Box> boxes = cast(e, kStormSpin, [&](sys_entity& a, int n, auto& b) {
            a.key_input_down = c.down ? 1 : 0;
            if (n > 0 && (rates.empty() || rates.back() != a.timeline_speed_orig))
                rates.push_back(a.timeline_speed_orig);
            if (b.size() > 1 && b.size() - 1 > rounds_seen) {
                rounds_seen = b.size() - 1;
                rises.push_back(a.wspeed);
            }
            lowest = std::min(lowest, a.y.value());
        });
        ASSERT_EQ(boxes.size(), c.lifts.size() + 1);
        const Box& dash = boxes[0];
        EXPECT_EQ(dash.xoffset, 60 * c.facing);
        EXPECT_EQ(dash.damage, 124);
        EXPECT_EQ(dash.x_knock, 8);
        EXPECT_EQ(dash.knock_dir, c.facing);
        EXPECT_FALSE(run.world.exists(dash.id));
        std::vector<eng::Real> lifts;
        for (std::size_t k = 1; k < boxes.size(); ++k) {
            lifts.push_back(boxes[k].y_knock);
            EXPECT_EQ(boxes[k].xoffset, 0);
            EXPECT_EQ(boxes[k].x_knock, k + 1 == boxes.size() ? -6 : -12);
            EXPECT_EQ(boxes[k].damage, 42);
        }
        EXPECT_EQ(lifts, c.lifts);
        EXPECT_EQ(rises, c.rises);
        ASSERT_GE(rates.size(), 4U);
        EXPECT_NEAR(rates[0], 0.525, 1e-12);
        EXPECT_NEAR(rates[1], 0.2625, 1e-12);
        EXPECT_NEAR(rates[2], 0.35, 1e-12);
        EXPECT_NEAR(rates[3], 0.875, 1e-12);
        if (c.down)
            EXPECT_EQ(lowest, kFloorY);
        else
            EXPECT_LT(lowest, kFloorY - 50);
        EXPECT_EQ(e.e_stand, 0.5);
        run.world.destroy(e.id());
    }
}

// The dash's knock grows with the attack speed.
TEST_F(Pc1Skills, StormSpinsDashKnockGrowsWithTheAttackSpeed) {
    sys_entity& e = caster(kStormSpin, 0, 1, 0.5);
    const std::vector<Box> boxes = cast(e, kStormSpin);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].x_knock, 12);
}

// --- Spiral Stab ---------------------------------------------------------------

// Two stabs a pass; held throughout, 2 + 2L passes; let go, the pass under
// way is the last. A key let go and pressed again before a pass's end still
// counts as held, and any key does. The move ends in the skid.
TEST_F(Pc1Skills, SpiralStabPassesWhileAnyKeyIsHeldThenSkids) {
    struct Case {
        int level;
        eng::Real facing;
        int key;     // the key held, or none
        bool blink;  // let go for a few frames early in each pass
        std::size_t stabs;
    };
    const Case cases[] = {
        {0, 1, 0, false, 4},      {3, 1, 5, false, 16},      {3, -1, 2, true, 16},
        {0, 1, kNoKey, false, 2}, {3, -1, kNoKey, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.level, c.facing) + " key " + std::to_string(c.key));
        sys_entity& e = caster(kSpiralStab, c.level, c.facing);
        std::set<eng::InstId> trails;
        bool trails_follow = false;
        const std::vector<Box> boxes = cast(e, kSpiralStab, [&](sys_entity& a, int, auto&) {
            const eng::Real p = a.timeline_position.value();
            hold_all(a, c.blink && p >= 1 && p < 2.5 ? kNoKey : c.key);
            if (const auto* t = run.world.get<eff_trail_slash>(a.j_temp)) {
                trails.insert(t->id());
                if (t->follow_check == a.id()) trails_follow = true;
            }
        });
        ASSERT_EQ(boxes.size(), c.stabs);
        for (const Box& b : boxes) {
            EXPECT_EQ(b.xoffset, 60 * c.facing);
            EXPECT_EQ(b.knock_dir, c.facing);
            EXPECT_EQ(b.damage, 36);
            EXPECT_EQ(b.target_max, 7);
            EXPECT_TRUE(b.follows);
        }
        EXPECT_EQ(trails.size(), c.stabs);
        EXPECT_FALSE(trails_follow);
        EXPECT_EQ(e.timeline_index, timeline_of(e, kSkidMotion));
        EXPECT_EQ(e.e_stand, 2.5);
        EXPECT_LE(armor_time(e), 0);
        EXPECT_EQ(e.motion_blur, 0);
        run.world.destroy(e.id());
    }
}

// --- the objects' skills -----------------------------------------------------------

// Frozen Orb: 4 + L pulses handed to the orb at the caster's feet; the move
// itself makes no box, and the orb stays when the caster walks away.
TEST_F(Pc1Skills, FrozenOrbLeavesAnOrbOfFourPulsesAndOneMorePerLevel) {
    for (const int level : {0, 3}) {
        for (const eng::Real f : {1.0, -1.0}) {
            SCOPED_TRACE(trace(level, f));
            sys_entity& e = caster(kFrozenOrb, level, f);
            const eng::Real x = e.x;
            // The pulses are made in the caster's name.
            const std::vector<Box> boxes = cast(e, kFrozenOrb);
            auto* orb = run.world.first<pro_frozenorb>();
            ASSERT_NE(orb, nullptr);
            EXPECT_EQ(orb->x, x);
            EXPECT_EQ(orb->creater_id, e.id());
            EXPECT_EQ(orb->damage, 100);
            EXPECT_EQ(e.e_skill_cast[0], 4 + level);
            e.x += 300;
            std::vector<Box> pulses = boxes;
            const eng::InstId id = orb->id();
            for (int n = 0; n < 200 && run.world.exists(id); ++n) {
                game.frames(1);
                seen(e, pulses);
            }
            EXPECT_FALSE(run.world.exists(id));
            EXPECT_EQ(pulses.size(), static_cast<std::size_t>(4 + level));
            for (const Box& p : pulses) EXPECT_EQ(p.x, x);
            run.world.destroy(e.id());
        }
    }
}

// Thorns of Light: the sphere 75 px ahead, drifting the caster's way, living
// 150 + 50 L ticks, 0.54 of the attack.
TEST_F(Pc1Skills, ThornsOfLightReleasesASphereAheadLivingLongerPerLevel) {
    for (const int level : {0, 3}) {
        for (const eng::Real f : {1.0, -1.0}) {
            SCOPED_TRACE(trace(level, f));
            sys_entity& e = caster(kThornsOfLight, level, f);
            ASSERT_EQ(re_entity_skill_cast(e, kThornsOfLight), 1);
            pro_b_sphere* sphere = nullptr;
            eng::Real at = 0;
            for (int n = 0; n < 200 && sphere == nullptr; ++n) {
                at = e.x;
                game.frames(1);
                sphere = run.world.first<pro_b_sphere>();
            }
            ASSERT_NE(sphere, nullptr);
            EXPECT_NEAR(sphere->x, at + 75 * f + sphere->speed_power, 12);
            EXPECT_EQ(sphere->speed_power, f);
            EXPECT_LE(sphere->time[1], 150 + 50 * level);
            EXPECT_GE(sphere->time[1], 150 + 50 * level - 1);
            EXPECT_DOUBLE_EQ(sphere->damage, 54);
            EXPECT_EQ(sphere->creater_id, e.id());
            run.world.destroy(sphere->id());
            run.world.destroy(e.id());
        }
    }
}

// Flaming Lence: the sigil swung round the caster and gone at the release,
// a push without damage or number riding on the caster but not kept, and a
// circle 125 px ahead with 6 + L lances, all fired.
TEST_F(Pc1Skills, FlamingLencePushesAndOpensACircleOfSixLancesAndOneMorePerLevel) {
    for (const int level : {0, 3}) {
        for (const eng::Real f : {1.0, -1.0}) {
            SCOPED_TRACE(trace(level, f));
            sys_entity& e = caster(kFlamingLence, level, f);
            eng::Real behind = 0;
            eng::Real circle_x = 0;
            const std::vector<Box> boxes = cast(e, kFlamingLence, [&](sys_entity& a, int, auto&) {
                if (const auto* s = run.world.get<pro_flame_start>(a.j_temp))
                    if (a.image_index == 2) behind = s->x - a.x;
                if (circle_x == 0)
                    if (const auto* c = run.world.first<pro_flame_control>()) circle_x = c->x - a.x;
            });
            EXPECT_NEAR(behind, -50 * f, 6);  // the caster slid on after
            EXPECT_EQ(count<pro_flame_start>(), 0);
            ASSERT_EQ(boxes.size(), 1U);
            const Box& push = boxes[0];
            EXPECT_EQ(push.damage, 0);
            EXPECT_EQ(push.number, 0);
            EXPECT_EQ(push.x_knock, 10);
            EXPECT_EQ(push.knock_dir, f);
            EXPECT_EQ(push.xoffset, 80 * f);
            EXPECT_EQ(push.hurt, 10);
            EXPECT_TRUE(push.follows);
            EXPECT_FALSE(push.stored);
            auto* circle = run.world.first<pro_flame_control>();
            ASSERT_NE(circle, nullptr);
            EXPECT_EQ(circle->e_direction, f);
            EXPECT_EQ(circle->damage, 100);
            std::set<eng::InstId> lances;
            const eng::InstId id = circle->id();
            EXPECT_NEAR(circle_x, 125 * f, 6);
            for (int n = 0; n < 400 && run.world.exists(id); ++n) {
                game.frames(1);
                run.world.for_each<pro_flame_lance>([&](pro_flame_lance& l) {
                    lances.insert(l.id());
                    EXPECT_EQ(l.e_direction, f);
                });
            }
            EXPECT_EQ(lances.size(), static_cast<std::size_t>(6 + level));
            run.world.destroy(e.id());
        }
    }
}

// What j_temp holds at the release is destroyed only when it is the sigil.
TEST_F(Pc1Skills, FlamingLenceDestroysOnlyTheSigilAtTheRelease) {
    sys_entity& e = caster(kFlamingLence, 0);
    ASSERT_EQ(re_entity_skill_cast(e, kFlamingLence), 1);
    until(e, 4.05);
    auto* sigil = run.world.get<pro_flame_start>(e.j_temp);
    ASSERT_NE(sigil, nullptr);
    EXPECT_NEAR(sigil->x - e.x, 100, 8);
    run.world.destroy(sigil->id());
    eff_trail_slash* other = re_effect_slash_call(e, 0, e.x, e.y, 0, 0, 0, 1, 1, 1, 360, 1, e.id());
    ASSERT_NE(other, nullptr);
    e.j_temp = other->id();
    until(e, 5.05);
    EXPECT_TRUE(run.world.exists(other->id()));
    EXPECT_NE(run.world.first<pro_flame_control>(), nullptr);
}

// Iron Halo: the halo behind the caster at 0.48 of the attack, striking up
// to 1 + L enemies at a time, round the caster wherever it goes.
TEST_F(Pc1Skills, IronHaloStrikesOneEnemyAndOneMorePerLevel) {
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        sys_entity& e = caster(kIronHalo, level);
        std::vector<sys_entity*> ring;
        for (const eng::Real dx : {-40.0, -20.0, 20.0, 40.0, 60.0})
            ring.push_back(&dummy(e.x + dx));
        // Its strikes, in the caster's name, begin during the move.
        std::vector<Box> strikes = cast(e, kIronHalo);
        auto* halo = run.world.first<pro_ironhalo>();
        ASSERT_NE(halo, nullptr);
        EXPECT_EQ(halo->skill_lv, level);
        EXPECT_DOUBLE_EQ(halo->damage, 48);
        EXPECT_EQ(halo->depth, e.depth + 1);
        std::size_t struck = 0;
        for (int n = 0; n < 45; ++n) {
            for (sys_entity* d : ring) d->x = e.x + 20;  // held in reach
            game.frames(1);
            seen(e, strikes);
            for (const Box& s : strikes)
                if (const auto* box = run.world.get<sys_deter>(s.id))
                    struck = std::max(struck, box->check_id.size());
        }
        ASSERT_GE(strikes.size(), 2U);
        for (const Box& s : strikes) {
            EXPECT_EQ(s.target_max, 1 + level);
            EXPECT_TRUE(s.follows);
        }
        EXPECT_EQ(struck, static_cast<std::size_t>(1 + level));
        run.world.destroy(halo->id());
        for (const sys_entity* d : ring) run.world.destroy(d->id());
        run.world.destroy(e.id());
    }
}

// Elemental Slash: one heavy cut slamming airborne enemies down, of a drawn
// element, carrying the skill curse: 90 + 30 L ticks, a curse hit every 30
// from the hit on, each on the curse's value of 0.58 x the attack.
TEST_F(Pc1Skills, ElementalSlashCursesWhatItCutsForLongerPerLevel) {
    struct Case {
        int level;
        eng::Real facing;
        eng::Real ticks;
        int hits;
    };
    for (const Case c : {Case{0, 1, 90, 4}, Case{3, -1, 180, 7}}) {
        SCOPED_TRACE(trace(c.level, c.facing));
        sys_entity& e = caster(kElementalSlash, c.level, c.facing);
        sys_entity& m = dummy(e.x + 80 * c.facing);
        eng::Real curse = 0;
        const std::vector<Box> boxes = cast(e, kElementalSlash, [&](sys_entity&, int, auto&) {
            curse = std::max(curse, m.e_buff[kBuffSkillCurse][0]);
        });
        // The cut, and the curse's first hit right after it.
        ASSERT_GE(boxes.size(), 1U);
        const Box& cut = boxes[0];
        EXPECT_EQ(cut.xoffset, 76 * c.facing);
        EXPECT_EQ(cut.angle, 35 * c.facing);
        EXPECT_EQ(cut.yoffset, -36);
        EXPECT_EQ(cut.damage, 175);
        EXPECT_EQ(cut.buff, 13);
        EXPECT_GE(cut.element, 1);
        EXPECT_LE(cut.element, 6);
        EXPECT_EQ(cut.y_knock_air, -24);
        EXPECT_EQ(cut.hurt, 24);
        EXPECT_EQ(cut.knock_dir, c.facing);
        EXPECT_GE(curse, c.ticks - 1);
        EXPECT_LE(curse, c.ticks);
        EXPECT_DOUBLE_EQ(m.e_buff[kBuffSkillCurse][1], 58);
        std::vector<Box> hits = boxes;
        for (int n = 0; n < 300; ++n) {
            game.frames(1);
            seen(e, hits);
        }
        int curse_hits = 0;
        for (const Box& h : hits)
            if (h.xscale == 16) {
                ++curse_hits;
                EXPECT_DOUBLE_EQ(h.damage, 58);  // the curse's value
            }
        EXPECT_EQ(curse_hits, c.hits);
        run.world.destroy(m.id());
        run.world.destroy(e.id());
    }
}

// The trails' colour and the cut's element are drawn apart.
TEST_F(Pc1Skills, ElementalSlashsTrailColourAndElementAreDrawnApart) {
    int apart = 0;
    for (int n = 0; n < 6; ++n) {
        sys_entity& e = caster(kElementalSlash, 0);
        eng::Colour trail = 0;
        const std::vector<Box> boxes = cast(e, kElementalSlash, [&](sys_entity& a, int, auto&) {
            if (const auto* t = run.world.get<eff_trail_slash>(a.j_temp)) trail = t->image_blend_0;
        });
        ASSERT_EQ(boxes.size(), 1U);
        if (slash_colours(boxes[0].element).bright != trail) ++apart;
        run.world.destroy(e.id());
    }
    EXPECT_GT(apart, 0);
}

}  // namespace
}  // namespace vm
