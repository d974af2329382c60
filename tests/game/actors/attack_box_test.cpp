/*
 * Puts attack boxes (sys_deter) through arming, hitting, pausing, re-arming and expiry against
 * actors placed in a fixture world. A test spawns its actors, arms a box through a lambda that
 * fills its d_ fields, advances it with tick or ticks_to_expire, and then reads the box's records
 * and the state of the actors. Spawn order matters where a target limit applies, because the
 * oldest actor in reach is taken first. Tests that loop over cases share one world, so each pass
 * destroys what would disturb the next.
 */
#include "game/actors/attack_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/assets/sprites_actors.h"
#include "game/core/global2.h"
#include "tests/game/actors/combat_fixture.h"

namespace vm {
namespace {

using AttackBox = test::Combat;

TEST_F(AttackBox, ABoxTestsOnLifePlusTwoTicksAndAnOwnerPauseLengthensItByThePause) {
    struct Case {
        const char* name;
        eng::Real d_time;
        // The pause adds its full length to the life plus two: life 4 with a pause of 1 gives 4 +
        // 2 + 1 = 7 ticks.
        eng::Real owner_stiff;  // given to the owner by the box's one hit; 0 none
        int ticks;
    } cases[] = {
        {"life 1", 1, 0, 3},
        {"life 0", 0, 0, 2},
        {"life 5", 5, 0, 7},
        {"life 1, owner frozen 6 ticks by its hit", 1, 6, 9},
        {"life 4, owner frozen 1 tick by its hit", 4, 1, 7},
    };
    for (const Case& c : cases) {
        sys_entity& owner = actor(200, 0);
        sys_entity& enemy = actor(220, 1);
        sys_deter& b = box(owner, [&](sys_deter& d) {
            d.d_time = c.d_time;
            d.d_creater_stiff = c.owner_stiff;
            // A single permitted hit means the pause is given just once, however long the box lies
            // over the enemy.
            d.d_target_max = 1;
        });
        EXPECT_EQ(ticks_to_expire(b), c.ticks) << c.name;
        EXPECT_EQ(b.target_count, 1) << c.name;
        owner.instance_destroy();
        enemy.instance_destroy();
    }
}

TEST_F(AttackBox, EachFurtherHitThatFreezesTheOwnerRestartsThePause) {
    sys_entity& owner = actor(200, 0);
    actor(220, 1);
    sys_deter& b = box(owner, [](sys_deter& d) {
        d.d_time = 0;
        d.d_creater_stiff = 4;
        d.d_target_max = 2;
    });
    tick(b);  // the first hit pauses the box for 4 ticks
    // The tick that makes the hit already counts one off the new pause, so 4 reads as 3.
    EXPECT_EQ(b.d_stiff, 3);
    tick(b);
    // A target already hit is not hit again, so the second hit needs a new actor.
    actor(240, 1);
    owner.e_stiff = -1;
    tick(b);  // a second target: the pause starts over
    EXPECT_EQ(b.target_count, 2);
    // Without a restart the pause would have run 3, 2, 1 by now.
    EXPECT_EQ(b.d_stiff, 3);
    // The life has not moved during the paused ticks.
    EXPECT_EQ(b.effect_count, 0);
    // Life 0 with a pause of 4 takes 0 + 2 + 4 = 6 ticks from the hit, and one of them is already
    // spent.
    EXPECT_EQ(ticks_to_expire(b), 5);
}

TEST_F(AttackBox, TheTeamFilterThenTheSideFilterChooseTheTargets) {
    // The owner of team 0 at x 300 between an ally at 250 (team 0) and two
    // enemies at 250 and 350 (team 1).
    sys_entity& owner = actor(300, 0);
    sys_entity& ally = actor(250, 0);
    sys_entity& left_enemy = actor(250, 1);
    sys_entity& right_enemy = actor(350, 1);
    const std::pair<const sys_entity*, char> names[] = {
        {&owner, 'O'}, {&ally, 'A'}, {&left_enemy, 'L'}, {&right_enemy, 'R'}};
    struct Case {
        int team;
        // 1 skips targets right of the owner, -1 those left of it, 0 neither. The owner stands at
        // its own x, so neither side drops it.
        eng::Real ignore;
        std::string hit;  // in creation order
    } cases[] = {
        {kTeamOthers, 0, "LR"},
        {kTeamAllies, 0, "A"},
        {kTeamOwner, 0, "O"},
        {kTeamAllButOwner, 0, "ALR"},
        {kTeamEveryone, 0, "OALR"},
        {0, 0, ""},
        {7, 0, ""},
        // Facing right, a move that hits behind the owner skips those right of it.
        {kTeamOthers, 1, "L"},
        {kTeamOthers, -1, "R"},
        {kTeamEveryone, 1, "OAL"},
    };
    // The four actors stay for all cases. Each case needs a new box, because a box remembers whom
    // it has hit.
    for (const Case& c : cases) {
        sys_deter& b = box(owner, [&](sys_deter& d) {
            d.d_type_team = c.team;
            d.d_target_x_ignore = c.ignore;
        });
        tick(b);
        // Letters are added in the order of names, not of the hits, so this tells who was hit but
        // not in which sequence.
        std::string hit;
        for (const auto& [e, name] : names)
            if (b.has_hit(e->id())) hit += name;
        EXPECT_EQ(hit, c.hit) << "team " << c.team << " ignore " << c.ignore;
        // The count would also show a hit on an actor outside the four.
        EXPECT_EQ(b.target_count, static_cast<int>(c.hit.size()));
        b.instance_destroy();
    }
}

TEST_F(AttackBox, ALimitOfOneHitsTheOldestOnlyAndAReArmGivesExactlyOneMoreNewTarget) {
    sys_entity& owner = actor(300, 0);
    sys_entity& first = actor(320, 1);
    sys_entity& second = actor(340, 1);
    sys_deter& b = box(owner, [](sys_deter& d) {
        d.d_time = 10;
        d.d_target_max = 1;
        d.d_target_damage = 10;
    });
    tick(b);
    EXPECT_EQ(b.check_id, std::vector<eng::InstId>{first.id()});
    const eng::Real second_hp = hp(second);
    first.x = 2000;  // the first one leaves: the limit still holds
    tick(b);
    EXPECT_EQ(hp(second), second_hp);

    first.x = 320;
    // The limit counts earlier targets too, so one more hit needs 1 + 1 = 2. Leaving it at 1 would
    // keep the box full after the re-arm.
    b.d_target_max = b.target_count + 1;
    b.event_user(1);
    // The third actor is in reach as well, but the second is older and takes the only free place.
    sys_entity& third = actor(360, 1);
    tick(b);
    tick(b);
    EXPECT_EQ(b.check_id, (std::vector<eng::InstId>{first.id(), second.id()}));
    // A base damage of 10 costs 30 HP here, so a second hit would leave 9940.
    EXPECT_EQ(hp(first), 10000 - 30);  // never hit twice
    EXPECT_EQ(hp(second), 10000 - 30);
    EXPECT_EQ(hp(third), 10000);
}

TEST_F(AttackBox, ArmingPlacesAndScalesTheMaskAndReArmingKeepsItsShape) {
    sys_entity& owner = actor(300, 0);
    sys_deter& b = box(owner, [](sys_deter& d) {
        d.d_coord_xoffset = 62;
        d.d_coord_yoffset = -10;
        d.d_trans_x_scale = 64;
        d.d_trans_y_scale = 48;
        d.d_target_stiff = -8;
        d.d_creater_stiff = -3;
        d.d_target_motion = -12;
        d.d_time = 4;
    });
    // Arming adds the offsets to the owner's position: 300 + 62 = 362.
    EXPECT_EQ(b.x, 362);
    EXPECT_EQ(b.y, 230);
    EXPECT_EQ(b.mask_index, kAttackMaskRoundSprite);
    // The mask is 20 px wide unscaled and the scales are in tenths: 64 means 6.4, or 128 px, and
    // 48 means 4.8, or 96 px.
    EXPECT_DOUBLE_EQ(b.bbox_right() - b.bbox_left(), 20 * 6.4);
    EXPECT_DOUBLE_EQ(b.bbox_bottom() - b.bbox_top(), 20 * 4.8);
    EXPECT_EQ(b.effect_count, 4);
    // Arming drops the minus signs, and the three local_over flags keep the fact that the values
    // came in negative.
    EXPECT_EQ(b.d_target_stiff, 8);
    EXPECT_EQ(b.d_creater_stiff, 3);
    EXPECT_EQ(b.d_target_motion, 12);
    EXPECT_EQ(b.local_over_t_stiff + b.local_over_c_stiff + b.local_over_t_motion, 3);

    // Following nothing, a re-arm adds the offsets once more; the sign of the
    // hurt base is left as it is.
    b.d_trans_x_scale = 16;
    b.d_trans_angle = 90;
    b.d_trans_shape = 0;
    b.d_target_motion = -5;
    // Set by hand so that the 0 below shows the re-arm clearing it.
    b.local_first_hit = 1;
    b.event_user(1);
    // The box starts from its own place this time: 362 + 62 = 424.
    EXPECT_EQ(b.x, 424);
    EXPECT_EQ(b.mask_index, kAttackMaskRoundSprite);
    EXPECT_EQ(b.image_angle, 90);
    EXPECT_DOUBLE_EQ(b.bbox_right() - b.bbox_left(), 20 * 4.8);  // turned a quarter
    EXPECT_EQ(b.d_target_motion, -5);
    EXPECT_EQ(b.local_first_hit, 0);
    EXPECT_EQ(b.effect_count, 4);

    // Following the owner, it stays at its offsets from it every tick.
    b.d_coord_follow = owner.id();
    b.event_user(1);
    // With an instance to follow, the place is taken from that instance again, 300 + 62, and not
    // from the box's 424.
    EXPECT_EQ(b.x, 362);
    owner.x = 100;
    owner.y = 250;
    tick(b);
    EXPECT_EQ(b.x, 162);
    EXPECT_EQ(b.y, 240);
    owner.instance_destroy();  // a followed instance that is gone leaves it in place
    tick(b);
    EXPECT_EQ(b.x, 162);
}

TEST_F(AttackBox, ABoxWhoseOwnerIsGoneEndsAtTheFirstActorItCouldHit) {
    sys_entity& owner = actor(300, 0);
    sys_deter& b = box(owner, [](sys_deter& d) { d.d_time = 10; });
    b.x = 2000;  // nobody under it
    owner.instance_destroy();
    tick(b);
    ASSERT_TRUE(alive(b));

    // The invincibility skip comes first: an invincible actor does not end it.
    sys_entity& guarded = actor(1990, 1);
    guarded.e_invincible = 30;
    tick(b);
    ASSERT_TRUE(alive(b));

    sys_entity& other = actor(2010, 1);
    tick(b);
    EXPECT_FALSE(alive(b));
    // The box ends before the hit is booked: no target is counted and the actor records no
    // attacker.
    EXPECT_EQ(b.target_count, 0);
    EXPECT_EQ(other.log_attacker, eng::kNoone);
}

TEST_F(AttackBox, HitCodesReachTheOwnerAndTheCarrier) {
    sys_entity& owner = actor(300, 0);
    actor(320, 1);
    actor(340, 1);
    auto* carrier = run().world.create<sys_projectile_parent_obj>(300, 240);

    tick(box(owner, [&](sys_deter& d) {
        d.d_event_hit = kHitCodeCountOnCarrier;
        d.d_id_caster = carrier->id();
    }));
    // Two enemies are in reach, so the second hit overwrites the 1 left by the first.
    EXPECT_EQ(carrier->is_hit, 2);  // the ordinal of the latest target

    sys_deter& sticks = box(owner, [&](sys_deter& d) {
        d.d_event_hit = kHitCodeTargetOnCarrier;
        d.d_id_caster = carrier->id();
        d.d_target_max = 1;
    });
    tick(sticks);
    // This code stores the target's instance id on the carrier instead of its ordinal.
    EXPECT_EQ(carrier->is_hit, sticks.check_id[0]);

    owner.e_direction = 1;
    tick(box(owner, [](sys_deter& d) {
        d.d_event_hit = kHitCodeBounce;
        d.d_target_max = 1;
    }));
    EXPECT_EQ(owner.e_direction, -1);
    EXPECT_EQ(owner.sspeed, -6);

    owner.timeline_index = 3;
    owner.timeline_position = 12;
    tick(box(owner, [](sys_deter& d) {
        d.d_event_hit = kHitCodeJumpTimeline;
        d.d_target_max = 1;
    }));
    // The hit moves the timeline from position 12 to 80.
    EXPECT_EQ(static_cast<eng::Real>(owner.timeline_position), 80);
}

TEST_F(AttackBox, ThePlayersWeaponEnchantEndsWithABoxThatHitOneToThreeActors) {
    struct Case {
        int targets;
        eng::Real enchant_after;
    } cases[] = {{0, 50}, {1, 0}, {3, 0}, {4, 50}};
    for (const Case& c : cases) {
        sys_entity& player = actor(300, 0, 0, 1);
        // The enchant rule concerns the player, so the global id must name this case's actor, as
        // the previous one is destroyed.
        g2().player_id = player.id();
        player.e_buff[kBuffWeaponEnchant][0] = 50;
        std::vector<sys_entity*> enemies;
        for (int i = 0; i < 4; ++i) enemies.push_back(&actor(310 + 10 * i, 1));
        // Four enemies are in reach, so the limit decides how many are hit: 1 or 3 ends the
        // enchant, while 4 leaves it at 50.
        sys_deter& b = box(player, [&](sys_deter& d) { d.d_target_max = c.targets; });
        // Run for its effect only: the enchant is checked once the box has expired.
        ticks_to_expire(b);
        EXPECT_EQ(player.e_buff[kBuffWeaponEnchant][0], c.enchant_after) << c.targets;
        player.instance_destroy();
        for (sys_entity* e : enemies) e->instance_destroy();
    }
}

}  // namespace
}  // namespace vm
