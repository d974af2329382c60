/*
 * Checks what a damage box does to the actors it lands on: hp, fury, push, hurt time, super armor,
 * HUD objects, camera zoom and AI state. The tests share one attacker and one target, and the
 * table-driven ones rebuild the pair with fresh() at the start of each row, set fields on it, then
 * fire a box. Results are read back from the actors, the world's objects, global2 and the box
 * itself, since a hit rewrites some of the box's own fields. Where damage is random, a test either
 * replays the same rolls from a copied generator or checks a range.
 */
#include "game/actors/hit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "game/actors/actor_hooks.h"
#include "game/core/global2.h"
#include "game/effects/screen_flash.h"
#include "tests/game/actors/combat_fixture.h"

namespace vm {
namespace {

// The pair is held by plain pointers that fresh() replaces, so a reference to an actor or box
// taken before a fresh() call belongs to the previous pair and must not be used after it.
class Hits : public test::Combat {
  protected:
    // An attacker of team 0 at x 300 and a monster of team 1 at 320 under
    // its boxes, both grounded, with hit recovery 1.
    void SetUp() override {
        // The base fixture goes first because fresh() already needs a running world to clear and
        // to fill.
        test::Combat::SetUp();
        fresh();
    }

    // A new pair in a world cleared of everything a hit makes.
    void fresh() {
        // Tests count these types or take the first one found, so anything left from an earlier
        // row would be mistaken for the result of the current hit. A new kind of object made by a
        // hit belongs in this list too.
        for (eng::TypeId t :
             {eng::type_of<sys_entity>(), eng::type_of<sys_deter>(), eng::type_of<sys_hud_num>(),
              eng::type_of<sys_hud_num_msg>(), eng::type_of<sys_hud_num_combo>(),
              eng::type_of<sys_hud_hpbar>(), eng::type_of<eff_alert>(),
              eng::type_of<sys_screen_flash>(), eng::type_of<sys_projectile_parent_obj>()})
            run().world.destroy_type(t);
        global2& g = g2();
        // With no player and no HUD actor set, a test that expects combos, numbers or zooms has to
        // choose one after calling fresh(), not before.
        g.player_id = g.interface_id = eng::kNoone;
        g.record = 0;
        g.haptic_option = 0;
        g.shakescreen_x = g.shakescreen_y = 0;
        attacker = &actor(300, 0);
        target = &actor(320, 1);
        for (sys_entity* e : {attacker, target}) {
            e->is_ground = 1;
            // With hit recovery at 1 the expected hurt times are plain sums, such as 5 of hit-stop
            // plus 12 of hurt base.
            e->e_status_3[7] = 1;
            // An empty fury pool on both sides means a hit has no fury to move unless the test
            // fills the target's pool itself.
            e->e_status_1[5] = 0;
            e->e_entity[1] = {};
        }
    }

    // One hit of a fresh box of the attacker on the target.
    sys_deter& hit(const std::function<void(sys_deter&)>& fill) {
        // The limit of one target is set before fill runs, so a test can raise it, as those that
        // let one box strike two actors do.
        sys_deter& b = box(*attacker, [&](sys_deter& d) {
            d.d_target_max = 1;
            // hit({}) passes an empty function, and calling that would throw; the check lets a
            // test fire a box with nothing else set.
            if (fill) fill(d);
        });
        tick(b);
        // The box is still there after its tick, so the caller can inspect the fields the hit
        // changed or tick it again for a later target.
        return b;
    }

    // Holds only for a target that started at 10000 hp. A test that sets another starting value
    // compares hp() directly.
    eng::Real lost() const { return 10000 - hp(*target); }

    // The attacker as the player's actor that the HUD shows.
    void attacker_is_hud_actor() { g2().player_id = g2().interface_id = attacker->id(); }

    sys_entity* attacker = nullptr;
    sys_entity* target = nullptr;
};

// Each row compares an exact damage figure, random modes included, by running the same arithmetic
// on the same rolls. The expected functions keep the order of the floors: the formula is floored
// first and the modifiers then work on that whole number, which is floored again.
TEST_F(Hits, DamageFollowsItsModeThenTheBuffsTheElementsAndTheirFloors) {
    // The worked numbers: attacker level 9, target defence 30, base 100 gives
    // floor(300 x (1 - 90 / 540) x r) with r in [0.9, 1.1).
    struct Case {
        const char* name;
        int mode;
        // The base counts three times: a plain hit of 100 costs 300 hp and a spread hit of 15
        // centres on 45. The spread itself is a tenth of the base before tripling, so 100 gives
        // -10 to 10.
        eng::Real base;
        std::function<void(sys_entity& a, sys_entity& t)> setup;
        // Takes the generator by reference because a row may draw from it; rows with a fixed
        // result ignore it.
        std::function<eng::Real(eng::Rng& rolls)> expected;
    };
    auto formula = [](eng::Rng& rolls) {
        return std::floor(300 * (1 - 90.0 / 540.0) * rolls.random_range(0.9, 1.1));
    };
    // With a roll of 1 the formula gives about 250. From there a critical makes floor(312.5) =
    // 312, attack up 3 on a cursed target floor(250 x 1.3 x 1.25) = 406, defence up 2 makes 200,
    // and matching elements 125. A base of 0 stays 0 even when critical, so there is no minimum
    // damage to multiply.
    const Case cases[] = {
        {"defence formula", 0, 100, {}, formula},
        {"critical", 0, 100, [](sys_entity& a, sys_entity&) { a.e_status_3[6] = 1; },
         [&](eng::Rng& r) { return std::floor(formula(r) * 1.25); }},
        {"no critical on nothing", 0, 0, [](sys_entity& a, sys_entity&) { a.e_status_3[6] = 1; },
         [](eng::Rng&) { return 0.0; }},
        {"attack up 3 on a cursed target", 0, 100,
         [](sys_entity& a, sys_entity& t) {
             a.e_buff[kBuffAttackUp] = {100, 3, -1, -1, -1};
             t.e_buff[kBuffCursed] = {0, 5, -1, -1, -1};
         },
         [&](eng::Rng& r) { return std::floor(formula(r) * (1 + 0.1 * 3) * 1.25); }},
        {"defence up 2", 0, 100,
         [](sys_entity&, sys_entity& t) {
             t.e_buff[kBuffDefenceUp] = {100, 2, -1, -1, -1};
         },
         [&](eng::Rng& r) { return std::floor(formula(r) * (1 - 0.2)); }},
        {"weapon element meets the same armour element", 0, 100,
         [](sys_entity& a, sys_entity& t) {
             // Slot 12 holds the element, in row 0 for the weapon and row 1 for the armour. Equal
             // values halve the damage, while 3 against 4 in the next row leaves it alone.
             a.e_status_item[0][12] = 3;
             t.e_status_item[1][12] = 3;
         },
         [&](eng::Rng& r) { return std::floor(std::floor(formula(r) * 0.5)); }},
        {"different elements", 0, 100,
         [](sys_entity& a, sys_entity& t) {
             a.e_status_item[0][12] = 3;
             t.e_status_item[1][12] = 4;
         },
         formula},
        {"plain", 1, 100, {}, [](eng::Rng&) { return 300.0; }},
        {"plain, the other sign", -1, 100, {}, [](eng::Rng&) { return 300.0; }},
        {"spread",
         2,
         100,
         {},
         [](eng::Rng& r) { return 300.0 + static_cast<eng::Real>(r.irandom_range(-10, 10)); }},
        {"a fractional spread keeps whole bounds",
         2,
         15,
         {},
         [](eng::Rng& r) { return 45.0 + static_cast<eng::Real>(r.irandom_range(-1.5, 1.5)); }},
        {"unknown mode", 3, 100, {}, [](eng::Rng&) { return 0.0; }},
    };
    for (const Case& c : cases) {
        fresh();
        attacker->e_status_0[1][1] = 9;
        target->e_status_3[1] = 30;
        if (c.setup) c.setup(*attacker, *target);
        // A copy, so drawing from it does not advance the game's generator. It must be taken after
        // the setup and right before the hit, so that its first draw is the one the damage uses; a
        // new roll made earlier in the hit would break these expectations.
        eng::Rng rolls = eng::game_rng();
        hit([&](sys_deter& d) {
            d.d_caster_stat = c.mode;
            d.d_target_damage = c.base;
        });
        EXPECT_EQ(lost(), c.expected(rolls)) << c.name;
    }
}

TEST_F(Hits, AHealRestoresHpUpToTheMaximumAndShowsItsAmount) {
    // Only 50 hp are missing, while a base of -100 in spread mode heals 290 to 310. The hp stops
    // at 10000, yet the number shows the full rolled amount and not the 50 gained.
    target->e_status_1[1] = 9950;
    hit([](sys_deter& d) {
        d.d_caster_stat = 2;
        d.d_target_damage = -100;
        d.d_hud_number = 2;
    });
    EXPECT_EQ(hp(*target), 10000);
    const auto* number = run().world.first<sys_hud_num>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->font, g2().heal_number_fnt);
    EXPECT_GE(std::stoi(number->value), 290);
    EXPECT_LE(std::stoi(number->value), 310);
}

// Visibility decides the spark and the pop-up but not the damage: both rows lose the same critical
// amount. The box starts with spark 5 and a seen critical turns it into 12.
TEST_F(Hits, ACriticalHitChangesTheBoxsSparkOnlyWhenSeen) {
    struct Case {
        bool visible;
        int spark_after;
        int pops;
    } cases[] = {{true, 12, 1}, {false, 5, 0}};
    for (const Case& c : cases) {
        fresh();
        attacker_is_hud_actor();
        attacker->e_status_3[6] = 1;
        attacker->e_status_0[1][1] = 9;
        target->e_status_3[1] = 30;
        target->visible = c.visible;
        eng::Rng rolls = eng::game_rng();
        const eng::Real plain = std::floor(300 * (1 - 90.0 / 540.0) * rolls.random_range(0.9, 1.1));
        sys_deter& b = hit([](sys_deter& d) {
            d.d_caster_stat = 0;
            d.d_target_damage = 100;
            d.d_type_effect = 5;
            // Room for a second target, so that the same box can strike again after its first hit.
            d.d_target_max = 2;
        });
        EXPECT_EQ(b.d_type_effect, c.spark_after) << c.visible;
        EXPECT_EQ(count<sys_hud_num_msg>(), c.pops) << c.visible;
        EXPECT_EQ(lost(), std::floor(plain * 1.25)) << c.visible;
        // A later plain hit of the same box keeps the spark it has.
        attacker->e_status_3[6] = -1;
        // Added only after the first tick, so the first hit can land on the usual target alone and
        // this actor takes the later, plain one.
        actor(330, 1);
        tick(b);
        EXPECT_EQ(b.d_type_effect, c.spark_after) << c.visible;
        run().world.destroy_type(eng::type_of<sys_hud_num_msg>());
    }
}

// Kept at namespace scope because record_zoom is a plain function and can capture nothing. It
// outlives a test, so the test clears it before use.
std::vector<std::string> zooms;
void record_zoom(eng::InstId actor, eng::Real hold, eng::Real factor, eng::Real in_ticks,
                 eng::Real return_ticks, int held, int on_screen_only) {
    zooms.push_back(eng::str::cat({std::to_string(actor), " ", eng::str::from_real(hold), " ",
                                   eng::str::from_real(factor), " ", eng::str::from_real(in_ticks),
                                   " ", eng::str::from_real(return_ticks), " ",
                                   std::to_string(held), " ", std::to_string(on_screen_only)}));
}

TEST_F(Hits, TheCameraZoomsOnTheHudActorsCriticalHitAndOnItsHurt) {
    zooms.clear();
    // The hook table is shared by the whole process. This copy is put back before the
    // expectations, so later tests do not go on recording zooms.
    const ActorHooks installed = actor_hooks();
    actor_hooks().re_camera_zoom = record_zoom;
    attacker_is_hud_actor();
    attacker->e_status_3[6] = 1;
    hit([](sys_deter& d) {
        d.d_caster_stat = 0;
        d.d_target_damage = 100;
    });
    // The HUD actor hurt by a monster's box.
    attacker->e_status_3[6] = -1;
    tick(box(*target, [](sys_deter& d) {
        d.d_target_max = 1;
        d.d_target_motion = 10;
    }));
    actor_hooks() = installed;
    const std::string a = std::to_string(attacker->id());
    // Both entries carry the HUD actor's id, as the one who strikes and then as the one who is
    // struck. The expected text also relies on from_real writing whole values without decimals and
    // others with two, hence 1.10.
    EXPECT_EQ(zooms, (std::vector<std::string>{a + " 15 1.05 15 20 0 1", a + " 15 1.10 1 30 0 1"}));
}

// From the fifth earlier hit on, the hurt base is divided by the earlier hits minus 3: with 12,
// five give 12 / 2 = 6, six give 12 / 3 = 4 and seven give 12 / 4 = 3.
TEST_F(Hits, ComboProtectionShrinksTheHurtBaseFromTheFifthHurtingHitAndTheBoxKeepsIt) {
    struct Case {
        eng::Real earlier_hits;
        eng::Real hurt_base_after;
    } cases[] = {{0, 12}, {3, 12}, {4, 12}, {5, 6}, {6, 4}, {7, 3}};
    for (const Case& c : cases) {
        fresh();
        target->hit_b_recover_stock = c.earlier_hits;
        const sys_deter& b = hit([](sys_deter& d) {
            d.d_target_motion = 12;
            d.d_target_stiff = 5;
        });
        EXPECT_EQ(b.d_target_motion, c.hurt_base_after) << c.earlier_hits;
        EXPECT_EQ(target->e_motion_delay, 5 + c.hurt_base_after) << c.earlier_hits;
        // The recovery window is built from the unreduced base, so it stays 42 even in the row
        // where the hurt base has dropped to 3.
        EXPECT_EQ(target->hit_b_recover_time, 12 + 30) << c.earlier_hits;
        EXPECT_EQ(target->hit_b_damage_stock, 1) << c.earlier_hits;
        EXPECT_EQ(target->e_stand, 4) << c.earlier_hits;
    }

    // A second, fresh target of the same box starts from the reduced base.
    fresh();
    target->hit_b_recover_stock = 5;
    // This local hides the method fresh() for the rest of the test, so the world cannot be reset
    // by that name below here.
    sys_entity& fresh = actor(330, 1);
    fresh.e_status_3[7] = 1;
    const sys_deter& b = hit([](sys_deter& d) {
        d.d_target_motion = 12;
        d.d_target_max = 2;
    });
    EXPECT_EQ(b.d_target_motion, 6);
    // The usual target is struck first and cuts the box's base from 12 to 6. This actor then gets
    // 6 although it had no earlier hits; struck first, it would have got the full 12.
    EXPECT_EQ(fresh.e_motion_delay, 6);
    EXPECT_EQ(fresh.hit_b_recover_stock, 1);
}

TEST_F(Hits, ThePlayersThirdHurtingHitInARowMakesItInvincibleButStillLands) {
    sys_entity& player = actor(320, 0, 0, 1);
    player.e_status_3[7] = 1;
    // Moves the usual target away, so that the player is the one standing at the box.
    target->x = 2000;
    // The attacker changes to team 1, and the boxes below are marked with that team too, so that
    // they count as hostile to the player of team 0.
    attacker->t_id = 1;
    // Two hurting hits are already counted, so the next one is the third. That hit still costs 3 x
    // 50 = 150 hp, and the invincibility applies from the next box on.
    player.hit_b_damage_stock = 2;
    hit([&](sys_deter& d) {
        d.d_tid_creater = 1;
        d.d_target_damage = 50;
        d.d_target_motion = 10;
    });
    EXPECT_EQ(player.e_invincible, 60);
    EXPECT_EQ(hp(player), 10000 - 150);
    // The next box passes it by.
    hit([&](sys_deter& d) {
        d.d_tid_creater = 1;
        d.d_target_damage = 50;
    });
    EXPECT_EQ(hp(player), 10000 - 150);
}

TEST_F(Hits, SuperArmorFullOrHalfFromTheFrontProtectsAndAnyOtherIsBrokenByTheHit) {
    // Target at 320 facing right, its left edge well right of 200, with a
    // damage factor of 0.4; box base 100, hurt base 10, push 7 away from the
    // attacker, shake 9.
    struct Case {
        const char* name;
        // -1 is full armor, which holds from either side; 1 is half armor, which holds only
        // against an attacker in front. Level 0 protects from neither and breaks like no armor at
        // all.
        eng::Real level;  // -2: no super armor
        eng::Real attacker_x;
        eng::Real damage;
        bool kept;
        eng::Real sspeed;
        bool hurt;
        eng::Real shake;
    } cases[] = {
        {"none", -2, 300, 300, false, 7, true, 9},
        {"full", -1, 200, 120, true, 0, false, 9},
        {"full from the front", -1, 340, 120, true, 0, false, 9},
        {"half from the front", 1, 340, 120, true, -4, false, 0},
        {"half from behind", 1, 200, 300, false, 7, true, 9},
        {"level 0", 0, 340, 300, false, -7, true, 9},
    };
    for (const Case& c : cases) {
        fresh();
        attacker->x = c.attacker_x;
        // The first slot is 40 while the armor lasts and reads -1 once broken, the same as when it
        // was never set. The third is the damage factor: 300 x 0.4 = 120.
        if (c.level != -2) target->e_buff[kBuffSuperArmor] = {40, c.level, 0.4, -1, -1};
        hit([](sys_deter& d) {
            d.d_target_damage = 100;
            d.d_target_motion = 10;
            d.d_target_stiff = 4;
            // Priority 3 measures the push from the box's owner, so attacker_x alone decides its
            // direction: +7 from 200 or 300, -7 from 340.
            d.d_type_priority = 3;
            d.d_target_x_knock = 7;
            d.d_target_y_knock = 5;
            d.d_hud_shake_y = 9;
            // Stretches the box so that it reaches the target from each of the attacker positions.
            d.d_trans_x_scale = 1000;
        });
        EXPECT_EQ(lost(), c.damage) << c.name;
        EXPECT_EQ(target->e_buff[kBuffSuperArmor][0], c.kept ? 40 : -1) << c.name;
        EXPECT_EQ(target->sspeed, c.sspeed) << c.name;
        // 4 of hit-stop plus 10 of hurt base when the hit hurts; -1 means no hurt state was
        // started.
        EXPECT_EQ(target->e_motion_delay, c.hurt ? 14 : -1) << c.name;
        EXPECT_EQ(target->wspeed, c.hurt ? -5 : 0) << c.name;
        EXPECT_EQ(target->hit_b_damage_stock, c.hurt ? 1 : 0) << c.name;
        EXPECT_EQ(target->e_stiff, 4) << c.name;  // hit-stop comes through every armor
        EXPECT_EQ(g2().shakescreen_y, c.shake) << c.name;
        g2().shakescreen_y = 0;
    }
}

TEST_F(Hits, ThePushPointsAwayFromItsReferenceAndTheLaunchFollowsTheGround) {
    // The target stands at 320 (or flies); the attacker at 300. Moves of the
    // box after arming put the box elsewhere than its owner.
    struct Case {
        const char* name;
        // Picks the reference point of the push. 0, 1 and 2 use the box, 3 the owner and 5 the
        // carrier. A missing carrier and the unknown value 9 fall back to the owner: with the box
        // at 400 and the owner at 300, the target at 320 still goes right. A reference at the
        // target's own x also pushes right.
        int priority;
        eng::Real box_x;
        eng::Real carrier_x;  // 0: no carrier
        // A non-zero fixed knock beats the air knock, which beats the ground knock when the target
        // is airborne. A direction of -1 or 1 overrides the side of the reference point.
        eng::Real knock, knock_air, knock_fix, knock_dir;
        eng::Real y_knock, y_knock_air;
        bool airborne;
        std::function<void(sys_entity&)> setup;
        // Negative wspeed is upward, so a launch of 16 from the ground is expected as -16, and an
        // air launch of -4 slams down at 4.
        eng::Real sspeed, sspeed_fix, wspeed;
    } cases[] = {
        {"box on the left", 0, 250, 0, 7, 0, 0, 0, 0, 0, false, {}, 7, 1, 0},
        {"box on the right", 2, 400, 0, 7, 0, 0, 0, 0, 0, false, {}, -7, 1, 0},
        {"box at the target's x", 1, 320, 0, 7, 0, 0, 0, 0, 0, false, {}, 7, 1, 0},
        {"owner on the left, box on the right", 3, 400, 0, 7, 0, 0, 0, 0, 0, false, {}, 7, 1, 0},
        {"carrier on the right", 5, 250, 400, 7, 0, 0, 0, 0, 0, false, {}, -7, 1, 0},
        {"carrier gone", 5, 400, 0, 7, 0, 0, 0, 0, 0, false, {}, 7, 1, 0},
        {"unknown priority", 9, 400, 0, 7, 0, 0, 0, 0, 0, false, {}, 7, 1, 0},
        {"air push in the air", 0, 250, 0, 7, 10, 0, 0, 0, 0, true, {}, 10, 1, 0},
        {"air push on the ground", 0, 250, 0, 7, 10, 0, 0, 0, 0, false, {}, 7, 1, 0},
        {"a fixed pull wins", 0, 250, 0, 7, 10, -8, 0, 0, 0, true, {}, -8, 1, 0},
        {"forced leftward", 0, 250, 0, 7, 0, 0, -1, 0, 0, false, {}, -7, -1, 0},
        {"forced rightward", 0, 400, 0, 7, 0, 0, 1, 0, 0, false, {}, 7, 1, 0},
        {"no push leaves the speed", 0, 250, 0, 0, 0, 0, 0, 0, 0, false, {}, 2.5, 1, 0},
        {"launch", 0, 250, 0, 0, 0, 0, 0, 16, -4, false, {}, 2.5, 1, -16},
        {"slammed in the air", 0, 250, 0, 0, 0, 0, 0, 16, -4, true, {}, 2.5, 1, 4},
        {"a type that is never pushed or launched", 0, 250, 0, 7, 0, 0, 0, 16, 0, false,
         [](sys_entity& t) { t.e_entity[1][0] = t.e_entity[1][1] = 1; }, 2.5, 1, 0},
        {"frozen", 0, 250, 0, 7, 0, 0, 0, 16, 0, false,
         [](sys_entity& t) { t.e_buff[kBuffFrozen][0] = 100; }, 2.5, 1, 0},
    };
    for (const Case& c : cases) {
        fresh();
        // Values no row's push would produce, so a result of 2.5 proves that the speed was left
        // untouched and not set to zero.
        target->sspeed = 2.5;
        target->sspeed_fix = 1;
        target->is_ground = c.airborne ? 0 : 1;
        if (c.setup) c.setup(*target);
        eng::InstId carrier = eng::kNoone;
        if (c.carrier_x != 0)
            carrier = run().world.create<sys_projectile_parent_obj>(c.carrier_x, 240)->id();
        sys_deter& b = box(*attacker, [&](sys_deter& d) {
            d.d_target_max = 1;
            d.d_target_damage = 10;
            d.d_target_stiff = 3;
            d.d_target_motion = 10;
            d.d_type_priority = c.priority;
            d.d_id_caster = carrier;
            d.d_target_x_knock = c.knock;
            d.d_target_x_knock_air = c.knock_air;
            d.d_target_x_knock_fix = c.knock_fix;
            d.d_target_x_knock_dir = c.knock_dir;
            d.d_target_y_knock = c.y_knock;
            d.d_target_y_knock_air = c.y_knock_air;
        });
        b.x = c.box_x;
        tick(b);
        EXPECT_EQ(target->sspeed, c.sspeed) << c.name;
        EXPECT_EQ(target->sspeed_fix, c.sspeed_fix) << c.name;
        EXPECT_EQ(target->wspeed, c.wspeed) << c.name;
        EXPECT_EQ(lost(), 30) << c.name;
        EXPECT_EQ(target->e_stiff, 3) << c.name;
        const bool frozen = target->e_buff[kBuffFrozen][0] > 0;
        // Frozen targets still take the 30 damage and the hit-stop of 3 but enter no hurt state;
        // the others get 3 + 10.
        EXPECT_EQ(target->e_motion_delay, frozen ? -1 : 13) << c.name;
    }
}

// Each hit subtracts its full roll from the pool, which may fall below zero, while the attacker
// receives only what was there. With rolls of 13, the pool goes 30, 17, 4, -9 and the gains are
// 13, 13 and 4.
TEST_F(Hits, FuryMovesFromTheTargetsPoolToTheAttackerUntilThePoolIsDry) {
    // Pool 30, attacker level 10: 11 to 21 a hit, never more than the pool.
    attacker->e_status_0[1][1] = 10;
    attacker->e_status_1[4] = 1000;
    target->e_status_1[5] = 30;
    eng::Real got = 0;
    int paying_hits = 0;
    for (int i = 0; i < 6; ++i) {
        const eng::Real before = attacker->e_status_1[5];
        const eng::Real pool = target->e_status_1[5];
        hit({});
        const eng::Real gain = attacker->e_status_1[5] - before;
        if (pool > 0) {
            ++paying_hits;
            EXPECT_EQ(gain, std::min(pool, pool - target->e_status_1[5]));
            EXPECT_GE(pool - target->e_status_1[5], 11);
            EXPECT_LE(pool - target->e_status_1[5], 21);
        } else {
            EXPECT_EQ(gain, 0);
        }
        got += gain;
    }
    EXPECT_EQ(got, 30);
    // Two rolls can empty the pool, as 15 and 15 do, and three always do, since even the lowest
    // take 11 + 11 + 8.
    EXPECT_GE(paying_hits, 2);
    EXPECT_LE(paying_hits, 3);

    // The attacker's own maximum caps what it takes.
    fresh();
    attacker->e_status_0[1][1] = 10;
    // The attacker can hold only 5, so it ends at 5 although the smallest roll is 11.
    attacker->e_status_1[4] = 5;
    target->e_status_1[5] = 30;
    hit({});
    EXPECT_EQ(attacker->e_status_1[5], 5);
}

TEST_F(Hits, AHitByTheHudActorCountsTheComboShowsTheNumberAndBarAndVibrates) {
    struct Case {
        int haptic;
        eng::Real target_stiff;
        bool airborne;
        // "heavy" is not a real call but a marker for the row where either of two vibration
        // strings is accepted.
        std::string vibration;  // "" none
        int ribbon;
    } cases[] = {
        {1, 4, false, "vibrate 24", -1},
        {1, 12, true, "heavy", 0},
        {0, 12, false, "", -1},
    };
    for (const Case& c : cases) {
        fresh();
        attacker_is_hud_actor();
        g2().haptic_option = c.haptic;
        // fresh() turned recording off; it is turned on here for the stage score expected below.
        g2().record = 1;
        g2().stage_score[2][0] = 0;
        target->is_ground = c.airborne ? 0 : 1;
        run().os.clear_calls();
        run().audio.clear_calls();
        hit([&](sys_deter& d) {
            d.d_target_damage = 10;
            d.d_target_stiff = c.target_stiff;
            d.d_hud_shake_x = 5;
            d.d_hud_shake_y = 7;
            d.d_type_sound = 107;
        });
        std::string vibration;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The last vibration call wins.
        for (const std::string& call : run().os.calls())
            if (call.rfind("vibrate", 0) == 0) vibration = call;
        if (c.vibration == "heavy")
            EXPECT_TRUE(vibration == "vibrate 96" || vibration == "vibrate 0") << vibration;
        else
            EXPECT_EQ(vibration, c.vibration);

        const auto* combo = run().world.first<sys_hud_num_combo>();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->value, 1);
        EXPECT_EQ(combo->msg[0], c.ribbon);
        EXPECT_EQ(g2().stage_score[2][0], 1);

        const auto* number = run().world.first<sys_hud_num>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->value, "30");
        EXPECT_EQ(number->flow_type, 1);
        EXPECT_EQ(number->y, target->bbox_top());

        // The target keeps the id of its bar in g_id, which is how the bar is found again.
        const auto* bar = run().world.get<sys_hud_hpbar>(target->g_id);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->val, hp(*target));
        EXPECT_EQ(bar->follow_id, target->id());
        EXPECT_EQ(bar->y_offset, target->bbox_bottom() + 16 - target->y);
        // The bar is 16 narrower than the target's box but never below 40, so small actors still
        // get a readable one.
        EXPECT_EQ(bar->width,
                  std::max<eng::Real>(target->bbox_right() - target->bbox_left() - 16, 40));
        EXPECT_EQ(bar->time[0], 120);

        EXPECT_EQ(g2().shakescreen_x, 5);
        EXPECT_EQ(g2().shakescreen_y, 7);
        EXPECT_EQ(target->e_hit_flash, 6);
        EXPECT_EQ(target->e_shake, 10);
        EXPECT_FALSE(plays().empty());
        EXPECT_EQ(target->log_attacker, attacker->id());
        run().world.destroy_type(eng::type_of<sys_hud_num_combo>());
        run().world.destroy_type(eng::type_of<sys_hud_num>());
        g2().shakescreen_x = g2().shakescreen_y = 0;
    }
}

TEST_F(Hits, AnOffScreenTargetTakesTheHitWithoutItsSoundShakeNumberOrBar) {
    attacker_is_hud_actor();
    target->visible = false;
    run().audio.clear_calls();
    hit([](sys_deter& d) {
        d.d_target_damage = 10;
        d.d_hud_shake_y = 7;
        d.d_type_sound = 107;
    });
    EXPECT_EQ(lost(), 30);
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(g2().shakescreen_y, 0);
    EXPECT_EQ(count<sys_hud_num>(), 0);
    EXPECT_EQ(count<sys_hud_hpbar>(), 0);
    EXPECT_EQ(count<sys_hud_num_combo>(), 1);

    // A boss bar shows whether or not its actor is on screen.
    target->is_hudtype = 1;
    hit([](sys_deter& d) { d.d_target_damage = 10; });
    const auto* bar = run().world.get<sys_hud_hpbar>(target->g_id);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->type, 1);
    EXPECT_EQ(bar->x_offset, run().rooms.view().port_w - 250);
    EXPECT_EQ(bar->time[0], 300);
}

TEST_F(Hits, AHitOnThePlayerEndsTheComboCountsTheHitAndShowsTheDamageTaken) {
    sys_entity& player = actor(320, 0, 0, 1);
    g2().player_id = g2().interface_id = player.id();
    g2().record = 1;
    g2().stage_score[2][3] = 0;
    target->x = 2000;
    attacker->t_id = 1;
    re_hud_combo_create(-1, 3);
    // Looked up before the hit, because afterwards the world no longer counts a combo object.
    auto* combo = run().world.first<sys_hud_num_combo>();
    const sys_deter& b = hit([](sys_deter& d) {
        d.d_tid_creater = 1;
        d.d_target_damage = 10;
    });
    EXPECT_EQ(combo->combo_count_check, 1);
    EXPECT_EQ(count<sys_hud_num_combo>(), 0);
    EXPECT_EQ(g2().stage_score[2][3], 1);
    // The hit changes the box's own number style to 4, and the number then uses the damage font
    // and flow 0, unlike the flow 1 of damage dealt by the HUD actor.
    EXPECT_EQ(b.d_hud_number, 4);
    const auto* number = run().world.first<sys_hud_num>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->font, g2().damage_number_fnt);
    EXPECT_EQ(number->flow_type, 0);
    EXPECT_EQ(count<sys_screen_flash>(), 1);
}

// Type 0 drops to stand 0 without a chase, type 1 goes from 0 to 2 with an alert, type 2 is
// already at 2 and chases without one, and type 3 does not react.
TEST_F(Hits, AHurtingHitWakesTheTargetsAiByItsType) {
    struct Case {
        eng::Real ai_type;
        eng::Real stand_before;
        eng::Real stand_after;
        int alerts;
        bool chases;
    } cases[] = {{0, 1, 0, 0, false}, {1, 0, 2, 1, true}, {2, 2, 2, 0, true}, {3, 1, 1, 0, false}};
    for (const Case& c : cases) {
        fresh();
        target->e_ai[0][0] = c.ai_type;
        // The chase length: a target that starts chasing copies this 240 into chase_time, while
        // the others keep the -1 set below.
        target->e_ai[2][4] = 240;
        target->e_ai_stand = c.stand_before;
        target->chase_time = -1;
        hit([](sys_deter& d) { d.d_target_motion = 10; });
        EXPECT_EQ(target->e_ai_stand, c.stand_after) << c.ai_type;
        EXPECT_EQ(count<eff_alert>(), c.alerts) << c.ai_type;
        EXPECT_EQ(target->chase_time, c.chases ? 240 : -1) << c.ai_type;
        EXPECT_EQ(target->enemy_near, c.chases ? attacker->id() : eng::kNoone) << c.ai_type;
        run().world.destroy_type(eng::type_of<eff_alert>());
    }
}

}  // namespace
}  // namespace vm
